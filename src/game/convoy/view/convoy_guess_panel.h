#pragma once

#include <memory>

#include "common/common_background.h"

namespace game {

class ConVoyCtrl;
class ConvoyGuessView;

// The guessing game's window: the player cannot close it; it ends with the game.
class ConvoyGuessPanel : public common::CommonBackground {
  public:
    static constexpr double kWidth = 797;
    static constexpr double kHeight = 528;

    static std::shared_ptr<ConvoyGuessPanel> New(ConVoyCtrl& ctrl);
    explicit ConvoyGuessPanel(ConVoyCtrl& ctrl);
    ~ConvoyGuessPanel() override;

    const std::shared_ptr<ConvoyGuessView>& getView() const { return view; }

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    ConVoyCtrl& ctrl;
    std::shared_ptr<ConvoyGuessView> view;
};

}  // namespace game
