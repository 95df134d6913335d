/*
 * Sends the guild-defence requests and handles their answers, numbers 21100 to 21112 and 21202.
 * Most handlers check the message, store what it says in GangDungModel and then fire a
 * GangDungEvents event, so listeners find the model already up to date. The side data must have
 * arrived through 21105 before the smaller updates to it take effect. Joining runs from the timed
 * dialog through joinActivity(), which checks levels and the activity, to joinDung(), which sends
 * 21102. config() clears the previous run's state and registerProtocals() connects the handlers.
 */
#include "game/dungeon/gang/gang_dung_ctrl.h"

#include <utility>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/toasts.h"
#include "config/guild_dungeon_tables.h"
#include "config/world_table_support.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/battle/battle.h"
#include "game/dungeon/gang/gang_dung_events.h"
#include "game/dungeon/gang/gang_dung_scene.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/dungeon/gang/view/gang_dung_banner_ui.h"
#include "game/dungeon/gang/view/gang_dung_side_ui.h"
#include "game/dungeon/gang/view/gang_dung_skill_bar_ui.h"
#include "game/dungeon/gang/view/gang_dung_small_map_ui.h"
#include "game/dungeon/ui/fb_ui_node.h"
#include "game/game_request.h"
#include "game/guild/guild.h"
#include "game/message_fields.h"
#include "game/scene/scene_model.h"
#include "game/server_list.h"
#include "services/game_net.h"
#include "services/global_event.h"

