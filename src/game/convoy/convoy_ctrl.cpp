/*
 * Drives the escort on the client: it sends the requests, passes the replies to ConvoyData and to
 * toasts or dialogs, and walks the route one map at a time. The mission events steer it: a live
 * escort record reaches startSteps, which stores it, turns the state on and begins walking, and a
 * removal reaches endEscort. The state is switched through ConvoyData::setConvoyState, which calls
 * back here to open or close the overlay. Scene events pause the walk for a fight and start the
 * next leg after a map change. The walking methods and the overlay check the state first, so it
 * has to be on before they are called.
 */
#include "game/convoy/convoy_ctrl.h"

#include <string>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/convoy/convoy_calculate.h"
#include "game/convoy/convoy_constants.h"
#include "game/convoy/view/convoy_alert.h"
#include "game/convoy/view/convoy_guess_panel.h"
#include "game/convoy/view/convoy_panel.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/scene/find_type.h"
#include "game/scene/scene_model.h"
#include "services/global_time_ticket.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Checked before the cancelWalk and gotoTarget calls below, so neither is made while the model
// holds no scene.
bool hasScene() {
    return SceneModel::getInstance().getScene().truthy();
}

void walkTo(const Value& target) {
    // The target is stored even without a scene; only the walk itself depends on one.
    SceneModel::getInstance().findVoTarget = target;
    if (hasScene()) FeatureLinks::call("SceneModel.gotoTarget", {target, Value(true)});
}

Value point(int64_t x, int64_t y) {
    Value pos = Value::table();
    pos.set("x", x);
    pos.set("y", y);
    return pos;
}

// Gives 0 when the config has no mission_bid, which isEscortRecord takes as "no escort mission".
int64_t missionBid() {
    return ConvoyCalculate::config()["mission_bid"].toInt(0);
}

// The test against 0 is needed: with no configured bid, a record without mis_bid would read as 0
// and match.
bool isEscortRecord(const Value& record) {
    return record.isTable() && missionBid() != 0 && record["mis_bid"].toInt(0) == missionBid();
}

// One reward in a colour and its common icon.
void rewardArgs(std::vector<Value>& args, int64_t amount, const char* icon) {
    // The order must follow the templates: colour, amount, icon. In showArrival three calls after
    // two leading values make 2 + 9 = 11 arguments for the eleven placeholders of the main text,
    // and 9 for the team text.
    args.emplace_back(config::ConfigColor::tranformC3bTostr(301));
    args.emplace_back(amount);
    args.emplace_back(common::PathTool::getCommonRes(icon));
}

}  // namespace

// Defined here, where the view headers complete the screen types that the class header only
// declares.
ConVoyCtrl::ConVoyCtrl() = default;
ConVoyCtrl::~ConVoyCtrl() = default;

// Puts the controller back to its starting state, then fills the links again.
void ConVoyCtrl::config() {
    // A static local is initialised once, so the reset hook is added a single time however often
    // config runs.
    static const bool hooked = [] {
        engine::Director::getInstance().addResetHook("ConVoyCtrl", [] { self().dropScreens(); });
        return true;
    }();
    (void)hooked;
    dropScreens();
    data = ConvoyData();
    refreshes.clear();
    is_guess_open = false;
    // Outdates an overlay callback that still carries the earlier number.
    ++serial;
    // registerEvents only appends, so the old handles are emptied out first.
    bindings.clear();
    fillLinks();
}

// Shared by config and the director's reset hook, so it touches screens and timer ids but leaves
// the escort data, the pending refreshes and the bindings alone.
void ConVoyCtrl::dropScreens() {
    main_panel.reset();
    convoy_alert.reset();
    guess_panel.reset();
    result_alert.reset();
    alert_timer = 0;
    result_timer = 0;
    guess_bound_timer = 0;
}

