#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/common_background.h"
#include "services/global_event.h"

namespace common {
class TabSelectBar;
}

namespace game {

class AutomateCtrl;
class AutomateAttackView;

// The skill-plan editor's frame: three plan tabs at its right edge and the body. It stays open
// when other windows close the rest.
class AutomateAttackPanel : public common::CommonBackground,
                            public std::enable_shared_from_this<AutomateAttackPanel> {
  public:
    static std::shared_ptr<AutomateAttackPanel> New(AutomateCtrl& ctrl);
    explicit AutomateAttackPanel(AutomateCtrl& ctrl);
    ~AutomateAttackPanel() override;

    // Opens the window when closed and shows the plan's tab (the first tab for an unknown plan).
    void openTabByName(int64_t planId);
    void updateTabBarTag();
    std::optional<int64_t> selectName() const { return select_name; }
    const std::shared_ptr<common::TabSelectBar>& getTabBar() const { return tabBar; }
    const std::shared_ptr<AutomateAttackView>& getView() const { return mainView; }
    // The tab's label and whether it carries the in-use badge.
    std::string tabLabel(int64_t planId) const;
    bool tabInUse(int64_t planId) const;

  protected:
    void loadCallBack() override;
    void viewAutoSize() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    void changeTabBarIndex(int index);
    void unbind();

    AutomateCtrl& ctrl;
    std::optional<int64_t> select_name;
    std::shared_ptr<AutomateAttackView> mainView;
    std::shared_ptr<common::TabSelectBar> tabBar;
    std::vector<services::GlobalEvent::Handle> bindings;
};

}  // namespace game
