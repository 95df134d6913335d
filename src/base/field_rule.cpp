/*
 * Turns the text rules that describe message fields into structures, and those into flat layouts
 * for reading the wire. A rule is split at its first "__", its type decides between scalar, list
 * and record, and a list's text is split again into element rules. Compiling then gives the fields
 * slots in a shape, adds up the fewest bytes a record can take and groups neighbouring fixed-width
 * numbers into runs. Failures travel up as false with the reason in `why`, and the output may then
 * be half filled.
 */
#include "base/field_rule.h"

#include <algorithm>

#include "engine/core/shape.h"

namespace base {
namespace {

constexpr std::string_view kTopSeparator = "__";
constexpr std::string_view kElementSeparator = "@";
constexpr std::string_view kElementJoin = "##";

// Keeps the separators out of names, so a rule can be cut at the first match without escaping. A
// single underscore passes: "item_id" is a name, "item__id" is not.
bool validName(std::string_view name) {
    return !name.empty() && name.find("__") == std::string_view::npos &&
           name.find_first_of("@|") == std::string_view::npos &&
           name.find(kElementJoin) == std::string_view::npos;
}

// "D|Name|" and nothing after it.
bool parseRecordType(std::string_view type, std::string& record, std::string& why) {
    // The length test comes first because it guards type[1]; "D|x|" with 4 characters is the
    // shortest form. The leading 'D' is not tested, as both callers have matched it.
    if (type.size() < 4 || type[1] != '|' || type.back() != '|') {
        why = "a record type is written D|<record>|";
        return false;
    }
    const std::string_view name = type.substr(2, type.size() - 3);
    if (!validName(name)) {
        why = "bad record class name \"" + std::string(name) + "\"";
        return false;
    }
    record = std::string(name);
    return true;
}

bool parseScalarType(std::string_view type, char& letter, std::string& why) {
    if (type.size() != 1 || !isScalarLetter(type[0])) {
        why = "unknown type \"" + std::string(type) + "\"";
        return false;
    }
    letter = type[0];
    return true;
}

bool parseElementRule(std::string_view rule, FieldRule& out, std::string& why) {
    const size_t at = rule.find(kElementSeparator);
    if (at == std::string_view::npos) {
        why = "element rule \"" + std::string(rule) + "\" has no \"@\"";
        return false;
    }
    const std::string_view name = rule.substr(0, at);
    const std::string_view type = rule.substr(at + kElementSeparator.size());
    if (!validName(name)) {
        why = "bad element name \"" + std::string(name) + "\"";
        return false;
    }
    out = FieldRule{};
    out.name = std::string(name);
    if (!type.empty() && type[0] == 'D') {
        out.kind = FieldKind::Record;
        return parseRecordType(type, out.record, why);
    }
    if (!type.empty() && type[0] == 'T') {
        why = "element \"" + out.name + "\" is a list; an inner list must be a record";
        return false;
    }
    out.kind = FieldKind::Scalar;
    return parseScalarType(type, out.letter, why);
}

}  // namespace

// Must agree with scalarWireSize, which has a size for every letter accepted here; a letter added
// here alone would count as 0 bytes in a layout's minWireSize.
bool isScalarLetter(char c) {
    switch (c) {
        case 'C':
        case 'c':
        case 'H':
        case 'h':
        case 'I':
        case 'i':
        case 'l':
        case 's':
        case 'b':
            return true;
        default:
            return false;
    }
}

size_t scalarWireSize(char letter) {
    switch (letter) {
        case 'C':
        case 'c':
            return 1;
        case 'H':
        case 'h':
        case 's':
            return 2;
        case 'I':
        case 'i':
        case 'b':
            return 4;
        case 'l':
            return 8;
        default:
            return 0;
    }
}

bool parseElementRules(std::string_view text, std::vector<FieldRule>& out, std::string& why) {
    out.clear();
    if (text.empty()) {
        why = "a list without element rules";
        return false;
    }
    // Cutting at "##" before the parts are parsed works because validName bars it from names.
    // "id@I##" gives a last empty part, which fails for want of an "@".
    for (const std::string& part : splitJoined(text, kElementJoin)) {
        FieldRule rule;
        if (!parseElementRule(part, rule, why)) return false;
        out.push_back(std::move(rule));
    }
    return true;
}

bool parseFieldRule(std::string_view rule, FieldRule& out, std::string& why) {
    // The first "__" ends the name, so later ones belong to the type: "items__T__id@I" gives
    // "items" and "T__id@I".
    const size_t sep = rule.find(kTopSeparator);
    if (sep == std::string_view::npos) {
        why = "rule \"" + std::string(rule) + "\" has no \"__\"";
        return false;
    }
    const std::string_view name = rule.substr(0, sep);
    const std::string_view type = rule.substr(sep + kTopSeparator.size());
    if (!validName(name)) {
        why = "bad field name in rule \"" + std::string(rule) + "\"";
        return false;
    }
    out = FieldRule{};
    out.name = std::string(name);
    if (!type.empty() && type[0] == 'T') {
        out.kind = FieldKind::List;
        if (type.substr(0, 3) != "T__") {
            why = "list rule \"" + std::string(rule) + "\" lacks \"T__\"";
            return false;
        }
        return parseElementRules(type.substr(3), out.elements, why);
    }
    if (!type.empty() && type[0] == 'D') {
        out.kind = FieldKind::Record;
        return parseRecordType(type, out.record, why);
    }
    out.kind = FieldKind::Scalar;
    return parseScalarType(type, out.letter, why);
}

bool parseRules(const std::vector<std::string>& rules, std::vector<FieldRule>& out,
                std::string& why) {
    out.clear();
    out.reserve(rules.size());
    for (const std::string& text : rules) {
        FieldRule rule;
        if (!parseFieldRule(text, rule, why)) return false;
        out.push_back(std::move(rule));
    }
    return true;
}

// Empty parts are kept: "a;;b" with ";" gives "a", "" and "b". The separator must have at least
// one character, because the search moves on by its length.
std::vector<std::string> splitJoined(std::string_view joined, std::string_view separator) {
    std::vector<std::string> parts;
    if (joined.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t at = joined.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(joined.substr(start));
            return parts;
        }
        parts.emplace_back(joined.substr(start, at - start));
        start = at + separator.size();
    }
}

