#include "game/guild/guild_ctrl.h"

#include "common/toasts.h"
#include "engine/core/value.h"
#include "game/game_request.h"
#include "game/message_fields.h"

namespace game {

using engine::Value;

void GuildCtrl::registerProtocals() {
    for (const uint32_t n : {13503u, 13508u, 13536u}) {
        RegisterProtocal(n);
        defineHandler("handle_" + std::to_string(n), [n](const Value& msg) {
            const MessageFields fields(n, msg);
            if (const Value* text = fields.find("msg"); text && !text->textRef().empty())
                common::message(text->toText());
        });
    }
}

void GuildCtrl::sender13503(int64_t gid, const std::string& srvId) const {
    sendRequest(13503, {{"gid", Value(gid)}, {"srv_id", Value(srvId)}});
}

void GuildCtrl::sender13508(const std::string& srvId, int64_t rid, const std::string& name) const {
    sendRequest(13508, {{"rid", Value(rid)}, {"srv_id", Value(srvId)}, {"role_name", Value(name)}});
}

void GuildCtrl::sender13536(int64_t type) const {
    sendRequest(13536, {{"type", Value(type)}});
}

void GuildCtrl::sender13594(int64_t rid, const std::string& srvId, int64_t gid,
                            const std::string& gsrvId, int64_t index, int64_t quality) const {
    sendRequest(13594, {{"rid", Value(rid)},
                        {"srv_id", Value(srvId)},
                        {"gid", Value(gid)},
                        {"gsrv_id", Value(gsrvId)},
                        {"index", Value(index)},
                        {"quality", Value(quality)}});
}

}  // namespace game
