#include "base/message_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>
#include <string>
#include <utility>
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
    engine::ValueArena& arena;                           // every table and text of the frame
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
};

using Fill = engine::ValueArena::Fill;

bool readRecord(Cursor& c, const ReadLayout& layout, const Fill& record);

inline int64_t numberOf(uint64_t top, const ReadLayout::Number& n) {
    return n.isSigned ? static_cast<int64_t>(top) >> n.shift : static_cast<int64_t>(top >> n.shift);
}

// A run of fixed-width numbers with 7 bytes to spare past it: each is read as the top bytes of
// an 8-byte load. A run of unsigned numbers only needs no look at the sign. Gives the number's
// slot and value, and moves `p` past it.
template <bool AnySigned>
inline std::pair<size_t, int64_t> takeNumber(const uint8_t*& p, const ReadLayout::Number& number) {
    uint64_t x = 0;
    std::memcpy(&x, p, 8);
    if constexpr (std::endian::native == std::endian::little) x = __builtin_bswap64(x);
    p += number.width;
    const int64_t v = AnySigned ? numberOf(x, number) : static_cast<int64_t>(x >> number.shift);
    return {number.slot, v};
}

template <bool AnySigned>
inline void readRunOf(Cursor& c, const ReadLayout::Number* n, const ReadLayout::Step& run,
                      const Fill& record) {
    const uint8_t* p = c.p;
    record.setIntsBelow(run.slotEnd, run.count,
                        [&](size_t k) { return takeNumber<AnySigned>(p, n[k]); });
    c.p = p;
}

// The same run in each record of a list placed to fill, one after another on the wire.
template <bool AnySigned>
inline void readRunsOf(Cursor& c, const ReadLayout::Number* n, const ReadLayout::Step& run,
                       const engine::ValueArena::Records& records) {
    const uint8_t* p = c.p;
    records.setIntsBelowEach(run.slotEnd, run.count,
                             [&](size_t k) { return takeNumber<AnySigned>(p, n[k]); });
    c.p = p;
}

inline void readRun(Cursor& c, const ReadLayout::Number* n, const ReadLayout::Step& run,
                    const Fill& record) {
    if (run.anySigned) {
        readRunOf<true>(c, n, run, record);
    } else {
        readRunOf<false>(c, n, run, record);
    }
}

// A list and a nested record: the count, then the elements. The count is checked against the
// bytes left before anything is made for it; the elements then fit the list's own block.
bool readElements(Cursor& c, const ReadLayout& element, const Fill& parent, size_t slot) {
    if (c.left() < kCountWireSize) return false;
    const size_t n = c.u16();
    if (n * std::max<size_t>(element.minWireSize, 1) > c.left()) return false;
    if (!c.charge(n)) return false;
    // Every slot of every record is read into below, or the frame is dropped whole.
    const engine::ValueArena::Records records = parent.placeRecordsToFill(slot, n, *element.shape);
    if (element.numbersOnly) {
        // Records of numbers only, with the bytes of all of them left: one check for the list.
        const ReadLayout::Step& run = element.steps[0];
        if (n * run.bytes + 7 <= c.left() && c.charge(n * run.count)) {
            const ReadLayout::Number* numbers = element.numbers.data();
            if (records.size() != n) {
                c.p += n * run.bytes;  // a list that could not be placed (logged): passed over
            } else if (run.anySigned) {
                readRunsOf<true>(c, numbers, run, records);
            } else {
                readRunsOf<false>(c, numbers, run, records);
            }
            return true;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (!readRecord(c, element, records.at(i))) return false;
    }
    return true;
}

// A text or byte block: its length, then its bytes.
bool readBlock(Cursor& c, char letter, const Fill& record, size_t slot) {
    const size_t prefix = letter == 's' ? 2 : 4;
    if (c.left() < prefix) return false;
    const size_t n = prefix == 2 ? c.u16() : c.u32();
    if (c.left() < n) return false;
    const std::string_view bytes(reinterpret_cast<const char*>(c.p), n);
    if (letter == 's') {
        record.setText(slot, bytes);
    } else {
        record.setBytes(slot, bytes);
    }
    c.p += n;
    return true;
}

bool readField(Cursor& c, const ReadLayout::Field& f, const Fill& record) {
    if (f.sub) return readElements(c, *f.sub, record, f.slot);
    if (f.op == 's' || f.op == 'b') return readBlock(c, f.op, record, f.slot);
    return false;
}

// Near the end of the frame: number by number, each checked.
bool readRunChecked(Cursor& c, const ReadLayout::Number* n, size_t count, const Fill& record) {
    for (size_t i = 0; i < count; ++i, ++n) {
        if (c.left() < n->width) return false;
        uint64_t x = 0;
        for (size_t b = 0; b < n->width; ++b)
            x = (x << 8) | *c.p++;
        record.setInt(n->slot, numberOf(x << n->shift, *n));
    }
    return true;
}

// The fields are read straight into the record's slots, in field order; a repeated name keeps
// the later value, as a store by name would.
bool readRecord(Cursor& c, const ReadLayout& layout, const Fill& record) {
    if (!c.charge(layout.fields.size())) return false;
    for (const ReadLayout::Step& step : layout.steps) {
        if (step.count == 0) {
            if (!readField(c, layout.fields[step.first], record)) return false;
            continue;
        }
        const ReadLayout::Number* run = layout.numbers.data() + step.first;
        if (c.left() >= step.bytes + 7) {
            readRun(c, run, step, record);
        } else if (!readRunChecked(c, run, step.count, record)) {
            return false;
        }
    }
    return true;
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
    // A frame's values take about 16 bytes for each of its bytes.
    engine::ValueArena arena(16 * size + 64);
    Cursor c{body, body + size, arena};
    const engine::ValueArena::Fill top = arena.record(*layout->shape);
    if (!readRecord(c, *layout, top)) {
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
    if (c.left() > 0 && cls.guessed) {
        engine::logError(
            "MessageCodec: message %u (%s) of %zu bytes is not the %zu bytes of its guessed "
            "layout; dropped",
            cls.number, cls.name.c_str(), size, size - c.left());
        return std::nullopt;
    }
    if (c.left() > 0) {
        engine::logWarning("MessageCodec: message %u (%s) has %zu bytes left after its last field",
                           cls.number, cls.name.c_str(), c.left());
    }
    return arena.value(top);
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
