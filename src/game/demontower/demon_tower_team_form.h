#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/demontower/demon_tower_form_panel.h"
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
class DemonTowerTeamForm : public DemonTowerFormPanel {
  public:
    static std::shared_ptr<DemonTowerTeamForm> New(const engine::NodePtr& parent = nullptr);
    ~DemonTowerTeamForm() override;

    void updateFormCells();
    void updatePosItems();
    void updateFormName();
    void selectFormType();

    void DeleteMe() override;

    std::map<int64_t, std::shared_ptr<DemonTowerTeamItem>> pos_list;
    std::shared_ptr<common::CustomButton> switch_btn;
    const TowerDragKey& dragKey() const { return *drag_; }

  private:
    DemonTowerTeamForm() = default;
    void build();
    void refresh();
    void bindEvents();
    void unbindEvents();

    std::weak_ptr<DemonTowerTeamForm> weakSelf();

    std::shared_ptr<TowerDragKey> drag_;
    std::vector<services::GlobalEvent::Handle> bindings_;
    services::GlobalEvent::Handle choice_ = 0;
};

}  // namespace game
