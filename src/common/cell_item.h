#pragma once

#include <memory>

#include "engine/core/node.h"
#include "engine/core/source_location.h"
#include "engine/widgets/layout.h"

namespace engine {
class Sprite;
}

namespace common {

// One square of a bag grid: a background into which the node of one item cell is put, and
// which remembers whether it holds one. The root holds the slot (keepAliveWith); a slot made
// without a parent waits for its owner to add it.
class CellItem : public std::enable_shared_from_this<CellItem> {
  public:
    static constexpr double CELL_WIDTH = 104;
    static constexpr double CELL_HEIGHT = 104;

    // `made` names the call for the place check (engine/widgets/place_check.h).
    static std::shared_ptr<CellItem> New(
        const engine::NodePtr& parent = nullptr,
        engine::SourceLocation made = engine::SourceLocation::current());
    CellItem();
    ~CellItem();
    CellItem(const CellItem&) = delete;
    CellItem& operator=(const CellItem&) = delete;

    // Replaces whatever the slot holds by the node, taking it from its present parent.
    void addGoodsItem(const engine::NodePtr& node);
    void removeGoodsItem();
    bool isEmpty() const { return is_empty; }

    const engine::LayoutPtr& getRootWnd() const { return root_wnd; }
    // `where` names the placing call for the place check.
    void setAnchorPoint(double x, double y,
                        engine::SourceLocation where = engine::SourceLocation::current());
    void setPosition(double x, double y,
                     engine::SourceLocation where = engine::SourceLocation::current());
    // Takes the root from its present parent and adds it to the node.
    void setParent(const engine::NodePtr& node);
    void DeleteMe();

    engine::LayoutPtr root_wnd;
    std::shared_ptr<engine::Sprite> background;
    engine::LayoutPtr goods_container;
    bool is_empty = true;
};

}  // namespace common
