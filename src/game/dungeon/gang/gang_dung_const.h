#pragma once

#include <array>
#include <cstdint>

namespace game::GangDungConst {

// The windows that share a side tab bar.
namespace PanelType {
inline constexpr int64_t Award = 1;
inline constexpr int64_t Shop = 2;
inline constexpr int64_t Set = 3;
inline constexpr int64_t Rank = 4;
}  // namespace PanelType

struct PanelTab {
    const char* name;
    int64_t code;
};

// Tab groups of the side tab bar.
namespace PanelGroup {
inline constexpr std::array<PanelTab, 1> Award{{{"奖励展示", PanelType::Award}}};
inline constexpr std::array<PanelTab, 2> Set{{{"设置", PanelType::Set}, {"排行", PanelType::Rank}}};
}  // namespace PanelGroup

// The map of the guild-defence scene (its small-map image is "s_map_30700").
inline constexpr int64_t kSceneBid = 30700;
// The activity id of the guild defence in the activity hub (ActivityID.GUILD_DUNG).
inline constexpr int64_t kActivityId = 118;
// The monsters' effect while they are frozen.
inline constexpr const char* kFrozenEffect = "E50017";
// The freeze skill.
inline constexpr int64_t kFreezeSkill = 3;

}  // namespace game::GangDungConst
