#pragma once

// What the endless partner panels share.
namespace game::endless_partner {

inline constexpr double kColumnStep = 342;

}  // namespace game::endless_partner
