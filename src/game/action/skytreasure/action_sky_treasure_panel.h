#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "services/global_event.h"

namespace game {

class ActionCtrl;
class ActionSkyTreasureView;

// The full-screen dice hunt window. Asks the hunt state on every opening; refuses to close
// while a throw plays, except when every window is closed at once, which ends the busy state.
class ActionSkyTreasurePanel : public base::BaseView,
                               public std::enable_shared_from_this<ActionSkyTreasurePanel> {
  public:
    explicit ActionSkyTreasurePanel(ActionCtrl* ctrl);
    ~ActionSkyTreasurePanel() override;

    // The close button and the controller's closer: refused while a throw plays.
    void requestClose();
    void updateInfoBySuccEvt();
    void updateRecordList();
    void moveIconToPosition(const std::string& code);
    void updateSecretShopList();
    void finishWalk();
    const std::shared_ptr<ActionSkyTreasureView>& getMainView() const { return mainView; }

    ActionCtrl* ctrl = nullptr;
    std::shared_ptr<ActionSkyTreasureView> mainView;

  protected:
    void createRootWnd() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    std::vector<services::GlobalEvent::Handle> events;
};

}  // namespace game
