#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/value.h"

namespace services {
class MsgReader;
}

namespace base {

struct MessageClass;

// Turns frame bodies of server messages into records by the rules of their server class: a record
// of the fields by name (slots of one shape per class), a list as an array of element records, a
// nested record as the array of its element records. The wire format is in docs/protocol.md.
class MessageCodec {
  public:
    // Makes the codec GameNet's decoder and the record decoder of MsgReader::ReadFMT.
    static void install();

    // Nothing (logged) for a number without server class or a truncated body; bytes left over
    // after the last field are logged as a warning and the record is given, except for a
    // guessed layout, whose frame of another length is logged and dropped.
    static std::optional<engine::Value> decode(uint32_t number, const uint8_t* body, size_t size);
    static std::optional<engine::Value> decode(const MessageClass& cls, const uint8_t* body,
                                               size_t size);

    // Reads one nested record at the reader's position through ReadFMT: the count, then one
    // ReadFMT per element with the record's element format. Nil (the reader marked truncated)
    // for an unknown record class or a count that cannot fit in what is left.
    static engine::Value decodeRecord(std::string_view recordName, services::MsgReader& reader);
};

}  // namespace base