// Publishes entry points by name, so a caller can reach them through FeatureLinks without
// including this class.
void ConVoyCtrl::fillLinks() {
    // Wraps a function without parameters: the caller's arguments are ignored and the result is
    // nil.
    const auto action = [](const char* name, auto fn) {
        FeatureLinks::fill(name, [fn](const std::vector<Value>&) {
            fn();
            return Value();
        });
    };
    action("ConVoyCtrl.openMainPanel", [this] { openMainPanel(); });
    FeatureLinks::fill("ConVoyCtrl.isConvoyState",
                       [this](const std::vector<Value>&) { return Value(isConvoyState()); });
    FeatureLinks::fill("ConvoyData.setDoubleTimeStamp", [this](const std::vector<Value>& a) {
        data.setDoubleTimeStamp(a.empty() ? 0 : a[0].toNumber(0));
        return Value();
    });
}

void ConVoyCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    bindings.push_back(bus.Bind(SideBarEvents::UPDATE_MISSION,
                                [this](const services::EventArgs& a) { onUpdateMission(a); }));
    bindings.push_back(bus.Bind(SideBarEvents::ALL_MISSION,
                                [this](const services::EventArgs& a) { onAllMission(a); }));
    bindings.push_back(bus.Bind(SceneEvent::ENTER_FIGHT, [this](const services::EventArgs&) {
        // The escort state stays on through a fight; only the walk and the overlay stop, and
        // EXIT_FIGHT brings both back.
        isCancelWalk();
        setShowAlert(false);
    }));
    bindings.push_back(bus.Bind(SceneEvent::EXIT_FIGHT, [this](const services::EventArgs&) {
        findNpcCommitMission();
        setShowAlert(true);
    }));
    bindings.push_back(bus.Bind(SceneEvent::SCENE_SUCCESS, [this](const services::EventArgs& a) {
        if (!isConvoyState() || a.empty()) return;
        // Lists count from 1, so this is the bid of the first item in the first argument. Without
        // an integer there, no new leg starts.
        const Value bid = a[0][1]["bid"];
        if (bid.isInt()) findPosBySceneBid(bid.toInt());
    }));
    bindings.push_back(bus.Bind(DengluEvent::RE_LINK_GAME, [this](const services::EventArgs&) {
        // The state goes off before the game is dropped: closing a result dialog can run
        // overGuessFinger, whose walk is skipped only when no escort runs.
        data.setConvoyState(false);
        closeMainPanel();
        dropGuessGame();
    }));
}

