#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace game {

// The fields of a server message that a service may take over, checked against the message's
// rules in the catalogue: a scalar must be present, of its letter's kind and in its letter's
// range (and in the tighter range a service asks for); a list must be a table. The others are
// left out and the message is logged once, naming them, so the service keeps its earlier
// values for exactly the fields it cannot read.
class MessageFields {
  public:
    struct Range {
        const char* name;
        int64_t min;
        int64_t max;
    };

    // `ranges` narrows integer fields of the message by name.
    MessageFields(uint32_t number, const engine::Value& message,
                  std::initializer_list<Range> ranges = {});

    // The readable fields in rule order.
    const std::vector<std::pair<std::string, engine::Value>>& fields() const { return good_; }
    const engine::Value* find(const std::string& name) const;
    // A readable integer field, else `def`.
    int64_t integer(const std::string& name, int64_t def = 0) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
    // The names left out; empty when the message was whole.
    const std::vector<std::string>& refused() const { return bad_; }
    // False when the message is not a record or has no server class.
    bool known() const { return known_; }

  private:
    std::vector<std::pair<std::string, engine::Value>> good_;
    std::vector<std::string> bad_;
    bool known_ = false;
};

}  // namespace game
