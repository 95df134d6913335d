#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Widget;
}

namespace game {
class EquipAttrView;
class EquipCtrl;
}  // namespace game

// Small pieces the equipment views share.
namespace game::equip_view {

// The coin's asset code.
inline constexpr int64_t kCoin = 2;

// The keys of a design row's attr map: "atk_speed" first when present, then the others in the
// map's own order.
std::vector<std::string> baseAttrKeys(const engine::Value& itemRow);

// The shown value of one attribute of an equipment record (wrapped GoodsVo or plain record);
// the row's base value while the shared attribute formula is not there.
std::string equipAttrText(const engine::Value& record, const std::string& key);

// The display name of an attribute id (through its key); "" for an unknown id.
std::string attrNameOfId(int64_t id);

// Opens the equipment tips of a record for the own role.
void openEquipTips(const engine::Value& record);

// A label of the size and palette colour at (x, y), anchored at its lower left, named.
std::shared_ptr<base::SizedLabel> label(double size, int64_t colorIndex, const std::string& text,
                                        double x, double y, const engine::NodePtr& parent,
                                        const std::string& name);

// The quality colour of a quality; the white of palette 302 when it has none.
void setQualityColor(const std::shared_ptr<base::SizedLabel>& label, int64_t quality);
void setPaletteColor(const std::shared_ptr<base::SizedLabel>& label, int64_t index);

// The two cards of a preview top, the item now on the left and after the operation on the
// right, with the arrow image between them, built into a root of the host's size.
struct CardPair {
    std::shared_ptr<engine::Widget> root;
    std::shared_ptr<EquipAttrView> cur;
    std::shared_ptr<EquipAttrView> next;
};
CardPair makeCardPair(EquipCtrl& ctrl, const engine::NodePtr& parent, const std::string& tab,
                      const char* rootName, const char* arrowImage);
// Deletes both cards and takes the root off its parent.
void deleteCardPair(std::shared_ptr<engine::Widget>& root, std::shared_ptr<EquipAttrView>& cur,
                    std::shared_ptr<EquipAttrView>& next);

// The state of an item after the operation of a tab: a wrapped record with detail true, or a
// result code with its detail (a text image name, "" or false); both nil for a tab without a
// preview rule.
struct Preview {
    engine::Value result;
    engine::Value detail;
    bool isRecord() const { return common::GoodsVo::of(result) != nullptr; }
    bool isCode(int64_t code) const { return result.isInt() && result.toInt() == code; }
};
Preview preview(const std::string& tab, const common::GoodsVoPtr& vo);
// The rule check of a tab's operation: true, false or a result code, and its detail (the
// needed role level, or the item id of the short material).
Preview ruleCheck(const std::string& tab, const common::GoodsVoPtr& vo);

}  // namespace game::equip_view
