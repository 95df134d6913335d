#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// Of a table's integer keys, the largest not above `level`; nothing when every key is above it.
std::optional<int64_t> highestKeyNotAbove(const engine::Value& table, int64_t level);

// Readers of the equipment rule tables (EqmPos ... EqmGradeAttrCareer). A missing table, row
// or field reads as "no rule": nil rows, empty lists, nothing.
class EquipRuleTables {
  public:
    // The larger of 1 and the level rounded down to a multiple of 10 (37 gives 30, 9 gives 1).
    static int64_t levelBand(int64_t itemLev);

    // ---- slots
    static engine::Value slotRow(int64_t slot);  // EqmPos by server slot
    static std::optional<int64_t> slotOfType(int64_t type);
    // Role or partner equipment: a type between the types of slots 1 and 9, or between those
    // of slot 10 and the last slot.
    static bool isSlotEquipType(int64_t type);

    // ---- level-up
    static engine::Value levUpCost(int64_t type, int64_t itemLev);
    enum class CareerRead { Exact, Prefix };
    // The {item id, count} of item_list_3 for a career.
    static engine::Value levUpCareerItem(const engine::Value& costRow, int64_t career,
                                         CareerRead read);

    // ---- older strengthening
    static engine::Value intensifyBand(int64_t itemLev);  // nil: cannot be strengthened
    static bool canIntensify(int64_t itemLev, int64_t intensifyLev);
    // Per mille, for the level being reached (current + 1), capped at the last entry.
    static int64_t intensifyRate(int64_t targetLev);

    // ---- jewels
    struct JewelSockets {
        int64_t groove = 0;
        int64_t jewelLev = 0;
    };
    static JewelSockets jewelSockets(int64_t itemLev);
    // The smallest item level whose row has `socket` grooves; nothing for a count no row has.
    static std::optional<int64_t> socketOpenLevel(int64_t socket);

    // ---- constants: the `val` of EqmMiscConstant
    static engine::Value miscConstant(const std::string& key);

    // ---- washing
    // The row of the item's level band; a band without a row uses the row of 10.
    static engine::Value refineCost(int64_t itemLev);
    // Wash skills the item may roll: entries of its type up to its level, ascending.
    static std::vector<int64_t> refineSkillPreview(int64_t type, int64_t itemLev);
    // An inlaid jewel's attribute under a wash skill: raised by args % (rounded up) when the
    // skill's code is "jewel", else unchanged.
    static int64_t jewelAttrUnderSkill(int64_t jewelAttr, int64_t skillId);

    // ---- quality grades
    static std::optional<int64_t> highestGrade(int64_t itemLev);
    static engine::Value gradeCost(int64_t currentGrade);  // the row of the grade reached next
    static std::string gradeName(int64_t grade);
    // Attribute map of a grade; an empty table when none applies. `career` is the item's
    // condition career (0: none).
    static engine::Value gradeAttr(int64_t type, int64_t grade, int64_t career);
};

}  // namespace config
