/*
 * Carries one chat message between table form and typed fields: setObjectAttr reads the message
 * part, setMessageAttr the sender part, and toValue writes both back into one table. Neither
 * setter touches channel, so it has to be set separately.
 */
#include "game/chat/chat_vo.h"

namespace game {

using engine::Value;

void ChatVo::setObjectAttr(const Value& message) {
    // A message without an id keeps the current one, while type and len fall back to 0.
    id = message["id"].toInt(id);
    type = message["type"].toInt(0);
    len = message["len"].toInt(0);
    msg = message["msg"].toText();
    if (message["tick"].isNumber()) {
        tick = message["tick"].toInt();
    } else {
        // Clearing tick keeps a reused object from showing the time of its previous message.
        tick.reset();
    }
    flag = message["flag"];
}

void ChatVo::setMessageAttr(const Value& sender) {
    rid = sender["rid"].toInt(0);
    // A missing server becomes "0", so getChatId still has both parts: rid 123 gives "0_123".
    srv_id = sender["srv_id"].isNil() ? std::string("0") : sender["srv_id"].toText();
    name = sender["name"].toText();
    lev = sender["lev"].toInt(0);
    face_id = sender["face_id"].toInt(0);
    career = sender["career"].toInt(1);
    sex = sender["sex"].toInt(0);
    vip_lev = sender["vip_lev"].toInt(0);
    head_bid = sender["head_bid"].toInt(0);
    position = sender["position"].toInt(0);
    border_bid = sender["border_bid"].toInt(0);
    vip_diamond = sender["vip_diamond"].toInt(0);
}

std::string ChatVo::getChatId() const {
    return srv_id + "_" + std::to_string(rid);
}

Value ChatVo::toValue() const {
    Value v = Value::table();
    v.set("channel", Value(channel));
    v.set("id", Value(id));
    v.set("type", Value(type));
    v.set("rid", Value(rid));
    v.set("srv_id", Value(srv_id));
    v.set("name", Value(name));
    v.set("lev", Value(lev));
    v.set("career", Value(career));
    v.set("face_id", Value(face_id));
    v.set("len", Value(len));
    v.set("msg", Value(msg));
    v.set("sex", Value(sex));
    // An unset tick is left out of the table, so readers see nil and not a time of 0.
    if (tick) v.set("tick", Value(*tick));
    v.set("flag", flag);
    v.set("vip_lev", Value(vip_lev));
    v.set("head_bid", Value(head_bid));
    v.set("position", Value(position));
    v.set("border_bid", Value(border_bid));
    v.set("vip_diamond", Value(vip_diamond));
    return v;
}

}  // namespace game
