/*
 * Sorts the fields of a server message into readable and refused ones, by the rules the catalogue
 * holds for its number. The constructor does all the checking; the accessors then only look into
 * the result.
 */
#include "game/message_fields.h"

#include <limits>

#include "base/field_rule.h"
#include "base/protocal_catalogue.h"
#include "engine/core/log.h"

namespace game {
namespace {

using engine::Value;

struct Bounds {
    int64_t min;
    int64_t max;
};

// Inclusive limits by integer width and sign: upper case is unsigned, lower case signed. Another
// letter gets the full int64 range, which limits nothing.
Bounds letterBounds(char letter) {
    switch (letter) {
        case 'C':
            return {0, 255};
        case 'c':
            return {-128, 127};
        case 'H':
            return {0, 65535};
        case 'h':
            return {-32768, 32767};
        case 'I':
            return {0, 4294967295LL};
        case 'i':
            return {-2147483648LL, 2147483647LL};
        default:
            return {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
    }
}

bool readable(const base::FieldRule& rule, const Value& v, const Bounds& bounds) {
    // The letter matters for scalars only; any other kind just has to be a table, and its elements
    // are not checked here.
    if (rule.kind != base::FieldKind::Scalar) return v.isTable();
    if (rule.letter == 's') return v.isText();
    if (rule.letter == 'b') return v.isBytes() || v.isText();
    if (!v.isInt()) return false;
    const int64_t n = v.toInt();
    return n >= bounds.min && n <= bounds.max;
}

}  // namespace

MessageFields::MessageFields(uint32_t number, const Value& message,
                             std::initializer_list<Range> ranges) {
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Server);
    // On this path both field lists stay empty, so an empty refused() alone does not prove a whole
    // message; known() tells the two apart.
    if (!cls || !cls->valid || !message.isTable()) {
        engine::logError("game services: message %u is not a server record I can read (%s)", number,
                         message.typeName());
        return;
    }
    known_ = true;
    for (const base::FieldRule& rule : cls->parsed) {
        Bounds bounds = letterBounds(rule.letter);
        for (const Range& r : ranges) {
            if (rule.name == r.name) {
                // A range can only tighten the letter's limits. With letter 'I' (0 to 4294967295)
                // and a range from 1, the result is 1 to 4294967295, so a value of 0 is refused.
                bounds.min = std::max(bounds.min, r.min);
                bounds.max = std::min(bounds.max, r.max);
            }
        }
        const Value& v = message[rule.name];
        if (readable(rule, v, bounds)) {
            good_.emplace_back(rule.name, v);
        } else {
            bad_.push_back(rule.name);
        }
    }
    if (!bad_.empty()) {
        std::string names;
        for (const std::string& n : bad_)
            names += (names.empty() ? "" : ", ") + n;
        engine::logError(
            "game services: message %u: absent or out-of-range %s; kept earlier values", number,
            names.c_str());
    }
}

// The pointer leads into this object's own list, so it must not be kept longer than the object.
const Value* MessageFields::find(const std::string& name) const {
    for (const auto& [n, v] : good_) {
        if (n == name) return &v;
    }
    return nullptr;
}

// A missing field and a real value equal to `def` look the same; callers that must tell them apart
// ask has() first.
int64_t MessageFields::integer(const std::string& name, int64_t def) const {
    const Value* v = find(name);
    return v ? v->toInt(def) : def;
}

}  // namespace game