namespace game {

using engine::Value;
using Args = std::vector<Value>;

namespace {

constexpr int kJoinSeconds = 60;
constexpr const char* kSoonText = "帮会守卫战将在15分钟后正式开启！";
constexpr const char* kStartText = "帮会守卫战开始啦！快前往守护基地！";

void fire(const char* event, Args args) {
    services::GlobalEvent::getInstance().Fire(event, std::move(args));
}

// Shows the server's own text, if the answer carries one, whatever its code says.
void toastMsg(const Value& msg) {
    if (msg["msg"].isText()) common::message(msg["msg"].toText());
}

// A missing code reads as 0, so callers testing for 1 treat it as a refusal.
int64_t codeOf(uint32_t number, const Value& msg) {
    return MessageFields(number, msg).integer("code", 0);
}

using gang_dung::inGangScene;

// The rows of a rank answer; rows whose key fields cannot be read are left out.
std::vector<GangRankRow> rankRows(const Value& list) {
    std::vector<GangRankRow> rows;
    if (!list.isTable()) return rows;
    // Value lists count from 1.
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value& e = list[i];
        // The order number is the one field a row cannot do without; the others fall back to 0 or
        // empty text.
        if (!e.isTable() || !e["ord"].isInt()) continue;
        GangRankRow row;
        row.ord = e["ord"].toInt();
        row.rid = e["rid"].toInt(0);
        row.srv_id = e["srv_id"].isText() ? e["srv_id"].toText() : "";
        row.name = e["name"].isText() ? e["name"].toText() : "";
        row.lev = e["lev"].toInt(0);
        row.val = e["val"].toInt(0);
        row.role_num = e["role_num"].toInt(0);
        row.use_time = e["use_time"].toInt(0);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

GangDungCtrl::~GangDungCtrl() = default;

GangDungModel& GangDungCtrl::getModel() const {
    return GangDungModel::getInstance();
}

std::map<std::string, std::string> GangDungCtrl::getFiles() {
    const std::string view = "game/dungeon/gang/view/";
    return {{"GangDungAwardPreviewPanel", view + "award_preview_panel"},
            {"GangDungAwardPreviewUnit", view + "award_preview_unit"},
            {"GangDungBannerUI", view + "banner_ui"},
            {"GangDungModel", "game/dungeon/gang/gangdung_model"},
            {"GangDungRankPanel", view + "rank_panel"},
            {"GangDungRankUnit", view + "rank_unit"},
            {"GangDungScoreShopPanel", view + "score_shop_panel"},
            {"GangDungSelectPanel", view + "select_panel"},
            {"GangDungSideUI", view + "side_ui"},
            {"GangDungSkillBarUI", view + "skill_bar_ui"},
            {"GangDungSkillBarUnit", view + "skill_bar_unit"},
            {"GangDungSmallMapUI", view + "small_map_ui"},
            {"GangDungWeekTargetUI", view + "week_target_ui"}};
}

void GangDungCtrl::config() {
    // The screens of the last run go with the reset, while the services they unbind from live.
    static const bool hooked = [] {
        engine::Director::getInstance().addResetHook("GangDungCtrl", [] { self().dropScreens(); });
        return true;
    }();
    (void)hooked;
    dropScreens();
    // Forgets difficulty requests still waiting, so an answer in the new run is not paired with an
    // old choice.
    useHard.clear();
    getModel().config();
    SceneModel::getInstance().setGangDungeonScene(GangDungConst::kSceneBid);
    fillLinks();
}

// Only lets go of the controller's pointers and calls no close() on the windows, so it can run
// when nothing is open.
void GangDungCtrl::dropScreens() {
    alert.reset();
    alert_btn.reset();
    settingView.reset();
    selectPanel.reset();
    awardPanel.reset();
    shopUi.reset();
    rankPanel.reset();
    weekUi.reset();
    sideUi.reset();
    bannerUi.reset();
    mapUi.reset();
    skillUI.reset();
    reliveCt.reset();
    navN.reset();
    buttons.clear();
    weekBtn.reset();
}

void GangDungCtrl::fillLinks() {
    using base::FeatureLinks;
    // Links let other features call in by name without this class's header. A call without
    // arguments passes status 0, for which showJoinDialog() opens nothing.
    FeatureLinks::fill("GangDungCtrl.showJoinDialog", [this](const Args& a) {
        showJoinDialog(a.empty() ? 0 : a[0].toInt(0));
        return Value();
    });
    FeatureLinks::fill("GangDungCtrl.joinDung", [this](const Args&) {
        joinDung();
        return Value();
    });
    // The one link with a result: it hands back whether the checks were passed.
    FeatureLinks::fill("GangDungCtrl.joinActivity",
                       [this](const Args&) { return Value(joinActivity()); });
}

void GangDungCtrl::registerProtocals() {
    // Registers the number under a handler name made from it, such as "on21105", and defines that
    // handler to call the given method. Number and method are paired by hand in the list below,
    // and a number left out there has no handler.
    const auto bind = [this](uint32_t number, void (GangDungCtrl::*fn)(const Value&)) {
        const std::string name = "on" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(21100, &GangDungCtrl::on21100);
    bind(21101, &GangDungCtrl::on21101);
    bind(21102, &GangDungCtrl::on21102);
    bind(21103, &GangDungCtrl::on21103);
    bind(21104, &GangDungCtrl::on21104);
    bind(21105, &GangDungCtrl::on21105);
    bind(21106, &GangDungCtrl::on21106);
    bind(21107, &GangDungCtrl::on21107);
    bind(21108, &GangDungCtrl::on21108);
    bind(21109, &GangDungCtrl::on21109);
    bind(21110, &GangDungCtrl::on21110);
    bind(21111, &GangDungCtrl::on21111);
    bind(21112, &GangDungCtrl::on21112);
    bind(21202, &GangDungCtrl::on21202);
}

// ---- requests

void GangDungCtrl::send21100() {
    sendRequest(21100);
}

// Each pair becomes a small table, the first number as week_num and the second as start_index. No
// pairs still sends a request, with an empty list.
void GangDungCtrl::send21101(const std::vector<std::pair<int64_t, int64_t>>& hours) {
    Value list = Value::table();
    for (const auto& [day, hour] : hours) {
        Value e = Value::table();
        e.set("week_num", Value(day));
        e.set("start_index", Value(hour));
        list.append(e);
    }
    sendRequest(21101, {{"list", list}});
}

void GangDungCtrl::send21102() {
    sendRequest(21102);
}

void GangDungCtrl::send21103() {
    sendRequest(21103);
}

void GangDungCtrl::send21104() {
    sendRequest(21104);
}

void GangDungCtrl::send21105() {
    sendRequest(21105);
}

void GangDungCtrl::send21107() {
    sendRequest(21107);
}

void GangDungCtrl::send21109(int64_t hard) {
    // Goes through useHard, not sendRequest(), so that the chosen value is remembered: on21109()
    // takes the new difficulty from the request and not from the answer.
    useHard.send(hard, {{"hard", Value(hard)}});
}

void GangDungCtrl::send21110() {
    sendRequest(21110);
}

void GangDungCtrl::send21111(int64_t id) {
    sendRequest(21111, {{"id", Value(id)}});
}

void GangDungCtrl::send21112(int64_t ord, int64_t num) {
    sendRequest(21112, {{"ord", Value(ord)}, {"num", Value(num)}});
}

void GangDungCtrl::send21202(int64_t ord, int64_t num) {
    sendRequest(21202, {{"ord", Value(ord)}, {"num", Value(num)}, {"flag", Value(2)}});
}

// ---- handlers

void GangDungCtrl::on21100(const Value& msg) {
    if (msg.isTable()) fire(GangDungEvents::TimeData, {msg});
}

void GangDungCtrl::on21101(const Value& msg) {
    toastMsg(msg);
    // On a refusal the setting window stays open, so the player can choose again.
    if (codeOf(21101, msg) != 1) return;
    common::message(std::string("设置时间成功"));
    closeGangSettingView();
}

void GangDungCtrl::on21102(const Value& msg) {
    toastMsg(msg);
}

void GangDungCtrl::on21103(const Value& msg) {
    toastMsg(msg);
}

void GangDungCtrl::on21104(const Value& msg) {
    // An answer without a list keeps the monsters already known; an empty list clears them.
    if (!msg["mon_list"].isTable()) {
        engine::logError("GangDungCtrl: 21104 without a monster list");
        return;
    }
    std::vector<GangMonster> mons;
    // The model's maximum is handed to takeList(), and entries that are not tables are passed
    // over.
    for (const Value& e :
         takeList(21104, msg["mon_list"], "mon_list", GangDungModel::kMaxMonsters)) {
        if (!e.isTable()) continue;
        mons.push_back({e["mon_id"].toInt(0), e["mon_bid"].toInt(0), e["pos_x"].toInt(0),
                        e["pos_y"].toInt(0), e["type"].toInt(0)});
    }
    getModel().setMonList(std::move(mons));
    // Carries no data, so listeners read the new list from the model, which is why that is set
    // first.
    fire(GangDungEvents::MonsUpdate, {});
}

// Works out the frozen flag as of now, so it has to be called again when the timeout changes. With
// a timeout of 1000 the flag is 1 at time 990 and 0 from 1000 on; a timeout of 0 means not frozen.
void GangDungCtrl::judgeFrozen() {
    const GangSideInfo* side = getModel().getSideData();
    if (!side) return;
    const double now = services::GameNet::getInstance().getTime();
    getModel().setFrozenTime(
        side->ice_timeout > 0 && static_cast<double>(side->ice_timeout) > now ? 1 : 0);
}

void GangDungCtrl::on21105(const Value& msg) {
    if (!msg.isTable()) return;
    GangSideInfo side;
    side.update(msg);
    // Replaces the side data as a whole. It must be stored before judgeFrozen(), which reads it
    // back from the model.
    getModel().setSideData(side);
    judgeFrozen();
    fire(GangDungEvents::SideBarInfo, {msg});
}

// Applies key and value pairs to the stored side data, then fires the event with the message given
// as fired. Does nothing until 21105 has brought the side data.
void GangDungCtrl::patchSide(const Value& list, const Value& fired) {
    GangSideInfo* side = getModel().getSideData();
    if (!side) return;
    bool frozenKey = false;
    if (list.isTable()) {
        for (int64_t i = 1; i <= list.size(); ++i) {
            const Value& e = list[i];
            // A pair with an unreadable key or value is skipped, and the rest still apply.
            if (!e["key"].isInt() || !e["val"].isInt()) continue;
            const int64_t key = e["key"].toInt();
            // Key 11 bears on the freeze. The flag is judged once after the loop, when every pair
            // is in place.
            if (side->patch(key, e["val"].toInt()) && key == 11) frozenKey = true;
        }
    }
    if (frozenKey) judgeFrozen();
    fire(GangDungEvents::SideBarInfo, {fired});
}

void GangDungCtrl::on21106(const Value& msg) {
    if (!getModel().getSideData()) return;
    patchSide(msg["list"], msg);
}

void GangDungCtrl::on21107(const Value& msg) {
    std::vector<config::WeeklyTargetReport> reports;
    // Every report is read; the shown targets are the design's rows.
    for (const Value& e : takeList(21107, msg["list"], "list")) {
        if (e["id"].isInt())
            reports.push_back({e["id"].toInt(), e["num"].toInt(0), e["state"].toInt(0)});
    }
    // The model gets the filtered targets, while the event carries the message as it came.
    getModel().setWeekTargetList(config::guildDungeonShownTargets(reports));
    fire(GangDungEvents::Missions, {msg});
}

void GangDungCtrl::on21108(const Value& msg) {
    GangSideInfo* side = getModel().getSideData();
    if (!side) return;
    const MessageFields f(21108, msg);
    // Without this check a message lacking hp would set the stored value to a default.
    if (!f.has("hp")) return;
    side->hp = f.integer("hp");
    fire(GangDungEvents::SideBarInfo, {msg});
}

void GangDungCtrl::on21109(const Value& msg) {
    toastMsg(msg);
    // Taken before the checks, so a refused answer also uses up its request and the next answer
    // meets the right one.
    const auto asked = useHard.take();
    GangSideInfo* side = getModel().getSideData();
    if (codeOf(21109, msg) != 1 || !side || !asked) return;
    // After send21109(2), an answer with code 1 sets hard_index to 2.
    side->hard_index = asked->what;
    fire(GangDungEvents::SideBarInfo, {msg});
}

void GangDungCtrl::on21110(const Value& msg) {
    if (!msg.isTable()) return;
    getModel().setUseTimes(msg["list"]);
    fire(GangDungEvents::SKILL, {msg});
}

void GangDungCtrl::on21111(const Value& msg) {
    toastMsg(msg);
    const MessageFields f(21111, msg);
    // Any positive code passes here, unlike the handlers that want exactly 1.
    if (f.integer("code", 0) <= 0) return;
    // The new points are wrapped as a one-pair list under key 4, the shape 21106 uses, so they
    // take the same path through patchSide(). A point of 120 becomes key 4 with val 120, and side
    // bar listeners need no second format.
    if (f.has("point")) {
        Value pair = Value::table();
        pair.set("key", Value(4));
        pair.set("val", Value(f.integer("point")));
        Value patch = Value::table();
        patch.set("list", Value::array({pair}));
        patchSide(patch["list"], patch);
    }
    getModel().setUseTimes(msg["list"]);
    fire(GangDungEvents::SKILL, {msg});
}

void GangDungCtrl::on21112(const Value& msg) {
    // Anything but a list leaves the earlier ranking in place.
    if (!msg["rank_list"].isTable()) return;
    // A page is asked with a one-byte row count.
    const Value rows = takeList(21112, msg["rank_list"], "rank_list");
    getModel().setRankList(rankRows(rows));
    fire(GangDungEvents::RANK, {rows});
}

void GangDungCtrl::on21202(const Value& msg) {
    if (!msg["rank_list"].isTable()) return;
    const Value rows = takeList(21202, msg["rank_list"], "rank_list");
    // The cross-server rows have a list of their own, and the extra "cross" argument tells
    // listeners of the shared event which ranking changed.
    getModel().setCrossRankList(rankRows(rows));
    fire(GangDungEvents::RANK, {rows, Value("cross")});
}

// ---- join and leave

bool GangDungCtrl::isActiOpen() const {
    // The activity counts as open while the hub holds data for it.
    return ActivityCtrl::getInstance().getActiData(GangDungConst::kActivityId) != nullptr;
}

void GangDungCtrl::joinDung() {
    // Silent when the player is already in the scene; joinActivity() shows the notice for that
    // case.
    if (!inGangScene()) send21102();
}

// True means the level checks were passed, not that the player got in: it is also returned when
// the player is already there, and when the activity is closed and the setting window opens
// instead.
bool GangDungCtrl::joinActivity() {
    const int64_t limit = config::guildDungeonLevelLimit();
    if (common::GameData::getInstance().getRoleLev() < limit) {
        common::message(config::fillDesignText("等级达到%s才能参加", {std::to_string(limit)}));
        return false;
    }
    const Value guild = GuildCtrl::getInstance().getGuildMsgVo();
    // Guild level 1 is refused and 2 passes. Without guild data the check is skipped.
    if (guild.isTable() && guild["lev"].toInt(0) < 2) {
        common::message(std::string("帮会等级需要达到2级"));
        return false;
    }
    if (isActiOpen()) {
        if (inGangScene())
            common::message(std::string("您已经在当前场景"));
        else
            joinDung();
    } else {
        openGangSettingView();
    }
    return true;
}

// Only opens the question; 21103 goes out from the dialog's callback.
std::shared_ptr<common::CommonAlert> GangDungCtrl::exitDung() {
    return common::CommonAlert::showLeftApply(
        "是否要退出帮会守卫战？", std::string("取消"),
        [](common::CommonAlert&) { self().send21103(); }, std::string("确定"), {},
        common::CommonAlert::type::rich);
}

void GangDungCtrl::showJoinDialog(int64_t status) {
    // No invitation appears during a fight or inside a dungeon, and it is not saved for later.
    if (Battle::getInstance().inFight() || SceneModel::getInstance().getIsOnFB()) return;
    // Status 2 announces the coming start and 1 the start itself; any other value shows nothing.
    const char* text = status == 2 ? kSoonText : status == 1 ? kStartText : nullptr;
    if (!text) return;
    // A newer notice replaces the older one, so this controller has at most one such dialog open.
    if (alert) {
        alert->close();
        alert.reset();
        alert_btn.reset();
    }
    auto dialog = common::CommonAlert::showLeftApply(
        text, std::string("取消"), [](common::CommonAlert&) { self().joinActivity(); },
        std::string("确定"), {}, common::CommonAlert::type::rich);
    if (!dialog) return;
    alert = dialog;
    alert_btn = dialog->cancel_btn;
    // The timers below live on the dialog's own nodes, so they hold weak pointers; strong ones
    // would keep the dialog alive through its own timer.
    const std::weak_ptr<common::CommonAlert> weak = dialog;
    if (alert_btn && alert_btn->getRoot()) {
        alert_btn->setBtnLabel(config::fillDesignText("取消(%s)", {std::to_string(kJoinSeconds)}));
        // The counter is shared, so it stays the same one even if the callback is copied.
        auto count = std::make_shared<int>(kJoinSeconds);
        engine::Node* label = alert_btn->getRoot();
        const std::weak_ptr<common::CustomButton> btn = alert_btn;
        label->schedule(
            [btn, count](double) {
                auto b = btn.lock();
                // Stops at 0, so a tick beyond the sixtieth changes nothing. The label runs from
                // 取消(60) down to 取消(1) and ends as plain 取消.
                if (!b || *count <= 0) return;
                --*count;
                b->setBtnLabel(*count > 0
                                   ? config::fillDesignText("取消(%s)", {std::to_string(*count)})
                                   : std::string("取消"));
            },
            1.0, kJoinSeconds, 1.0);
    }
    if (dialog->root_wnd) {
        dialog->root_wnd->scheduleOnce(
            [weak](double) {
                auto d = weak.lock();
                if (!d) return;
                GangDungCtrl& ctrl = self();
                // The controller's pointers are cleared only if they still belong to this dialog;
                // a newer one must keep its own. The local d keeps this dialog alive until close()
                // has run.
                if (ctrl.alert == d) {
                    ctrl.alert.reset();
                    ctrl.alert_btn.reset();
                }
                d->close();
            },
            kJoinSeconds);
    }
}

}  // namespace game
