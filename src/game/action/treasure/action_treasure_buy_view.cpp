/*
 * Builds the page on which a player picks how many shares of a treasure order to take. New builds
 * the widgets once and empty; updateTreasureVo then fills them and may run again whenever the
 * order changes. The grade, read from the order's "type" field, drives the counter's minimum and
 * step, the quick-add amounts and the check in buy. A single-treasure event either closes the
 * panel or refreshes the order shown. Buying goes no further here than opening
 * ActionTreasureBuyAlert with the chosen count.
 */
#include "game/action/treasure/action_treasure_buy_view.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "common/toasts.h"
#include "common/train_aptitude_bar.h"
#include "engine/core/log.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_treasure_events.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/action/treasure/action_treasure_buy_alert.h"
#include "game/action/treasure/treasure_prize.h"

namespace game {

using engine::Value;
namespace TT = ActionConstants::TreasureType;

namespace {

constexpr double kTreasureBuyViewW = ActionTreasureBuyPage::WIDTH;
constexpr double kTreasureBuyViewH = ActionTreasureBuyPage::HEIGHT;
constexpr double kPrizeX = 110;
constexpr double kPrizeY = 270;
constexpr double kTextX = 220;
constexpr double kBarY = 130;

}  // namespace

// The pair multiplies the grade rather than being an amount itself. Grade 1 adds 10 or 50 shares,
// grade 50 adds 50 * 2 = 100 or 50 * 4 = 200, and grade 10 takes the default pair and adds 50 or
// 100.
std::pair<int64_t, int64_t> ActionTreasureBuyView::multiplesOf(int64_t grade) {
    if (grade == 1) return {10, 50};
    if (grade == 50) return {2, 4};
    return {5, 10};
}

std::shared_ptr<ActionTreasureBuyView> ActionTreasureBuyView::New(ActionCtrl* ctrl,
                                                                  const engine::NodePtr& parent) {
    // The object must already belong to a shared_ptr before build runs, since build calls
    // shared_from_this and weak_from_this; neither would work from a constructor.
    auto view = std::make_shared<ActionTreasureBuyView>();
    view->ctrl = ctrl;
    view->build(parent);
    return view;
}

ActionTreasureBuyView::~ActionTreasureBuyView() {
    // Covers a page dropped without DeleteMe. DeleteMe zeroes the handle, so the event is not
    // unbound twice.
    if (single_evt) services::GlobalEvent::getInstance().UnBind(single_evt);
}

void ActionTreasureBuyView::build(const engine::NodePtr& parent) {
    root = engine::Layout::create();
    root->setName("treasure_buy_view");
    root->setContentSize(kTreasureBuyViewW, kTreasureBuyViewH);
    common::keepAliveWith(root, shared_from_this());
    if (engine::isLive(parent)) parent->addChild(root);

    prize = newTreasurePrize(root, kPrizeX, kPrizeY);
    name_label = common::createLabel2(22, 301, {}, kPrizeX - 60, kPrizeY + 60, std::string(), root);
    name_label->setName("prize_name");
    grade_label =
        common::createLabel2(24, 309, {}, kTextX, kTreasureBuyViewH - 50, std::string(), root);
    grade_label->setName("grade_title");
    period_label = common::createRichLabel(20, 302, {0, 0.5}, {kTextX, kTreasureBuyViewH - 90});
    period_label->setName("period_label");
    root->addChild(period_label);
    common::createLabel2(18, 302, {}, kTextX, kTreasureBuyViewH - 130,
                         std::string("每满总需人次，即抽取1人获得该物品"), root);
    progress = newTreasureBar(root, engine::Size{300, 18});
    progress->setPosition(kTextX, kTreasureBuyViewH - 170);
    total_label = common::createRichLabel(18, 302, {0, 0.5}, {kTextX, kTreasureBuyViewH - 200});
    total_label->setName("total_label");
    root->addChild(total_label);
    rest_label =
        common::createRichLabel(18, 302, {0, 0.5}, {kTextX + 200, kTreasureBuyViewH - 200});
    rest_label->setName("rest_label");
    root->addChild(rest_label);

    common::createLabel2(20, 302, {}, 40, kBarY - 10, std::string("参与人次"), root);
    num_bar = common::CommonNumBar::New(root, {200, 37}, 20);
    num_bar->setPosition(150, kBarY);
    // The button and event callbacks hold this weak pointer, so none of them keeps the page alive,
    // and a call that comes after the page is gone does nothing.
    const std::weak_ptr<ActionTreasureBuyView> weak = weak_from_this();
    const auto quick = [&](double x, const char* name, bool second) {
        auto btn = common::createButton(root, "", x, kBarY, engine::Size{90, 44},
                                        common::PathTool::getBtnRes("btn2"), 22);
        btn->getRoot()->setName(name);
        // The tap reads wubeiQu or shibeiQu when it happens, not when the button is made, so it
        // follows the grade of the order last passed to updateTreasureVo.
        shop_view::onEnded(*btn, [weak, second] {
            if (const auto self = weak.lock())
                self->clickDoubleFunc(second ? self->shibeiQu : self->wubeiQu);
        });
        return btn;
    };
    add1_btn = quick(400, "add1_btn", false);
    add2_btn = quick(500, "add2_btn", true);
    buy_btn = common::createButton(root, "立即夺宝", kTreasureBuyViewW / 2, 45,
                                   engine::Size{160, 56}, common::PathTool::getBtnRes("btn1"), 24);
    buy_btn->getRoot()->setName("buy_btn");
    shop_view::onEnded(*buy_btn, [weak] {
        if (const auto self = weak.lock()) self->buy();
    });
    number_btn = common::CustomButton::New(root, common::PathTool::getActionRes("action_wdhm"));
    number_btn->getRoot()->setName("number_btn");
    number_btn->setPosition(kTreasureBuyViewW - 80, 45);
    shop_view::onEnded(*number_btn, [weak] {
        const auto self = weak.lock();
        // The order is read at the tap, so the number page opens for the order now held; after
        // DeleteMe there is none and the tap does nothing.
        if (self && self->ctrl && self->treasureVo)
            self->ctrl->openTreasureBuyPanel(Value(TT::TreasureGoods), Value(TT::MyNumber),
                                             Value::object(self->treasureVo));
    });
    hint_label =
        common::createRichLabel(16, 302, {0.5, 0.5}, {kTreasureBuyViewW / 2, 85}, 0, 0, 560);
    hint_label->setName("hint_label");
    root->addChild(hint_label);

    single_evt = services::GlobalEvent::getInstance().Bind(
        ActionConstants::UPDATE_SINGLE_TREASURE, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            // Four arguments are needed: a result flag, then the type, order_bid and version of
            // the order concerned. The strong self keeps the page alive while the handler closes
            // the panel.
            if (!self || a.size() < 4) return;
            // A zero flag closes the panel before the order is compared, so it does so whichever
            // order the event names.
            if (a[0].toInt() == 0) {
                if (self->ctrl) self->ctrl->closeTreasureBuyPanel();
                return;
            }
            // All three numbers must match the held order, so news of another grade, order or
            // period leaves this page as it is. The order is then fetched again from the action
            // data by the same key.
            const ActionTreasureVoPtr& vo = self->treasureVo;
            if (!vo || !self->ctrl || a[1].toInt() != vo->num("type") ||
                a[2].toInt() != vo->num("order_bid") || a[3].toInt() != vo->num("version"))
                return;
            self->updateTreasureVo(
                self->ctrl->getData().getTreasureVoByKey(a[1].toInt(), a[2].toInt(), a[3].toInt()));
        });
}

