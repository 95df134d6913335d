#pragma once

#include <memory>

#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine
namespace base {
class SizedLabel;
}

namespace common {

// A row of a tree header's list: two backgrounds (selected, not), the text, an optional icon
// and an optional count at the right end. Selecting it fires the tree's row event with its
// record and the tree's id.
class CommonTreeItemII : public engine::Widget {
  public:
    static constexpr double WIDTH = 237;
    static constexpr double HEIGHT = 63;

    static std::shared_ptr<CommonTreeItemII> create(double fontSize, int64_t treeId);
    CommonTreeItemII() = default;
    const char* kind() const override { return "CommonTreeItemII"; }

    void setData(const engine::Value& record);
    void setSelect(bool selected);
    bool getSelect() const { return select; }
    const engine::Value& getData() const { return data; }
    // A count other than 0 at (width - 37, height / 2); 0 or none hides it.
    void setNumLabelString(int64_t count);
    // Removes its children and itself.
    void remove();

    base::SizedLabel* getNameLabel() const { return name_label.get(); }
    base::SizedLabel* getNumLabel() const { return numName_label.get(); }
    engine::Scale9Sprite* getSelectBg() const { return select_bg.get(); }
    engine::Scale9Sprite* getUnselectBg() const { return unselect_bg.get(); }
    engine::Sprite* getIcon() const { return icon.get(); }

  private:
    void build(double fontSize, int64_t treeId);

    int64_t treeId = 0;
    double fontSize = 20;
    engine::Value data;
    bool select = false;
    std::shared_ptr<engine::Scale9Sprite> select_bg;
    std::shared_ptr<engine::Scale9Sprite> unselect_bg;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<base::SizedLabel> numName_label;
    std::shared_ptr<engine::Sprite> icon;
};

using CommonTreeItemIIPtr = std::shared_ptr<CommonTreeItemII>;

}  // namespace common
