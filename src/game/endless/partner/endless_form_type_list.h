#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "base/label_sizing.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "services/global_event.h"

namespace game {

// One formation type of the endless type column: its name and its level once learnt. Status 0:
// the role is below the type's need_lev; 1: learnt; 2: not learnt, the level reached.
class EndlessFormTypeItem : public std::enable_shared_from_this<EndlessFormTypeItem> {
  public:
    static constexpr double kWidth = 250;
    static constexpr double HEIGHT = 58;

    static std::shared_ptr<EndlessFormTypeItem> New(const engine::NodePtr& scrollList);
    EndlessFormTypeItem() = default;

    void setData(const engine::Value& typeRow);
    void setFormLev2(int64_t level, int64_t type);
    void setSelected(bool on);
    void addCallBack(std::function<void(EndlessFormTypeItem&)> fn) { callback_ = std::move(fn); }
    const engine::LayoutPtr& getRoot() const { return root; }
    bool isSelected() const { return selected_; }

    int status = 0;
    engine::Value data;

  private:
    void build();

    engine::LayoutPtr root;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<base::SizedLabel> lev_label;
    std::shared_ptr<engine::ImageView> select_bg;
    bool selected_ = false;
    std::function<void(EndlessFormTypeItem&)> callback_;
};

// The column of formation types of the endless formation page, 260 x 511, in the order of the
// rows' `order`. A touch selects a learnt type on the server, or previews one not learnt.
class EndlessFormTypeList : public std::enable_shared_from_this<EndlessFormTypeList> {
  public:
    static constexpr double kWidth = 260;
    static constexpr double kHeight = 511;

    static std::shared_ptr<EndlessFormTypeList> New(const engine::NodePtr& parent);
    EndlessFormTypeList() = default;
    ~EndlessFormTypeList();

    void updateType();
    void setSelected(EndlessFormTypeItem& cell);
    void setPosition(double x, double y);
    void setVisible(bool visible);
    void DeleteMe();

    const engine::LayoutPtr& getRoot() const { return root; }
    // Type -> cell.
    const std::map<int64_t, std::shared_ptr<EndlessFormTypeItem>>& getTypeList() const {
        return type_list;
    }
    // The cells in display order.
    const std::vector<std::shared_ptr<EndlessFormTypeItem>>& getCells() const { return cells; }

  private:
    void build();
    void onTouch(EndlessFormTypeItem& cell);
    void updateArrows();

    engine::LayoutPtr root;
    std::shared_ptr<engine::ScrollView> scroll;
    std::shared_ptr<engine::ImageView> arrow_top, arrow_bottom;
    std::map<int64_t, std::shared_ptr<EndlessFormTypeItem>> type_list;
    std::vector<std::shared_ptr<EndlessFormTypeItem>> cells;
    std::weak_ptr<EndlessFormTypeItem> pre_sel_item;
    services::GlobalEvent::Handle update_event = 0;
};

}  // namespace game
