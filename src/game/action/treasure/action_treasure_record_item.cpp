/*
 * Builds and refills one row of the player's order list: a prize, its texts, a progress bar and a
 * single button. New makes the nodes once; updateRecordInfo can then be called repeatedly with
 * different records, since the list reuses its rows. It derives btn_state from the record, and
 * that state picks the status text, whether the bar shows, the button's look and, later, what
 * touchButton does. A sold-out order awaiting its draw also runs a one-second countdown on
 * status_label, which ends by asking for that order again through ctrl.
 */
#include "game/action/treasure/action_treasure_record_item.h"

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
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
#include "common/toasts.h"
#include "common/train_aptitude_bar.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_treasure_events.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/action/treasure/treasure_prize.h"

namespace game {

using engine::Value;
namespace TT = ActionConstants::TreasureType;

namespace {

constexpr double kStatusY = 50;
constexpr double kLowStatusY = 25;
const engine::Size kRecordBtnSize{150, 56};

// The setting may be plain text or a table with the text at index 1; both shapes are accepted.
std::string expiryText() {
    const Value t = base::Config::get("CrowdLotteryConstant")["order_time_out_desc"];
    if (t.isText()) return t.toText();
    return t[1].toText();
}

}  // namespace

// build calls shared_from_this and weak_from_this, which need a shared_ptr that already owns the
// cell, so it runs here and not in a constructor.
std::shared_ptr<ActionTreasureRecordItem> ActionTreasureRecordItem::New(ActionCtrl* ctrl) {
    auto cell = std::make_shared<ActionTreasureRecordItem>();
    cell->ctrl = ctrl;
    cell->build();
    return cell;
}

// A closed order (order_status 1) that filled up has a winner, and one that did not has expired.
// An open order that filled up waits for its draw; otherwise shares can still be bought.
ActionTreasureRecordItem::BtnState ActionTreasureRecordItem::stateOf(const ActionTreasureVo& r) {
    const bool full = treasure_maths::soldOut(r.num("rest"), r.num("total"));
    if (r.num("order_status") == 1) return full ? Winner : Expired;
    return full ? SoldOut : Running;
}

void ActionTreasureRecordItem::build() {
    root = engine::Layout::create();
    root->setName("treasure_record_item");
    root->setContentSize(WIDTH, HEIGHT);
    // The origin is the middle of the bottom edge: the record view places a row by its bottom y
    // and the list's centre x.
    root->setAnchorPoint({0.5, 0});
    common::keepAliveWith(root, shared_from_this());
    prize = newTreasurePrize(root, 80, HEIGHT / 2);
    name_label = common::createLabel2(24, 301, {}, 160, 110, std::string(), root);
    name_label->setName("prize_name");
    const auto rich = [&](const char* name, double x, double y) {
        auto l = common::createRichLabel(20, 302, {0, 0.5}, {x, y}, 0, 0, 600);
        l->setName(name);
        root->addChild(l);
        return l;
    };
    version_label = rich("version_label", 160, 80);
    shares_label = rich("shares_label", 420, 80);
    status_label = rich("status_label", 160, kStatusY);
    rest_label = rich("rest_label", 620, kLowStatusY);
    // Bar and status text start at the same height, so they would overlap if both showed there;
    // createProgress moves the text out of the way.
    progress = newTreasureBar(root, engine::Size{427, 19});
    progress->setPosition(160, kStatusY);
    btn = common::createButton(root, "", WIDTH - 110, HEIGHT / 2, kRecordBtnSize,
                               common::PathTool::getBtnRes("btn1"), 22);
    btn->getRoot()->setName("state_btn");
    // The cell owns the button, so the button's callback holds the cell weakly; a strong reference
    // would tie the two into a cycle.
    const std::weak_ptr<ActionTreasureRecordItem> weak = weak_from_this();
    shop_view::onEnded(*btn, [weak] {
        if (const auto self = weak.lock()) self->touchButton();
    });
}

// With the bar shown, the status text drops from y 50 to 25, level with rest_label; without it,
// the text returns to 50.
void ActionTreasureRecordItem::createProgress(bool show) {
    progress->getRoot()->setVisible(show);
    rest_label->setVisible(show);
    status_label->setPositionY(show ? kLowStatusY : kStatusY);
}

// Null clears record_info but leaves the drawn texts as they were; touchButton then does nothing
// and isOldRecord answers true.
void ActionTreasureRecordItem::updateRecordInfo(const ActionTreasureVoPtr& record) {
    record_info = record;
    if (!record) return;
    showTreasurePrize(*prize, *name_label, *record);
    version_label->setString(common::StringFormat(
        "期号：<div fontcolor={0}>{1}</div>",
        {Value(common::tranformC3bTostr(302)), Value(record->num("version"))}));
    shares_label->setString(common::StringFormat(
        "我已参与次数：<div fontcolor={0}>{1}人次</div>",
        {Value(common::tranformC3bTostr(302)), Value(record->num("buy_cnt"))}));
    // A reused row may still be counting down for its former record, and the next tick would
    // overwrite the new status text.
    status_label->stopAllActions();
    btn_state = stateOf(*record);
    createProgress(btn_state == Running);
    const auto button = [&](const char* label, const char* image, int64_t colour) {
        // A picture with no pressed one, at the button's own size.
        btn->setBtnStateImg(common::PathTool::getBtnRes(image), std::string());
        btn->setSize(kRecordBtnSize);
        btn->setBtnLabel(label);
        btn->setBtnLableColor(config::ConfigColor::labelColor(colour));
    };
    switch (btn_state) {
        case Winner: {
            // The name goes into rich-text markup, so it is escaped first; tag characters in it
            // would otherwise be read as markup.
            const std::string winner = common::escapeRichText(common::transformNameByServ(
                record->get("role_name").toText(), record->get("srv_id").toText()));
            status_label->setString(
                common::StringFormat("获奖者：<div fontcolor={0}>{1}</div>",
                                     {Value(common::tranformC3bTostr(301)), Value(winner)}));
            button("查看详情", "btn2", 302);
            break;
        }
        case Expired:
            status_label->setString(
                common::StringFormat("<div fontcolor={0}>{1}</div>",
                                     {Value(common::tranformC3bTostr(310)), Value(expiryText())}));
            button("已过期", "btn2", 302);
            break;
        case SoldOut:
            button("已售罄", "btn1", 304);
            // The countdown writes the status text for this state, so the case sets none itself.
            setLessTime(record->num("open_time"));
            break;
        case Running: {
            const int64_t total = record->num("total");
            const int64_t rest = record->num("rest");
            status_label->setString(
                common::StringFormat("总需：<div fontcolor={0}>{1}人次</div>",
                                     {Value(common::tranformC3bTostr(302)), Value(total)}));
            // The bar is measured against 100, so the progress value has to be a percentage.
            progress->updateExpBar(static_cast<double>(treasure_maths::progress(rest, total)), 100);
            rest_label->setString(
                common::StringFormat("剩余：<div fontcolor={0}>{1}</div>",
                                     {Value(common::tranformC3bTostr(310)),
                                      Value(treasure_maths::remaining(rest, total))}));
            button("追加购买", "btn1", 304);
            break;
        }
    }
}

// Starts the countdown afresh; drawTime is on the server's clock, in seconds. With drawTime 1000
// and server time 998, the seconds left run 2, 1, 0, and the tick at 1001 gets -1 and asks for the
// result. Each tick reads the clock again, so a late tick does not push the end back.
void ActionTreasureRecordItem::setLessTime(int64_t drawTime) {
    status_label->stopAllActions();
    const std::weak_ptr<ActionTreasureRecordItem> weak = weak_from_this();
    // The order asked about is the one in record_info when this runs, not a copy taken when the
    // countdown began.
    const auto ask = [weak] {
        const auto self = weak.lock();
        if (!self || !self->ctrl || !self->record_info) return;
        self->status_label->setString("已开奖");
        self->ctrl->sender16636(self->record_info->num("order_bid"),
                                self->record_info->num("version"));
    };
    // The line while the draw is to come; false once it has passed.
    const auto write = [weak, drawTime]() -> bool {
        const auto self = weak.lock();
        if (!self) return false;
        const int64_t left = drawTime - common::TimeTool::serverNow();
        if (left < 0) return false;
        self->status_label->setString(common::StringFormat(
            "开奖时间：<div fontcolor={0}>{1}</div>",
            {Value(common::tranformC3bTostr(310)), Value(common::TimeTool::GetTimeFormat(left))}));
        return true;
    };
    // Without a positive draw time there is nothing to count down to, so the question goes out at
    // once.
    if (drawTime <= 0) {
        ask();
        return;
    }
    // Written straight away because the action below starts with a one-second wait. The result can
    // be dropped: a draw already past is noticed by the first tick.
    write();
    // Each second: the line again, or, once the draw has passed, one question and the end.
    status_label->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([weak, write, ask] {
             const auto self = weak.lock();
             if (!self || write()) return;
             // Without this the repeat would go on and ask again every second.
             self->status_label->stopAllActions();
             ask();
         })})));
}

// Acts on the state stored by the last updateRecordInfo, so the action matches the label on the
// button. Winner and Running open the same panel with a different type and pass the record along;
// the other two states just show a message.
void ActionTreasureRecordItem::touchButton() {
    if (!record_info || !ctrl) return;
    switch (btn_state) {
        case Winner:
            ctrl->openTreasureBuyPanel(Value(TT::TreasureGoods), Value(TT::RewardMsg),
                                       Value::object(record_info));
            break;
        case Expired:
            common::message2(expiryText());
            break;
        case SoldOut:
            common::message2("该订单已售罄，请等待结算结果！");
            break;
        case Running:
            ctrl->openTreasureBuyPanel(Value(TT::TreasureGoods), Value(TT::DuoBao),
                                       Value::object(record_info));
            break;
    }
}

}  // namespace game
