/*
 * Holds the world data of message 10921 and asks for it after each accepted role login, through
 * the hook that config() leaves with DengluMgr. An answer is merged field by field, its level is
 * passed on to DengluMgr, and listeners are told only when the level or the opening day differs.
 */
#include "game/mainui/main_ctrl.h"

#include <vector>

#include "base/feature_links.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/login/denglu_mgr.h"
#include "game/message_fields.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

void MainCtrl::config() {
    world_data = Value();
    // self() places the hook without starting the login service's set-up.
    DengluMgr::self().setAfterLogin([] { MainCtrl::getInstance().requestWorldData(); });
    base::FeatureLinks::fill("MainCtrl.getOpenSeverDays", [this](const std::vector<Value>&) {
        return Value(getOpenSeverDays());
    });
    base::FeatureLinks::fill("MainCtrl.world_data",
                             [this](const std::vector<Value>&) { return world_data; });
}

void MainCtrl::registerProtocals() {
    RegisterProtocal(10921);
    defineHandler("handle_10921", [this](const Value& msg) { onWorldData(msg); });
}

void MainCtrl::requestWorldData() const {
    sendRequest(10921);
}

void MainCtrl::onWorldData(const Value& msg) {
    const MessageFields fields(10921, msg);
    if (fields.fields().empty()) return;
    // Copied before the loop overwrites the fields, or the comparison below would see new values
    // on both sides. On the first answer it is nil, so a readable level or day counts as a change.
    const Value before = world_data.isTable() ? world_data.shallowCopy() : Value();
    if (!world_data.isTable()) world_data = Value::table();
    for (const auto& [key, value] : fields.fields())
        world_data.set(key, value);
    if (fields.has("world_lev")) DengluMgr::getInstance().setWorldLev(fields.integer("world_lev"));
    if (before["world_lev"] != world_data["world_lev"] ||
        before["open_day"] != world_data["open_day"]) {
        services::GlobalEvent::getInstance().Fire(MainContants::CHANGE_WORLD_LEV);
    }
}

}  // namespace game
