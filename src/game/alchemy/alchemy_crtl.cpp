/*
 * Sends the furnace requests, stores their answers in the one AlchemyData record and decides when
 * the window opens. An opener first notes which furnace it waits for, then sends its request; the
 * matching answer is stored and only then does onOwnStored or onOtherStored read the record and
 * show the window, a message or the mission NPC. At most one opener waits at a time, and a timer
 * or a reconnect drops it. Slot answers change the record only if it still holds the furnace they
 * belong to.
 */
#include "game/alchemy/alchemy_crtl.h"

#include <limits>

#include "base/feature_links.h"
#include "common/game_data.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/alchemy/alchemy_const.h"
#include "game/alchemy/alchemy_data.h"
#include "game/alchemy/alchemy_panel.h"
#include "game/answer_tools.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// One fixed name, so that expect can remove the timer of the opener before it.
constexpr const char* kOpenTimer = "AlchemyCrtl.open_time_out";

// A role id as a chat link or a caller gives it: a whole number or plain decimal digits, from 1
// to the wire's 32-bit range.
std::optional<int64_t> strictRoleId(const Value& v) {
    int64_t n = 0;
    if (v.isInt()) {
        n = v.toInt();
    } else if (v.isText()) {
        const std::string& s = v.textRef();
        // Ten digits are enough for 4294967295 and keep the sum below far from overflowing 64
        // bits; a larger ten-digit number such as 4294967296 fails the range check at the end.
        if (s.empty() || s.size() > 10) return std::nullopt;
        for (const char c : s) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
    } else {
        return std::nullopt;
    }
    if (n < 1 || n > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    return n;
}

}  // namespace

AlchemyCrtl::AlchemyCrtl() = default;
AlchemyCrtl::~AlchemyCrtl() = default;

// Made on first use, so callers need no null check; the const getters and helpGoods test the
// pointer themselves and never create the record.
AlchemyData& AlchemyCrtl::getData() {
    if (!data) data = std::make_unique<AlchemyData>();
    return *data;
}

void AlchemyCrtl::config() {
    mainPanel.reset();
    data.reset();
    // Goes through expect so that the timer of a waiting opener is removed too.
    expect(Opening::None);
    fillLinks();
}

void AlchemyCrtl::fillLinks() {
    using Args = std::vector<Value>;
    // Registered by name, so callers can open the furnace without including this class.
    FeatureLinks::fill("AlchemyCrtl.openAlchemyAction",
                       [this](const Args&) { return Value(openAlchemyAction()); });
}

void AlchemyCrtl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // Unbinding first keeps a repeated call from leaving two bindings.
    if (relink_evt) bus.UnBind(relink_evt);
    // Answers asked on a lost connection never come.
    relink_evt =
        bus.Bind(DengluEvent::RE_LINK_GAME, [this](const auto&) { expect(Opening::None); });
}

void AlchemyCrtl::registerProtocals() {
    const auto bind = [this](uint32_t number, void (AlchemyCrtl::*fn)(const Value&)) {
        // The number is tied to the handler only through this text, such as hander14801, so both
        // calls below must use the same name.
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& m) { (this->*fn)(m); });
    };
    bind(14801, &AlchemyCrtl::hander14801);
    bind(14802, &AlchemyCrtl::hander14802);
    bind(14803, &AlchemyCrtl::hander14803);
    bind(14806, &AlchemyCrtl::hander14806);
    bind(14807, &AlchemyCrtl::hander14807);
    bind(14811, &AlchemyCrtl::hander14811);
    bind(14812, &AlchemyCrtl::hander14812);
}

// ---- windows

AlchemyPanel& AlchemyCrtl::getMainPanel() {
    if (!mainPanel) mainPanel = AlchemyPanel::New(*this);
    return *mainPanel;
}

void AlchemyCrtl::openMainPanel() {
    // The extra reference keeps the panel alive through openPanel even if mainPanel is released
    // during the call; showPanel tests mainPanel again for the same reason.
    const auto keep = getMainPanel().shared_from_this();
    keep->openPanel();
}

void AlchemyCrtl::closeMainPanel() {
    if (mainPanel && mainPanel->isOpen()) mainPanel->close();
}