void ConVoyCtrl::registerProtocals() {
    // Ties a number to a member function through a name, 12430 to "hander12430". RegisterProtocal
    // and defineHandler must get the same string.
    const auto bind = [this](uint32_t number, void (ConVoyCtrl::*fn)(const Value&)) {
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(12430, &ConVoyCtrl::hander12430);
    bind(12431, &ConVoyCtrl::hander12431);
    bind(12432, &ConVoyCtrl::hander12432);
    bind(12433, &ConVoyCtrl::hander12433);
    bind(12434, &ConVoyCtrl::hander12434);
    bind(12435, &ConVoyCtrl::hander12435);
    bind(12436, &ConVoyCtrl::hander12436);
    bind(12437, &ConVoyCtrl::hander12437);
    bind(12438, &ConVoyCtrl::hander12438);
    bind(12439, &ConVoyCtrl::hander12439);
}

// ---- requests

void ConVoyCtrl::sender12430(int64_t type) {
    // Gold refreshes spend the player's gold; the free and item ones are priced by the server
    // too: each waits for its answer before the next.
    const bool paid = type == 2 || type == 3;
    const std::optional<bool> sent =
        paid ? PaidRequests::getInstance().send(12430, {{"type", Value(type)}})
             : PaidRequests::getInstance().sendFree(12430, {{"type", Value(type)}});
    // An empty result counts as not sent. Only a sent request is remembered, since hander12430
    // takes one entry per answer and a leftover would be matched to a later one.
    if (sent.value_or(false)) refreshes.add(type);
}

void ConVoyCtrl::sender12431() {
    sendRequest(12431);
}

void ConVoyCtrl::sender12432() {
    sendRequest(12432);
}

void ConVoyCtrl::sender12434() {
    sendRequest(12434);
}

void ConVoyCtrl::sender12439(int64_t type) {
    sendRequest(12439, {{"type", Value(type)}});
}

void ConVoyCtrl::sender12436(int64_t finger) {
    sendRequest(12436, {{"finger", Value(finger)}});
}

// ---- handlers

void ConVoyCtrl::hander12430(const Value& msg) {
    const MessageFields fields(12430, msg, {{"quantity", 0, ConvoyConstants::Max_quality}});
    // Taken before the code is looked at, so a refused refresh uses up its entry too and the next
    // answer meets its own kind.
    const auto asked = refreshes.take();
    // A refresh nobody asked for spends no free refresh.
    const int64_t kind = asked ? asked->what : kUnaskedRefresh;
    // The data changes only on a positive code with a quantity, while the server's message is
    // shown either way.
    if (fields.integer("code", 0) > 0 && fields.has("quantity")) data.reflashConvoyData(msg, kind);
    common::messageOf(msg["msg"]);
}

void ConVoyCtrl::hander12431(const Value& msg) {
    data.updateConvoyData(msg);
}

void ConVoyCtrl::hander12432(const Value& msg) {
    common::messageOf(msg["msg"]);
}

void ConVoyCtrl::hander12433(const Value& msg) {
    const MessageFields fields(12433, msg);
    if (!fields.known()) return;
    // Stored before showArrival, which chooses its dialog by this count. A reply without times
    // keeps the old count.
    data.setConvoyLessTimes(fields.integer("times", data.getConvoyLessTimes()));
    showArrival(msg);
}

void ConVoyCtrl::hander12434(const Value& msg) {
    if (msg["code"].toInt(0) == 1)
        common::message("求助成功");
    else
        common::messageOf(msg["msg"]);
}

void ConVoyCtrl::hander12439(const Value& msg) {
    common::messageOf(msg["msg"]);
}

void ConVoyCtrl::showArrival(const Value& msg) {
    // Quality 0 passes the range checks on replies, so it is raised to 1 before the colour and
    // name are looked up.
    const int64_t q = std::max<int64_t>(data.getCurQuality(), 1);
    std::vector<Value> args{Value(ConvoyCalculate::qualityColorText(q)),
                            Value(ConvoyCalculate::fairyName(q))};
    rewardArgs(args, msg["coin"].toInt(0), "coin");
    rewardArgs(args, msg["exp"].toInt(0), "exp");
    rewardArgs(args, msg["hero_exp"].toInt(0), "hero_exp");
    std::string text = common::tipsFormat(
        "恭喜！你成功护送<div fontcolor=%s>%s</div>至目的地，总共获得了<div "
        "fontcolor=%s>%s</div><img src='%s' scale=0.35 />，<div fontcolor=%s>%s</div><img "
        "src='%s' scale=0.35 />和<div fontcolor=%s>%s</div><img src='%s' scale=0.35 />。",
        args);
    const int64_t oc = msg["old_coin"].toInt(0), oe = msg["old_exp"].toInt(0),
                  oh = msg["old_hero_exp"].toInt(0);
    // The team part needs all three amounts: 500 coins, 0 exp and 20 hero exp leave it out
    // altogether.
    if (oc != 0 && oe != 0 && oh != 0) {
        std::vector<Value> extra;
        rewardArgs(extra, oc, "coin");
        rewardArgs(extra, oe, "exp");
        rewardArgs(extra, oh, "hero_exp");
        text += common::tipsFormat(
            "(组队额外奖励<div fontcolor=%s>%s</div><img src='%s' scale=0.35 />，<div "
            "fontcolor=%s>%s</div><img src='%s' scale=0.35 />和<div fontcolor=%s>%s</div><img "
            "src='%s' scale=0.35 />)",
            extra);
    }
    std::shared_ptr<common::CommonAlert> alert;
    // With escorts left, the dialog offers a walk back to the accepting NPC; at 0 it can only be
    // confirmed.
    if (data.getConvoyLessTimes() > 0) {
        alert = common::CommonAlert::showLeftApply(
            text, "取消", [this](common::CommonAlert&) { findToNpc(); }, "继续护送", {},
            common::CommonAlert::type::rich);
    } else {
        alert =
            common::CommonAlert::show(text, "确定", {}, {}, {}, common::CommonAlert::type::rich);
    }
    const std::string bonus = guildCaveText();
    // The bonus line is added straight to the dialog's panel, so it needs both a panel and an
    // active bonus.
    if (alert && alert->alert_panel && !bonus.empty()) {
        auto line = common::createRichLabel(18, 308, {0.5, 0.5});
        line->setName("guild_cave_bonus");
        line->setString(bonus);
        line->setPosition({alert->alert_panel->getContentSize().width / 2, 100});
        alert->alert_panel->addChild(line);
    }
}

Value ConVoyCtrl::guildCaveBonus() {
    const Value bonus =
        FeatureLinks::call("GuildCaveCtrl.getEffectConfigByType", {Value("zhuoyao")});
    // Item 1 is the config row and item 2 the value. If either is absent the result is nil, so
    // callers need a single isNil test.
    if (!bonus.isTable() || bonus[1].isNil() || bonus[2].isNil()) return {};
    return bonus;
}

std::string ConVoyCtrl::guildCaveText() {
    const Value bonus = guildCaveBonus();
    if (bonus.isNil()) return {};
    // Filled from the inside out: the value is coloured, put into the row's desc, then into the
    // label. A value of 10 with a desc of "+{0}" would read "+10" after the label, the 10 in
    // colour.
    const std::string inner =
        common::StringFormat("<div fontcolor={0}>{1}</div>",
                             {Value(config::ConfigColor::tranformC3bTostr(310)), bonus[2]});
    const std::string desc = common::StringFormat(bonus[1]["desc"].toText(), {Value(inner)});
    return common::StringFormat("洞天福地增幅：{0}", {Value(desc)});
}

// ---- mission tracking

void ConVoyCtrl::onUpdateMission(const services::EventArgs& a) {
    if (a.size() < 2) return;
    // A missing kind reads as 1, which matches neither branch below.
    const int64_t kind = a[0].toInt(1);
    const Value& record = a[1];
    if (!isEscortRecord(record)) return;
    // An update whose mis_status is 0 neither starts nor ends the escort.
    if (kind == 0 && record["mis_status"].toInt(0) > 0)
        startSteps(record);
    else if (kind == -1)
        endEscort();
}

void ConVoyCtrl::endEscort() {
    data.setConvoyState(false);
    // A game whose end (12437) is on its way ends by its own dialog; one without goes with the
    // escort, as nothing would end it.
    if (!result_timer && !result_alert.lock()) dropGuessGame();
}

// Stops at the first live escort record, so one list starts the steps at most once. A list without
// such a record leaves the state as it was.
void ConVoyCtrl::onAllMission(const services::EventArgs& a) {
    if (a.empty() || !a[0].isTable()) return;
    const Value& list = a[0];
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value record = list[i];
        if (isEscortRecord(record) && record["mis_status"].toInt(0) > 0) {
            startSteps(record);
            return;
        }
    }
}

