#pragma once

#include <memory>
#include <vector>

#include "common/tree/common_tree_item_ii.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace engine {
class Layout;
class ListView;
class Scale9Sprite;
class Sprite;
}  // namespace engine
namespace base {
class SizedLabel;
}

namespace common {

// A header of a CommonTree: a bar (backgrounds, arrow, text, red point, left icon) above its
// own list of rows, shown while the header is open. Opening fires the tree's header event and
// selects the row touched last (the first at the start).
class CommonTreeItemI : public engine::Widget {
  public:
    static constexpr double WIDTH = 280;
    static constexpr double HEIGHT = 70;
    static constexpr double BAR_HEIGHT = 68;
    static constexpr double LIST_WIDTH = 237;

    static std::shared_ptr<CommonTreeItemI> create(double fontSize, int64_t treeId,
                                                   double listViewHeight);
    CommonTreeItemI() = default;
    const char* kind() const override { return "CommonTreeItemI"; }

    void setData(const engine::Value& record);
    // Row records (nil or empty: no rows).
    void setChildren(const engine::Value& rows);
    void setSelect(bool selected);
    bool getSelect() const { return select; }
    const engine::Value& getData() const { return data; }
    const engine::Value& getList() const { return list; }
    void setSecFontSize(double size) { secFontSize = size; }
    void updateRedPoint(bool show);
    void showRedPoint(bool show);
    void showLeftIcon(bool show);
    // As a touch on the row at that position, counted from 0.
    void autoSelected(int position);
    // Selects the first row of that name; the remembered position stays.
    void autoSelectedByName(const engine::Value& name);
    CommonTreeItemII* getTreeItemIIByIndex(int position) const;
    CommonTreeItemII* getTreeItemIIByName(const engine::Value& name) const;
    void scrollToSelect(double delay = 0);
    void remove();

    CommonTreeItemII* getCurItem() const;
    int getCurIndex() const { return cur_index; }
    engine::Layout* getButton() const { return button.get(); }
    engine::ListView* getListView() const { return list_view.get(); }
    base::SizedLabel* getNameLabel() const { return name_label.get(); }
    engine::Sprite* getArrow() const { return arrow.get(); }
    engine::Sprite* getRedPoint() const { return redBtnPoint.get(); }
    engine::Sprite* getLeftIcon() const { return leftIcon.get(); }
    engine::Scale9Sprite* getSelectBg() const { return select_bg.get(); }
    engine::Scale9Sprite* getUnselectBg() const { return unselect_bg.get(); }

  private:
    void build(double fontSize, int64_t treeId, double listViewHeight);
    void selectRow(CommonTreeItemIIPtr row, bool scrollNow);
    void layoutHeader();
    double spaceY() const { return data["space_y"].toNumber(0); }

    int64_t treeId = 0;
    double fontSize = 22;
    double secFontSize = 20;
    double listViewHeight = 260;
    engine::Value data;
    engine::Value list;
    bool select = false;
    std::weak_ptr<CommonTreeItemII> cur_item;
    int cur_index = 0;
    double max_y = 0;
    double clip_height = 0;
    std::vector<CommonTreeItemIIPtr> rows;
    std::shared_ptr<engine::Layout> button;
    std::shared_ptr<engine::Scale9Sprite> select_bg;
    std::shared_ptr<engine::Scale9Sprite> unselect_bg;
    std::shared_ptr<engine::Sprite> arrow;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<engine::ListView> list_view;
    std::shared_ptr<engine::Sprite> redBtnPoint;
    std::shared_ptr<engine::Sprite> leftIcon;
};

using CommonTreeItemIPtr = std::shared_ptr<CommonTreeItemI>;

}  // namespace common
