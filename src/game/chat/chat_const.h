#pragma once

#include <cstdint>

namespace game {

// The chat constants that the chat modules and their callers share. Channels are bits of the
// 16-bit channel mask of a line.
namespace ChatConst {

namespace Channel {
inline constexpr int64_t World = 1;
inline constexpr int64_t Scene = 2;
inline constexpr int64_t Gang = 4;
inline constexpr int64_t Team = 8;
inline constexpr int64_t Cross = 1024;
}  // namespace Channel

// The content kind of a line (field `len`).
namespace ContFlag {
inline constexpr int64_t Text = 0;
inline constexpr int64_t Voice = 1;
inline constexpr int64_t Link = 2;
inline constexpr int64_t TeamCall = 3;
inline constexpr int64_t Packet = 4;
inline constexpr int64_t GuildPacket = 5;
}  // namespace ContFlag

}  // namespace ChatConst

namespace EventId {
// The answer to 12771 (a player's online state and team): the message record.
inline constexpr const char* CHAT_TEAMID_CALL = "EventId.CHAT_TEAMID_CALL";
}  // namespace EventId

}  // namespace game
