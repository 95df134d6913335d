#pragma once

// Helpers shared by the forge rule sources (equipforge_calculate_*.cpp); not for other modules.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/value.h"
#include "game/equip/equip_const.h"
#include "game/equipforge/equipforge_calculate.h"

namespace game::forge_rules {

// The item's design record; nil without a row.
engine::Value itemRow(int64_t bid);
int64_t itemLev(const common::GoodsVo& item);
int64_t itemType(const common::GoodsVo& item);
// A record without any extension value: a bare design id shown for display.
bool isBare(const common::GoodsVo& item);

// The own role record's field (0 without a role).
int64_t roleField(const char* field);
// The worn items of owner 0 (the role) or of a partner id, by ascending item id.
std::vector<common::GoodsVoPtr> wornItems(int64_t owner);
int64_t backPackCount(int64_t bid);

// The numbers of the constant tables; nothing without a row.
std::optional<double> miscConstant(const std::string& key);    // EqmMiscConstant val
std::optional<double> intensifyConst(const std::string& key);  // IntensifyConst

// The preview copy: a deep copy with nothing shared.
common::GoodsVoPtr previewOf(const common::GoodsVo& item);

ForgeResult result(engine::Value state, engine::Value extra = {});
ForgeResult okResult(common::GoodsVoPtr preview = nullptr);

// CHECK_EQUIP_UPDAT of EquipEvents (tab kind, item id, flag); then the result itself. The flag
// is true for a passing result, else `flag` when given, else the state (false for nothing).
ForgeResult reportItem(std::string_view kind, const common::GoodsVo& item, ForgeResult r,
                       std::optional<engine::Value> flag = std::nullopt);
// CHECK_TABBAR_STATUS of EquipEvents (tab kind, any).
void reportTab(std::string_view kind, bool any);

namespace kind = ::game::EQUIP_OPEN_TYPE;

// A tab kind as feature links pass it: the value ("intensify") or the member's name
// ("STRENGTHEN"); nothing for anything else.
std::optional<std::string> tabKindOf(const engine::Value& v);

}  // namespace game::forge_rules
