#pragma once

namespace game::TitleEvent {
// The role's title list arrived (14901): the titles as a list of {bid, left_time} records.
inline constexpr const char* INIT_DATA_LIST = "TitleEvent.INIT_DATA_LIST";
}  // namespace game::TitleEvent
