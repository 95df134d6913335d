/*
 * Holds one page's strip of look cells, the current selection and the widgets that describe it.
 * The class derives from enable_shared_from_this, so a panel has to be owned by a shared_ptr,
 * which create returns, before weak references to it can be taken. Widget types are only
 * forward-declared here, so code that uses the widgets themselves includes their own headers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class LoadingBar;
class SkeletonAnimation;
}  // namespace engine
namespace common {
class StarItemBar;
class CustomButton;
}  // namespace common

namespace game {

class BeastStarView;

// The beast window's "幻化" page: every look in one strip (skins, then stages), the selected
// one's skeleton, attributes and buttons to activate, wear and star it.
class BeastMigrationPanel : public std::enable_shared_from_this<BeastMigrationPanel> {
  public:
    // Shared ownership lets items_ and curItem_ point at the same cell, and a cell stays alive
    // while either still holds it.
    struct Cell {
        engine::Value data;
        bool active = false;
        engine::LayoutPtr conn;
        std::shared_ptr<engine::ImageView> bg;
        std::shared_ptr<engine::ImageView> icon;
        std::shared_ptr<engine::ImageView> selected;
    };
    using CellPtr = std::shared_ptr<Cell>;

    static std::shared_ptr<BeastMigrationPanel> create(const engine::NodePtr& parent);

    void show(bool flag);
    void update();
    // Rebuilds the strip, one cell per frame, then selects again.
    void renderItems();
    void selectHandler(const CellPtr& record);
    void updateAttr(int64_t id);
    void updateRide(const std::string& res, const std::string& action = "show");
    void openStarView(bool open);
    void pressChange();

    int64_t curState() const { return cur_state; }
    // The accessors that return references expose the panel's own members. Copy the shared_ptr to
    // keep a cell longer than the panel.
    const std::vector<CellPtr>& items() const { return items_; }
    const CellPtr& curItem() const { return curItem_; }
    const engine::LayoutPtr& getRoot() const { return root_; }
    const engine::ScrollViewPtr& list() const { return list_; }
    const std::shared_ptr<BeastStarView>& starView() const { return starView_; }

    BeastMigrationPanel();
    // Declared without an inline body because progressBg is a unique_ptr to a type left incomplete
    // here, and deleting it needs the full type.
    ~BeastMigrationPanel();

  private:
    void build(const engine::NodePtr& parent);
    void buildCell(int64_t k, const engine::Value& entry);
    void afterBuild();
    void updateStarBar(const CellPtr& record);

    engine::LayoutPtr root_;
    engine::ScrollViewPtr list_;
    std::vector<CellPtr> items_;
    // Null until a cell is assigned, so readers of curItem() must allow for no selection.
    CellPtr curItem_;
    int64_t cur_state = 0;
    double maxW = 0;
    std::string spine;
    std::shared_ptr<engine::SkeletonAnimation> armature;
    engine::NodePtr lookHolder_;
    std::shared_ptr<engine::ImageView> nameImage_;
    std::shared_ptr<base::SizedLabel> badge_;
    std::shared_ptr<base::SizedLabel> attrTitle_;
    engine::NodePtr attrBox_;
    std::shared_ptr<base::SizedLabel> desc_;
    std::shared_ptr<base::SizedLabel> countdown_;
    std::shared_ptr<common::CustomButton> changeBtn_;
    std::shared_ptr<common::CustomButton> starBtn_;
    std::shared_ptr<BeastStarView> starView_;
    std::unique_ptr<common::StarItemBar> progressBg;
};

}  // namespace game
