#pragma once

#include <memory>

#include "engine/core/node.h"
#include "game/dailysign/daily_sign_page.h"

namespace engine {
class EditBox;
class Layout;
}  // namespace engine

namespace common {
class CustomButton;
}

namespace game {

// The gift-code page of the welfare window: an edit box and a claim button that sends the
// code as typed. The page goes with the window's panel.
class PresentCodeView : public DailySignPage, public std::enable_shared_from_this<PresentCodeView> {
  public:
    static constexpr double WIDTH = 900;
    static constexpr double HEIGHT = 566;

    static std::shared_ptr<PresentCodeView> New(const engine::NodePtr& parent);

    engine::NodePtr rootWnd() const override;
    engine::EditBox* editBox() const { return edit_.get(); }
    common::CustomButton* claimButton() const { return button_.get(); }

    struct Token {
      private:
        Token() = default;
        friend class PresentCodeView;
    };
    explicit PresentCodeView(Token) {}

  private:
    void build(const engine::NodePtr& parent);
    void onClaim();

    std::shared_ptr<engine::Layout> root_;
    std::shared_ptr<engine::EditBox> edit_;
    std::shared_ptr<common::CustomButton> button_;
};

}  // namespace game