// The order matters: the mission is stored before setConvoyState fires its event, and the state is
// on before findNpcCommitMission, which otherwise returns at once. Each later update of a live
// record runs all of this again, which re-aims the walk.
void ConVoyCtrl::startSteps(const Value& mission) {
    data.setConvoyMission(mission);
    data.setConvoyState(true);
    findNpcCommitMission();
    closeMainPanel();
}

// ---- walking

void ConVoyCtrl::isCancelWalk() {
    if (isConvoyState() && hasScene()) FeatureLinks::call("SceneModel.cancelWalk");
}

void ConVoyCtrl::findToNpc() {
    if (isConvoyState()) {
        common::message("当前正在护送中！");
        return;
    }
    if (!ConvoyCalculate::isLimitLev()) return;
    // A missing config row or field gives 0, and then no walk starts.
    const int64_t npc = base::Config::get("Mission")[missionBid()]["accept_npc_id"].toInt(0);
    if (npc > 0) findToTargetNpc(npc);
}

void ConVoyCtrl::findToTargetNpc(int64_t npcId) {
    // The row is read by position: scene, x, y. A row of 1001, 40, 25 gives sceneId 1001 and pos
    // (40, 25).
    const Value place = base::Config::get("MapNpc")[npcId];
    if (!place.isTable() || !place[1].isInt()) return;
    Value target = Value::table();
    target.set("type", FindType::NPC);
    target.set("npcId", npcId);
    target.set("sceneId", place[1].toInt());
    target.set("pos", point(place[2].toInt(0), place[3].toInt(0)));
    // The flag is set for a walk outside an escort, such as the one to the accepting NPC; the walk
    // to the committing NPC leaves it alone.
    if (!isConvoyState()) {
        if (RoleVo* role = RoleCtrl::getInstance().getRoleVo())
            role->setRoleAttribute("isAutoWalk", Value(true));
    }
    walkTo(target);
}

