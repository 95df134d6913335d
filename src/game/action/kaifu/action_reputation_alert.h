#pragma once

#include <memory>

#include "base/base_view.h"

namespace game {

// The prompt that asks the player to rate the game: its first choice opens the store's rating
// page, the second dismisses it. Opened on the message layer at the levels of the review.
class ActionReputationAlert : public base::BaseView,
                              public std::enable_shared_from_this<ActionReputationAlert> {
  public:
    ActionReputationAlert();

  protected:
    void createRootWnd() override;

  private:
    void choose(bool rate);
};

}  // namespace game
