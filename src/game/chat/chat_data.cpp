#include "game/chat/chat_data.h"

#include "engine/core/log.h"

namespace game {

using engine::Value;

ChatVo ChatData::clone(const Value& message, int64_t channel) {
    ChatVo vo = ChatVo::New();
    vo.channel = channel;
    vo.setObjectAttr(message);
    const Value& first = message["role_list"][1];
    vo.setMessageAttr(first.isTable() ? first : Value::table());
    return vo;
}

void ChatData::setValue(const std::string& name, bool value) {
    if (name == "is_stop_multi") {
        is_stop_multi = value;
    } else if (name == "is_stop_cross") {
        is_stop_cross = value;
    } else if (name == "is_stop_guild") {
        is_stop_guild = value;
    } else if (name == "is_stop_team") {
        is_stop_team = value;
    } else {
        engine::logError("ChatData: no field %s", name.c_str());
    }
}

}  // namespace game
