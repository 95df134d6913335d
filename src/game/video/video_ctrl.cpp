/*
 * Asks for replay lists by type and turns a usable answer into a fresh record for the model. The
 * record replaces the stored one whole, so its code, text and list come from one message.
 */
#include "game/video/video_ctrl.h"

#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/server_list.h"

namespace game {

using engine::Value;

void VideoCtrl::config() {
    model_.clear();
}

void VideoCtrl::registerProtocals() {
    RegisterProtocal(20034, "handle_20034");
    defineHandler("handle_20034", [this](const Value& msg) { handle20034(msg); });
}

void VideoCtrl::send20034(int64_t replayType) const {
    sendRequest(20034, {{"replay_type", Value(replayType)}});
}

void VideoCtrl::handle20034(const Value& msg) {
    const MessageFields fields(20034, msg);
    // Without its list the answer offers no replay: the list kept stays (logged).
    const Value* list = fields.find("replay_list");
    if (!list) return;
    Value record = Value::table();
    // A missing code is stored as 0, while a missing msg leaves its key out.
    record.set("code", Value(fields.integer("code", 0)));
    if (const Value* text = fields.find("msg")) record.set("msg", *text);
    record.set("replay_list", takeList(20034, *list, "replay_list").value());
    model_.setVideoDatas(std::move(record));
}

}  // namespace game
