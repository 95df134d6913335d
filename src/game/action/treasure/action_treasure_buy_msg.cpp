/*
 * Builds the page for one drawn treasure period and fills it from the vo given to
 * updateTreasureVo. New creates the nodes once; updateTreasureVo then changes only texts and the
 * strip at the bottom, so it can run again for another order. The rule button sends a request with
 * the shown order_bid and version. The answer comes back as a global event and opens the tips only
 * if both still match. The strip's button looks up the order's current period through the
 * controller and opens its buy page.
 */
#include "game/action/treasure/action_treasure_buy_msg.h"

#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/train_aptitude_bar.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_treasure_events.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/action/treasure/action_treasure_rule_tips.h"
#include "game/action/treasure/treasure_prize.h"

namespace game {

using engine::Value;
namespace TT = ActionConstants::TreasureType;

namespace {

constexpr double kW = ActionTreasureBuyPage::WIDTH;
constexpr double kH = ActionTreasureBuyPage::HEIGHT;
constexpr double kRowX = 260;
constexpr double kValueX = 390;

}  // namespace

std::shared_ptr<ActionTreasureBuyMsg> ActionTreasureBuyMsg::New(ActionCtrl* ctrl,
                                                                const engine::NodePtr& parent) {
    // build runs after make_shared and not in a constructor, because shared_from_this and
    // weak_from_this work only once a shared_ptr owns the page.
    auto page = std::make_shared<ActionTreasureBuyMsg>();
    page->ctrl = ctrl;
    page->build(parent);
    return page;
}

ActionTreasureBuyMsg::~ActionTreasureBuyMsg() {
    // DeleteMe sets the handle to 0, so a page that was already torn down is not unbound a second
    // time here.
    if (rule_evt) services::GlobalEvent::getInstance().UnBind(rule_evt);
}

void ActionTreasureBuyMsg::build(const engine::NodePtr& parent) {
    root = engine::Layout::create();
    root->setName("treasure_buy_msg");
    root->setContentSize(kW, kH);
    common::keepAliveWith(root, shared_from_this());
    if (engine::isLive(parent)) parent->addChild(root);
    common::createSprite(common::PathTool::getActionRes("action_treasure_bg"), 120, 250, root);
    prize = newTreasurePrize(root, 120, 250);
    name_label = common::createLabel2(22, 301, {}, 60, 330, std::string(), root);
    name_label->setName("prize_name");
    common::createSprite(common::PathTool::getActionRes("action_treasure_bg2"), kW / 2 + 100,
                         kH - 40, root);
    lucky_label = common::createRichLabel(20, 302, {0, 0.5}, {kRowX, kH - 40});
    lucky_label->setName("lucky_label");
    root->addChild(lucky_label);
    // The callbacks hold the page weakly. The page owns its buttons, so a strong capture in one of
    // them would form a cycle that keeps both alive.
    const std::weak_ptr<ActionTreasureBuyMsg> weak = weak_from_this();
    rule_btn = common::CustomButton::New(root, common::PathTool::getCommonRes("tanhao2"));
    rule_btn->getRoot()->setName("rule_btn");
    rule_btn->setPosition(kW - 40, kH - 40);
    shop_view::onEnded(*rule_btn, [weak] {
        const auto self = weak.lock();
        if (self && self->ctrl && self->treasureVo)
            self->ctrl->sender16638(self->treasureVo->num("order_bid"),
                                    self->treasureVo->num("version"));
    });
    // Adds a caption and a value at the same height, the value 130 units to the right, and returns
    // only the value label, which stays empty until updateTreasureVo fills it. It captures by
    // reference, so it must not outlive build.
    const auto row = [&](const char* caption, double y, const char* name) {
        common::createLabel2(20, 302, {}, kRowX, y, std::string(caption), root);
        auto v = common::createLabel2(20, 301, {}, kValueX, y, std::string(), root);
        v->setName(name);
        return v;
    };
    version_label = row("期       号：", 280, "version_value");
    winner_label = row("获奖者   ：", 245, "winner_value");
    shares_label = row("本期参与：", 210, "shares_value");
    open_label = row("本期揭晓时间：", 175, "open_value");
    buy_label = row("我的夺宝时间：", 140, "buy_value");

    bottom = common::createLayout(root, 0, 0, engine::Size{kW, 110});
    bottom->setName("bottom_strip");
    common::createLabel2(20, 309, {}, 30, 70, std::string("[最新一期]"), bottom);
    common::createLabel2(20, 302, {}, 140, 70, std::string("正在火热进行中..."), bottom);
    progress = newTreasureBar(bottom, engine::Size{300, 18});
    progress->setPosition(30, 30);
    rest_label = common::createLabel2(18, 310, {}, 340, 25, std::string(), bottom);
    rest_label->setName("rest_label");
    goto_btn = common::createButton(bottom, "立即前往", kW - 90, 45, engine::Size{140, 50},
                                    common::PathTool::getBtnRes("btn1"), 22);
    goto_btn->getRoot()->setName("goto_btn");
    shop_view::onEnded(*goto_btn, [weak] {
        if (const auto self = weak.lock()) self->gotoCurrent();
    });

    // The handler checks only that an argument came; showResultRuleTips decides whether the answer
    // belongs to the shown period.
    rule_evt = services::GlobalEvent::getInstance().Bind(
        ActionConstants::CHECK_ORDER_RESULT_RULE, [weak](const services::EventArgs& a) {
            if (const auto self = weak.lock(); self && !a.empty()) self->showResultRuleTips(a[0]);
        });
}

ActionTreasureVoPtr ActionTreasureBuyMsg::currentPeriod() const {
    if (!ctrl || !treasureVo) return nullptr;
    // The lookup uses type and order_bid but not version, so it can return another period of the
    // order than the drawn one in treasureVo.
    return ctrl->getData().getTreasureVoByOrderId(treasureVo->num("type"),
                                                  treasureVo->num("order_bid"));
}

void ActionTreasureBuyMsg::updateTreasureVo(const ActionTreasureVoPtr& vo) {
    if (!vo) return;
    treasureVo = vo;
    showTreasurePrize(*prize, *name_label, *vo);
    lucky_label->setString(
        common::StringFormat("幸运号码：<div fontcolor={0} fontsize=20>{1}</div>",
                             {Value(common::tranformC3bTostr(301)), Value(vo->num("number"))}));
    version_label->setString(std::to_string(vo->num("version")));
    // A plain label: the winner's name is shown as text.
    winner_label->setString(
        common::transformNameByServ(vo->get("role_name").toText(), vo->get("srv_id").toText()));
    shares_label->setString(common::StringFormat("{0}人次", {Value(vo->num("buy_cnt"))}));
    open_label->setString(common::TimeTool::getYMDHMS(vo->num("open_time")));
    buy_label->setString(common::TimeTool::getYMDHMS(vo->num("buy_time")));

    const ActionTreasureVoPtr now = currentPeriod();
    // The strip shows only while total is above rest: with a total of 100, a rest of 40 shows it,
    // while a rest of 100, or no period found, hides it.
    const bool open = now && now->num("total") > now->num("rest");
    bottom->setVisible(open);
    if (open) {
        // The figure shown is worked out from rest and total together, not rest itself; the bar
        // takes its progress against a maximum of 100.
        rest_label->setString(common::StringFormat(
            "剩余{0}", {Value(treasure_maths::remaining(now->num("rest"), now->num("total")))}));
        progress->updateExpBar(
            static_cast<double>(treasure_maths::progress(now->num("rest"), now->num("total"))),
            100);
    }
}

void ActionTreasureBuyMsg::gotoCurrent() {
    // Looked up again at the tap, so the button opens the period the controller holds now, not the
    // one found when the page was filled.
    const ActionTreasureVoPtr now = currentPeriod();
    if (!now || !ctrl) return;
    ctrl->openTreasureBuyPanel(Value(TT::TreasureGoods), Value(TT::DuoBao), Value::object(now));
}

void ActionTreasureBuyMsg::showResultRuleTips(const Value& answer) {
    if (!treasureVo || !answer.isTable()) return;
    // The answer may arrive after the page has moved on to another order or period, so both keys
    // must match before it is used.
    if (answer["order_bid"].toInt() != treasureVo->num("order_bid") ||
        answer["version"].toInt() != treasureVo->num("version"))
        return;
    // The tips take a single table, so the figures the page already holds are added to the answer
    // before it is passed on.
    answer.set("total", treasureVo->get("total"));
    answer.set("number", treasureVo->get("number"));
    answer.set("type", treasureVo->get("type"));
    engine::Vec2 point{};
    if (rule_btn && rule_btn->getRoot()) point = rule_btn->getRoot()->convertToWorldSpace({0, 0});
    ActionTreasureRuleTips::showActionTreasureRuleTips(answer, point, 10);
}

void ActionTreasureBuyMsg::DeleteMe() {
    if (rule_evt) services::GlobalEvent::getInstance().UnBind(rule_evt);
    // With the handle at 0 the destructor skips its unbind, and with treasureVo empty the rule
    // button, gotoCurrent and showResultRuleTips return early.
    rule_evt = 0;
    treasureVo.reset();
    if (engine::isLive(root)) root->removeFromParent();
}

}  // namespace game
