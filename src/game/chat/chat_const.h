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
// Further bits a server or local line may carry.
inline constexpr int64_t System = 16;
inline constexpr int64_t Gang_Sys = 32;
inline constexpr int64_t Team_Sys = 64;
inline constexpr int64_t Notice = 128;
inline constexpr int64_t NoticeTop = 256;  // a scrolling banner only
inline constexpr int64_t SystemTop = 512;  // a scrolling banner only
// Client-only history keys and tabs, none a bit of the mask. The general tab speaks on the
// world channel: a send on Multi (0) goes out as World.
inline constexpr int64_t Multi = 0;
inline constexpr int64_t Whole = 1 << 16;
inline constexpr int64_t Friend = 1 << 17;
inline constexpr int64_t Event = 1 << 18;
inline constexpr int64_t Main = 1 << 19;
inline constexpr int64_t Mail = 1 << 20;
inline constexpr int64_t LuckyGuess = 1 << 21;
}  // namespace Channel

// The rotating system lines, shown in turn every ten minutes.
inline constexpr const char* SysMsg[] = {
    "温馨提示：文明聊天，共建和谐的游戏环境。",
    "温馨提示：请勿相信私下交易信息，谨防受骗。",
    "温馨提示：合理安排游戏时间，注意劳逸结合。",
};

// The content kind of a line (field `len`).
namespace ContFlag {
inline constexpr int64_t Normal = 0;
inline constexpr int64_t Voice = 1;
inline constexpr int64_t Link = 2;
inline constexpr int64_t Team = 3;
inline constexpr int64_t Packet = 4;
inline constexpr int64_t GuildPacket = 5;
}  // namespace ContFlag

}  // namespace ChatConst

namespace EventId {
// The answer to 12771 (a player's online state and team): the message record.
inline constexpr const char* CHAT_TEAMID_CALL = "EventId.CHAT_TEAMID_CALL";
// A channel line was taken (true), or a line was added to the Whole history (no argument).
inline constexpr const char* CHAT_UDMSG_WORLD = "EventId.CHAT_UDMSG_WORLD";
// A reward or asset line was added to the Event history.
inline constexpr const char* CHAT_UDMSG_ASSETS = "EventId.CHAT_UDMSG_ASSETS";
// A guild or team line arrived.
inline constexpr const char* CHAT_NEWMSG_FLAG = "EventId.CHAT_NEWMSG_FLAG";
// (text, channel): a local line without a sender.
inline constexpr const char* CHAT_CUSTOM_MSG = "EventId.CHAT_CUSTOM_MSG";
}  // namespace EventId

}  // namespace game
