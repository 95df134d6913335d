#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "engine/widgets/layout.h"

namespace common {
class CustomButton;
}

namespace game {

// A row of a title, a number and a button (254 x 50, placed by its upper left corner), shared
// by the hunting window's double-point rows and the daily window's.
class AutomateNumItem : public std::enable_shared_from_this<AutomateNumItem> {
  public:
    static constexpr double kWidth = 254;
    static constexpr double kHeight = 50;

    static std::shared_ptr<AutomateNumItem> create();
    AutomateNumItem() = default;

    void setItemLabel(const std::string& title, const std::string& buttonText);
    void setNumLabel(const std::string& text);
    // fn runs when a touch on the button ends.
    void addCallBack(std::function<void()> fn);
    void setPosition(double x, double y);

    const engine::LayoutPtr& getRoot() const { return root; }
    const std::shared_ptr<common::CustomButton>& getButton() const { return btn; }
    std::string numText() const;

  private:
    void build();

    engine::LayoutPtr root;
    base::SizedLabelPtr title;
    base::SizedLabelPtr num;
    std::shared_ptr<common::CustomButton> btn;
    std::function<void()> callBack;
};

}  // namespace game
