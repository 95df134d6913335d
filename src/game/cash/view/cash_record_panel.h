#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/geometry.h"
#include "game/cash/view/cash_popup.h"

namespace engine {
class EditBox;
}
namespace base {
class SizedLabel;
}
namespace common {
class CommonAlert;
class CustomButton;
}  // namespace common

namespace game {

// The prize registration form: name, phone, QQ and address, sent once after a confirmation
// and shown read-only afterwards. The texts are the player's personal data: they go out as
// typed, as fields of 13415, and are never logged.
class CashRecordPanel : public CashPopup {
  public:
    static constexpr const char* kPlaceholder = "点击输入内容";

    static std::shared_ptr<CashRecordPanel> New(CashCtrl* ctrl);
    explicit CashRecordPanel(CashCtrl* ctrl);

    void setRecordState(bool signedUp);
    // One input field with its display label, anchored at its top-left corner at (x, y).
    std::pair<std::shared_ptr<engine::EditBox>, std::shared_ptr<base::SizedLabel>> createEditBox(
        const engine::Size& size, double x, double y);

    std::shared_ptr<engine::EditBox> name_editBox, phone_editBox, qq_editBox, adress_editBox;
    std::shared_ptr<base::SizedLabel> name_label, phone_label, qq_label, adress_label;
    std::shared_ptr<common::CustomButton> sure_btn;
    // The confirmation last opened.
    std::weak_ptr<common::CommonAlert> confirm_alert;

  protected:
    void buildPanel() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    void submit();
    void showMyMessage();
};

}  // namespace game
