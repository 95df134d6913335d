/*
 * Shows the player's numbers for one period as a grid of five columns that grows by a page at a
 * time. The vo must be set before an answer arrives, since the event handler compares order_bid
 * and version with it and drops what does not match. updateAwardList turns the answer into strings
 * and resets the pager, then createTxtOnePageItem builds the first page, and a bounce at the
 * bottom of the scroll view asks for the next. Labels are kept by position and reused for later
 * answers.
 */
#include "game/action/treasure/action_treasure_buy_number.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/title_strips.h"
#include "engine/widgets/widget.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_treasure_events.h"
#include "game/action/shop/shop_view_tool.h"

namespace game {

using engine::Value;
namespace TT = ActionConstants::TreasureType;

namespace {

constexpr double kTreasureBuyNumberW = ActionTreasureBuyPage::WIDTH;
constexpr double kNumberTitleY = ActionTreasureBuyPage::HEIGHT - 10;
constexpr double kNumberSummaryX = 30;
constexpr double kNumberSummaryY = ActionTreasureBuyPage::HEIGHT - 60;
constexpr double kRowHeight = 35;
constexpr int kPerRow = 5;

}  // namespace

std::shared_ptr<ActionTreasureBuyNumber> ActionTreasureBuyNumber::New(
    ActionCtrl* ctrl, const engine::NodePtr& parent) {
    // build needs an owning shared_ptr for shared_from_this, so it cannot move into a constructor.
    auto page = std::make_shared<ActionTreasureBuyNumber>();
    page->ctrl = ctrl;
    page->build(parent);
    return page;
}

ActionTreasureBuyNumber::~ActionTreasureBuyNumber() {
    if (number_evt) services::GlobalEvent::getInstance().UnBind(number_evt);
}

void ActionTreasureBuyNumber::build(const engine::NodePtr& parent) {
    root = engine::Layout::create();
    root->setName("treasure_buy_number");
    root->setContentSize(kTreasureBuyNumberW, HEIGHT);
    common::keepAliveWith(root, shared_from_this());
    if (engine::isLive(parent)) parent->addChild(root);
    auto title = common::ornamentTitle("我的号码", kTreasureBuyNumberW / 2, kNumberTitleY);
    title.strip->setName("title_strip");
    root->addChild(title.strip);
    summary = common::createRichLabel(18, 302, {0, 0.5}, {kNumberSummaryX, kNumberSummaryY});
    summary->setName("summary");
    root->addChild(summary);
    const std::weak_ptr<ActionTreasureBuyNumber> weak = weak_from_this();
    auto back = common::CustomButton::New(root, common::PathTool::getBtnRes("btn_return"));
    back->getRoot()->setName("back_btn");
    back->setPosition(kTreasureBuyNumberW - 50, HEIGHT - 30);
    shop_view::onEnded(*back, [weak] {
        const auto self = weak.lock();
        // Returns to the buy page of the same order by asking the controller to open the window
        // with DuoBao.
        if (self && self->ctrl && self->treasureVo)
            self->ctrl->openTreasureBuyPanel(Value(TT::TreasureGoods), Value(TT::DuoBao),
                                             Value::object(self->treasureVo));
    });
    scroll = common::createScrollView(kTreasureBuyNumberW, kListHeight, 0, 20, root);
    scroll->setName("number_scroll");
    scroll->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType type) {
        if (type != engine::ScrollView::EventType::BOUNCE_BOTTOM) return;
        if (const auto self = weak.lock()) self->createTxtOnePageItem();
    });
    empty_label = common::createLabel2(20, 302, {}, kTreasureBuyNumberW / 2 - 60, kListHeight / 2,
                                       std::string("暂无夺宝号码"), root);
    empty_label->setName("empty_label");
    number_evt = services::GlobalEvent::getInstance().Bind(
        ActionConstants::CHECK_ORDER_LUCKNUMBER, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (!self || a.empty() || !self->treasureVo) return;
            if (a[0]["order_bid"].toInt() != self->treasureVo->num("order_bid") ||
                a[0]["version"].toInt() != self->treasureVo->num("version"))
                return;
            self->updateAwardList(a[0]);
        });
}

void ActionTreasureBuyNumber::updateAwardList(const Value& answer) {
    number_data = answer;
    record_server.clear();
    for (const Value& n : answer["num_list"].elements())
        record_server.push_back(std::to_string(n["number"].toInt()));
    // Taken before the "......" entry is added, so that marker does not count as a number.
    const bool none = record_server.empty();
    empty_label->setVisible(none);
    summary->setVisible(!none);
    if (!none)
        summary->setString(common::StringFormat(
            "你本期总共参与了<div fontcolor={1}>{0}人次</div>",
            {Value(answer["buy_cnt"].toInt()), Value(common::tranformC3bTostr(310))}));
    // The marker is an ordinary entry for the pager: 50 numbers and the marker make 51 entries, so
    // it appears only with the second page.
    if (answer["status"].toInt() == 1) record_server.push_back("......");
    txt_pages.reset(static_cast<int64_t>(record_server.size()));
    // Labels left from a longer list would otherwise stay on screen; createTxtOnePageItem shows
    // the ones it refills.
    for (auto& [i, l] : txt_list)
        l->setVisible(false);
    createTxtOnePageItem();
}

void ActionTreasureBuyNumber::createTxtOnePageItem() {
    // When the pager has no further page, a bounce at the end of the list changes nothing.
    if (!engine::isLive(scroll) || !txt_pages.next()) return;
    const int shown = static_cast<int>(txt_pages.built(static_cast<int64_t>(record_server.size())));
    // Fills only the labels of the new page, with i counting from 1: on page 2 of 120 entries i
    // runs from 51 to 100 and reads record_server[50] to record_server[99].
    for (int i = (static_cast<int>(txt_pages.cur_page) - 1) * txt_one_page_num + 1; i <= shown;
         ++i) {
        auto& label = txt_list[i];
        if (!label) {
            label = common::createLabel2(20, 302, {}, 0, 0, std::string(), nullptr);
            label->setName("number_" + std::to_string(i));
            scroll->addChild(label);
        }
        label->setString(record_server[i - 1]);
        label->setVisible(true);
    }
    // Rounds up to whole rows: 7 entries give (7 + 4) / 5 = 2 rows and a height of 75, which is
    // raised to 278 so that a short list still fills the view from the top.
    const int rows = (shown + kPerRow - 1) / kPerRow;
    const double height = std::max(rows * kRowHeight + 5, kListHeight);
    scroll->setInnerContainerSize({kTreasureBuyNumberW, height});
    // Heights are measured from the bottom of the inner container, so the older labels must move
    // too when it grows. With 7 entries the last one has column 1 and row 1, which puts it at x
    // 200 and y 278 - 5 - 35 = 238.
    for (int i = 1; i <= shown; ++i) {
        const int column = (i - 1) % kPerRow;
        const int row = (i - 1) / kPerRow;
        txt_list[i]->setAnchorPoint({0.5, 1});
        txt_list[i]->setPosition(100.0 * (column + 1), height - 5 - row * kRowHeight);
    }
}

void ActionTreasureBuyNumber::DeleteMe() {
    if (number_evt) services::GlobalEvent::getInstance().UnBind(number_evt);
    number_evt = 0;
    txt_list.clear();
    if (engine::isLive(root)) root->removeFromParent();
}

}  // namespace game
