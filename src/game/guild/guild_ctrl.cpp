/*
 * Sends the guild requests and keeps the own guild's record together with the gid and gsrv_id the
 * role had when it came. getGuildMsgVo compares that pair with the role's present one on each
 * call, so a change of guild needs no clearing of the record. The other answers handled here only
 * show their text.
 */
#include "game/guild/guild_ctrl.h"

#include "base/feature_links.h"
#include "common/game_data.h"
#include "common/toasts.h"
#include "engine/core/value.h"
#include "game/game_request.h"
#include "game/message_fields.h"

namespace game {

using engine::Value;

void GuildCtrl::config() {
    guild_ = guildGid_ = guildSrv_ = Value();
    // The player menu (a common widget) invites through this: {srv_id, rid, name}.
    base::FeatureLinks::fill("GuildCtrl.sender13508", [this](const std::vector<Value>& a) {
        // A call with missing or mistyped arguments sends nothing; nil is returned either way.
        if (a.size() < 3 || !a[0].isText() || !a[1].isInt()) return Value();
        sender13508(a[0].toText(), a[1].toInt(), a[2].toText());
        return Value();
    });
}

void GuildCtrl::registerProtocals() {
    for (const uint32_t n : {13503u, 13508u, 13536u}) {
        RegisterProtocal(n);
        // Captures n by value, because the handler runs long after the loop variable is gone.
        defineHandler("handle_" + std::to_string(n), [n](const Value& msg) {
            const MessageFields fields(n, msg);
            if (const Value* text = fields.find("msg"); text && !text->textRef().empty())
                common::message(text->toText());
        });
    }
    RegisterProtocal(13518);
    defineHandler("handle_13518", [this](const Value& msg) { onGuildMsg(msg); });
}

void GuildCtrl::onGuildMsg(const Value& msg) {
    const MessageFields fields(13518, msg);
    const Value role = common::GameData::getInstance().getRoleVo();
    // Without a guild there is no pair to file the record under, so the one held stays untouched.
    if (!fields.known() || !common::GameData::getInstance().isHasGuild()) return;
    // Filled from empty, so no field of the earlier record lingers when the new message lacks it.
    Value record = Value::table();
    for (const auto& [key, value] : fields.fields())
        record.set(key, value);
    guild_ = record;
    guildGid_ = role["gid"];
    guildSrv_ = role["gsrv_id"];
}

void GuildCtrl::initMyGuildMsg() const {
    // The record is not there on return; onGuildMsg stores it when the answer comes.
    if (common::GameData::getInstance().isHasGuild()) sendRequest(13518);
}

Value GuildCtrl::getGuildMsgVo() const {
    const Value role = common::GameData::getInstance().getRoleVo();
    // A record stored under gid 5 is withheld once the role's gid is 8, until a new 13518 arrives.
    // Both parts are compared, so an equal gid with another gsrv_id does not match.
    if (!common::GameData::getInstance().isHasGuild() || !(role["gid"] == guildGid_) ||
        !(role["gsrv_id"] == guildSrv_))
        return {};
    return guild_;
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
