/*
 * Runs countdowns on nodes and builds the frames that windows put their own content on. The
 * event-end counts share one display function and differ in how they are given the end: as seconds
 * left or as a server time. buildMirroredFrame measures its art first and then extends
 * buildOwnFrame, whose result reacts to no touch until bindOwnFrame is called on it.
 * buildDimmedPanel attaches its own handlers, so it needs no second call.
 */
#include "game/action/action_festival_tools.h"

#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/countdown.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/hero_photo_cell.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/screen_root.h"
#include "common/string_util.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "engine/core/actions.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"

namespace game::festival {

namespace {
// Shared by all the counts here, so a node is meant to carry one of them at a time, and
// stopCountdown need not know which function started it.
constexpr int kCountdownTag = 36001;
// The close button's centre from the panel's top-right corner.
constexpr engine::Vec2 kCloseInset{15, 16};
}  // namespace

std::string fillMarks(std::string_view text, const std::vector<std::string>& values) {
    return common::StringUtil::fillMarks(text, values);
}

void stopCountdown(const engine::NodePtr& node) {
    common::stopCountdown(node, kCountdownTag);
}

void countdown(const engine::NodePtr& node, int64_t seconds, std::function<void(int64_t)> show) {
    // The pages draw the end from a value of 0 or below: an end reached by ticking was drawn at
    // 0 already, one there from the start is drawn once.
    common::runCountdown(node, kCountdownTag, seconds, show, [show, seconds] {
        // A start from 5 reaches 0 by ticking and skips this call; a start from -3 passes -3 to
        // `show` here, once.
        if (seconds <= 0) show(seconds);
    });
}

namespace {

// What the event end's count shows at `s` seconds left.
// With `line`, a time left after an end drew puts the caption and the time back as they stood.
std::function<void(int64_t)> eventEndShow(const std::shared_ptr<base::SizedLabel>& time,
                                          const std::shared_ptr<base::SizedLabel>& caption,
                                          bool takeCaptionPlace,
                                          std::optional<EventEndLine> line = std::nullopt) {
    // The count on the time label keeps the returned function, so a strong pointer here would make
    // the label keep itself alive. The caption may also be gone by a later tick, hence the lock
    // before each use.
    const std::weak_ptr<base::SizedLabel> weakTime = time, weakCaption = caption;
    return [weakTime, weakCaption, takeCaptionPlace, line = std::move(line)](int64_t s) {
        const auto label = weakTime.lock();
        if (!engine::isLive(label)) return;
        if (s > 0) {
            label->setString(common::TimeTool::GetTimeFormatDayII(s));
            if (line) {
                if (const auto cap = weakCaption.lock()) cap->setString(line->caption);
                // Undoes the move made when an end was drawn; without it a new round would show
                // its time on top of the caption.
                label->setPositionX(line->timeX);
            }
            return;
        }
        label->setString("活动已结束");
        if (const auto cap = weakCaption.lock()) {
            cap->setString("");
            // The caption is blank by now, so the ended text can take its x without overlapping
            // it.
            if (takeCaptionPlace) label->setPositionX(cap->getPositionX());
        }
    };
}

}  // namespace

void eventEndCountdown(const std::shared_ptr<base::SizedLabel>& time,
                       const std::shared_ptr<base::SizedLabel>& caption, int64_t seconds,
                       const EventEndLine& line, bool takeCaptionPlace) {
    // The time label must be live because the count is attached to it. The caption only has to
    // exist, since the display function locks it again whenever it needs it.
    if (!engine::isLive(time) || !caption) return;
    countdown(time, seconds, eventEndShow(time, caption, takeCaptionPlace, line));
}

void eventEndCountdownTo(common::CountdownTo& count, const std::shared_ptr<base::SizedLabel>& time,
                         const std::shared_ptr<base::SizedLabel>& caption, int64_t endTime,
                         const EventEndLine& line) {
    if (!engine::isLive(time) || !caption) return;
    const auto show = eventEndShow(time, caption, true, line);
    // As countdown(): an end reached by ticking was drawn at 0 already.
    const int64_t left = endTime - common::TimeTool::serverNow();
    // `left` is fixed at the call and tells an end already past from one reached later. With an
    // end of 1000 and a clock at 1010 it is -10 and the ended text is drawn here; with a clock at
    // 990 it is 10 and this does nothing.
    count.run(time, kCountdownTag, endTime, show, [show, left] {
        if (left <= 0) show(left);
    });
}

void countdownTo(const engine::NodePtr& node, int64_t endTime, std::function<void(int64_t)> show,
                 std::function<void()> ended) {
    common::runCountdownTo(node, kCountdownTag, endTime, std::move(show), std::move(ended));
}

std::optional<int64_t> argAt(const engine::Value& intArgs, int64_t index) {
    // An entry is either a table with `val` or a bare number: for {{val = 5}, 7}, index 1 gives 5,
    // index 2 gives 7, and 0 or 3 gives none. A `val` that is not a number also gives none, so
    // callers can tell it from a real 0.
    if (!intArgs.isTable() || index < 1 || index > intArgs.size()) return std::nullopt;
    const engine::Value& e = intArgs[index];
    if (e.isTable()) {
        if (!e["val"].isNumber()) return std::nullopt;
        return e["val"].toInt();
    }
    if (e.isNumber()) return e.toInt();
    return std::nullopt;
}

std::string colourText(int64_t index) {
    return common::tranformC3bTostr(index);
}

// `content` is in the panel's own coordinates, because the content area is created as the panel's
// child. The close button sits at fixed insets from the top-right corner: a panel of 600 by 400
// has it at 585, 384.
OwnFrame buildOwnFrame(engine::Size panelSize, engine::Rect content) {
    const auto& g = common::GlobalConstants::getInstance();
    OwnFrame f;
    f.layer = common::ScreenRoot::create(128);
    f.panel = common::createLayout(f.layer, g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0, panelSize,
                                   0.5, 0.5, true);
    f.panel->setName("frame_panel");
    f.content = common::createLayout(f.panel, content.origin.x, content.origin.y, content.size);
    f.content->setName("frame_content");
    f.closeBtn = common::CustomButton::New(f.panel, common::PathTool::getBtnRes("close1"));
    f.closeBtn->setPosition(panelSize.width - kCloseInset.x, panelSize.height - kCloseInset.y);
    f.closeBtn->setLocalZOrder(kFrameCloseZ);
    f.closeBtn->getRoot()->setName("frame_close");
    return f;
}

void bindOwnFrame(const OwnFrame& frame, std::function<bool()> mayClose,
                  std::function<void()> close) {
    // The button closes without asking `mayClose`; only the layer's touch asks. `close` is copied
    // here because the layer's handler below moves it away.
    if (frame.closeBtn)
        frame.closeBtn->addTouchEventListener(
            [close](engine::Button*, common::CustomButton::TouchType t) {
                if (t == common::CustomButton::TouchType::ENDED) close();
            });
    if (frame.layer)
        common::handleTouchEnded(frame.layer, [mayClose = std::move(mayClose),
                                               close = std::move(close)](engine::Widget*) {
            // An empty `mayClose` counts as permission.
            if (!mayClose || mayClose()) close();
        });
}

OwnFrame buildMirroredFrame(const std::string& halfArt, engine::Size fallbackHalf,
                            const std::string& title) {
    // Both halves start without a parent, because the panel's size comes from the art and the
    // panel does not exist yet. Their anchor is the bottom-right corner, so both can be placed at
    // the seam.
    const auto left = common::createImage(nullptr, halfArt, {}, {}, {1, 0});
    const auto right = common::createImage(nullptr, halfArt, {}, {}, {1, 0});
    const engine::Size half = artSize(left, fallbackHalf);
    const engine::Size size{half.width * 2, half.height};
    // A half of 300 by 500 gives a panel of 600 by 500 and a content area of 580 by 440 from 10,
    // 10, whose top is 50 below the panel's top edge.
    OwnFrame f =
        buildOwnFrame(size, engine::Rect{kFrameInset, kFrameInset, size.width - 2 * kFrameInset,
                                         size.height - kFrameTitleBand});
    left->setName("frame_bg");
    left->setPosition(half.width, 0);
    // The negative order keeps the art behind the content area, although the content area was
    // added first.
    f.panel->addChild(left, -1);
    // The mirror turns round the seam: its anchor's edge becomes its left one.
    right->setName("frame_bg_mirror");
    right->setScaleX(-1);
    right->setPosition(half.width, 0);
    f.panel->addChild(right, -1);
    // Anchored at the middle of its bottom edge, so the plate stands on the panel's top edge
    // instead of covering the content.
    const auto plate =
        common::createImage(f.panel, common::PathTool::getActionRes("action_doublemoney_titleBg"),
                            size.width / 2, size.height, {0.5, 0});
    plate->setName("frame_title");
    f.title = plate;
    const engine::Size plateSize = artSize(plate, kTitlePlateFallback);
    auto label =
        common::createLabel(24, config::ConfigColor::labelColor(302), {}, plateSize.width / 2,
                            plateSize.height / 2, title, plate, 2, {0.5, 0.5});
    label->setName("window_title");
    return f;
}

DimmedPanel buildDimmedPanel(const std::string& name, engine::Size size, const std::string& art,
                             std::function<void()> close) {
    const auto& g = common::GlobalConstants::getInstance();
    DimmedPanel d;
    d.layer = common::ScreenRoot::create(128);
    d.layer->setName(name);
    // `close` is copied here and moved only into the button's handler, its last user; moving it
    // here would leave the button with nothing to call. Both handlers call it untested, so it must
    // hold a function.
    common::handleTouchEnded(d.layer, [close](engine::Widget*) { close(); });
    d.panel = common::createLayout(d.layer, g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0, size, 0.5,
                                   0.5, true);
    d.panel->setName("panel");
    common::createImage(d.panel, art, size.width / 2, size.height / 2);
    const auto closeBtn = common::createButton(d.panel, "", size.width - 15, size.height - 15, {},
                                               common::PathTool::getCommonRes("close1"));
    closeBtn->getRoot()->setName("close_btn");
    closeBtn->addTouchEventListener(
        [close = std::move(close)](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) close();
        });
    return d;
}

