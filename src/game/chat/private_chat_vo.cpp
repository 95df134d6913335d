/*
 * Keeps a private chat line as a table of fields, preset to 0 and then overwritten from a source
 * table.
 */
#include "game/chat/private_chat_vo.h"

namespace game {

using engine::Value;

PrivateChatVo PrivateChatVo::New() {
    return PrivateChatVo();
}

PrivateChatVo::PrivateChatVo() : record_(Value::table()) {
    for (const char* field : {"flag", "rid", "srv_id", "name", "lev", "career", "face_id", "len",
                              "msg", "sex", "head_bid", "border_bid", "vip_diamond"})
        record_.set(field, Value(0));
}

void PrivateChatVo::setChatVo(const Value& table) {
    if (!table.isTable()) return;
    // A merge: fields the table lacks keep their earlier values, including those of a table set
    // before.
    table.forEach([this](const engine::Key& k, const Value& v) { record_.set(k, v); });
}

bool PrivateChatVo::isChatNow(const std::string& srvId, int64_t rid) const {
    // Both must match; srv_id is compared as text, rid as a number.
    return record_["srv_id"].toText() == srvId && record_["rid"].toInt(-1) == rid;
}

bool PrivateChatVo::isMine() const {
    return record_["flag"].toInt(0) == 1;
}

bool PrivateChatVo::isOhter() const {
    return record_["flag"].toInt(0) == 2;
}

}  // namespace game
