#pragma once

#include <cstdint>

#include "game/chat/chat_events.h"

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

// Link codes of chat link payloads (field 1). The codes the client builds itself travel from
// client to client; the others are the server's.
namespace Link {
inline constexpr int64_t Item_Show = 1;
inline constexpr int64_t Mission = 2;
inline constexpr int64_t Partner = 3;
inline constexpr int64_t achieve = 4;
inline constexpr int64_t fightingVideo = 52;
inline constexpr int64_t GuildEgg = 94;
}  // namespace Link

// The quick phrases offered until the player stores a list; the last entry labels the
// phrase editor's button.
inline constexpr const char* Greeting[] = {
    "大家好！", "有人组队吗？", "求带，谢谢！", "稍等一下，马上来。", "编辑常用语",
};

// The most bytes of a recording sent through the game connection (12725).
inline constexpr int64_t kVoiceDataCap = 32760;

}  // namespace ChatConst

}  // namespace game
