/*
 * Runs a six-sector wheel on which gold is staked for a multiplied return. Opening the panel asks
 * for data, and updateCatInfo turns the answer into `state`, which decides what a press does:
 * empty before the first data or between stakes, 0 ended, 1 may stake, 2 recharge still short, 3
 * too little gold held. A press in state 1 sends request 16684; a TURN_LUCKYCAT answer with code 1
 * spins the pointer, and the end of the spin empties `state` and asks for data again. While the
 * pointer turns, isRotateTableing holds back both a further stake and close().
 */
#include "game/action/catrotate/cat_rotate_panel.h"

#include <cmath>
#include <cstdio>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/string_format.h"
#include "common/title_strips.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/holiday_util_tables.h"
#include "config/world_table_support.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_wheel_events.h"
#include "game/action/rotate/draw_helpers.h"
#include "game/activity/activity_ctrl.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/paid_requests.h"

namespace game {

using engine::Value;

namespace {

std::string colour(int64_t i) {
    return common::tranformC3bTostr(i);
}

// Rates arrive in hundredths and %g drops trailing zeros: 250 gives "2.5", 200 gives "2". It keeps
// six significant digits, so 1234567 would show as "12345.7".
std::string rateText(int64_t hundredths) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(hundredths) / 100.0);
    return buf;
}

// The close-others event goes out before the recharge window is opened, so that window is not yet
// there to be caught by it.
void toRecharge() {
    services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
    ChongzhiCtrl::getInstance().openChongzhiPanel(Value(ChongZhiTypeConst::chongzhi));
}

}  // namespace

CatRotatePanel::CatRotatePanel(ActionCtrl* c) : ActionRotatePanel(c) {
    panel_tag = "luckycat";
}

// The base runs first, so the values set below win over its own. `state` and stakeAskedAt both
// start empty, which clickLuckyBtn reads as "no data yet" and not as "waiting for the next stake".
void CatRotatePanel::initData() {
    ActionRotatePanel::initData();
    socres = 6;
    radius = 150;
    rotate_time = 8;
    min_num = 3;
    max_num = 5;
    // At least one record stays showable: a configured 0 or negative number becomes 1 before the
    // cast to an unsigned size, where a negative would turn huge.
    recordCap_ = static_cast<size_t>(
        std::max<int64_t>(1, config::worldTable("LimitConstant")["fortune_cat_records"].toInt(30)));
    // Holds only until the first data answer, whose "time" replaces it.
    limit_num = config::worldTable("LimitConstant")["fortune_cat_times"].toInt(0);
    can_lucky = false;
    state.reset();
    stateStr.clear();
    stakeAskedAt.reset();
}

void CatRotatePanel::createRotatePart() {
    const auto panel = getPanelContainer();
    // The layout has no size, so the wheel's centre is its origin and everything added to it is
    // placed by offsets from that centre.
    wheel = common::createLayout(panel, 300, 300, engine::Size{0, 0});
    wheel->setName("wheel");
    common::createImage(wheel, common::PathTool::getActionRes("rotate_bg"), 0, 0);
    rateLabels.clear();
    for (int64_t i = 1; i <= socres; ++i) {
        // Sector 1 is at the top and each next one lies 60 degrees further clockwise: i = 1 gives
        // 90 degrees, so (0, 168) with the extra 18; i = 2 gives 30 degrees, about (130, 75); i =
        // 4 gives -90 degrees, (0, -150). The 60 is fixed here, so another value of `socres` needs
        // another step. The picture number stops at 5, so sectors 5 and 6 share one.
        const double rad = (90.0 - 60.0 * static_cast<double>(i - 1)) * M_PI / 180.0;
        const double x = radius * std::cos(rad), y = radius * std::sin(rad) + (i == 1 ? 18 : 0);
        common::createImage(wheel,
                            common::PathTool::getActionRes("action_catrotate_gold" +
                                                           std::to_string(std::min<int64_t>(i, 5))),
                            x, y)
            ->setScale(0.95);
        auto label = common::createRichLabel(22, 309, {0.5, 0.5}, {x, y - 40}, 0, 0, 120);
        label->setName("rate" + std::to_string(i));
        wheel->addChild(label);
        // Kept in sector order, because updateRewardRate matches rates to labels by position
        // alone.
        rateLabels.push_back(label);
    }
    // Anchored at the middle of its bottom edge, which sits on the wheel's centre, so it swings
    // around that centre and can take the pointer's own angle in onSpinEnd.
    selectBg = common::createImage(wheel, common::PathTool::getActionRes("rotatetable_select"), 0,
                                   0, {0.5, 0});
    selectBg->setVisible(false);
    rotatePoint = common::createImage(wheel, common::PathTool::getActionRes("rotate_point"), 0, 0);
    rotatePoint->setName("pointer");
    reflashBtn = common::createButton(wheel, "", 0, 0, engine::Size{110, 110},
                                      common::PathTool::getActionRes("rotate_reflash_btn"));
}

