#include "game/advance/view/advance_way_panel.h"

#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/scroll_vertical_view.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/advance/view/advance_scroll_unit.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {
constexpr double kWidth = 415;
constexpr double kHeight = 410;
}  // namespace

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
    auto root = engine::Layout::create();
    root->setName("AdvanceWayPanel");
    root->setContentSize(g.SCREEN_SIZE);
    root->setTouchEnabled(true);
    common::showLayoutRect(root);
    const std::weak_ptr<AdvanceWayPanel> weak = weak_from_this();
    common::handleTouchEnded(root, [weak](engine::Widget*) {
        if (auto self = weak.lock()) self->close();
    });
    root_wnd = root;
    auto frame = common::createLayout(root, g.SCREEN_SIZE.width / 2, g.SCREEN_SIZE.height / 2 + 10,
                                      engine::Size{kWidth, kHeight}, 0.5, 0.5, true);
    frame->setName("frame");
    frame->setBackGroundImage(PathTool::getBgRes("bg_13"));
    auto close_btn =
        common::createImage(frame, PathTool::getCommonRes("close_btn"), kWidth - 15, kHeight - 15);
    close_btn->setName("close_btn");
    close_btn->setTouchEnabled(true);
    common::handleTouchEnded(close_btn, [weak](engine::Widget*) {
        if (auto self = weak.lock()) self->close();
    });
    common::ScrollVerticalParams p;
    p.size = {406, 374};
    p.count = 5;
    p.height = AdvanceScrollUnit::kWayHeight;
    p.gap = 7;
    p.delay = 0.01;
    p.bounced = 1;
    scroll = common::ScrollVerticalView::create(
        [] {
            return std::static_pointer_cast<common::ScrollVerticalUnit>(
                AdvanceScrollUnit::create());
        },
        p);
    scroll->setName("way_list");
    scroll->setPosition({5, 15});
    frame->addChild(scroll);
}

void AdvanceWayPanel::setData(const std::vector<AdvanceModel::WayRow>& ways) {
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
    if (ways.empty() && !txtTips) {
        txtTips = common::createLabel2(
            20, 308, {}, kWidth / 2, kHeight / 2, std::string("暂无数据"),
            scroll->getParent() ? scroll->getParent()->shared_from_this() : root_wnd);
        txtTips->setAnchorPoint({0.5, 0.5});
        txtTips->setName("empty_tips");
    } else if (!ways.empty() && txtTips) {
        txtTips->removeFromParent();
        txtTips.reset();
    }
}

void AdvanceWayPanel::closeCallback() {
    txtTips.reset();
    scroll.reset();
}

}  // namespace game
