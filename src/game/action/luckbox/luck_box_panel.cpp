/*
 * Builds the lucky box page and keeps it in step with the data held by ActionCtrl. LuckBoxPanel
 * creates the page when it loads, sends two requests when it opens and tears the page down when it
 * closes. Global events lead back into the page, whose handlers redraw the cost line, the board or
 * the records from ctrl->getData(). A page has to come from New, which binds the events and does
 * the first fill once the object exists.
 */
#include "game/action/luckbox/luck_box_panel.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/title_strips.h"
#include "config/config_color.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_luckbox_events.h"
#include "game/action/luckbox/luck_box_left_view.h"
#include "game/action/rotate/draw_helpers.h"
#include "game/backpack/back_pack_tool.h"

namespace game {

using engine::Value;

LuckBoxView::LuckBoxView(ActionCtrl* c, const engine::NodePtr& parent) : ctrl(c) {
    root = common::createLayout(parent, 0, 0, engine::Size{kWidth, kHeight});
    root->setName("luckbox_view");
    board = LuckBoxLeftView::New(ctrl, root, engine::Size{510, kHeight});
    const auto color = [](int64_t i) { return config::ConfigColor::labelColor(i); };
    const auto recordTitle = common::ornamentTitle("获奖记录", 550 + kListW / 2, kHeight - 20);
    recordTitle.strip->setName("record_title");
    root->addChild(recordTitle.strip);
    list = common::createScrollView(kListW, kListH, 550, 150, root);
    list->setName("records");
    emptyLabel = common::createLabel(18, color(302), {}, 550 + kListW / 2, 150 + kListH / 2,
                                     "暂无记录", root, 2, {0.5, 0.5});
    emptyLabel->setName("empty");
    common::createLabel(20, color(302), {}, 550, 110, "消耗：", root, 2, {0, 0.5});
    costLabel = common::createRichLabel(20, 302, {0, 0.5}, {610, 110}, 0, 0, 240);
    costLabel->setName("cost");
    // A tapped link carries the item id that updateCost wrote as href, so the value converts
    // straight to the id whose tips are shown.
    costLabel->addTouchLinkListener([](const std::string&, const Value& value, engine::Widget*) {
        BackPackTool::ShowTips(value.toInt(0));
    });
    root->addChild(costLabel);
    ownLabel = common::createLabel(18, color(302), {}, 610, 80, "", root, 2, {0, 0.5});
    ownLabel->setName("own");
    const auto more = common::createButton(root, "", 800, 40, engine::Size{100, 50},
                                           common::PathTool::getActionRes("more"));
    // The lambda captures nothing and finds the controller through its singleton, so it needs no
    // member of the page while closeLuckBoxPanel closes the window.
    draws::onTap(more, [] {
        auto& ctrl = ActionCtrl::getInstance();
        ctrl.openMainPanel(ActionIDConstants::YunYing, std::nullopt, 1002);
        ctrl.closeLuckBoxPanel();
    });
}

std::shared_ptr<LuckBoxView> LuckBoxView::New(ActionCtrl* ctrl, const engine::NodePtr& parent) {
    auto page = std::make_shared<LuckBoxView>(ctrl, parent);
    // Binding waits until make_shared has returned: the handlers are tied to the object's shared
    // owner, which does not exist yet inside the constructor.
    page->bindEvents();
    page->updateLuckBoxData();
    page->updateAwardList();
    return page;
}

void LuckBoxView::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    handles_ = {
        bus.Bind(ActionConstants::GET_LUCKBOX_DATA,
                 common::bindAlive(this, &LuckBoxView::updateLuckBoxData)),
        bus.Bind(ActionConstants::LUCKBOX_SUCCESS_EVT,
                 common::bindAlive(this,
                                   [this](const auto& a) {
                                       board->updateBoxSuccess(a.empty() ? 0 : a[0].toInt(0));
                                       updateCost();
                                   })),
        bus.Bind(ActionConstants::LUCKBOX_RECORD_EVT,
                 common::bindAlive(this, &LuckBoxView::updateAwardList)),
    };
}

LuckBoxView::~LuckBoxView() {
    DeleteMe();
}

void LuckBoxView::updateLuckBoxData() {
    updateCost();
    board->updateLuckBoxData();
}

void LuckBoxView::updateCost() {
    const Value& box = ctrl->getData().getLuckBoxData();
    // Until the box data is a table both labels keep what they had, so the first call from New may
    // leave them blank.
    if (!box.isTable()) return;
    const int64_t item = box["cost_item"].toInt(0);
    // Only what isItem accepts gets a link; any other cost is plain text. A cost_num of 3 shows as
    // the name followed by *3.
    const std::string href = draws::isItem(item) ? " href=" + std::to_string(item) : "";
    costLabel->setString("<div fontcolor=" + draws::prizeColor(item) + href + ">" +
                         draws::prizeName(item) + "*" + std::to_string(box["cost_num"].toInt(0)) +
                         "</div>");
    ownLabel->setString("(已拥有" + std::to_string(draws::bagCount(item)) + "个)");
}

void LuckBoxView::updateAwardList() {
    if (!root) return;
    const Value& records = ctrl->getData().getLuckBoxRecord();
    // Records that are not a table count as zero, which brings up the empty label.
    const int64_t n = records.isTable() ? records.size() : 0;
    emptyLabel->setVisible(n == 0);
    draws::showWinLines(*list, lines, records, n);
}

void LuckBoxView::DeleteMe() {
    // A null root marks a page already torn down. closeCallBack calls this and the destructor
    // calls it again, and the second call must not unbind or remove anything twice.
    if (!root) return;
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : handles_)
        bus.UnBind(h);
    handles_.clear();
    if (board) board->DeleteMe();
    root->removeFromParent();
    root.reset();
}

LuckBoxPanel::LuckBoxPanel(ActionCtrl* c) : ctrl(c) {
    bgReSize = engine::Size{930, 650};
    title_assets = common::PathTool::getActionRes("luckbox");
}

LuckBoxPanel::~LuckBoxPanel() = default;

void LuckBoxPanel::loadCallBack() {
    view = LuckBoxView::New(ctrl, getPanelContainer());
}

void LuckBoxPanel::openCallBack() {
    ctrl->sender16610();
    ctrl->sender16612();
}

void LuckBoxPanel::closeCallBack() {
    // Tearing down before dropping the pointer makes the events and nodes go now, even if
    // something else still holds the page.
    if (view) view->DeleteMe();
    view.reset();
}

}  // namespace game