void ActionTreasureBuyView::updateTreasureVo(const ActionTreasureVoPtr& vo) {
    // A lookup that finds nothing leaves the former order and its texts in place.
    if (!vo) return;
    treasureVo = vo;
    showTreasurePrize(*prize, *name_label, *vo);

    const int64_t grade = vo->num("type");
    const int64_t total = vo->num("total");
    // Despite its name, this field is what the order cell prints as the joined count. The number
    // still open is worked out by treasure_maths::remaining, so do not show this value as the
    // remainder.
    const int64_t rest = vo->num("rest");
    period_label->setString(
        common::StringFormat("期号：<div fontcolor={0}>{1}</div>",
                             {Value(common::tranformC3bTostr(302)), Value(vo->num("version"))}));
    grade_label->setString(
        common::StringFormat("{0}元夺宝", {Value(common::StringUtil::numToChinese(grade))}));
    hint_label->setString(
        common::StringFormat("(加大参与人次，夺宝在望！参与人次需是{0}的倍数)", {Value(grade)}));

    // Set before the quick-add labels below, which print grade times these multiples; for grade 10
    // they read +50 and +100.
    std::tie(wubeiQu, shibeiQu) = multiplesOf(grade);
    num_bar->setMinSuffix(grade);
    // The step is kept at 1 or more even when an order carries grade 0.
    num_bar->setStep(std::max<int64_t>(grade, 1));
    num_bar->setMaxSuffix(treasure_maths::maxShares(rest, total, grade));
    // Each refresh puts the counter back to one grade's worth, so a count the player had chosen is
    // lost when an update for this order arrives.
    num_bar->setNum(grade);
    add1_btn->setBtnLabel(common::StringFormat("+{0}", {Value(grade * wubeiQu)}));
    add2_btn->setBtnLabel(common::StringFormat("+{0}", {Value(grade * shibeiQu)}));

    total_label->setString(
        common::StringFormat("总需：<div fontcolor={0}>{1}人次</div>",
                             {Value(common::tranformC3bTostr(302)), Value(total)}));
    rest_label->setString(common::StringFormat(
        "剩余：<div fontcolor={0}>{1}</div>",
        {Value(common::tranformC3bTostr(310)), Value(treasure_maths::remaining(rest, total))}));
    progress->updateExpBar(static_cast<double>(treasure_maths::progress(rest, total)), 100);
}

