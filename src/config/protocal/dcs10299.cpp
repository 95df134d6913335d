/*
 * Implements two client records that write themselves to the outgoing message, one nested in the
 * other. New wraps a record as a Value, and Encode writes a count followed by the entries, with
 * the outer Encode calling the inner one for each list2 that is set. One outer entry holding two
 * inner ones gives: count 1, name, value, count 2, vv1, vv1.
 */
#include "config/protocal/dcs10299.h"

#include <memory>
#include <utility>

#include "base/protocal_catalogue.h"
#include "engine/core/log.h"
#include "services/user_msg_adapter.h"

namespace config {
namespace {

using engine::Value;
using services::UserMsgAdapter;

// Makes sure `list` is a table whatever the caller passes, so the encoders can take its size
// without a check. Nil becomes an empty table silently; any other non-table is logged first.
Value entriesOrEmpty(Value entries, const char* record) {
    if (entries.isTable()) return entries;
    if (!entries.isNil())
        engine::logError("%s: entries must be a list, not %s; kept empty", record,
                         entries.typeName());
    return Value::table();
}

bool writeCount(const Value& list) {
    return UserMsgAdapter::WriteFMT("H", {Value(static_cast<long long>(list.size()))});
}

constexpr base::RecordClassDef kRecords[] = {
    {"Dcs10299list", "name@s##value@s##list2@D|Dcs10299list2|"},
    {"Dcs10299list2", "vv1@C"},
};

}  // namespace

Dcs10299list2::Dcs10299list2(Value entries)
    : list(entriesOrEmpty(std::move(entries), "Dcs10299list2")) {}

Value Dcs10299list2::New(Value entries) {
    return toValue(std::make_shared<const Dcs10299list2>(std::move(entries)));
}

// Stops at the first failed write and does not undo what was written before it.
bool Dcs10299list2::Encode() const {
    if (!writeCount(list)) return false;
    const int64_t n = list.size();
    for (int64_t i = 1; i <= n; ++i)
        if (!UserMsgAdapter::WriteFMT("C", {list[i]["vv1"]})) return false;
    return true;
}

Dcs10299list::Dcs10299list(Value entries)
    : list(entriesOrEmpty(std::move(entries), "Dcs10299list")) {}

Value Dcs10299list::New(Value entries) {
    return toValue(std::make_shared<const Dcs10299list>(std::move(entries)));
}

bool Dcs10299list::Encode() const {
    if (!writeCount(list)) return false;
    const int64_t n = list.size();
    // Entries are numbered from 1 to n, as in the inner record.
    for (int64_t i = 1; i <= n; ++i) {
        const Value& entry = list[i];
        if (!UserMsgAdapter::WriteFMT("s", {entry["name"]})) return false;
        if (!UserMsgAdapter::WriteFMT("s", {entry["value"]})) return false;
        // As the generated encoders do: an unset record writes the count 0, anything else that
        // is no record is a failed write.
        const Value& field = entry["list2"];
        if (field.isNil()) {
            if (!UserMsgAdapter::WriteUShort(0)) return false;
            continue;
        }
        // Empty when the value is not a Dcs10299list2, which is then logged and ends the encoding.
        const auto list2 = fromValue(field);
        if (!list2) {
            engine::logError("Dcs10299list: entry %lld holds no Dcs10299list2 in list2 (%s)",
                             static_cast<long long>(i), field.typeName());
            return false;
        }
        if (!list2->Encode()) return false;
    }
    return true;
}

void registerDcs10299Records() {
    base::ProtocalCatalogue::getInstance().registerClientRecords(kRecords);
}

}  // namespace config
