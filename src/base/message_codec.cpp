#include "base/message_codec.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "base/field_rule.h"
#include "base/protocal_catalogue.h"
#include "engine/core/log.h"
#include "engine/core/shape.h"
#include "services/game_net.h"
#include "services/user_msg_adapter.h"

namespace base {
namespace {

using engine::Value;

// The frame decoder's own cursor: every read checks what is left, nothing reads past `end`.
struct Cursor {
    const uint8_t* p;
    const uint8_t* end;
    size_t budget = services::GameNet::kMaxFrameValues;  // values the frame may still make
    bool overBudget = false;

    size_t left() const { return static_cast<size_t>(end - p); }
    // Takes n values from the frame's budget before they are allocated.
    bool charge(size_t n) {
        if (n > budget) {
            overBudget = true;
            return false;
        }
        budget -= n;
        return true;
    }
    uint16_t u16() {
        const auto v = static_cast<uint16_t>((p[0] << 8) | p[1]);
        p += 2;
        return v;
    }
    uint32_t u32() {
        const uint32_t v = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) |
                           uint32_t{p[3]};
        p += 4;
        return v;
    }
    uint64_t u64() {
        const uint64_t hi = u32();
        return (hi << 32) | u32();
    }
};

inline bool readScalar(Cursor& c, char letter, Value& out) {
    switch (letter) {
        case 'C':
            if (c.left() < 1) return false;
            out = Value(static_cast<int>(*c.p++));
            return true;
        case 'c':
            if (c.left() < 1) return false;
            out = Value(static_cast<int>(static_cast<int8_t>(*c.p++)));
            return true;
        case 'H':
            if (c.left() < 2) return false;
            out = Value(static_cast<int>(c.u16()));
            return true;
        case 'h':
            if (c.left() < 2) return false;
            out = Value(static_cast<int>(static_cast<int16_t>(c.u16())));
            return true;
        case 'I':
            if (c.left() < 4) return false;
            out = Value(static_cast<long long>(c.u32()));
            return true;
        case 'i':
            if (c.left() < 4) return false;
            out = Value(static_cast<int>(static_cast<int32_t>(c.u32())));
            return true;
        case 'l':
            if (c.left() < 8) return false;
            out = Value(static_cast<long long>(c.u64()));
            return true;
        case 's': {
            if (c.left() < 2) return false;
            const size_t n = c.u16();
            if (c.left() < n) return false;
            out = Value(std::string_view(reinterpret_cast<const char*>(c.p), n));
            c.p += n;
            return true;
        }
        case 'b': {
            if (c.left() < 4) return false;
            const size_t n = c.u32();
            if (c.left() < n) return false;
            out = Value::bytes(std::string(reinterpret_cast<const char*>(c.p), n));
            c.p += n;
            return true;
        }
        default:
            return false;
    }
}

bool readRecord(Cursor& c, const ReadLayout& layout, Value& out);

// A list and a nested record: the count, then the elements. The count is checked against the
// bytes left before anything is allocated for it; the elements then fit the table's own block.
bool readElements(Cursor& c, const ReadLayout& element, Value& out) {
    if (c.left() < kCountWireSize) return false;
    const size_t n = c.u16();
    if (n > c.left() / std::max<size_t>(element.minWireSize, 1)) return false;
    if (!c.charge(n)) return false;
    bool ok = true;
    out = Value::buildArray(n, [&](std::span<Value> records) {
        for (Value& record : records) {
            ok = readRecord(c, element, record);
            if (!ok) return;
        }
    });
    return ok;
}

// The fields are read straight into the new record's slots, in field order; a repeated name
// keeps the later value, as a store by name would.
bool readRecord(Cursor& c, const ReadLayout& layout, Value& out) {
    if (!c.charge(layout.fields.size())) return false;
    bool ok = true;
    out = Value::buildRecord(*layout.shape, [&](std::span<Value> slots) {
        for (const ReadLayout::Field& f : layout.fields) {
            Value& v = slots[f.slot];
            ok = f.sub ? readElements(c, *f.sub, v) : readScalar(c, f.op, v);
            if (!ok) return;
        }
    });
    return ok;
}

}  // namespace

