#pragma once

namespace common::item_cell_consts {

// The effect an item cell plays when the record names none.
inline constexpr const char* kDefaultEffect = "E60542";

}  // namespace common::item_cell_consts
