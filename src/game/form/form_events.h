#pragma once

#include <cstdint>

// The formation service's events: fired after its answers are stored.
namespace game::FormEvent {

// The formation list of a line-up (14000) arrived.
inline constexpr const char* INFO_CALL_BACK = "FormEvent.INFO_CALL_BACK";
// The placements changed (a successful 14001).
inline constexpr const char* UPDATE_POS_ITEMS = "FormEvent.UPDATE_POS_ITEMS";
// (kind): the selected formation of the kind changed (a successful 14003).
inline constexpr const char* SELECTED_TYPE = "FormEvent.SELECTED_TYPE";

}  // namespace game::FormEvent

// The line-up kinds the formation data is kept under (FormCtrl::type).
namespace game::FormConst {
inline constexpr int64_t SingleForm = 1;
inline constexpr int64_t TeamForm = 2;
}  // namespace game::FormConst
