/*
 * Declares a page that shows config items in a scrolling list with one selected cell. Create it
 * through New, which adds the scroll listener, then call setDataVo to fill the list; DeleteMe
 * detaches it and also runs on destruction.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class Widget;
class ScrollView;
class Sprite;
}  // namespace engine
namespace common {
class CustomButton;
}

namespace game {

class EquipCtrl;
class EquipFuseItem;

// A list-style decompose page over the items of Config.ItemAllfj; no window places it.
class EquipFuseDecompose : public std::enable_shared_from_this<EquipFuseDecompose> {
  public:
    static constexpr double LIST_WIDTH = 400;
    static constexpr double LIST_HEIGHT = 435;
    // Height of one row; three rows fill LIST_HEIGHT exactly (3 * 145 = 435).
    static constexpr double SLOT_HEIGHT = 145;

    static std::shared_ptr<EquipFuseDecompose> New(const engine::NodePtr& parent, EquipCtrl* ctrl);
    EquipFuseDecompose(const engine::NodePtr& parent, EquipCtrl* ctrl);
    ~EquipFuseDecompose();
    EquipFuseDecompose(const EquipFuseDecompose&) = delete;
    EquipFuseDecompose& operator=(const EquipFuseDecompose&) = delete;

    void setDataVo();
    void setCurrentItem(int index);  // from 1
    void setVisible(bool visible);
    void setDataRight(const engine::Value&) {}
    void unbindEvent() {}
    void DeleteMe();

    // Holds the index of the selected cell, from 1, and not an item bid.
    int64_t cur_items_id = 1;
    const std::shared_ptr<engine::Widget>& getRootWnd() const { return root_wnd; }
    size_t cellCount() const { return cells.size(); }
    EquipFuseItem* getCell(int index) const;  // from 1

  private:
    void updateArrow();

    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::ScrollView> list;
    std::shared_ptr<engine::Sprite> down_arrow;
    std::shared_ptr<engine::Sprite> select_frame;
    std::shared_ptr<common::CustomButton> action_btn;
    // Each cell is given a raw pointer to this page, so the cells must not outlive it.
    std::vector<std::shared_ptr<EquipFuseItem>> cells;
};

}  // namespace game
