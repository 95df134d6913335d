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

// Link codes of chat link payloads (field 1): one number per member; the members that stand
// in both the href and the click list (firstRecharge, woyaojb) act the same in both. The codes
// the client builds itself (Item_Show, Mission, Partner, achieve) travel from client to client.
namespace Link {
inline constexpr int64_t Team = 1;
inline constexpr int64_t Item_Show = 2;
inline constexpr int64_t Item_Tips = 3;
inline constexpr int64_t Mission = 4;
inline constexpr int64_t Partner = 5;
inline constexpr int64_t Open_Menue = 6;
inline constexpr int64_t Gang_Trial = 7;
inline constexpr int64_t Gang_Mis = 8;
inline constexpr int64_t Gang_Speed = 9;
inline constexpr int64_t Alchemy = 10;
inline constexpr int64_t Apply_Team = 11;
inline constexpr int64_t GANG_XUAN = 12;
inline constexpr int64_t woyaoqiang = 13;
inline constexpr int64_t Water_Help = 14;
inline constexpr int64_t Convoy = 15;
inline constexpr int64_t goback_guild = 16;
inline constexpr int64_t convoy_team = 17;
inline constexpr int64_t liangong_help = 18;
inline constexpr int64_t Guild_boss = 19;
inline constexpr int64_t leichong = 20;
inline constexpr int64_t GangWars = 21;
inline constexpr int64_t jingjiPanel = 22;
inline constexpr int64_t RolePanel = 23;
inline constexpr int64_t nanTianMen = 24;
inline constexpr int64_t firstRecharge = 60;
inline constexpr int64_t qianghua = 26;
inline constexpr int64_t wingHH = 27;
inline constexpr int64_t woyaojb = 61;
inline constexpr int64_t guildWarLook = 29;
inline constexpr int64_t guildFortune = 30;
inline constexpr int64_t guildTarget = 31;
inline constexpr int64_t guildSkill = 32;
inline constexpr int64_t corseExchange = 33;
inline constexpr int64_t gangVote = 34;
inline constexpr int64_t cross_guildWarLook = 35;
inline constexpr int64_t achieve = 36;
inline constexpr int64_t circle = 37;
inline constexpr int64_t fightingVideo = 52;
inline constexpr int64_t WeaponUpdateLev = 38;
inline constexpr int64_t ActionSkyTreasure = 39;
inline constexpr int64_t IntegralRotate = 40;
inline constexpr int64_t LuckyCat = 41;
inline constexpr int64_t BreakEggs = 42;
inline constexpr int64_t VipDiamond = 43;
inline constexpr int64_t JewelVipShop = 44;
inline constexpr int64_t ShowItemBid = 45;
inline constexpr int64_t GodSoulStrength = 46;
inline constexpr int64_t DevilTrain = 47;
inline constexpr int64_t DevilTrainRank = 48;
inline constexpr int64_t SweepMap = 49;
inline constexpr int64_t FlyUpPourSoul = 50;
inline constexpr int64_t TravelShop = 51;
inline constexpr int64_t PartnerGain = 53;
inline constexpr int64_t Apply_guild = 54;
inline constexpr int64_t Horse = 55;
inline constexpr int64_t wing = 56;
inline constexpr int64_t vip = 57;
inline constexpr int64_t artifact = 58;
inline constexpr int64_t beast = 59;
inline constexpr int64_t halo = 62;
inline constexpr int64_t woyaojb2 = 63;
inline constexpr int64_t richman = 64;
inline constexpr int64_t auction = 65;
inline constexpr int64_t GuildMine = 66;
inline constexpr int64_t PartnerForum = 67;
inline constexpr int64_t SendCandyGift = 68;
inline constexpr int64_t chair = 69;
inline constexpr int64_t festivalblessing = 70;
inline constexpr int64_t golden_tower = 71;
inline constexpr int64_t killmonster = 72;
inline constexpr int64_t GoToGuanXing = 73;
inline constexpr int64_t PartnerAtlas = 74;
inline constexpr int64_t AnimaEquipJie = 75;
inline constexpr int64_t SignGoldRace = 76;
inline constexpr int64_t BetGoldRace = 77;
inline constexpr int64_t XianQiXunBao = 78;
inline constexpr int64_t FlyUpGift = 79;
inline constexpr int64_t FlyUpUpdate = 80;
inline constexpr int64_t GuildCave = 81;
inline constexpr int64_t OpenGuildCave = 82;
inline constexpr int64_t FightRing = 83;
inline constexpr int64_t GuildCaveShop = 84;
inline constexpr int64_t GodSoul = 85;
inline constexpr int64_t SutraDepository = 86;
inline constexpr int64_t Bubble = 87;
inline constexpr int64_t FatestoneGift = 88;
inline constexpr int64_t FateStoneResolve = 89;
inline constexpr int64_t GuildEgg = 94;
inline constexpr int64_t FootMark = 90;
inline constexpr int64_t FateWeapon = 91;
}  // namespace Link

// The quick phrases offered until the player stores a list; the last entry labels the
// phrase editor's button, the label a saved list ends with too.
inline constexpr const char* Greeting[] = {
    "大家好！", "有人组队吗？", "求带，谢谢！", "稍等一下，马上来。", "编辑和添加常用语",
};

// The most faces in a line: the inputs refuse a sixth, and a received line shows no more (the
// codes after the fifth stay as typed), so another player's line costs bounded layout.
inline constexpr int64_t kMaxFaces = 5;

// The most bytes of a recording sent through the game connection (12725).
inline constexpr int64_t kVoiceDataCap = 32760;

}  // namespace ChatConst

}  // namespace game
