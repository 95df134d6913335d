#include "game/form/form_ctrl.h"

#include "engine/core/value.h"
#include "game/game_request.h"

namespace game {

using engine::Value;

void FormCtrl::send_14000(int64_t flag) const {
    sendRequest(14000, {{"flag", Value(flag)}});
}

void FormCtrl::send_14001(int64_t flag, int64_t formType, int64_t pos, int64_t heroBid, int64_t rid,
                          const std::string& srvId) const {
    sendRequest(14001, {{"flag", Value(flag)},
                        {"type", Value(formType)},
                        {"pos", Value(pos)},
                        {"hero_bid", Value(heroBid)},
                        {"rid", Value(rid)},
                        {"srv_id", Value(srvId)}});
}

void FormCtrl::send_14003(int64_t flag, int64_t formType) const {
    sendRequest(14003, {{"flag", Value(flag)}, {"type", Value(formType)}});
}

}  // namespace game