void CatRotatePanel::createRightPartUi() {
    const auto panel = getPanelContainer();
    titleLabel = common::createLabel(30, config::ConfigColor::labelColor(316),
                                     config::ConfigColor::labelColor(27), 300, kHeight - 40,
                                     "招财猫转盘", panel, 2, {0.5, 0.5});
    timeLabel = common::createRichLabel(20, 302, {0, 0.5}, {150, kHeight - 80}, 0, 0, 400);
    timeLabel->setName("time_label");
    // Placeholder text, replaced once the first data answer starts the countdown.
    timeLabel->setString("活动剩余时间：<div fontcolor=" + colour(310) + ">20时20分</div>");
    panel->addChild(timeLabel);
    addClock(timeLabel->getPosition());
    // The right column is centred on x = 840, the middle of the 400-wide list that starts at 640.
    // The title's y is the list's bottom, 190, plus its height, 245, plus a gap of 40.
    const auto recordTitle = common::ornamentTitle("中奖纪录", 840, 190 + 245 + 40);
    recordTitle.strip->setName("record_title");
    panel->addChild(recordTitle.strip);
    recordList = common::createScrollView(400, 245, 640, 190, panel);
    recordList->setName("record_list");
    const auto rules = common::createButton(panel, "", kWidth - 60, kHeight - 60, {},
                                            common::PathTool::getCommonRes("tanhao2"));
    rules->setScale(0.8);
    rules->getRoot()->setName("rules_btn");
    // The listener lives with the button, so the button's own node is safe to reach.
    engine::Widget* rulesNode = rules->getRoot();
    draws::onTap(rules, [rulesNode] {
        common::CommonTipsManager::getInstance().showCommonTipsII(
            config::tipsConstant("fortune_cat_tips"), rulesNode->convertToWorldSpace({0, 0}));
    });
    emptyLabel = common::createLabel(18, config::ConfigColor::labelColor(302), {}, 840, 310,
                                     "暂无记录", panel, 2, {0.5, 0.5});
    timesLabel = common::createRichLabel(20, 302, {0.5, 0.5}, {840, 150}, 0, 0, 300);
    timesLabel->setName("times");
    panel->addChild(timesLabel);
    luckyBtn = common::createButton(panel, "", 840, 100, engine::Size{189, 56},
                                    common::PathTool::getBtnRes("btn1"), 24);
    luckyBtn->getRoot()->setName("lucky_btn");
    conditionLabel = common::createRichLabel(18, 302, {0.5, 0.5}, {840, 50}, 0, 0, 400);
    conditionLabel->setName("condition");
    panel->addChild(conditionLabel);
    common::createImage(panel, common::PathTool::getActionRes("action_catrotate_cat"), kWidth - 20,
                        20, {1, 0})
        ->setName("cat");
}

void CatRotatePanel::registerEvents() {
    // Dropping earlier bindings first keeps a second call from leaving two handlers on one event,
    // which would start two spins for one answer.
    unbindAll();
    bind(ActionConstants::GET_LUCKYCAT_DATA, common::bindAlive(this, [this](const auto& a) {
             updateCatInfo(a.empty() ? Value() : a[0]);
         }));
    bind(ActionConstants::TURN_LUCKYCAT, common::bindAlive(this, [this](const auto& a) {
             const Value reply = a.empty() ? Value() : a[0];
             // A code other than 1, or a missing one, leads to the recharge window and leaves the
             // pointer still.
             if (reply["code"].toInt(0) == 1)
                 turnPointerByIndex(reply["index"].toInt(0));
             else
                 toRecharge();
         }));
    draws::onTap(luckyBtn, common::bindAlive(this, [this] { clickLuckyBtn(); }));
    draws::onTap(reflashBtn, common::bindAlive(this, [this] { clickLuckyBtn(); }));
}

void CatRotatePanel::openCallBack() {
    ctrl->sender16683();
}

