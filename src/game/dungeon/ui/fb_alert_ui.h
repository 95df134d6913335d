#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/base_view.h"

namespace game {

// A two-button confirmation in the dungeon style. Neither button closes it: an action that ends
// the dialog closes it itself. The text is set after open() (the label exists only then).
class FbAlertUI : public base::BaseView, public std::enable_shared_from_this<FbAlertUI> {
  public:
    static std::shared_ptr<FbAlertUI> New();
    FbAlertUI();
    ~FbAlertUI() override;

    void setCallFunc(std::function<void()> confirm_func, std::function<void()> cancel_func,
                     const std::string& text);

    std::function<void()> confirm_func;
    std::function<void()> cancel_func;

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace game
