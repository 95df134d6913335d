#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/base_protocal_struct.h"
#include "base/message_codec.h"
#include "engine/core/value.h"
#include "services/user_msg_adapter.h"

// Message bodies as the catalogue suites write and read them.
namespace catalogue_testing {

using Bytes = std::vector<uint8_t>;

inline std::optional<engine::Value> decode(uint32_t number, const Bytes& body) {
    return base::MessageCodec::decode(number, body.data(), body.size());
}

// A frame without its 7-byte header.
inline Bytes bodyOf(const Bytes& frame) {
    return Bytes(frame.begin() + 7, frame.end());
}

// The body that a client message writes.
inline Bytes encodeBody(const base::BaseProtocalStruct& msg) {
    services::UserMsgAdapter::WriteBegin();
    services::UserMsgAdapter::WriteHeader(msg.m_msg_type, 0);
    if (!msg.Encode()) return {};
    const Bytes frame = services::UserMsgAdapter::takeFrame();
    return Bytes(frame.begin() + 7, frame.end());
}

}  // namespace catalogue_testing