// Sets everything that depends on the data answer: the stake, `state` with its toast text, the
// rates, the countdown and the records. An answer that is no table changes nothing, so a wait for
// the next stake goes on.
void CatRotatePanel::updateCatInfo(const Value& data) {
    if (!data.isTable() || !wheel) return;
    // A missing stake counts as 100, while a sent 0 stays 0, since a stake of 0 or less marks the
    // end further down.
    const int64_t gold = data["gold"].isNil() ? 100 : data["gold"].toInt(100);
    const int64_t vip = data["vip"].isNil() ? 1 : data["vip"].toInt(1);
    const int64_t vipGold = data["vip_gold"].isNil() ? 100 : data["vip_gold"].toInt(100);
    limit_num = data["time"].toInt(0);
    // A valid data answer ends the wait begun by askNextStake.
    stakeAskedAt.reset();
    updateRewardRate(data["indexs"]);
    // The countdown's callback holds the label weakly, so it neither keeps the label alive nor
    // touches one that is gone.
    std::weak_ptr<common::RichLabel> weak = timeLabel;
    draws::runCountdown(timeLabel, data["remain_sec"].toInt(0), false, [weak](int64_t left) {
        if (const auto l = weak.lock()) l->setString(draws::remainText(left));
    });
    // "vip_gold" is the amount still to be recharged; 0 or less means the condition is met, and
    // only then is the held gold compared.
    if (vipGold > 0) {
        conditionLabel->setString(common::StringFormat(
            " <div fontcolor={1}>VIP{0}</div>可参与<div fontcolor={2}>(还需充值</div><div "
            "fontcolor={5}><img src='{4}' scale=0.3 />{3}</div><div fontcolor={2}>)</div>",
            {Value(vip), Value(colour(310)), Value(colour(306)), Value(vipGold),
             Value(common::PathTool::getItemRes("1")), Value(colour(309))}));
        state = 2;
        stateStr = common::StringFormat("<div fontcolor={1}>VIP{0}</div>可参与<div fontcolor={2}>",
                                        {Value(vip), Value(colour(310)), Value(colour(306))});
    } else {
        can_lucky = true;
        const int64_t held = draws::roleGold();
        // Holding exactly the stake is enough: 100 held against 100 gives state 1, 99 gives state
        // 3. State 1 leaves stateStr as it was, since a press reads that text only in states 0, 2
        // and 3, which each set it.
        if (gold <= held) {
            conditionLabel->setString(" <div fontcolor=" + colour(309) + ">可招财</div>");
            state = 1;
        } else {
            conditionLabel->setString(common::StringFormat(
                " <div fontcolor={0}>可招财</div><div fontcolor={2}>(拥有元宝数:</div><div "
                "fontcolor={0}>{1}</div></div><div fontcolor={2}>)</div>",
                {Value(colour(309)), Value(held), Value(colour(306))}));
            state = 3;
            stateStr = "拥有元宝数不足";
        }
    }
    // Must come after the choice above, because it overrides it: with "vip_gold" 0, stake 0 and
    // 500 held, the state is first 1 and becomes 0 here.
    if (gold <= 0) {
        luckyBtn->setRichText("<div fontcolor=" + colour(304) + ">招财结束</div>");
        conditionLabel->setVisible(false);
        state = 0;
        stateStr = "招财结束";
    } else {
        conditionLabel->setVisible(true);
        luckyBtn->setRichText(common::StringFormat(
            "<div fontcolor={0}>{1}</div> <img src='{2}' scale=0.5 /><div fontcolor={0}>招财</div>",
            {Value(colour(304)), Value(gold), Value(common::PathTool::getItemRes("1"))}));
    }
    timesLabel->setString(common::StringFormat("剩余次数:<div fontcolor={1}>{0}</div>次",
                                               {Value(limit_num), Value(colour(310))}));
    updateCatRecords(data["records"]);
    // Comes last because it reads limit_num and can_lucky, both set above.
    checkRedPoint();
}

// Entries fill the labels clockwise from the top. Those beyond the sixth are dropped, and a
// shorter list leaves the remaining labels with their earlier text.
void CatRotatePanel::updateRewardRate(const Value& list) {
    size_t i = 0;
    for (const Value& e : list.elements()) {
        if (i >= rateLabels.size()) break;
        rateLabels[i++]->setString(rateText(e["rate"].toInt(0)) + "倍");
    }
}

void CatRotatePanel::updateCatRecords(const Value& records) {
    // The lines are taken off their parent before the vector is cleared; clearing alone would drop
    // the references and leave the old nodes on screen.
    for (const auto& l : txt_list)
        l->removeFromParent();
    txt_list.clear();
    const int64_t total = records.isTable() ? records.size() : 0;
    emptyLabel->setVisible(total == 0);
    const int64_t n = std::min<int64_t>(static_cast<int64_t>(recordCap_), total);
    const std::string gold = common::PathTool::getItemRes("1");
    // Records count from 1 and are written from the last kept one down to the first: with a cap of
    // 30 and 50 records, 30 to 1 are written and 31 to 50 are left out.
    for (int64_t i = n; i >= 1; --i) {
        const Value& r = records[i];
        takeLine()->setString(common::StringFormat(
            "<div><div fontcolor={0}>{1}</div> 消耗<div fontcolor={0}><img src={2} scale=0.3 "
            "/>{3}</div> 获得<div fontcolor={0}>{4}倍</div>奖励,共计<div fontcolor={0}> <img "
            "src={2} scale=0.3 /> {5}</div>",
            {Value(colour(309)), Value(common::escapeRichText(r["name"].toText(""))), Value(gold),
             Value(r["gold"].toInt(0)), Value(rateText(r["rate"].toInt(0))),
             Value(r["gold2"].toInt(0))}));
    }
    layoutRecords(txt_list.size());
}

