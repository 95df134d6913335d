#include "game/login/denglu_mgr.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/feature_links.h"
#include "common/toasts.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/pending_requests.h"
#include "game/role/role_ctrl.h"
#include "services/game_net.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

void DengluMgr::config() {
    worldLev_ = Value();
    serverState_ = 0;
    changeUsr_ = false;
    loggedIn_ = false;
    is_re_connect = false;
    // self(): reading the count never starts this service's set-up.
    PendingRequestsBase::setReloginCount([] { return DengluMgr::self().relogins(); });
    FeatureLinks::fill("DengluMgr.getServerState",
                       [this](const std::vector<Value>&) { return Value(getServerState()); });
    FeatureLinks::fill("DengluMgr.getChangeUsrState",
                       [this](const std::vector<Value>&) { return Value(getChangeUsrState()); });
    FeatureLinks::fill("DengluMgr.getWorldLev",
                       [this](const std::vector<Value>&) { return getWorldLev(); });
    // A connection that was open and is gone is a lost connection for the whole game: what
    // waits on it (answers, paid requests, a fight) hears EventId::DISCONNECT with its flag set.
    // A connect that never opened is not.
    // The net layer calls a copy of the listener: what it remembers is shared.
    auto& net = services::GameNet::getInstance();
    auto open = std::make_shared<bool>(net.IsLoginServerConnect());
    net.setStateListener([open](services::GameNet::State state) {
        using State = services::GameNet::State;
        const bool wasOpen = std::exchange(*open, state == State::Connected);
        if (state == State::Disconnected && wasOpen)
            services::GlobalEvent::getInstance().Fire(EventId::DISCONNECT, {Value(true)});
    });
}

void DengluMgr::registerProtocals() {
    for (const uint32_t n : {10102u, 10103u}) {
        RegisterProtocal(n);
        defineHandler("handle_" + std::to_string(n),
                      [this, n](const Value& msg) { onLogin(n, msg); });
    }
    RegisterProtocal(10398);
    defineHandler("handle_10398", [this](const Value& msg) { onServerTime(msg); });
}

void DengluMgr::sendRole(uint32_t number, int64_t rid, const std::string& srvId) const {
    sendRequest(number, {{"rid", Value(rid)}, {"srv_id", Value(srvId)}});
}

void DengluMgr::loginRole(int64_t rid, const std::string& srvId) const {
    sendRole(10102, rid, srvId);
}

void DengluMgr::reLoginRole(int64_t rid, const std::string& srvId) const {
    sendRole(10103, rid, srvId);
}

void DengluMgr::requestServerTime() const {
    sendRequest(10398);
}

void DengluMgr::onLogin(uint32_t number, const Value& msg) {
    // A server time of 0 would put the clock at 1970: it is refused like an absent one.
    const MessageFields fields(number, msg, {{"timestamp", 1, 4294967295LL}});
    if (!fields.known()) return;
    if (fields.integer("code", 0) != 1) {
        if (const Value* text = fields.find("msg"); text && !text->textRef().empty())
            common::message(text->toText());
        return;
    }
    if (fields.has("timestamp"))
        services::GameNet::getInstance().setServerTime(
            static_cast<double>(fields.integer("timestamp")));
    if (fields.has("world_lev")) worldLev_ = Value(fields.integer("world_lev"));
    loggedIn_ = true;
    changeUsr_ = false;
    RoleCtrl::getInstance().requestRoleData();
    if (afterLogin_) afterLogin_();
    if (number == 10103) {
        ++relogins_;
        services::GlobalEvent::getInstance().Fire(DengluEvent::RE_LINK_GAME);
    }
}

void DengluMgr::onServerTime(const Value& msg) {
    const MessageFields fields(10398, msg, {{"time", 1, 4294967295LL}});
    if (fields.has("time"))
        services::GameNet::getInstance().setServerTime(static_cast<double>(fields.integer("time")));
}

}  // namespace game
