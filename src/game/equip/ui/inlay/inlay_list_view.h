#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "common/goods_vo.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace game {

class EquipCtrl;
class InlayListItem;

// The row of an item's four jewel sockets. A selection (touch, automatic, or after a server
// confirmation) goes to the host's callback, which switches the jewel bag beside it.
class InlayListView : public engine::Widget {
  public:
    static constexpr int SOCKETS = 4;
    using ClickCallback = std::function<void(InlayListItem&)>;

    // The view adds itself to the parent and takes its size.
    static std::shared_ptr<InlayListView> create(EquipCtrl* ctrl, const engine::NodePtr& parent,
                                                 const engine::Value& type = {});
    InlayListView() = default;
    ~InlayListView() override;
    const char* kind() const override { return "InlayListView"; }

    void setDataVo(const common::GoodsVoPtr& item);
    void addClickCallBack(ClickCallback fn);
    void DeleteMe();

    InlayListItem* getItem(int pos) const;  // socket from 1
    InlayListItem* getSelected() const { return pre_select_item; }
    const common::GoodsVoPtr& getShownItem() const { return jewel_vo; }

  private:
    void build(EquipCtrl* ctrl, const engine::NodePtr& parent, const engine::Value& type);
    void setScrollViewData();
    void __clickCallBack(InlayListItem& item);
    void reselectLater(int64_t pos, bool withEffect);
    void unbind();

    EquipCtrl* ctrl = nullptr;
    engine::Value type;
    std::shared_ptr<engine::Widget> inner;
    std::map<int, std::shared_ptr<InlayListItem>> item_list;
    common::GoodsVoPtr jewel_vo;
    InlayListItem* pre_select_item = nullptr;
    std::weak_ptr<const common::GoodsVo> pre_select_jewelvo;
    bool is_click = false;
    ClickCallback click_call_back;
    uint64_t inlay_handle = 0;
    uint64_t remove_handle = 0;
    uint64_t uplev_handle = 0;
};

}  // namespace game
