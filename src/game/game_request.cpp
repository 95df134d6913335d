/*
 * Builds a client message from its prototype, sets the named fields and hands it to the base
 * controller. A number without a prototype gives false, not the empty result.
 */
#include "game/game_request.h"

#include "base/base_controller.h"
#include "base/base_protocal_struct.h"
#include "base/protocal_rules_mgr.h"

namespace game {

std::optional<bool> sendRequest(
    uint32_t number, std::initializer_list<std::pair<const char*, engine::Value>> fields) {
    auto message = base::ProtocalRulesMgr::getInstance().GetPrototype(number);
    if (!message) return false;  // GetPrototype logged the unknown number
    for (const auto& [name, value] : fields)
        message->set(name, value);
    return base::BaseController::getInstance().SendProtocal(*message);
}

}  // namespace game
