/*
 * Declares a reusable cell that shows a worn piece or a rebate item and keeps the record it was
 * last given. A caller makes it with create(), passes new records to update(), and for a worn slot
 * also sets the type and, if wanted, a selection callback. Emptiness is decided by the record
 * alone: nil means empty.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
}
namespace common {
class GoodsItem;
}

namespace game {

// A 74 x 74 cell of one of the beast's worn slots or, display-only, of a rebate item.
class BeastEquipCell : public std::enable_shared_from_this<BeastEquipCell> {
  public:
    static constexpr double kSize = 74;
    using SelectFn = std::function<void(common::GoodsItem&)>;

    // data: a wrapped GoodsVo, a record with a bid, or nil for an empty cell.
    static std::shared_ptr<BeastEquipCell> create(const engine::Value& data,
                                                  const engine::NodePtr& parent = nullptr,
                                                  engine::Vec2 position = {0, 0},
                                                  const std::string& name = "",
                                                  bool normal = false);

    // Redraws the cell for the given record. A display cell handed a plain record with the same
    // bid as before keeps its drawing.
    void update(const engine::Value& item);
    const engine::Value& getData() const { return data_; }
    bool isEmpty() const { return isEmpty_; }
    // Used when an empty slot is tapped, to find the bag pieces that fit it; until it is set the
    // type is 0.
    void setType(int64_t type) { type_ = type; }
    int64_t getType() const { return type_; }
    void setEquipSelectEnabled(bool state, SelectFn callback);
    void setLabel(const std::string& text);
    void setGoodsNum(const engine::Value& count);
    const std::shared_ptr<common::GoodsItem>& goodsItem() const { return goodsItem_; }
    const engine::LayoutPtr& getRoot() const { return root_; }
    void DeleteMe();

    BeastEquipCell() = default;

  private:
    void build(const engine::NodePtr& parent, engine::Vec2 position);
    void onItemTouched();
    void onEmptyTouched(const engine::Vec2& at);

    engine::LayoutPtr root_;
    std::shared_ptr<engine::ImageView> clickObj_;
    // Stays null on a display cell, so it is tested before each use.
    std::shared_ptr<engine::ImageView> plus_;
    std::shared_ptr<base::SizedLabel> nameLabel_;
    std::shared_ptr<common::GoodsItem> goodsItem_;
    engine::Value data_;
    bool isEmpty_ = true;
    std::string name_;
    bool normal_ = false;
    int64_t type_ = 0;
    bool selecte_state = false;
    // Called with the cell's goods item on a tap, only while selecte_state is true.
    SelectFn selecte_fun;
    bool hasAdd = false;
};

}  // namespace game
