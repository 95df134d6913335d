#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/base_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace common {

class CommonNumBar;
class CustomButton;

// The quantity question: an item name, "请输入数量:" and a number bar from 1 to the caller's
// maximum (plus and minus only, no keypad), with OK and an optional cancel. OK closes the dialog
// and then hands the number to the caller. No close button; touches outside do nothing.
class CommonNumAlert : public base::BaseView, public std::enable_shared_from_this<CommonNumAlert> {
  public:
    static constexpr double WIDTH = 470;
    static constexpr double HEIGHT = 305;

    using ConfirmFn = std::function<void(int64_t num)>;
    using CancelFn = std::function<void()>;

    // OK on the left, cancel on the right.
    static std::shared_ptr<CommonNumAlert> show(const std::string& name, int64_t maximum,
                                                std::optional<std::string> confirm_label = {},
                                                ConfirmFn confirm_callback = {},
                                                std::optional<std::string> cancel_label = {},
                                                CancelFn cancel_callback = {});
    static std::shared_ptr<CommonNumAlert> showRightApply(
        const std::string& name, int64_t maximum, std::optional<std::string> confirm_label = {},
        ConfirmFn confirm_callback = {}, std::optional<std::string> cancel_label = {},
        CancelFn cancel_callback = {});
    // The OK callback stands between the two labels; with a cancel label cancel is on the left.
    static std::shared_ptr<CommonNumAlert> showLeftApply(
        const std::string& name, int64_t maximum, std::optional<std::string> cancel_label = {},
        ConfirmFn confirm_callback = {}, std::optional<std::string> confirm_label = {},
        CancelFn cancel_callback = {});

    struct Token {
      private:
        Token() = default;
        friend class CommonNumAlert;
    };
    explicit CommonNumAlert(Token);
    ~CommonNumAlert() override;

    void open() override {}
    void close() override;
    bool isClosed() const { return closed_; }
    // The name, the bar's maximum, and the number back to 1.
    void setData(const std::string& name, int64_t maximum);

    std::string confirm_label = "确定";
    ConfirmFn confirm_callback;
    std::optional<std::string> cancel_label;
    CancelFn cancel_callback;

    std::shared_ptr<engine::Layout> layer;  // the design's root_wnd
    std::shared_ptr<engine::Widget> alert_panel;
    std::shared_ptr<engine::Scale9Sprite> background;
    std::shared_ptr<engine::Sprite> title;
    std::shared_ptr<engine::Scale9Sprite> background_1;
    std::shared_ptr<CommonNumBar> num_bar;
    std::shared_ptr<base::SizedLabel> alert_label;
    std::shared_ptr<base::SizedLabel> desc_label;
    std::shared_ptr<CustomButton> ok_btn;
    std::shared_ptr<CustomButton> cancel_btn;

  private:
    static std::shared_ptr<CommonNumAlert> make(std::optional<std::string> confirm_label,
                                                ConfirmFn confirm_callback,
                                                std::optional<std::string> cancel_label,
                                                CancelFn cancel_callback);
    void build();

    bool closed_ = false;
};

using CommonNumAlertPtr = std::shared_ptr<CommonNumAlert>;

}  // namespace common