// Serves both the button below the list and the one in the wheel's centre. The order of the checks
// matters: an empty `state` must be handled before it is dereferenced, and 0 before "not 1", or an
// ended event would send the player to recharge.
void CatRotatePanel::clickLuckyBtn() {
    if (!state) {
        // After a spin the next stake is on its way: nothing is staked until it comes. An
        // answer lost holds the button no longer than a paid request waits: it is asked again.
        if (stakeAskedAt) {
            if (engine::Director::getInstance().getTime() - *stakeAskedAt <=
                PaidRequests::kAnswerSeconds) {
                PaidRequests::refuseWaiting("lucky cat: the next stake");
                return;
            }
            engine::logWarning("lucky cat: the next stake got no answer within %g s; asked again",
                               PaidRequests::kAnswerSeconds);
            askNextStake();
            return;
        }
        // Before the first data a press is not allowed: on to recharge, without a toast.
        toRecharge();
        return;
    }
    if (*state == 0) {
        if (!stateStr.empty()) common::showRichMsg(stateStr);
        return;
    }
    if (*state != 1) {
        toRecharge();
        if (!stateStr.empty()) common::showRichMsg(stateStr);
        return;
    }
    // `state` stays 1 from the stake until onSpinEnd, so this flag is what stops a second stake
    // during the spin.
    if (isRotateTableing) {
        common::message2("正在抽奖中...");
        return;
    }
    // The stake shows on the button itself; one stake waits for its answer at a time.
    PaidRequests::getInstance().send(16684);
}

void CatRotatePanel::turnPointerByIndex(int64_t sector) {
    // Returns before the flag is set: with no pointer there is no action to reach onSpinEnd, and
    // close() would go on being refused.
    if (!rotatePoint) return;
    isRotateTableing = true;
    if (selectBg) selectBg->setVisible(false);
    // The answer counts sectors from 1, rotationToCell is given them from 0. The angle is kept in
    // pointerTarget so that onSpinEnd can turn the highlight to the same place.
    pointerTarget = draws::rotationToCell(socres, min_num, max_num, sector - 1, draws::uniform01());
    rotatePoint->stopAllActions();
    rotatePoint->runAction(engine::Sequence::create(
        {engine::EaseExponentialOut::create(engine::RotateTo::create(rotate_time, pointerTarget)),
         engine::CallFunc::create(common::bindAlive(this, [this] { onSpinEnd(); }))}));
}

void CatRotatePanel::onSpinEnd() {
    if (selectBg) {
        selectBg->setRotation(pointerTarget);
        selectBg->setVisible(true);
    }
    // From here close() works again, while stakes stay held back by the empty `state` set next.
    isRotateTableing = false;
    // The next stake may be higher than the one the button shows: none is staked until it comes.
    state.reset();
    askNextStake();
}

// The time noted here is what tells "waiting for a stake" from "no data yet", as `state` is empty
// in both. Asking again restarts it, so a further lost answer is waited for just as long. The
// first request, in openCallBack, notes no time.
void CatRotatePanel::askNextStake() {
    stakeAskedAt = engine::Director::getInstance().getTime();
    ctrl->sender16683();
}

void CatRotatePanel::checkRedPoint() {
    // Needs turns left and a met recharge condition; can_lucky does not say whether the held gold
    // covers the stake.
    if (limit_num <= 0 || !can_lucky) return;
    if (const auto icon = ActivityCtrl::getInstance().getActivityItem("luckycat"))
        icon->createParticle();
}

// Refuses while the pointer turns; onSpinEnd lifts the refusal by clearing the flag.
void CatRotatePanel::close() {
    if (isRotateTableing) {
        common::message2("正在抽奖中...");
        return;
    }
    common::CommonBackground::close();
}

void CatRotatePanel::closeCallBack() {
    // Cleared here too, so that a window closed in mid-spin by a way other than close() does not
    // keep the flag.
    isRotateTableing = false;
    // With the labels dropped, a late call of updateRewardRate finds none to write to.
    rateLabels.clear();
    ActionRotatePanel::closeCallBack();
    can_lucky = false;
    limit_num = 0;
    base::FeatureLinks::call("MissionCtrl.inteliMainMission");
}

}  // namespace game