bool AlchemyCrtl::isMainPanelOpen() const {
    return mainPanel && mainPanel->isOpen();
}

void AlchemyCrtl::showPanel() {
    openMainPanel();
    if (mainPanel) mainPanel->setDataVo();
}

// ---- openers

void AlchemyCrtl::expect(Opening kind) {
    opening = kind;
    auto& timers = services::GlobalTimeTicket::getInstance();
    // The old timer goes first, whatever the new kind, so a second opener gets its full 10 seconds
    // and is not cut short by the first one's timer.
    timers.remove(kOpenTimer);
    if (kind == Opening::None) return;
    timers.add([this] { opening = Opening::None; }, AlchemyConstants::OPEN_TIME_OUT, 1, kOpenTimer);
}

bool AlchemyCrtl::openAlchemyAction() {
    // Set before sending, so that the answer finds its opener waiting. The true returned below
    // means that the request was made, not that a window opened.
    expect(Opening::Own);
    sender14801();
    return true;
}

Value AlchemyCrtl::openOtherRoleAlchemy(const Value& srvId, const Value& ridValue) {
    auto& role = common::GameData::getInstance();
    // Level 26 gets the message, level 27 passes.
    if (role.getRoleLev() < AlchemyConstants::OTHER_ROLE_LEVEL) {
        common::message(common::tipsFormat("%s级功能开启，请努力升级",
                                           {Value(AlchemyConstants::OTHER_ROLE_LEVEL)}));
        return {};
    }
    const auto rid = strictRoleId(ridValue);
    if (!srvId.isText() || srvId.textRef().empty() || !rid) {
        engine::logError("alchemy: a help link without a role key (%s, %s), nothing asked",
                         srvId.debugString().c_str(), ridValue.debugString().c_str());
        return {};
    }
    const Value own = role.getRoleVo();
    // The default of -1 can't match, since strictRoleId gives 1 or more. The own key has to take
    // the own path, because an answer to 14802 is stored as another role's furnace.
    if (own.isTable() && own["srv_id"].toText() == srvId.textRef() && own["rid"].toInt(-1) == *rid)
        return Value(openAlchemyAction());
    expect(Opening::Other);
    sender14802(srvId.textRef(), *rid);
    return Value(true);
}

void AlchemyCrtl::onOwnStored() {
    // An own furnace that arrives with no opener waiting, for instance after the time-out, updates
    // the record but opens nothing.
    if (opening != Opening::Own) return;
    // Cleared before any branch, so one opener leads to one result and its timer stops.
    expect(Opening::None);
    const AlchemyData& d = getData();
    if (d.isFinishAlchemy()) {
        common::message(std::string("今日已完成"));
        return;
    }
    // State 2 was handled above and state 1 goes on to the window; any other state means the
    // mission is not taken, so the player is sent to the mission NPC's button.
    if (!d.isGetMission()) {
        Value button = Value::table();
        button.set("id", Value(9002));
        button.set("type", Value(1));
        services::GlobalEvent::getInstance().Fire(NpcContants::FUN_BUTTON,
                                                  {Value(AlchemyConstants::MISSION_NPC), button});
        return;
    }
    showPanel();
}

void AlchemyCrtl::onOtherStored() {
    if (opening != Opening::Other) return;
    expect(Opening::None);
    // An answer without slots means there is nothing left to help with, so no window opens.
    if (getData().getMatrialList().empty()) {
        common::message(std::string("该求助已完成"));
        return;
    }
    showPanel();
}

std::vector<std::pair<int64_t, int64_t>> AlchemyCrtl::getGoodsList() const {
    return data ? data->getSelfGoodsList() : std::vector<std::pair<int64_t, int64_t>>{};
}

std::vector<std::pair<int64_t, int64_t>> AlchemyCrtl::getGroupList() const {
    return data ? data->getSelfGroupList() : std::vector<std::pair<int64_t, int64_t>>{};
}

// ---- requests

void AlchemyCrtl::sender14801() const {
    sendRequest(14801);
}

void AlchemyCrtl::sender14802(const std::string& srvId, int64_t rid) const {
    sendRequest(14802, {{"rid", Value(rid)}, {"srv_id", Value(srvId)}});
}

void AlchemyCrtl::sender14806(int64_t ord) const {
    sendRequest(14806, {{"ord", Value(ord)}});
}

