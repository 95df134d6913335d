#pragma once

#include <memory>

#include "base/base_view.h"
#include "engine/core/value.h"

namespace game {

class TrophyArenaCtrl;

// The outcome of a trophy-arena fight (the 11310 record). Made once by the controller; each
// close leads back to the arena window through the controller's backToView.
class TrophyResultPanel : public base::BaseView,
                          public std::enable_shared_from_this<TrophyResultPanel> {
  public:
    static std::shared_ptr<TrophyResultPanel> New(TrophyArenaCtrl& controller);
    explicit TrophyResultPanel(TrophyArenaCtrl& controller);
    ~TrophyResultPanel() override;

    // Draws the result once per opening; a missing record draws nothing.
    void onDataUpdate(const engine::Value& record);

    TrophyArenaCtrl& ctrl;
    bool isRender = false;
    engine::Value shown;  // the record drawn in this opening

  protected:
    void createRootWnd() override;
    void closeCallback() override;
};

}  // namespace game
