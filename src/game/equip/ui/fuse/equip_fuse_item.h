/*
 * Declares a list row that owns its widgets through shared pointers and reports taps through one
 * replaceable callback. Rows come from New, which also hooks up the touch. After DeleteMe the
 * widgets are released, so setData must not be called again.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace common {
// Declarations are enough here, since the members are only shared pointers to these types.
class GoodsItem;
class RichLabel;
}  // namespace common
namespace base {
class SizedLabel;
}
namespace engine {
class Widget;
class Scale9Sprite;
}  // namespace engine

namespace game {

class EquipFuseDecompose;

// One row of the list-style decompose page: the item, its name and the player's stock.
class EquipFuseItem : public std::enable_shared_from_this<EquipFuseItem> {
  public:
    static constexpr double WIDTH = 273;
    static constexpr double HEIGHT = 85;
    using Callback = std::function<void(EquipFuseItem&)>;

    static std::shared_ptr<EquipFuseItem> New(const engine::NodePtr& parent,
                                              std::optional<engine::Vec2> pos = {},
                                              EquipFuseDecompose* owner = nullptr);
    // Public because make_shared in New has to reach it; called directly, it gives a row that
    // answers no touch.
    EquipFuseItem(const engine::NodePtr& parent, std::optional<engine::Vec2> pos,
                  EquipFuseDecompose* owner);
    ~EquipFuseItem();
    EquipFuseItem(const EquipFuseItem&) = delete;
    EquipFuseItem& operator=(const EquipFuseItem&) = delete;

    void setData(const engine::Value& itemRow);
    void setBtnBg(const std::string& path);
    void addCallBack(Callback fn);
    void DeleteMe();

    // Null once DeleteMe has run.
    const std::shared_ptr<engine::Widget>& getRootWnd() const { return root_wnd; }
    const engine::Value& getData() const { return data; }

  private:
    // The row last given to setData; emptied by DeleteMe.
    engine::Value data;
    Callback callback;
    std::shared_ptr<engine::Widget> root_wnd;
    // Kept apart from the root so that setBtnBg can swap its picture later.
    std::shared_ptr<engine::Scale9Sprite> background;
    std::shared_ptr<common::GoodsItem> goods;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<common::RichLabel> own_label;
};

}  // namespace game
