/*
 * Builds a full-screen pop-up with a framed, scrolling list of ways and fills it on demand.
 * createRootWnd makes the nodes and the scroll view, setData turns model rows into the table that
 * view reads, and closeCallback lets go of both held widgets. The rows are not stored here, so
 * setData has to follow the building of the window. The empty-list label exists only while the
 * last list given had no rows.
 */
#include "game/advance/view/advance_way_panel.h"

#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/screen_root.h"
#include "common/scroll_vertical_view.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/advance/view/advance_scroll_unit.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {
// A frame 10 above the screen's middle with gradients along its top and, mirrored, its bottom.
constexpr double kWidth = 415;
constexpr double kHeight = 410;
constexpr double kRaise = 10;
constexpr double kWayPanelCloseInset = 15;
constexpr double kWayPanelListWidth = 406;
constexpr double kWayPanelListHeight = 374;
constexpr int kWayPanelListPage = 5;
constexpr double kWayPanelListGap = 7;
constexpr double kWayPanelListDelay = 0.01;
constexpr int kWayPanelNoBounce = 1;
constexpr double kWayPanelListX = 5;
constexpr double kWayPanelListY = 15;
constexpr double kWayPanelTipsFont = 20;
constexpr int64_t kTipsColour = 308;
}  // namespace

// The panel must be owned by a shared_ptr, because createRootWnd takes weak_from_this; without an
// owner that pointer is empty and touches would close nothing.
std::shared_ptr<AdvanceWayPanel> AdvanceWayPanel::New() {
    return std::make_shared<AdvanceWayPanel>();
}

AdvanceWayPanel::AdvanceWayPanel() {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

void AdvanceWayPanel::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    auto root = common::ScreenRoot::create(128);
    root->setName("AdvanceWayPanel");
    // The panel holds root_wnd and the widgets hold these callbacks, so a strong capture would
    // form a cycle that keeps the panel alive. A touch that comes after the panel is gone does
    // nothing.
    const std::weak_ptr<AdvanceWayPanel> weak = weak_from_this();
    common::handleTouchEnded(root, [weak](engine::Widget*) {
        if (auto self = weak.lock()) self->close();
    });
    root_wnd = root;
    auto frame =
        common::createLayout(root, g.SCREEN_SIZE.width / 2, g.SCREEN_SIZE.height / 2 + kRaise,
                             engine::Size{kWidth, kHeight}, 0.5, 0.5, true);
    frame->setName("frame");
    frame->setBackGroundImage(PathTool::getBgRes("bg_13"));
    common::createImage(frame, PathTool::getBgRes("bg_jianbian_520w"), kWidth / 2, kHeight,
                        {0.5, 1})
        ->setName("top_gradient");
    // Anchored by its top edge at y 0, the picture would hang below the frame; the negative scale
    // flips it about that edge, up into the frame.
    auto bottom =
        common::createImage(frame, PathTool::getBgRes("bg_jianbian_520w"), kWidth / 2, 0, {0.5, 1});
    bottom->setName("bottom_gradient");
    bottom->setScaleY(-1);
    auto close_btn =
        common::createImage(frame, PathTool::getCommonRes("close_btn"),
                            kWidth - kWayPanelCloseInset, kHeight - kWayPanelCloseInset);
    close_btn->setName("close_btn");
    close_btn->setTouchEnabled(true);
    common::handleTouchEnded(close_btn, [weak](engine::Widget*) {
        if (auto self = weak.lock()) self->close();
    });
    common::ScrollVerticalParams p;
    p.size = {kWayPanelListWidth, kWayPanelListHeight};
    p.count = kWayPanelListPage;
    p.height = AdvanceScrollUnit::kWayHeight;
    p.gap = kWayPanelListGap;
    p.delay = kWayPanelListDelay;
    p.bounced = kWayPanelNoBounce;
    scroll = common::ScrollVerticalView::create(
        [] {
            return std::static_pointer_cast<common::ScrollVerticalUnit>(
                AdvanceScrollUnit::create());
        },
        p);
    scroll->setName("way_list");
    scroll->setPosition({kWayPanelListX, kWayPanelListY});
    frame->addChild(scroll);
}

void AdvanceWayPanel::setData(const std::vector<AdvanceModel::WayRow>& ways) {
    // Without a scroll view, before the window is built or after it closed, the rows are dropped.
    if (!scroll) return;
    Value list = Value::table();
    for (const auto& w : ways) {
        Value e = Value::table();
        e.set("typeS", Value(int64_t(AdvanceModel::Ways)));
        e.set("conf", w.conf);
        e.set("finish", Value(w.finish));
        e.set("priority", Value(w.priority));
        list.append(e);
    }
    scroll->initView(list);
    // The label is made once for repeated empty lists and goes when rows arrive. Its position,
    // 207.5 by 205, is the frame's middle, so it hangs on the scroll view's parent and not on the
    // view.
    if (ways.empty() && !txtTips) {
        txtTips = common::createLabel2(
            kWayPanelTipsFont, kTipsColour, {}, kWidth / 2, kHeight / 2, std::string("暂无数据"),
            scroll->getParent() ? scroll->getParent()->shared_from_this() : root_wnd);
        txtTips->setAnchorPoint({0.5, 0.5});
        txtTips->setName("empty_tips");
    } else if (!ways.empty() && txtTips) {
        txtTips->removeFromParent();
        txtTips.reset();
    }
}

void AdvanceWayPanel::closeCallback() {
    // Clearing the label lets a later window make its own, since setData creates one only when
    // this pointer is null.
    txtTips.reset();
    scroll.reset();
}

}  // namespace game