// Adds a multiple of the grade to the counter, up to its maximum. With grade 10 and multiple 5,
// the starting 10 becomes 50 and not 60, and a second tap gives 100. If the maximum were 70, the
// second tap would stop at 70.
void ActionTreasureBuyView::clickDoubleFunc(int64_t multiple) {
    if (!treasureVo) return;
    const int64_t grade = treasureVo->num("type");
    int64_t current = num_bar->getNum();
    if (current == grade) current = 0;  // the start value counts as nothing added
    int64_t next = current + grade * multiple;
    // The maximum is optional; without one the sum is passed on unchanged.
    if (const auto& max = num_bar->max_suffix_num()) next = std::min(next, *max);
    num_bar->setNum(next);
}

// Checks the order and the count, then hands both to the confirmation. Each refusal returns before
// the alert is shown.
void ActionTreasureBuyView::buy() {
    if (!treasureVo) return;
    // A record emptied under the page names no order: nothing may be bought for order 0.
    if (treasureVo->num("order_bid") <= 0) {
        engine::logError("crowd treasure: the buy page holds no order; nothing bought");
        return;
    }
    const int64_t grade = treasureVo->num("type");
    const int64_t n = num_bar->getNum();
    // Testing the grade first keeps the remainder from dividing by zero. With grade 10, a count of
    // 25 is refused and 30 goes on.
    if (grade <= 0 || n % grade != 0) {
        common::message2(common::StringFormat("购买人次需是{0}的倍数", {Value(grade)}));
        return;
    }
    // Zero is a multiple of every grade and so passes the check above; it needs this one of its
    // own.
    if (n <= 0) {
        common::message2("请选择购买人次！");
        return;
    }
    ActionTreasureBuyAlert::show(ctrl, treasureVo, n);
}

void ActionTreasureBuyView::DeleteMe() {
    if (single_evt) services::GlobalEvent::getInstance().UnBind(single_evt);
    // Zero means no binding is held, which is what the destructor tests.
    single_evt = 0;
    // With the order gone, clickDoubleFunc, buy and the number button return early if a tap still
    // arrives.
    treasureVo.reset();
    if (engine::isLive(root)) root->removeFromParent();
}

}  // namespace game
