#include "base/base_controller.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/base_protocal_struct.h"
#include "engine/core/director.h"
#include "services/game_net.h"
#include "services/user_msg_adapter.h"

namespace base {

BaseController& BaseController::getInstance() {
    static BaseController base;
    base.setUp();
    return base;
}

namespace {

// Every controller that has been set up. A director reset drops the bindings and timers the
// set-ups made, so it also marks the controllers unset: the next getInstance() sets each up
// again, from config().
std::vector<BaseController*>& setUpControllers() {
    static std::vector<BaseController*> list;
    return list;
}

}  // namespace

void BaseController::forgetAllSetUps() {
    for (BaseController* c : setUpControllers())
        c->is_init_ = false;
    setUpControllers().clear();
}

void BaseController::setUp() {
    if (is_init_ || settingUp_) return;
    static const bool hooked = [] {
        engine::Director::getInstance().addResetHook("BaseController", [] { forgetAllSetUps(); });
        return true;
    }();
    (void)hooked;
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(settingUp_);
    config();
    registerEvents();
    registerProtocals();
    is_init_ = true;
    setUpControllers().push_back(this);
}

void BaseController::defineHandler(const std::string& name, Handler fn) {
    if (!fn) {
        handlers_.erase(name);
        return;
    }
    handlers_[name] = std::move(fn);
}

void BaseController::RegisterProtocal(uint32_t number, const std::string& handlerName) {
    std::string name = handlerName.empty() ? "handle_" + std::to_string(number) : handlerName;
    auto delivery = [this, name](const engine::Value& message) {
        const auto it = handlers_.find(name);
        if (it == handlers_.end()) return;
        const Handler handler = it->second;  // it may replace itself while it runs
        handler(message);
    };
    services::GameNet::getInstance().RegisterMsgOperate(number, std::move(delivery), name);
}

std::optional<bool> BaseController::SendProtocal(const BaseProtocalStruct& message) const {
    services::GameNet& net = services::GameNet::getInstance();
    if (!net.IsLoginServerConnect()) return std::nullopt;
    using services::UserMsgAdapter;
    if (!UserMsgAdapter::WriteBegin()) return false;
    if (!UserMsgAdapter::WriteHeader(message.m_msg_type, 0)) return false;
    if (!message.Encode()) return false;
    return UserMsgAdapter::Send(net.game_net_id());
}

void defineControllerGlobal(const std::string& name, BaseController& controller,
                            InstanceGetter getInstance) {
    // The controller lives for the whole run; the value only points at it.
    std::shared_ptr<BaseController> handle(std::shared_ptr<BaseController>(), &controller);
    LazyLoader::getInstance().defineSingleton(name, engine::Value::object(std::move(handle)),
                                              std::move(getInstance));
}

BaseController* controllerOf(const engine::Value& global) {
    return global.toObject<BaseController>().get();
}

}  // namespace base
