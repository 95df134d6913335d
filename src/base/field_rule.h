#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Shape;
}

namespace base {

// The field rules of a message class, in the catalogue's syntax:
//   scalar  "code__C"
//   list    "items__T__id@I##bid@D|Dsc10500attr|"   (elements: scalars and records only)
//   record  "eqm__D|Dsc12972eqm_list|"               (as an element type "x@D|Name|")
enum class FieldKind : uint8_t { Scalar, List, Record };

struct FieldRule {
    std::string name;
    FieldKind kind = FieldKind::Scalar;
    char letter = 0;                  // Scalar: one of C c H h I i l s b
    std::string record;               // Record: the record class's name
    std::vector<FieldRule> elements;  // List: the element rules
};

bool isScalarLetter(char c);
// The fewest bytes a value of a scalar letter takes on the wire (its length prefix for s and b).
size_t scalarWireSize(char letter);

// Each gives false and the reason when the text is not a well-formed rule.
bool parseFieldRule(std::string_view rule, FieldRule& out, std::string& why);
bool parseElementRules(std::string_view text, std::vector<FieldRule>& out, std::string& why);
bool parseRules(const std::vector<std::string>& rules, std::vector<FieldRule>& out,
                std::string& why);

// "a;b;c" into its parts; an empty text is an empty list.
std::vector<std::string> splitJoined(std::string_view joined, std::string_view separator);
std::string joinRules(const std::vector<std::string>& rules, std::string_view separator);

// The element format of a record: the element letters in order, a record as "D|<name>|".
std::string elementFormat(const std::vector<FieldRule>& elements);

// A compiled read layout: one per message class (its body) and per record class (its element),
// built once. Every record read by it shares `shape`.
struct ReadLayout {
    struct Field {
        char op = 0;                      // a scalar letter, 'T' for a list, 'D' for a record
        uint32_t slot = 0;                // where the value goes in the record
        const ReadLayout* sub = nullptr;  // T and D: the layout of each element
    };
    std::shared_ptr<const engine::Shape> shape;
    std::vector<Field> fields;
    size_t minWireSize = 0;  // the fewest bytes one record of this layout takes

    // The fields as the reader walks them: runs of consecutive fixed-width numbers, each read
    // after one check of the bytes left, and the other fields one by one.
    struct Number {
        uint32_t slot = 0;
        uint8_t width = 0;  // bytes on the wire
        uint8_t shift = 0;  // 64 - 8 * width: the number read as the top bytes of 8
        bool isSigned = false;
    };
    struct Step {
        uint32_t first = 0;      // a run: numbers[first, first + count); else fields[first]
        uint32_t count = 0;      // 0: one field that is no fixed-width number
        uint32_t bytes = 0;      // a run's bytes on the wire
        uint32_t slotEnd = 0;    // a run: one past its highest slot
        bool anySigned = false;  // a run: some number of it is signed
    };
    std::vector<Number> numbers;
    std::vector<Step> steps;
    bool numbersOnly = false;  // one run of numbers and nothing else: a list of them reads at once
};

// Builds `out` from parsed rules. A list's element layout is added to `owned`; a record's layout
// comes from `resolveRecord` (null when the record class is unknown or cannot be read).
using RecordResolver = std::function<const ReadLayout*(const std::string& recordName)>;
bool compileLayout(const std::vector<FieldRule>& fields, const RecordResolver& resolveRecord,
                   std::vector<std::unique_ptr<ReadLayout>>& owned, ReadLayout& out,
                   std::string& why);

// Wire size of an element list or nested record with no elements: its count.
constexpr size_t kCountWireSize = 2;

}  // namespace base
