#include "game/mission/mission_ctrl.h"

#include "engine/core/value.h"
#include "game/game_request.h"

namespace game {

using engine::Value;

void MissionCtrl::send12450(int64_t type) const {
    sendRequest(12450, {{"type", Value(type)}});
}

void MissionCtrl::send12451(int64_t type, int64_t answerId) const {
    sendRequest(12451, {{"type", Value(type)}, {"answer_id", Value(answerId)}});
}

}  // namespace game
