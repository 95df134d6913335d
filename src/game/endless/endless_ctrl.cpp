/*
 * Turns the trial's server messages into model state, events and windows, and sends the matching
 * requests. registerProtocals ties each message number to a handler; most handlers read their
 * fields through MessageFields, write the outcome to EndlessModel, and then fire an event or open
 * a screen. The record, the round and the hire list are merged into what is already stored, so a
 * field absent from a message keeps its former value. State is stored before the event or screen
 * that depends on it, since listeners and views read it back from the model. The dungeon core
 * drives the lobby and the battle overlay through enterDungeon and battleInOrExit.
 */
#include "game/endless/endless_ctrl.h"

#include <utility>

#include "base/event_bus.h"
#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/goods_vo.h"
#include "common/toasts.h"
#include "config/endless_tables.h"
#include "engine/core/director.h"
#include "game/endless/endless_const.h"
#include "game/endless/endless_text.h"
#include "game/endless/partner/endless_form_ctrl.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/paid_requests.h"
#include "game/server_list.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

using base::event_bus::fire;

// A value that is not text shows nothing, so a reply without a tip passes in silence.
void toast(const Value& text) {
    if (text.isText()) common::message(text.toText());
}

using endless_text::textOf;

constexpr const char* kUnlockHard = "恭喜您开启困难模式，是否立即进入困难模式？";
constexpr const char* kUnlockHell = "恭喜您开启地狱模式，是否立即进入地狱模式？";

}  // namespace

EndlessCtrl::~EndlessCtrl() = default;

void EndlessCtrl::config() {
    // A reset detaches the settlement and the battle bar before the held screens go (their
    // hooks run late), so their going reopens no lobby that is going too.
    engine::Director::getInstance().addResetHook("EndlessCtrl", [] { self().dropScreens(); });
    // Letting go of the screens also clears accHidesLayers, so a repeated config starts from the
    // same state as the first one.
    dropScreens();
    getModel().reset();
    fillLinks();
}

void EndlessCtrl::fillLinks() {}

