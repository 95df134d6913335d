#pragma once

#include <memory>
#include <optional>

#include "common/common_background.h"
#include "services/global_event.h"

namespace game {

class AutomateNumItem;
class CrossProgUI;

// The cross-server progress window: tabs to the ranking and the progress-value shop, the page
// and the role's progress value.
class CrossPanel : public common::CommonBackground,
                   public std::enable_shared_from_this<CrossPanel> {
  public:
    static std::shared_ptr<CrossPanel> New();
    CrossPanel();
    ~CrossPanel() override;

    void updateCrossValue();
    void changeTabBarIndex(int index);
    void onDataUpdate(const std::string& kind, std::optional<int64_t> step);
    std::shared_ptr<CrossProgUI> getPage() const { return page; }
    std::shared_ptr<AutomateNumItem> getNumItem() const { return num_item; }

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    void openShop();

    std::shared_ptr<CrossProgUI> page;
    std::shared_ptr<AutomateNumItem> num_item;
    services::GlobalEvent::Handle step_event = 0;
    int64_t role_event = 0;
};

}  // namespace game
