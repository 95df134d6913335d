#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace config {

// The design table of message descriptions: one line of text per message number (both
// directions), for the developer message inspector.
class ProtoDesc {
  public:
    struct Entry {
        uint32_t number;
        const char* text;
    };

    // Empty when the number has no description.
    static std::string_view get(uint32_t number);
    // By number.
    static std::span<const Entry> entries();
};

}  // namespace config