void EndlessCtrl::registerProtocals() {
    // The handler name is built from the number, so 13074 is registered and defined as "on13074".
    // Both calls must use the same string, or the message would not find its handler.
    const auto bind = [this](uint32_t number, void (EndlessCtrl::*fn)(const Value&)) {
        const std::string name = "on" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(13074, &EndlessCtrl::on13074);
    bind(13075, &EndlessCtrl::on13075);
    bind(13076, &EndlessCtrl::on13076);
    bind(13077, &EndlessCtrl::on13077);
    bind(13078, &EndlessCtrl::on13078);
    bind(18709, &EndlessCtrl::on18709);
    bind(18710, &EndlessCtrl::on18710);
    bind(18711, &EndlessCtrl::on18711);
    bind(18712, &EndlessCtrl::on18712);
    bind(18713, &EndlessCtrl::on18713);
    bind(18715, &EndlessCtrl::on18715);
    bind(18717, &EndlessCtrl::on18717);
    bind(18718, &EndlessCtrl::on18718);
}

// ---- requests

void EndlessCtrl::send13074() {
    sendRequest(13074);
}

// The reply on13075 carries the type back and picks the list by it, so requests for the two
// rankings may overlap.
void EndlessCtrl::getRankList(int64_t type, int64_t startRank, int64_t endRank) {
    sendRequest(
        13075,
        {{"type", Value(type)}, {"start_rank", Value(startRank)}, {"end_rank", Value(endRank)}});
}

void EndlessCtrl::send18709(int64_t partnerId) {
    sendRequest(18709, {{"partner_id", Value(partnerId)}});
}

void EndlessCtrl::send18710() {
    sendRequest(18710);
}

bool EndlessCtrl::send18711() {
    // An empty result from sendRequest counts as false, so the caller gets a plain yes or no.
    return sendRequest(18711).value_or(false);
}

void EndlessCtrl::send18712(int64_t rid, const std::string& srvId, int64_t partnerId) {
    sendRequest(18712,
                {{"rid", Value(rid)}, {"srv_id", Value(srvId)}, {"partner_id", Value(partnerId)}});
}

void EndlessCtrl::send18713(int64_t rid, const std::string& srvId, int64_t partnerId) {
    sendRequest(18713,
                {{"rid", Value(rid)}, {"srv_id", Value(srvId)}, {"partner_id", Value(partnerId)}});
}

void EndlessCtrl::send18715() {
    // The purchase goes through PaidRequests instead of sendRequest. Its outcome arrives in
    // on18715, which closes the offer and marks it as bought.
    PaidRequests::getInstance().send(18715);
}

void EndlessCtrl::send18718() {
    sendRequest(18718);
}

// ---- handlers

void EndlessCtrl::on13074(const Value& msg) {
    const MessageFields f(13074, msg);
    // When known() is false the stored record stays as it was and no event fires.
    if (!f.known()) return;
    // Work starts on a copy of the stored record, or on a zeroed one, and each number falls back
    // to that copy. With max_wave 40 stored and a message that carries only rank 12, the result
    // has max_wave 40 and rank 12.
    EndlessRecord record = getModel().getMyRecord().value_or(EndlessRecord{});
    record.start_type = f.integer("start_type", record.start_type);
    record.type = f.integer("type", record.type);
    record.max_wave = f.integer("max_wave", record.max_wave);
    record.rank = f.integer("rank", record.rank);
    record.coin_status = f.integer("coin_status", record.coin_status);
    record.goods_index = f.integer("goods_index", record.goods_index);
    record.goods_flag = f.integer("goods_flag", record.goods_flag);
    // A list that is present replaces the old one as a whole, even when it is empty; an absent
    // list leaves the old one. Entries that are not tables are skipped.
    if (const Value* list = f.find("partner_list")) {
        record.partner_list.clear();
        for (const Value& p : takeList(13074, *list, "partner_list")) {
            if (!p.isTable()) continue;
            record.partner_list.push_back(
                {p["partner_bid"].toInt(0), p["attr_id"].toInt(0), p["attr_val"].toInt(0)});
        }
    }
    // The record must be stored before recordChanged, which reads it back from the model; the
    // local one is moved from here.
    getModel().setMyRecord(std::move(record));
    recordChanged();
}

void EndlessCtrl::recordChanged() {
    const auto& record = getModel().getMyRecord();
    if (!record) return;
    // The status goes first, so a listener of MINE_RECORD already finds the new one.
    // setHireGoldStatus fires its own event only on a change, while MINE_RECORD fires even when
    // the record is the same.
    getModel().setHireGoldStatus(record->coin_status);
    fire(EndLessConst::MINE_RECORD);
}

void EndlessCtrl::on13075(const Value& msg) {
    const MessageFields f(13075, msg);
    const Value* list = f.find("rank_list");
    // Without a type the rows could not be assigned to a ranking. Either gap leaves both stored
    // rankings untouched.
    if (!f.has("type") || !list) return;  // logged by the check
    auto rows = EndlessRankRow::listOf(takeList(13075, *list, "rank_list"));
    // Type 0 goes to the friends' list and any other value to the all-players' list. The event's
    // argument tells listeners which of the two has changed.
    if (f.integer("type") == 0) {
        getModel().setFriendList(std::move(rows));
        fire(EndLessConst::MERGE_RANK, {Value("friend")});
    } else {
        getModel().setMergeList(std::move(rows));
        fire(EndLessConst::MERGE_RANK, {Value("merge")});
    }
}

void EndlessCtrl::on13076(const Value& msg) {
    const int64_t type = MessageFields(13076, msg).integer("type", 0);
    // Bid 0 marks that there is no dungeon to enter: the table is asked only for the hard and hell
    // modes, and the confirm callback calls the dungeon controller only for a bid above 0. The
    // callback holds its own copy of bid, because the answer comes after this handler's locals are
    // gone.
    const int64_t bid = type == EndlessMode::Hard || type == EndlessMode::Hell
                            ? config::endlessDungeonBid(type)
                            : 0;
    const std::string text = type == EndlessMode::Hard   ? kUnlockHard
                             : type == EndlessMode::Hell ? kUnlockHell
                                                         : "";
    common::CommonAlert::showLeftApply(
        text, std::string("取消"),
        [bid](common::CommonAlert&) {
            if (bid > 0) FeatureLinks::call("DungeonCtrl.enterDung", {Value(bid)});
        },
        std::string("进入"), {}, common::CommonAlert::type::rich);
}

void EndlessCtrl::on13077(const Value& msg) {
    const MessageFields f(13077, msg);
    if (!f.known()) return;
    // Merged like the record. battleInOrExit clears the round at the end of a fight, so the first
    // message after that starts from zeros.
    EndlessRound round = getModel().getRoundData().value_or(EndlessRound{});
    round.type = f.integer("type", round.type);
    round.wave = f.integer("wave", round.wave);
    round.rank = f.integer("rank", round.rank);
    // A name that is present but not a text becomes empty; only an absent one keeps the stored
    // name.
    if (const Value* name = f.find("per_name")) round.per_name = textOf(*name);
    round.per_type = f.integer("per_type", round.per_type);
    round.per_wave = f.integer("per_wave", round.per_wave);
    if (const Value* assets = f.find("assets"))
        round.assets = EndlessAsset::listOf(takeList(13077, *assets, "assets"));
    getModel().setRoundData(std::move(round));
    // showBattleUI takes no data, so the round has to be in the model by now. Outside a fight it
    // makes no overlay, and battleInOrExit tries again when the fight starts.
    showBattleUI();
}

void EndlessCtrl::on13078(const Value& msg) {
    const MessageFields f(13078, msg);
    if (!f.known()) return;
    // A result starts from zeros each time, so missing fields never show an earlier run's values.
    // It goes straight to the panel and is not kept in the model.
    EndlessResult result;
    result.type = f.integer("type", 0);
    result.wave = f.integer("wave", 0);
    result.rank = f.integer("rank", 0);
    result.add_rank = f.integer("add_rank", 0);
    // Every asset is a gain of the settlement; every ranking row a row of its list.
    if (const Value* assets = f.find("assets"))
        result.assets = EndlessAsset::listOf(takeList(13078, *assets, "assets"));
    if (const Value* rows = f.find("rank_list"))
        result.rank_list = EndlessRankRow::listOf(takeList(13078, *rows, "rank_list"));
    openAccPanel(true, result);
}

void EndlessCtrl::on18709(const Value& msg) {
    toast(msg["tips"]);
}

void EndlessCtrl::on18710(const Value& msg) {
    const MessageFields f(18710, msg);
    if (!f.known()) return;
    EndlessHireData data = getModel().getHireData().value_or(EndlessHireData{});
    data.code = f.integer("code", data.code);
    if (const Value* tips = f.find("tips")) data.tips = textOf(*tips);
    data.refresh_times = f.integer("refresh_times", data.refresh_times);
    data.coin_status = f.integer("coin_status", data.coin_status);
    if (const Value* list = f.find("partner_list")) {
        data.partner_list.clear();
        for (const Value& p : takeList(18710, *list, "partner_list")) {
            if (!p.isTable()) continue;
            data.partner_list.push_back({p["hero_bid"].toInt(0), p["partner_id"].toInt(0),
                                         p["lev"].toInt(0), p["power"].toInt(0), p["rid"].toInt(0),
                                         textOf(p["srv_id"]), p["color"].toInt(0),
                                         p["rebirth"].toInt(0), textOf(p["role_name"])});
        }
    }
    // The status is taken out before data is moved into the model. The hire data is stored before
    // the status, so a listener of GAIN_STATUS already finds the new list.
    const int64_t status = data.coin_status;
    getModel().setHireData(std::move(data));
    getModel().setHireGoldStatus(status);
    fire(EndLessConst::HIRE_LIST, {msg});
}

void EndlessCtrl::on18711(const Value& msg) {
    toast(msg["tips"]);
}

void EndlessCtrl::on18712(const Value& msg) {
    toast(msg["tips"]);
}

void EndlessCtrl::on18713(const Value& msg) {
    const Value roles = msg["role_list"];
    // Lists in a Value are numbered from 1. Only the first role and its first partner are used,
    // and no window opens when either is missing.
    if (!roles.isTable() || roles.size() == 0) return;
    const Value first = roles[1];
    const Value partners = first["partner_list"];
    if (!partners.isTable() || partners.size() == 0 || !partners[1].isTable()) return;
    // The partner record as the show window reads it, with its equipment as item records.
    const Value partner = partners[1].deepCopy();
    Value equips = Value::table();
    const Value eqm = first["eqm_list"];
    if (eqm.isTable()) {
        for (int64_t i = 1; i <= eqm.size(); ++i) {
            if (!eqm[i].isTable()) continue;
            auto vo = common::GoodsVo::New();
            vo->initAttrData(eqm[i]);
            equips.append(common::GoodsVo::wrap(vo));
        }
    }
    partner.set("eqv_list", equips);
    FeatureLinks::call("HeroEquipCtrl.openShowPanel", {partner});
}

void EndlessCtrl::on18715(const Value& msg) {
    toast(msg["tips"]);
    // The tip above appears for a refusal too. Only code 1 closes the offer and marks it bought; a
    // missing code reads as 0 and changes nothing.
    if (MessageFields(18715, msg).integer("code", 0) != 1) return;
    openDujiePanel(false);
    finishBuyItem();
}

void EndlessCtrl::on18717(const Value& msg) {
    const MessageFields f(18717, msg);
    // There is no fallback here, since a message without the field must not replace the stored
    // status with 0.
    if (f.has("coin_status")) getModel().setHireGoldStatus(f.integer("coin_status"));
}

void EndlessCtrl::on18718(const Value& msg) {
    toast(msg["msg"]);
    // On code 1 the status becomes 2 at once, without waiting for another message to report it.
    if (MessageFields(18718, msg).integer("code", 0) == 1) getModel().setHireGoldStatus(2);
}

// ---- the dungeon core's calls

void EndlessCtrl::enterDungeon(bool entered) {
    if (entered) openMainPanel(false);
}

void EndlessCtrl::battleInOrExit(bool inFight) {
    if (inFight) {
        // The round message may come before the fight has begun; it was then stored without an
        // overlay, which is made here.
        if (getModel().getRoundData()) showBattleUI();
    } else {
        // Clearing the round keeps the next fight from opening with this one's progress.
        getModel().setRoundData(std::nullopt);
    }
}

void EndlessCtrl::finishBuyItem() {
    // The pointer leads into the model, so the flag is changed in place and recordChanged sees it.
    // It must not be kept past a reset of the model. From here on offerNow returns no offer.
    EndlessRecord* record = getModel().myRecord();
    if (!record) return;
    record->goods_flag = 1;
    recordChanged();
}

// ---- the formation's windows

void EndlessCtrl::openSendPanel(bool open) {
    auto& form = EndlessFormCtrl::getInstance();
    if (open)
        form.openSendPanel();
    else
        form.closeSendPanel();
}

void EndlessCtrl::openPartnerPanel(bool open, const std::string& tabName, const Value& subTabName,
                                   const Value& partnerBid) {
    if (!open) {
        EndlessFormCtrl::getInstance().closePartnerView();
        return;
    }
    const std::string tab = tabName.empty() ? HERO_EQUIP_OPEN_TYPE::MESSAGE : tabName;
    EndlessFormCtrl::getInstance().openPartnerView(tab, subTabName, partnerBid);
}

}  // namespace game