void AlchemyCrtl::sender14807() const {
    sendRequest(14807);
}

void AlchemyCrtl::sender14811(int64_t ord) const {
    sendRequest(14811, {{"ord", Value(ord)}});
}

void AlchemyCrtl::sender14812(const std::string& srvId, int64_t rid, int64_t ord) const {
    sendRequest(14812, {{"rid", Value(rid)}, {"srv_id", Value(srvId)}, {"ord", Value(ord)}});
}

void AlchemyCrtl::helpGoods(int64_t ord) const {
    // Helping needs the key of another role's furnace; with the own furnace in the record, or no
    // key yet, nothing is sent.
    if (!data || data->isSelf() || !data->getSrvId() || !data->getRid()) return;
    sender14812(*data->getSrvId(), *data->getRid(), ord);
}

// ---- answers

void AlchemyCrtl::store(uint32_t number, const Value& msg, bool own) {
    const Value f = checkedFields(number, msg);
    // Checked before the record is touched, because setAlchemyData clears the slots first and
    // would leave an empty furnace.
    if (f.isNil() || !f["lian_list"].isTable()) {
        engine::logError("alchemy %u: no slot list, the furnace stays as it was", number);
        return;
    }
    getData().setAlchemyData(f, own);
}

void AlchemyCrtl::hander14801(const Value& msg) {
    store(14801, msg, true);
    onOwnStored();
}

void AlchemyCrtl::hander14802(const Value& msg) {
    store(14802, msg, false);
    onOtherStored();
}

void AlchemyCrtl::hander14803(const Value& msg) {
    store(14803, msg, true);
    // This answer shows the window by itself, so a waiting own opener is done. One waiting for
    // another role's furnace stays and can still open it.
    if (opening == Opening::Own) expect(Opening::None);
    showPanel();
}

void AlchemyCrtl::hander14806(const Value& msg) {
    const Value f = checkedFields(14806, msg);
    if (f.isNil()) return;
    // An own slot: never a slot of another role's furnace on screen.
    if (f["code"].toInt(0) == 1 && getData().isSelf() && f["ord"].isNumber())
        getData().updateGoodsState(f["ord"].toInt(), "is_finish", 1);
    common::showAssetsMsg(f["msg"].toText());
}

void AlchemyCrtl::hander14807(const Value& msg) {
    const Value f = checkedFields(14807, msg);
    if (f.isNil()) return;
    if (f["code"].toInt(0) == 1) {
        // Set before the events, so listeners that read the record see the furnace finished.
        getData().setFinishState(2);
        auto& bus = services::GlobalEvent::getInstance();
        bus.Fire(AlchemyEvent::ALCHEMY_SUCCESS);
        bus.Fire(MissionContants::SUBMIT_MISSION, {Value(AlchemyConstants::MISSION_BID)});
    }
    common::message2(f["msg"].toText());
}

void AlchemyCrtl::hander14811(const Value& msg) {
    const Value f = checkedFields(14811, msg);
    if (f.isNil()) return;
    AlchemyData& d = getData();
    if (f["code"].toInt(0) == 1 && d.isSelf() && f["ord"].isNumber()) {
        d.setHelpNum(d.getHelpNum() + 1);
        // Marking the slot as helped also takes its count out of the own totals, as
        // updateGoodsState does for any field.
        d.updateGoodsState(f["ord"].toInt(), "is_help", 1);
    }
    common::message2(f["msg"].toText());
}

void AlchemyCrtl::hander14812(const Value& msg) {
    const Value f = checkedFields(14812, msg);
    if (f.isNil()) return;
    const AlchemyData& d = getData();
    // The player may have switched furnaces between request and answer, and slot numbers repeat
    // from one furnace to the next, so both parts of the role key must match before the slot is
    // marked.
    const bool same = !d.isSelf() && d.getSrvId() && d.getRid() &&
                      f["srv_id"].toText() == *d.getSrvId() && f["rid"].toInt(-1) == *d.getRid();
    if (f["code"].toInt(0) == 1 && same && f["ord"].isNumber())
        getData().updateGoodsState(f["ord"].toInt(), "is_finish", 1);
    common::showAssetsMsg(f["msg"].toText());
}

}  // namespace game
