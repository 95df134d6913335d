#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/holiday_vo.h"
#include "game/action/view/kit/page_kit.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
}

namespace game::rank {

// The ranking pages' uses of the page kit.
using kit::Effects;
using kit::kLang;

// Adds a record's item marks to the map (none for no record).
void mergeEffects(Effects& into, const HolidayDetailPtr& record);

// Fires the fly-to-bag event for each shown cell holding an item (cells laid out by hand).
void flyCells(const std::vector<std::shared_ptr<common::AwardItem>>& cells);

// A ranking page on `parent` (its size, or the page's own size while it has none): the root
// `name` over the common page art, the top part "top_container" `topHeight` high along its top
// and the lower part "bottom_container" `bottomHeight` high along its bottom.
struct PageFrame {
    engine::LayoutPtr root, top, bottom;
};
PageFrame buildPageFrame(const engine::NodePtr& parent, const std::string& name, double topHeight,
                         double bottomHeight);

// The kit's countdown on the label: `show` draws a value (at once, then each second, 0 and
// below as 0) and returns false to stop the ticking from a later second on.
void startCountdown(const engine::NodePtr& label, int64_t seconds,
                    std::function<bool(int64_t)> show);

// The tier list of a ranking page: the "排名 / 丰厚奖励 / 操作" strip "rank_header" along the top
// of the container, the list "rank_list" of `listHeight` under it and the arrow at the bottom.
engine::ScrollViewPtr buildTierList(const engine::NodePtr& container, double listHeight);
// The own place's caption image "txt_<lang>_kaifu_wdpm" at (x, y) by its left end, and the
// own-place label right after it, however wide the picture is.
std::shared_ptr<base::SizedLabel> createOwnPlace(const engine::NodePtr& parent, double x, double y,
                                                 double fontSize);

// The local ranking list a ranking kind opens, none for other kinds.
std::optional<int64_t> localRankOfName(const std::string& name);
// Opens the ranking window at a local ranking list.
void openLocalRank(int64_t id);

// A server text that names an image: the text when it is a plain resource name, else "".
std::string plainName(const std::string& text);

// A whole number of 0 or more in a server text, none for other text.
std::optional<int64_t> parseCount(const std::string& text);

}  // namespace game::rank
