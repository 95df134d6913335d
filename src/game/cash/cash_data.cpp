#include "game/cash/cash_data.h"

#include "engine/core/log.h"
#include "game/message_fields.h"
#include "game/server_list.h"

namespace game {

using engine::Value;

namespace {

// Calls fn with each record element of a readable list field, the first kMaxRecords of them;
// other elements are logged and skipped. False when the field cannot be read (the caller keeps
// what it had).
template <class Fn>
bool eachRecord(const MessageFields& fields, uint32_t number, const char* name, Fn fn) {
    const Value* list = fields.find(name);
    if (!list) return false;
    int64_t skipped = 0;
    for (const Value& e : takeList(number, *list, name, CashData::kMaxRecords)) {
        if (e.isTable())
            fn(e);
        else
            ++skipped;
    }
    if (skipped)
        engine::logError("CashData: %u: %lld list elements are no records; skipped", number,
                         (long long)skipped);
    return true;
}

}  // namespace

void CashData::updateCashRecord(const Value& msg) {
    const MessageFields fields(13410, msg);
    if (fields.has("is_sign")) is_sign = fields.integer("is_sign") == 1;
    std::vector<CashServiceRecord> list;
    if (eachRecord(fields, 13410, "record", [&list](const Value& e) {
            list.push_back({e["rid"].toInt(), e["srv_id"].toText(), e["name"].toText(),
                            e["money"].toInt(), e["item_bid"].toInt(), e["item_num"].toInt()});
        }))
        record = std::move(list);
}

void CashData::updateMyRecord(const Value& msg) {
    const MessageFields fields(13411, msg);
    std::vector<CashMyRecord> list;
    if (eachRecord(fields, 13411, "record", [&list](const Value& e) {
            list.push_back({e["item_bid"].toInt(), e["item_num"].toInt(), e["money"].toInt(),
                            e["state"].toInt()});
        }))
        my_record = std::move(list);
}

// The details go nowhere but the state: MessageFields names refused fields, never values.
void CashData::updateMyMessage(const Value& msg) {
    const MessageFields fields(13416, msg);
    if (!fields.known()) return;
    CashMessage m = my_message.value_or(CashMessage{});
    const auto take = [&fields](const char* name, std::string& to) {
        if (const Value* v = fields.find(name)) to = v->toText();
    };
    take("real_name", m.real_name);
    take("tel", m.tel);
    take("qq", m.qq);
    take("address", m.address);
    my_message = std::move(m);
}

void CashData::clear() {
    is_sign = false;
    record.reset();
    my_record.reset();
    my_message.reset();
}

}  // namespace game
