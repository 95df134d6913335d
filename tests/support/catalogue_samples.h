#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/field_rule.h"
#include "engine/core/value.h"

namespace base {
class BaseProtocalStruct;
}

namespace testing_support {

// The n-th scalar value of a sample (n from 1): it changes with n, stays in range for the letter
// and is never zero, so that a field the codec skips, swaps or reads at the wrong width shows.
// Byte blocks carry a NUL and a 0xFF byte.
engine::Value sampleValue(char letter, int64_t n);

// A sample of a catalogue layout: a distinct value for every scalar in wire order and `elements`
// entries in every list and nested record. The same sample written as a body, set on a client
// message or checked against a decoded record gives the same values in the same places, so a
// test needs no per-class data. Each call starts the values afresh.
class CatalogueSample {
  public:
    explicit CatalogueSample(size_t elements) : elements_(elements) {}

    // A valid body of the layout (a class's read layout, or its parsed rules).
    std::vector<uint8_t> write(const base::ReadLayout& layout);
    std::vector<uint8_t> write(const std::vector<base::FieldRule>& fields);

    // Sets every field of a client message from its rules; a hand-written client record is made
    // by its own class. Gives the body the message must encode to (what write(fields) gives).
    std::vector<uint8_t> fill(const std::vector<base::FieldRule>& fields,
                              const base::BaseProtocalStruct& msg);

    // Empty when the record holds what write() wrote, else the path of the first difference.
    std::string check(const base::ReadLayout& layout, const engine::Value& record);
    std::string check(const std::vector<base::FieldRule>& fields, const engine::Value& record);

  private:
    void writeLayout(const base::ReadLayout& layout, std::vector<uint8_t>& out);
    void writeRules(const std::vector<base::FieldRule>& fields, std::vector<uint8_t>& out);
    engine::Value fillRules(const std::vector<base::FieldRule>& fields, std::vector<uint8_t>& out);
    engine::Value fillElements(const std::vector<base::FieldRule>& fields,
                               std::vector<uint8_t>& out);
    std::string checkLayout(const base::ReadLayout& layout, const engine::Value& record,
                            const std::string& path);
    std::string checkRules(const std::vector<base::FieldRule>& fields, const engine::Value& record,
                           const std::string& path);
    std::string checkScalar(char letter, const engine::Value& got, const std::string& here);
    using ElementCheck = std::function<std::string(const engine::Value&, const std::string&)>;
    std::string checkList(const engine::Value& got, const std::string& here,
                          const ElementCheck& element);

    size_t elements_;
    int64_t counter_ = 0;
};

}  // namespace testing_support
