/*
 * Starts the cross-server feature once role level and open_day allow it, and links its messages to
 * the screen. Role creation, level and world-level events run analyseLev, which asks for the
 * progress record (18400) when both limits are met and no record is held. Answers that carry state
 * go into CrossModel first, and STEP_UPDATE then tells the window what changed; 18400 also brings
 * the main-screen icon in line through analyseOpen. The controller keeps no progress of its own:
 * it holds the window and three event handles, where 0 means not bound.
 */
#include "game/crossserver/cross_ctrl.h"

#include <vector>

#include "base/feature_links.h"
#include "common/common_background.h"
#include "common/game_data.h"
#include "common/toasts.h"
#include "config/cross_server_tables.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_events.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/cross/cross_model.h"
#include "game/crossserver/ui/cross_panel.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/mainui/main_ctrl.h"
#include "game/message_fields.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
namespace T = CrossServerTarget;

void CrossCtrl::config() {
    if (panel) panel->close();
    panel.reset();
    create_event = lev_event = world_event = 0;
    // Callers reach the window by this name without including this class. A call with no argument
    // counts as false and closes the window.
    FeatureLinks::fill("CrossCtrl.openProgPanel", [](const std::vector<Value>& a) {
        getInstance().openProgPanel(!a.empty() && a[0].truthy());
        return Value();
    });
}

void CrossCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // Role creation is a one-time trigger: the handler unbinds itself and zeroes its handle before
    // it runs the check.
    create_event = bus.Bind(EventId::ROLE_CREATE_SUCCESS, [](const services::EventArgs&) {
        CrossCtrl& self = getInstance();
        if (self.create_event) services::GlobalEvent::getInstance().UnBind(self.create_event);
        self.create_event = 0;
        self.analyseLev();
    });
    lev_event = bus.Bind(RoleRpgEvents::ROLE_LEVEL_CHANGE,
                         [](const services::EventArgs&) { getInstance().analyseLev(); });
    world_event = bus.Bind(MainContants::CHANGE_WORLD_LEV,
                           [](const services::EventArgs&) { getInstance().analyseLev(); });
}

// The tests for 0 allow a repeated call, as when role creation runs the check after a level event
// has already passed it.
void CrossCtrl::releaseLevelBindings() {
    auto& bus = services::GlobalEvent::getInstance();
    if (lev_event) bus.UnBind(lev_event);
    if (world_event) bus.UnBind(world_event);
    lev_event = world_event = 0;
}

// While the world data is missing or a limit is not reached, the level and world bindings stay, so
// a later event tries again. Both limits are inclusive: with an open level of 50, level 50 passes
// and 49 waits.
void CrossCtrl::analyseLev() {
    const int64_t lev = common::GameData::getInstance().getRoleLev();
    const Value& world = MainCtrl::getInstance().world_data;
    if (!world.isTable() || !world["open_day"].isNumber()) return;
    if (lev < config::crossOpenLevel() || world["open_day"].toInt(0) < config::crossOpenDay())
        return;
    // A record already held needs just the icon check; otherwise the 18400 handler calls
    // analyseOpen when the answer comes. Either way the bindings have done their work.
    if (CrossModel::getInstance().getProgData().isTable())
        analyseOpen();
    else
        send18400();
    releaseLevelBindings();
}

void CrossCtrl::analyseOpen() {
    const CrossModel& model = CrossModel::getInstance();
    if (!model.getProgData().isTable()) return;
    const bool shown = ActivityCtrl::getInstance().getActivityItem("crossserver") != nullptr;
    const bool open = model.isOpenCross();
    // The event goes out on a difference alone, so a repeated 18400 does not ask for an icon that
    // is already shown.
    if (shown == open) return;
    Value icon = Value::table();
    icon.set("label", Value(""));
    icon.set("name", Value("crossserver"));
    services::GlobalEvent::getInstance().Fire(ActivityContants::ACTIVITIES_ICON,
                                              {icon, Value(open)});
}

void CrossCtrl::registerProtocals() {
    const auto bind = [this](uint32_t number, const std::string& name,
                             std::function<void(const Value&)> fn) {
        RegisterProtocal(number, name);
        defineHandler(name, std::move(fn));
    };
    bind(18400, "on18400", [this](const Value& msg) {
        const MessageFields fields(18400, msg);
        // A message that is not known or has refused fields leaves the stored record, the icon and
        // the window as they were.
        if (!fields.known() || !fields.refused().empty()) return;
        // The model comes first, because analyseOpen and the page read the record from it.
        CrossModel::getInstance().setProgData(msg);
        analyseOpen();
        services::GlobalEvent::getInstance().Fire(CrossServerEvent::STEP_UPDATE, {Value("prog")});
    });
    bind(18401, "on18401", [](const Value& msg) {
        common::message(msg["msg"].toText());
        const int64_t step = msg["step"].toInt(0);
        // The text above is shown for success and failure alike, but the window hears of it when
        // code is 1 and the model reports a change.
        if (msg["code"].toInt(0) == 1 && CrossModel::getInstance().onStepDataUpdate(step))
            services::GlobalEvent::getInstance().Fire(CrossServerEvent::STEP_UPDATE,
                                                      {Value("step"), Value(step)});
    });
    bind(18402, "on18402", [](const Value& msg) {
        CrossModel::getInstance().setStepData(msg["step_list"]);
        // No step number goes along, as the message brings the whole step list; the page then
        // chooses the step to show.
        services::GlobalEvent::getInstance().Fire(CrossServerEvent::STEP_UPDATE, {Value("step")});
    });
    bind(18403, "on18403", [](const Value& msg) { common::message(msg["msg"].toText()); });
}

void CrossCtrl::send18400() const {
    sendRequest(18400);
}
void CrossCtrl::send18401(int64_t step) const {
    sendRequest(18401, {{"step", Value(step)}});
}
void CrossCtrl::send18402() const {
    sendRequest(18402);
}
void CrossCtrl::send18403(int64_t step) const {
    sendRequest(18403, {{"step", Value(step)}});
}

void CrossCtrl::openProgPanel(bool open) {
    if (open) {
        if (!panel) panel = CrossPanel::New();
        if (!panel->isOpen()) panel->open();
        return;
    }
    if (panel && panel->isOpen()) panel->close();
}

void CrossCtrl::openTarget(int64_t id) {
    // Sent before the switch, so it reaches the windows that were open before the target. An
    // unknown id sends it too and then opens nothing.
    services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
    switch (id) {
        case T::Chat:
            ChatCtrl::getInstance().openChatPanel();
            break;
        case T::Friend:
            ChatCtrl::getInstance().openChatPanel(ChatConst::Channel::Friend);
            break;
        case T::Rank:
            AchieveCtrl::getInstance().openView(1, 1);
            break;
        case T::Arena:
            TrophyArenaCtrl::getInstance().openView();
            break;
        case T::XianZun:
            FeatureLinks::call("XianzunCtrl.openView");
            break;
        case T::XianMo:
            FeatureLinks::call("XianMoCtrl.cs11400");
            break;
        case T::Race:
            FeatureLinks::call("RaceCtrl.openMainPanel", {Value(true)});
            break;
        case T::Guild:
            FeatureLinks::call("GuildWarsCtrl.sender17501", {Value("Enter")});
            break;
        case T::Mine:
            FeatureLinks::call("MineCtrl.openPanelByName", {Value("GuildType")});
            break;
        default:
            break;
    }
}

}  // namespace game
