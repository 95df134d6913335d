#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "game/alchemy/alchemy_vo.h"

namespace common {
class CustomButton;
}

namespace game {

class AlchemyCrtl;
class AlchemyItem;

// The furnace's left column: the furnace picture with its eight slots on a ring, the rules
// button and the way to the cultivation skills. On another role's furnace only the slots asked
// for help can be selected.
class AlchemyLeftView : public std::enable_shared_from_this<AlchemyLeftView> {
  public:
    static constexpr double kWidth = 380;
    static constexpr double kHeight = 440;
    // The longest a filled slot's effect holds the selection.
    static constexpr double kFillEffectLimit = 2;
    using Callback = std::function<void(AlchemyItem& cell, const AlchemyVoPtr& slot)>;

    // Its handlers and delays hold it weakly, so it is made owned.
    static std::shared_ptr<AlchemyLeftView> New(AlchemyCrtl& ctrl,
                                                const engine::NodePtr& container);
    AlchemyLeftView(AlchemyCrtl& ctrl, const engine::NodePtr& container);
    ~AlchemyLeftView();
    AlchemyLeftView(const AlchemyLeftView&) = delete;
    AlchemyLeftView& operator=(const AlchemyLeftView&) = delete;

    void setDataVo(const std::vector<AlchemyVoPtr>& list, bool isSelf);
    void setGoodsList(const std::vector<AlchemyVoPtr>& list);
    void automateClick();
    // The cell of that slot redrawn after it was filled, with its effect.
    void putOnGoods(int64_t ord);
    // The cell of that slot redrawn after help was asked, and selected.
    void HelpGoodsState(int64_t ord);
    void addCallBack(Callback fn) { call_back = std::move(fn); }
    void showEffect(const char* name);
    // A touch on a cell.
    void selectItem(AlchemyItem& cell);
    // Every cell redrawn and the selected one selected again (a bag change).
    void refreshAll();

    const std::vector<std::shared_ptr<AlchemyItem>>& items() const { return items_list; }
    AlchemyItem* selected() const { return pre_select_item; }
    const engine::NodePtr& root() const { return root_; }

  private:
    AlchemyItem* cellOf(int64_t ord) const;

    AlchemyCrtl& ctrl;
    engine::NodePtr root_;
    std::vector<std::shared_ptr<AlchemyItem>> items_list;
    std::shared_ptr<common::CustomButton> skill_btn_;
    std::vector<AlchemyVoPtr> goods_list;
    bool is_self = true;
    AlchemyItem* pre_select_item = nullptr;
    Callback call_back;
};

}  // namespace game
