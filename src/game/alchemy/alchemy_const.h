#pragma once

#include <array>
#include <cstdint>

#include "engine/core/geometry.h"

namespace game {

namespace AlchemyConstants {
// Where the window places slots 1 to 8: a ring around the furnace picture of the left part
// (380 x 420), clockwise from the upper left.
inline constexpr std::array<engine::Vec2, 8> ITEM_POSITION{
    {{70, 340}, {190, 380}, {310, 340}, {340, 220}, {310, 100}, {190, 60}, {70, 100}, {40, 220}}};
inline constexpr int64_t HELP_NUM = 2;
inline constexpr int64_t CAN_HELP_NUM = 3;
inline constexpr int64_t MISSION_BID = 80010;
inline constexpr int64_t MISSION_NPC = 10042;
inline constexpr int64_t ALCHEMY_NUM = 2;
// The elixir a refining gives.
inline constexpr int64_t LIANDAN_BID = 25920;
// A furnace is full with exactly this many filled slots.
inline constexpr int64_t SLOT_COUNT = 8;
// Below this level another role's furnace is not asked for.
inline constexpr int64_t OTHER_ROLE_LEVEL = 27;
// A furnace opener whose answer does not come within this many seconds is dropped.
inline constexpr double OPEN_TIME_OUT = 10;
}  // namespace AlchemyConstants

namespace AlchemyEvent {
inline constexpr const char* GET_ALCHEMY_DATA = "get_alchemy_data";
inline constexpr const char* ALCHEMY_SUCCESS = "alchemy_success";
// (slot number, field name, new value)
inline constexpr const char* CHANGE_ALCHEMY_ATTR = "change_alchemy_attr";
}  // namespace AlchemyEvent

// The events of other services the furnace fires.
namespace NpcContants {
// (NPC id, {id, type} of the function button)
inline constexpr const char* FUN_BUTTON = "NpcContants.FUN_BUTTON";
}  // namespace NpcContants
namespace MissionContants {
// (mission bid): the mission system takes it as the submission of that mission.
inline constexpr const char* SUBMIT_MISSION = "MissionContants.SUBMIT_MISSION";
}  // namespace MissionContants

}  // namespace game