void MessageCodec::install() {
    services::GameNet::getInstance().setDecoder(
        [](uint32_t number, const uint8_t* body, size_t size) {
            return MessageCodec::decode(number, body, size);
        });
    services::UserMsgAdapter::setRecordDecoder(
        [](std::string_view name, services::MsgReader& reader) {
            return MessageCodec::decodeRecord(name, reader);
        });
}

std::optional<Value> MessageCodec::decode(uint32_t number, const uint8_t* body, size_t size) {
    const MessageClass* cls = ProtocalCatalogue::getInstance().find(number, Direction::Server);
    if (!cls) {
        engine::logError("MessageCodec: message %u has no server class; dropped", number);
        return std::nullopt;
    }
    return decode(*cls, body, size);
}

std::optional<Value> MessageCodec::decode(const MessageClass& cls, const uint8_t* body,
                                          size_t size) {
    const ReadLayout* layout = ProtocalCatalogue::getInstance().readLayout(cls);
    if (!layout) {
        engine::logError("MessageCodec: message %u (%s) cannot be read; dropped", cls.number,
                         cls.name.c_str());
        return std::nullopt;
    }
    if (!body) size = 0;
    Cursor c{body, body + size};
    Value record;
    if (!readRecord(c, *layout, record)) {
        if (c.overBudget) {
            engine::logError(
                "MessageCodec: message %u (%s) of %zu bytes decodes into more than %zu values; "
                "dropped",
                cls.number, cls.name.c_str(), size, services::GameNet::kMaxFrameValues);
            return std::nullopt;
        }
        engine::logError(
            "MessageCodec: message %u (%s) is truncated: %zu bytes do not hold its "
            "fields; dropped",
            cls.number, cls.name.c_str(), size);
        return std::nullopt;
    }
    if (c.left() > 0) {
        engine::logWarning("MessageCodec: message %u (%s) has %zu bytes left after its last field",
                           cls.number, cls.name.c_str(), c.left());
    }
    return record;
}

Value MessageCodec::decodeRecord(std::string_view recordName, services::MsgReader& reader) {
    ProtocalCatalogue& catalogue = ProtocalCatalogue::getInstance();
    const RecordClass* cls = catalogue.findRecord(recordName);
    const ReadLayout* layout = cls ? catalogue.recordLayout(recordName) : nullptr;
    if (!layout) {
        engine::logError("MessageCodec: record class %.*s is unknown or cannot be read",
                         static_cast<int>(recordName.size()), recordName.data());
        reader.markTruncated();
        return Value();
    }
    const std::vector<Value> head = reader.ReadFMT("H");
    if (head.empty()) return Value::table();  // no count: the record stays empty
    const auto count = static_cast<size_t>(head[0].toInt());
    if (count > reader.remaining() / std::max<size_t>(layout->minWireSize, 1)) {
        engine::logError(
            "MessageCodec: record %s counts %zu elements, more than the %zu bytes "
            "left can hold",
            cls->name.c_str(), count, reader.remaining());
        reader.markTruncated();
        return Value();
    }
    if (!reader.chargeValues(count * (1 + layout->fields.size()))) {
        engine::logError(
            "MessageCodec: record %s of %zu elements takes the frame past its budget of %zu "
            "values",
            cls->name.c_str(), count, services::GameNet::kMaxFrameValues);
        reader.markTruncated();
        return Value();
    }
    const Value record = Value::table(count);
    for (size_t i = 0; i < count; ++i) {
        const std::vector<Value> values = reader.ReadFMT(cls->format);
        const Value element = Value::record(*layout->shape);
        // What the reader could not give stays absent.
        for (size_t k = 0; k < values.size() && k < layout->fields.size(); ++k)
            element.setSlot(layout->fields[k].slot, values[k]);
        record.append(element);
    }
    return record;
}

}  // namespace base
