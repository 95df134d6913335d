#pragma once

namespace game {

// A page of the devil train window: shown or hidden by the tab bar, deleted at the close.
class DevilTrainPage {
  public:
    virtual ~DevilTrainPage() = default;
    virtual void setVisible(bool visible) = 0;
    virtual void DeleteMe() = 0;
};

}  // namespace game
