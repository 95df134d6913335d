#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "common/number_counter.h"
#include "engine/core/geometry.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace engine {
class Scale9Sprite;
}

namespace base {
class SizedLabel;
}

namespace common {

class CustomButton;

// A keypad window of its own: twelve keys, a small number bar with minus and plus, and an arrow
// pointing at the place it was opened from. Built on each opening, destroyed on closing; the
// first digit after every opening replaces the number. The owner sets the number, the step and
// the minimum before the player can use plus or minus.
class CommonNumKeyBoard : public base::BaseView,
                          public std::enable_shared_from_this<CommonNumKeyBoard> {
  public:
    static std::shared_ptr<CommonNumKeyBoard> New(std::optional<engine::Size> size = {},
                                                  std::optional<double> numFontSize = {});
    CommonNumKeyBoard(engine::Size size, double numFontSize);

    int64_t getNum() const { return counter.getNum(); }
    void setNum(int64_t n) { counter.setNum(n); }
    void pushNum(int64_t digit) { counter.pushNum(digit); }
    void popNum() { counter.popNum(); }
    void addOne() { counter.addOne(); }
    void subOne() { counter.subOne(); }
    void setMaxSuffix(std::optional<int64_t> n) { counter.setMaxSuffix(n); }
    void setMinSuffix(std::optional<int64_t> n) { counter.setMinSuffix(n); }
    void setStep(int64_t n) { counter.setStep(n); }
    void addChangeEventListener(NumberCounter::Listener fn) {
        counter.addChangeEventListener(std::move(fn));
    }
    void addConfireCallBack(std::function<void()> fn) { confireCallBack = std::move(fn); }
    void setConfireLabel(const std::string& text);
    base::SizedLabel* getLabel() const { return num_label.get(); }
    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);

    // Opens the window when it is not open and puts the panel beside the point, the arrow on the
    // named side ("top", the default, "bottom", "left", "right") pointing at it. The panel stays
    // inside the screen.
    void openKeyBoardByDir(const std::string& dir, engine::Vec2 point);
    // Where openKeyBoardByDir puts the panel's lower-left corner.
    engine::Vec2 panelCornerFor(const std::string& dir, engine::Vec2 point) const;

    // Owner hooks: the window opened, its nodes were built, it closed.
    std::function<void()> openCallBackFn, loadCallBackFn, closeCallBackFn;

    engine::Size bgReSize;
    double numFontSize;
    NumberCounter counter;
    std::function<void()> confireCallBack;
    bool is_first_open_value = false;
    std::vector<std::shared_ptr<CustomButton>> btn_list;
    std::shared_ptr<engine::Layout> layer;  // the full-screen root
    std::shared_ptr<engine::Widget> root_panel;
    std::shared_ptr<engine::Scale9Sprite> background;
    std::shared_ptr<engine::ImageView> arrowIcon;
    std::shared_ptr<engine::Scale9Sprite> barBg;
    std::shared_ptr<base::SizedLabel> num_label;
    std::shared_ptr<CustomButton> sub_btn;
    std::shared_ptr<CustomButton> add_btn;

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    void onKey(int key);
    double arrowHeight() const;
};

using CommonNumKeyBoardPtr = std::shared_ptr<CommonNumKeyBoard>;

}  // namespace common
