#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

class DemonTowerLevel;
class DemonTowerMonForm;
class DemonTowerTeamForm;

// The tower window: three tower tabs, the floor list, both line-ups, the floor's drops and
// best teams, and the buttons to enter, match and watch the clear replay. A leader's tower and
// floor choices go to the team as window commands.
class DemonTowerView : public base::BaseView, public std::enable_shared_from_this<DemonTowerView> {
  public:
    DemonTowerView();
    ~DemonTowerView() override;

    void close() override;
    void openTower(int64_t tab);
    void setSelected(const std::shared_ptr<DemonTowerLevel>& cell);
    // Selects the cell of that floor; nothing for a floor without a cell.
    void selectFloor(int64_t floor);
    int64_t getCurDungBid() const;

    int64_t index = 0;
    std::vector<std::shared_ptr<DemonTowerLevel>> item_list;
    std::shared_ptr<DemonTowerLevel> pre_sel_item;
    std::map<int64_t, engine::Value> tower_data;
    bool is_open = false;

  protected:
    void createRootWnd() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    void changeTabBarIndex(int64_t tab);
    void changeView(int64_t tab);
    void updateTowerList(const engine::Value& rec);
    void cancelSelect();
    void updateInfo();
    void bindEvents();
    void unbindEvents();

    std::vector<services::GlobalEvent::Handle> bindings_;
};

}  // namespace game
