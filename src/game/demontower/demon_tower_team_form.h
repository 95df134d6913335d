#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/label_sizing.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace common {
class CustomButton;
}

namespace game {

class DemonTowerTeamItem;
struct TowerDragKey;

// The own or team line-up ("我方阵型"): follows the formation service by itself, lets the
// player drag a fighter to another position and switch the formation type. Every change is a
// request; the panel redraws on the formation service's events.
class DemonTowerTeamForm : public std::enable_shared_from_this<DemonTowerTeamForm> {
  public:
    static constexpr double WIDTH = 322;
    static constexpr double HEIGHT = 358;

    static std::shared_ptr<DemonTowerTeamForm> New(const engine::NodePtr& parent = nullptr);
    ~DemonTowerTeamForm();

    void updateFormCells();
    void updatePosItems();
    void updateFormName();
    void selectFormType();

    const engine::LayoutPtr& getRootWnd() const { return root_wnd; }
    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);
    void setParent(const engine::NodePtr& node);
    void DeleteMe();

    std::map<int64_t, std::shared_ptr<DemonTowerTeamItem>> pos_list;
    base::SizedLabelPtr form_name;
    std::shared_ptr<common::CustomButton> switch_btn;
    const TowerDragKey& dragKey() const { return *drag_; }

  private:
    DemonTowerTeamForm() = default;
    void build();
    void refresh();
    void bindEvents();
    void unbindEvents();

    engine::LayoutPtr root_wnd;
    std::shared_ptr<TowerDragKey> drag_;
    std::vector<services::GlobalEvent::Handle> bindings_;
    services::GlobalEvent::Handle choice_ = 0;
};

}  // namespace game
