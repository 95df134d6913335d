#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// The wash grade letters, indexed by skill_score 1 to 5 (index 0 unused).
inline constexpr std::array<const char*, 6> EQUIP_GRAGE = {"", "C", "B", "A", "S", "SS"};

// The base jewels of the eight kinds the jewel bag offers, in its order.
inline constexpr std::array<int64_t, 8> JEWEL_LIST = {37521, 37541, 37561, 37581,
                                                      37601, 37621, 37681, 37701};

class EquipConstants {
  public:
    EquipConstants() = default;
    // The jewel bag's inlay advice for a career 1 to 5; "" for any other.
    static std::string_view InlayCareerDesc(int64_t career);
    // The wash grade letter of skill_score; "" outside 1 to 5.
    static std::string_view gradeLetter(int64_t skillScore);
};

}  // namespace game
