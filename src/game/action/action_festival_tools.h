#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/countdown.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace common {
class CommonAlert;
class CustomButton;
}  // namespace common
namespace engine {
class ImageView;
}
namespace base {
class SizedLabel;
}

// Small helpers the festival, gift and mission windows share.
namespace game::festival {

// Replaces the first "%s" marks of `text`, one per value, literally: nothing else of the text
// is read as a format (a server template with "%d" or "%%" keeps them as written), and marks
// beyond the values stay.
std::string fillMarks(std::string_view text, const std::vector<std::string>& values);

// Shows `seconds` through `show` now and counts down once a second on the node (the count ends
// with the node); below 0 it stops without showing. A new call on the node replaces the count.
void countdown(const engine::NodePtr& node, int64_t seconds, std::function<void(int64_t)> show);
// The count to the server time `endTime`, read from the server clock at every tick; once the
// time left is below 0 it stops and runs `ended`.
void countdownTo(const engine::NodePtr& node, int64_t endTime, std::function<void(int64_t)> show,
                 std::function<void()> ended);
void stopCountdown(const engine::NodePtr& node);
// The caption and the time's place of a count's line while it counts.
struct EventEndLine {
    std::string caption;
    double timeX = 0;
};
// The end of an event counted down on `time` from `seconds`: while above 0 it shows the time left
// with days; at 0 or below it reads "活动已结束", the caption before it empties and, where
// `takeCaptionPlace`, the time moves to the caption's place; a time left after an end puts
// `line` back. The count runs on `time` and ends with it.
void eventEndCountdown(const std::shared_ptr<base::SizedLabel>& time,
                       const std::shared_ptr<base::SizedLabel>& caption, int64_t seconds,
                       const EventEndLine& line, bool takeCaptionPlace = true);
// The same, to the server time `endTime` through the window's own `count`: the same end again
// leaves the count running as it stands, and a next round after an end puts `line` back.
void eventEndCountdownTo(common::CountdownTo& count, const std::shared_ptr<base::SizedLabel>& time,
                         const std::shared_ptr<base::SizedLabel>& caption, int64_t endTime,
                         const EventEndLine& line);

// The `val` of the entry at `index` (from 1) of an `int_args` list, none when absent.
std::optional<int64_t> argAt(const engine::Value& intArgs, int64_t index);

// The palette colour of an index as the markup's colour text.
std::string colourText(int64_t index);

// The frame a festival window draws in place of the standard one: the dimmed full-screen touch
// layer, the centred touchable panel, the close button "close1" (above the panel's other
// children, at its top right) and the content area. The window puts its own art on the panel.
struct OwnFrame {
    engine::LayoutPtr layer, panel, content;
    std::shared_ptr<common::CustomButton> closeBtn;
    std::shared_ptr<engine::ImageView> title;  // the title plate, when the frame has one
};
// The title plate's size while its art gives none.
inline constexpr engine::Size kTitlePlateFallback{300, 50};
inline constexpr int kFrameCloseZ = 10;
OwnFrame buildOwnFrame(engine::Size panelSize, engine::Rect content);
// The close button, and a touch that ends on the dimmed layer while `mayClose` holds, call
// `close`. Touches on the panel stay with the panel.
void bindOwnFrame(const OwnFrame& frame, std::function<bool()> mayClose,
                  std::function<void()> close);
// An own frame whose panel is the half image `halfArt` and its mirror beside it (twice the
// image's width; `fallbackHalf` while the art gives no size), with the title plate
// "action_doublemoney_titleBg" above the panel's top edge carrying `title` (size 24, palette
// 302). The content area leaves the usual inset and title band.
OwnFrame buildMirroredFrame(const std::string& halfArt, engine::Size fallbackHalf,
                            const std::string& title);
inline constexpr double kFrameInset = 10, kFrameTitleBand = 60;

// A window of its own over a dimmed full-screen layer `name`: a touch ending on the layer and the
// close button "close_btn" at the panel's top right call `close`; the centred panel "panel"
// carries the art `art` and keeps the touches that fall on it.
struct DimmedPanel {
    engine::LayoutPtr layer, panel;
};
DimmedPanel buildDimmedPanel(const std::string& name, engine::Size size, const std::string& art,
                             std::function<void()> close);

// Enlarges a shown confirm to carry a partner head cell above its text: the background grows
// by kHeadRoom and the title bar and close button move up. The cell is named "partner_head".
inline constexpr double kHeadRoom = 130;
void addPartnerHead(common::CommonAlert& alert, const engine::Value& partnerBase);

// An image's own size, or `fallback` while the art gives none.
engine::Size artSize(const std::shared_ptr<engine::ImageView>& image, engine::Size fallback);

}  // namespace game::festival
