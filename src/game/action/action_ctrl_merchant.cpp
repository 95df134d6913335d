// The travelling merchant and the partner arrival: their messages, the merchant's record, and
// the gated opening of the partner window with its follow-up prompts.
#include <string>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/path_tool.h"
#include "common/string_util.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_ctrl_parts.h"
#include "game/action/action_festival_tools.h"
#include "game/action/action_merchant_events.h"
#include "game/action/partnercoming/partner_coming_panel.h"
#include "game/activity/activity_ctrl.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/paid_requests.h"
#include "game/scene/scene_model.h"
#include "services/global_event.h"

namespace game {

using action_parts::fire;
using action_parts::iconExists;
using action_parts::iconRedPoint;
using action_parts::toast;

using base::FeatureLinks;
using engine::Value;

namespace {

// Carries the answers of protocols 12857 to 12860 and 22000 to 22005 into the record held by data,
// and from there to the windows by events. configMerchantPartner has to run first: it ties each
// number to its handler and fills the links other features call. Handlers that read a result code
// go on only when it reports success. The partner window opens through openPartnerComingPanel,
// which checks mission progress and the event's icon, and a success that arrives during a fight
// waits for the fight's end through exit_fight_evt.
std::optional<int64_t> kindArg(const base::Args& a) {
    if (a.empty() || !a[0].isNumber()) return std::nullopt;
    return a[0].toInt();
}

}  // namespace

// A missing, non-numeric, zero or negative partner_id gives 36100. The shop event, the prompts and
// the panels they lead to take their partner from here, so they agree on one.
int64_t ActionCtrl::partnerComingId() {
    const Value id = base::Config::get("PartnerGainStatic")["partner_id"];
    return id.isNumber() && id.toInt() > 0 ? id.toInt() : 36100;
}

void ActionCtrl::configMerchantPartner() {
    // On a repeated run, a fight-end binding still pending is dropped, so it can't open the window
    // later. Zero in exit_fight_evt means nothing is pending.
    if (exit_fight_evt) services::GlobalEvent::getInstance().UnBind(exit_fight_evt);
    exit_fight_evt = 0;
    const auto bind = [this](uint32_t number, void (ActionCtrl::*fn)(const Value&)) {
        // The name, "hander12857" for 12857, is what joins the registered number to the function
        // defined below, so both calls must use the same string.
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(12857, &ActionCtrl::hander12857);
    bind(12858, &ActionCtrl::hander12858);
    bind(12859, &ActionCtrl::hander12859);
    bind(12860, &ActionCtrl::hander12860);
    bind(22000, &ActionCtrl::hander22000);
    bind(22001, &ActionCtrl::hander22001);
    bind(22002, &ActionCtrl::hander22002);
    bind(22003, &ActionCtrl::hander22003);
    bind(22004, &ActionCtrl::hander22004);
    bind(22005, &ActionCtrl::hander22005);

    // An unset kind crosses the link as a nil Value; kindArg turns nil back into an unset kind on
    // the way in.
    const auto kindValue = [](std::optional<int64_t> k) { return k ? Value(*k) : Value(); };
    // Without a numeric first argument the window opens for kind 1. The caller gets back whether
    // it opened.
    FeatureLinks::fill("ActionCtrl.openPartnerComingPanel", [this](const base::Args& a) {
        return Value(openPartnerComingPanel(kindArg(a).value_or(1)));
    });
    FeatureLinks::fill("ActionCtrl.getPartnerComingType", [this, kindValue](const base::Args&) {
        return kindValue(data->getPartnerComingType());
    });
    FeatureLinks::fill("ActionData.getPartnerComingType", [this, kindValue](const base::Args&) {
        return kindValue(data->getPartnerComingType());
    });
    FeatureLinks::fill("ActionData.setPartnerComingType", [this](const base::Args& a) {
        data->setPartnerComingType(kindArg(a));
        return Value();
    });
    FeatureLinks::fill("ActionCtrl.getPartnerComingTipsType", [this, kindValue](const base::Args&) {
        return kindValue(data->getPartnerComingTipsType());
    });
    FeatureLinks::fill("ActionCtrl.setPartnerComingTipsType", [this](const base::Args& a) {
        data->setPartnerComingTipsType(kindArg(a));
        return Value();
    });
    // There is no default prompt: without a numeric kind the call does nothing.
    FeatureLinks::fill("ActionCtrl.showAlertTips", [this](const base::Args& a) {
        if (const auto kind = kindArg(a)) showAlertTips(*kind);
        return Value();
    });
    FeatureLinks::fill("ActionCtrl.sender22003", [this](const base::Args& a) {
        if (!a.empty() && a[0].isNumber()) sender22003(a[0].toInt());
        return Value();
    });
}

// ---- requests

void ActionCtrl::sender12857() {
    sendRequest(12857);
}
// True only when the send gave a result and that result is true; an empty result and a false one
// look the same to the caller.
bool ActionCtrl::sender12858Paid(int64_t index) {
    const auto sent = PaidRequests::getInstance().send(12858, {index}, {{"index", Value(index)}});
    return sent && *sent;
}
bool ActionCtrl::sender12859Paid(int64_t type) {
    const auto sent = PaidRequests::getInstance().send(12859, {{"type", Value(type)}});
    return sent && *sent;
}
// Sends the same field as sender12859Paid, but not through PaidRequests, and reports nothing back.
void ActionCtrl::sender12859(int64_t type) {
    sendRequest(12859, {{"type", Value(type)}});
}
void ActionCtrl::sender12860(int64_t id) {
    sendRequest(12860, {{"id", Value(id)}});
}
void ActionCtrl::sender22000() {
    sendRequest(22000);
}
void ActionCtrl::sender22001(int64_t id) {
    sendRequest(22001, {{"id", Value(id)}});
}
void ActionCtrl::sender22003(int64_t bid) {
    sendRequest(22003, {{"bid", Value(bid)}});
}
void ActionCtrl::sender22005() {
    sendRequest(22005);
}

// ---- the travelling merchant

void ActionCtrl::hander12857(const Value& msg) {
    // Stored before the event fires, so a listener that reads the record from data finds this
    // answer.
    data->setTravelShopInfo(msg);
    fire(ActionConstants::GET_TRAVELSHOP_INFO);
    bool claimable = false;
    // One box with status 1 is enough. Nothing here switches the red point off: with statuses 0
    // and 2 the icon is left as it is.
    for (const Value& box : msg["extra_list"].elements())
        claimable = claimable || box["status"].toInt() == 1;
    if (claimable && iconExists("travel_shop")) iconRedPoint("travel_shop");
}

void ActionCtrl::hander12858(const Value& msg) {
    toast(msg);
    if (msg["code"].toInt() != 1) return;
    // A purchase patches the stored record instead of asking for 12857 again. The event comes
    // last, when the item, the score and the boxes are all up to date.
    data->updateTravelItemInfo(msg["index"].toInt(), msg["rest_time"]);
    const Value& shop = data->getTravelShopInfo();
    // With no record stored, the score and the boxes are skipped, yet the event still fires.
    if (shop.isTable()) {
        shop.set("my_score", msg["my_score"]);
        shop.set("extra_list", msg["extra_list"].isTable() ? msg["extra_list"] : Value::table());
    }
    fire(ActionConstants::BUY_TRAVELSHOP_EVT, {msg["index"]});
}

void ActionCtrl::hander12859(const Value& msg) {
    toast(msg);
}

void ActionCtrl::hander12860(const Value& msg) {
    toast(msg);
    if (msg["code"].toInt() != 1) return;
    // Status 2 takes the box out of the claimable ones, which have status 1. For an answer with id
    // 2 and boxes 1, 2 and 3, the second changes and the loop ends.
    for (const Value& box : data->getTravelShopInfo()["extra_list"].elements()) {
        if (box.isTable() && box["id"].toInt() == msg["id"].toInt()) {
            box.set("status", Value(2));
            break;
        }
    }
    fire(ActionConstants::GET_SCOREREWARD_SUCC, {msg["id"]});
}

// ---- the partner arrival

void ActionCtrl::hander22000(const Value& msg) {
    fire(ActionConstants::GET_PROGRESS_DATA, {msg});
}

void ActionCtrl::hander22001(const Value& msg) {
    toast(msg);
    // Any code above zero passes here, while the other partner handlers that read a code ask for
    // exactly 1.
    if (msg["code"].toInt() > 0) fire(ActionConstants::GET_RECEIVE_AWARD, {msg});
}

void ActionCtrl::hander22002(const Value& msg) {
    toast(msg);
    if (msg["code"].toInt() != 1) return;
    if (!SceneModel::getInstance().getIsOnFight()) {
        openPartnerComingPanel(1);
        return;
    }
    // A binding is already waiting for this fight's end; a second one would open the window twice.
    if (exit_fight_evt) return;
    exit_fight_evt =
        services::GlobalEvent::getInstance().Bind(SceneEvent::EXIT_FIGHT, [this](const auto&) {
            // Unbinding and clearing the id makes the binding serve one fight and lets a later
            // success bind again.
            services::GlobalEvent::getInstance().UnBind(exit_fight_evt);
            exit_fight_evt = 0;
            openPartnerComingPanel(1);
        });
}

void ActionCtrl::hander22003(const Value& msg) {
    toast(msg);
    if (msg["code"].toInt() != 1) return;
    const int64_t partner = partnerComingId();
    fire(ShopEvent::SHOP_PARTNER_NUM_CHANGE, {Value(partner), Value(-1)});
    FeatureLinks::call("HeroEquipCtrl.openGainPanel", {Value(partner), Value("查看")});
}

void ActionCtrl::hander22004(const Value& msg) {
    if (msg["code"].toInt() == 1 && iconExists("partner_coming")) iconRedPoint("partner_coming");
}

void ActionCtrl::hander22005(const Value& msg) {
    toast(msg);
    if (msg["code"].toInt() == 1) fire(ActionConstants::BUY_REWARD_EVT, {msg});
}

// Returns true only when the window was told to open. Each gate that stops it shows its own
// message.
bool ActionCtrl::openPartnerComingPanel(int64_t kind) {
    const Value main = FeatureLinks::call("MissionCtrl.getMainInfo");
    const Value& gateBid = base::Config::get("PartnerGainStatic")["mission_id"];
    // Compared only when both ids are numbers. With a gate of 120 and a current mission of 110,
    // the message names the mission in the gate's prev field, the one to finish before the gate's
    // own.
    if (main["mis_bid"].isNumber() && gateBid.isNumber() &&
        main["mis_bid"].toInt() < gateBid.toInt()) {
        const Value missions = base::Config::get("Mission");
        const Value& prev = missions[gateBid.toInt()]["prev"];
        const Value& prevRow = prev.isNumber() ? missions[prev.toInt()] : Value();
        // Without a row for the previous mission there is no name to show, so this gate lets the
        // call through and the icon check decides.
        if (prevRow.isTable()) {
            common::showRichMsg(common::StringUtil::fillMarks(
                "完成主线任务<div fontcolor=#00ff00>%s</div>后开启！请努力升级~",
                {prevRow["name"].toText()}));
            return false;
        }
    }
    if (!iconExists("partner_coming")) {
        common::message("诗仙已飘然而去了~");
        return false;
    }
    getPartnerComingPanel(kind)->open();
    return true;
}

// Kind 1 offers to recruit the partner, kind 2 to advance it. The confirm button hands the same
// kind to partnerTipsAction; any other kind is logged and shows nothing.
void ActionCtrl::showAlertTips(int64_t kind) {
    if (kind != 1 && kind != 2) {
        engine::logError("ActionCtrl.showAlertTips: no prompt of kind %lld",
                         static_cast<long long>(kind));
        return;
    }
    const std::string letter = common::PathTool::getCommonRes("letter4");
    // The partner the event features: its head and its name.
    const int64_t partner = partnerComingId();
    const Value base = base::Config::get("PartnerBase")[partner];
    if (!base.isTable())
        engine::logError("ActionCtrl.showAlertTips: no PartnerBase row for partner %lld",
                         static_cast<long long>(partner));
    // Both texts take their two %s marks in the same order: the letter image's path, then the
    // partner's name.
    const std::string text =
        kind == 1 ? "已经集齐魂魄啦，立即前去招募<img src='%s' scale=0.75 />级伙伴<div "
                    "fontcolor=#FFFF00FC>%s</div>吧！"
                  : "已经集齐碎片啦，立即为<img src='%s' scale=0.75 />级伙伴<div "
                    "fontcolor=#FFFF00FC>%s</div>进阶吧！";
    // The event's texts call its partner "诗剑仙": the name when the table has none.
    std::string name = base["name"].toText();
    if (name.empty()) name = "诗剑仙";
    const auto alert = common::CommonAlert::showLeftApply(
        common::StringUtil::fillMarks(text, {letter, name}), std::string("取消"),
        [this, kind](common::CommonAlert&) { partnerTipsAction(kind); }, std::string("确定"));
    if (alert) festival::addPartnerHead(*alert, base);
}

// Closes the partner window and the arena's reward display before the hero panel opens. Kind 1
// leads to ATLAS, kind 2 to MESSAGE with "zizhi", and only kind 2 sets the guide flag, ahead of
// that opening.
void ActionCtrl::partnerTipsAction(int64_t kind) {
    const int64_t partner = partnerComingId();
    if (kind == 2) data->setGuideJinjie(true);
    closePartnerComingPanel();
    TrophyArenaCtrl::getInstance().closeDisplayReward();
    if (kind == 1)
        FeatureLinks::call("HeroEquipCtrl.openMainPanel",
                           {Value("ATLAS"), Value(), Value(partner)});
    else
        FeatureLinks::call("HeroEquipCtrl.openMainPanel",
                           {Value("MESSAGE"), Value("zizhi"), Value(partner)});
}

}  // namespace game