std::string joinRules(const std::vector<std::string>& rules, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < rules.size(); ++i) {
        if (i > 0) out += separator;
        out += rules[i];
    }
    return out;
}

// Drops the names: "id@I##bid@D|Dsc10500attr|" gives "ID|Dsc10500attr|". Anything but a record
// adds its letter, which relies on the parser having refused lists as elements.
std::string elementFormat(const std::vector<FieldRule>& elements) {
    std::string format;
    for (const FieldRule& e : elements) {
        if (e.kind == FieldKind::Record) {
            format += "D|";
            format += e.record;
            format += '|';
        } else {
            format += e.letter;
        }
    }
    return format;
}

namespace {

// Width and sign of the fixed-width number letters; 0 for the others.
size_t numberWidth(char op) {
    // Not interchangeable with scalarWireSize: that one counts the length prefix of s and b, while
    // here they give 0 because their full size depends on the data.
    switch (op) {
        case 'C':
        case 'c':
            return 1;
        case 'H':
        case 'h':
            return 2;
        case 'I':
        case 'i':
            return 4;
        case 'l':
            return 8;
        default:
            return 0;
    }
}

// Fields I, s, C, h become three steps: a run of one number with 4 bytes, a single step for the s,
// and a run of two numbers with 3 bytes.
void compileSteps(ReadLayout& out) {
    out.numbers.clear();
    out.steps.clear();
    for (size_t i = 0; i < out.fields.size(); ++i) {
        const ReadLayout::Field& f = out.fields[i];
        const size_t width = numberWidth(f.op);
        if (width == 0) {
            // The count of 0 marks a single field and also ends the current run, so the next
            // number opens a new one.
            out.steps.push_back({static_cast<uint32_t>(i), 0, 0});
            continue;
        }
        if (out.steps.empty() || out.steps.back().count == 0) {
            out.steps.push_back({static_cast<uint32_t>(out.numbers.size()), 0, 0});
        }
        ReadLayout::Step& run = out.steps.back();
        ++run.count;
        run.bytes += static_cast<uint32_t>(width);
        // 'l' is read as signed: the value model's integers are 64-bit signed.
        const bool isSigned = f.op == 'c' || f.op == 'h' || f.op == 'i' || f.op == 'l';
        // The shift shrinks as the width grows: 56 for C, 48 for H, 0 for l.
        out.numbers.push_back(
            {f.slot, static_cast<uint8_t>(width), static_cast<uint8_t>(64 - 8 * width), isSigned});
        // Slots need not rise within a run, because a repeated name goes back to a slot already
        // used: with slots 0, 1, 0 the end must still be 2.
        run.slotEnd = std::max(run.slotEnd, f.slot + 1);
        run.anySigned = run.anySigned || isSigned;
    }
    out.numbersOnly = out.steps.size() == 1 && out.steps[0].count > 0;
}

}  // namespace

// Minimum sizes add up over the fields: an I, a list and an s need 4 + 2 + 2 = 8 bytes. Element
// layouts already put in `owned` stay there when a later field fails.
bool compileLayout(const std::vector<FieldRule>& fields, const RecordResolver& resolveRecord,
                   std::vector<std::unique_ptr<ReadLayout>>& owned, ReadLayout& out,
                   std::string& why) {
    std::vector<std::string> names;
    names.reserve(fields.size());
    for (const FieldRule& f : fields)
        names.push_back(f.name);
    out.shape = engine::Shape::make(std::move(names));
    out.fields.clear();
    out.fields.reserve(fields.size());
    out.minWireSize = 0;
    for (const FieldRule& f : fields) {
        ReadLayout::Field field;
        // A repeated name is one field: the later value wins, as a store by name would.
        field.slot = static_cast<uint32_t>(out.shape->indexOf(f.name));
        switch (f.kind) {
            case FieldKind::Scalar:
                field.op = f.letter;
                out.minWireSize += scalarWireSize(f.letter);
                break;
            case FieldKind::List: {
                auto element = std::make_unique<ReadLayout>();
                if (!compileLayout(f.elements, resolveRecord, owned, *element, why)) return false;
                field.op = 'T';
                field.sub = element.get();
                // Moving the pointer leaves the layout at its address, so `sub` stays valid when
                // `owned` grows. `owned` has to live as long as `out` is used.
                owned.push_back(std::move(element));
                out.minWireSize += kCountWireSize;
                break;
            }
            case FieldKind::Record:
                field.op = 'D';
                // An empty resolver counts as an unknown record, since calling it would throw. The
                // layout behind the pointer is not read here, but it must stay alive while `out`
                // points to it.
                field.sub = resolveRecord ? resolveRecord(f.record) : nullptr;
                if (!field.sub) {
                    why = "record class " + f.record + " cannot be read";
                    return false;
                }
                out.minWireSize += kCountWireSize;
                break;
        }
        out.fields.push_back(field);
    }
    // Has to follow the loop, because it works from the finished out.fields.
    compileSteps(out);
    return true;
}

}  // namespace base