// Resumes the route from the map the player stands on: after the start, after a fight and after a
// guessing game. A scene id of 0 means there is no map to look up.
void ConVoyCtrl::findNpcCommitMission() {
    if (!isConvoyState()) return;
    const int64_t bid = SceneModel::getInstance().getSceneId();
    if (bid == 0) return;
    findPosBySceneBid(bid);
}

void ConVoyCtrl::findPosBySceneBid(int64_t mapBid) {
    // Cancelled before the lookup, so on a map outside the route the walk stops and nothing
    // replaces it.
    if (hasScene()) FeatureLinks::call("SceneModel.cancelWalk");
    const Value rows = ConvoyCalculate::path();
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value row = rows[i];
        // The first row for the map decides. With rows "map 10, next 20, end (5, 6)" and "map 20,
        // next 0", map 10 walks to (5, 6) and map 20 goes to the committing NPC.
        if (row["map_bid"].toInt(-1) != mapBid) continue;
        if (row["next_map_bid"].toInt(0) > 0) {
            Value target = Value::table();
            target.set("type", FindType::POINT);
            target.set("sceneId", mapBid);
            target.set("pos", point(row["end_x"].toInt(0), row["end_y"].toInt(0)));
            walkTo(target);
        } else {
            const int64_t npc =
                base::Config::get("Mission")[missionBid()]["commit_npc_id"].toInt(0);
            if (npc > 0) findToTargetNpc(npc);
        }
        return;
    }
}

// ---- screens

std::shared_ptr<ConvoyPanel> ConVoyCtrl::getMainPanel() {
    // Made on first use and reused for as long as it is held.
    if (!main_panel) main_panel = ConvoyPanel::New(*this);
    return main_panel;
}

void ConVoyCtrl::openMainPanel() {
    getMainPanel()->open();
}

void ConVoyCtrl::closeMainPanel() {
    // Tests the held panel instead of calling getMainPanel, so closing never creates one.
    if (main_panel && main_panel->isOpen()) main_panel->close();
}

std::shared_ptr<ConvoyAlert> ConVoyCtrl::getConvoyAlert() {
    if (!convoy_alert) convoy_alert = ConvoyAlert::New(*this);
    return convoy_alert;
}

// Opens the overlay a second later. A repeated call replaces the waiting timer, so a run of
// updates leads to one opening.
void ConVoyCtrl::openConvoyAlert() {
    auto& timers = services::GlobalTimeTicket::getInstance();
    if (alert_timer) timers.remove(alert_timer);
    // The callback acts only while its number is current: if one start took 5 and a later one 6,
    // the callback with 5 does nothing.
    const uint64_t mine = ++serial;
    alert_timer = timers.add(
        [this, mine] {
            alert_timer = 0;
            if (mine != serial) return;
            services::GlobalEvent::getInstance().Fire(SideBarEvents::SET_SB_SHOW_EVENT,
                                                      {Value(false)});
            // During a fight this passes false, and the overlay then opens on EXIT_FIGHT.
            setShowAlert(!SceneModel::getInstance().getIsOnFight());
        },
        1, 1);
}

// Also cancels an opening still waiting; otherwise its callback would hide the side bar after the
// escort had ended.
void ConVoyCtrl::closeConvoyAlert() {
    if (alert_timer) services::GlobalTimeTicket::getInstance().remove(alert_timer);
    alert_timer = 0;
    if (convoy_alert && convoy_alert->isOpen()) convoy_alert->close();
}

void ConVoyCtrl::setShowAlert(bool show) {
    // Keeps the end of a fight outside an escort from opening the overlay. It also blocks closing
    // once the state is off, which is why closeConvoyAlert closes the screen itself.
    if (!isConvoyState()) return;
    if (show)
        getConvoyAlert()->open();
    else if (convoy_alert && convoy_alert->isOpen())
        convoy_alert->close();
}

}  // namespace game
