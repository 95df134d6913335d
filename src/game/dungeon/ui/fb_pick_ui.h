#pragma once

#include <cstdint>
#include <memory>

#include "base/base_view.h"

namespace common {
class CustomButton;
}

namespace game {

class DungeonCtrl;

// The difficulty picker of the dungeon type stored in the controller (select_type): a grid of
// difficulty cells, three to a row, those above the role's level locked; a tap on an open
// cell enters its dungeon.
class FBPickUI : public base::BaseView, public std::enable_shared_from_this<FBPickUI> {
  public:
    static std::shared_ptr<FBPickUI> New(DungeonCtrl& ctrl);
    explicit FBPickUI(DungeonCtrl& ctrl);
    ~FBPickUI() override;

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    void addCell(int64_t i, int64_t bid);

    DungeonCtrl& ctrl;
    engine::NodePtr scroll;
    std::shared_ptr<common::CustomButton> close_btn;
};

}  // namespace game