// Meant for one call per alert, since each call adds another kHeadRoom and another cell. The loop
// moves only direct children of the panel: one nested in another moved node already travels with
// its parent and would be shifted twice.
void addPartnerHead(common::CommonAlert& alert, const engine::Value& partnerBase) {
    if (!engine::isLive(alert.alert_panel) || !partnerBase.isTable()) return;
    // The panel and its background grow upwards (the background stands on the panel's
    // bottom edge); what sits at the top moves with the top.
    for (const engine::NodePtr& n :
         {engine::NodePtr(alert.bg_title), engine::NodePtr(alert.title),
          engine::NodePtr(alert.close_btn), engine::NodePtr(alert.top_light)})
        if (engine::isLive(n) && n->getParent() == alert.alert_panel.get())
            n->setPositionY(n->getPositionY() + kHeadRoom);
    const engine::Size panel = alert.alert_panel->getContentSize();
    alert.alert_panel->setContentSize(panel.width, panel.height + kHeadRoom);
    if (alert.background) {
        const engine::Size s = alert.background->getContentSize();
        alert.background->setContentSize({s.width, s.height + kHeadRoom});
    }
    double top = 0;
    if (alert.alert_txt) {
        const auto* rich = dynamic_cast<const common::RichLabel*>(alert.alert_txt.get());
        const engine::Size text =
            rich ? rich->getSize() : base::displayedContentSize(*alert.alert_txt);
        // Takes the label's y as the middle of the text. At y 100 with a height of 40 the top is
        // 120, and the cell's y becomes 185, halfway into the added 130. Without a text the top
        // stays 0 and the cell's y is 65.
        top = alert.alert_txt->getPositionY() + text.height / 2;
    }
    auto cell = common::HeroPhotoCell::create();
    cell->setName("partner_head");
    cell->setHeroVo(partnerBase);
    cell->setPosition(alert.alert_panel->getContentSize().width / 2, top + kHeadRoom / 2);
    alert.alert_panel->addChild(cell, 5);
}

engine::Size artSize(const std::shared_ptr<engine::ImageView>& image, engine::Size fallback) {
    if (!image) return fallback;
    const engine::Size s = image->getVirtualRendererSize();
    // Both sides must be above 0: a size of 0 by 500 gives the whole fallback, not a mix of the
    // two.
    return s.width > 0 && s.height > 0 ? s : fallback;
}

}  // namespace game::festival
