#pragma once

#include <memory>
#include <string>

#include "game/dungeon/zhenhuo/fire_choice_view.h"

namespace common {
class CustomButton;
}

namespace game {

// The fire trial's difficulty offer (13059): a card per offered boss with its stars; the
// leader's choice sends the card's position. A close button only for non-leaders.
class FireHardUI : public FireChoiceView {
  public:
    static std::shared_ptr<FireHardUI> New(DungeonCtrl& ctrl);
    explicit FireHardUI(DungeonCtrl& ctrl);

    void showData(const engine::Value& record) override;
    void createHardUI(int64_t position, int64_t bossBid, int64_t stars);

  protected:
    void createRootWnd() override;
    void dropFromCtrl() override;

  private:
    void choose(int64_t position) const;
    std::shared_ptr<common::CustomButton> close_btn;
};

}  // namespace game
