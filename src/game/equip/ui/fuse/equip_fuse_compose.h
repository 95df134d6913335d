#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/equip/equip_events.h"

namespace common {
class CommonTree;
class CustomButton;
class GoodsItem;
class RichLabel;
}  // namespace common
namespace base {
class SizedLabel;
}
namespace engine {
class Widget;
}

namespace game {

class EquipCtrl;

// The compose page (mode 1) and, built in mode 2, the decompose page: a tree of design recipes
// by category on the left, the chosen recipe's materials, rate and coin cost on the right. The
// server composes (10523) or decomposes (10524); every answer fires REFRESH_DATA.
class EquipFuseCompose : public std::enable_shared_from_this<EquipFuseCompose> {
  public:
    static constexpr const char* REFRESH_DATA = EquipFuseComposeEvent::REFRESH_DATA;
    static constexpr double MIDDLE_POS_X = 340;
    static constexpr double WIDTH = 914;
    static constexpr double HEIGHT = 535;
    static constexpr int MAX_CELLS = 5;
    // Ascending product bids for which the backpack holds a material (written by the scans).
    static std::vector<int64_t> composite_list;
    // Ascending backpack bids that have a decompose record (written by the scans).
    static std::vector<int64_t> decompose_list;

    static std::shared_ptr<EquipFuseCompose> New(const engine::NodePtr& parent, EquipCtrl* ctrl,
                                                 int mode = 1);
    EquipFuseCompose(const engine::NodePtr& parent, EquipCtrl* ctrl, int mode);
    ~EquipFuseCompose();
    EquipFuseCompose(const EquipFuseCompose&) = delete;
    EquipFuseCompose& operator=(const EquipFuseCompose&) = delete;

    // Preselects the recipe of a bid; the mode argument is not read.
    void setDataVo(const engine::Value& mode = {}, const engine::Value& bid = {},
                   bool isWanted = false);
    void setVisible(bool visible);
    void setDataRight(const engine::Value& itemRow);
    void updateTreeItemIIData();
    void unbindEvent();
    void DeleteMe();

    // True when the item is a material of a product whose compose record may be offered.
    static bool checkCanCompose(int64_t bid);
    // "EquipFuseCompose.checkCanCompose", which the item tips ask.
    static void fillLinks();

    int type() const { return type_; }
    int64_t cur_treeItemI = 0;
    int64_t cur_items_id = 0;
    engine::Value cur_item_data;
    int64_t auto_buy = 0;

    const std::shared_ptr<engine::Widget>& getRootWnd() const { return root_wnd; }
    common::CommonTree* getTree() const { return tree.get(); }
    common::GoodsItem* getMaterialCell(int index) const;  // from 1
    common::GoodsItem* getProductCell() const { return product_cell.get(); }
    common::CustomButton* getOneButton() const { return one_btn.get(); }
    common::CustomButton* getAllButton() const { return all_btn.get(); }

  private:
    void configUI();
    void resisterEvent();
    void createTreeBar();
    engine::Value buildRows(int64_t sortType) const;
    void onButton(int64_t allState);
    void selectByCompose(int64_t productBid);

    int type_ = 1;
    EquipCtrl* ctrl = nullptr;
    engine::NodePtr parent;
    bool tree_built = false;
    uint64_t refresh_handle = 0;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Widget> detail;
    std::shared_ptr<common::CommonTree> tree;
    std::vector<std::shared_ptr<common::GoodsItem>> cells;
    std::vector<std::shared_ptr<base::SizedLabel>> count_labels;
    std::vector<std::shared_ptr<base::SizedLabel>> name_labels;
    std::shared_ptr<common::GoodsItem> product_cell;
    std::shared_ptr<base::SizedLabel> product_name;
    std::shared_ptr<base::SizedLabel> title;
    std::shared_ptr<common::RichLabel> cost_line;
    std::shared_ptr<common::CustomButton> one_btn;
    std::shared_ptr<common::CustomButton> all_btn;
};

}  // namespace game
