#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/widgets/widget.h"

namespace engine {
class ImageView;
class Scale9Sprite;
}  // namespace engine
namespace base {
class SizedLabel;
}

namespace game {

// A character of a lantern riddle: a candidate or an answer slot. A released touch calls the
// callback with its key ("a1" to "a16"); the bounce follows the button's base scale.
class AnswerGuessBtn : public engine::Widget {
  public:
    static constexpr double kSize = 75;

    static std::shared_ptr<AnswerGuessBtn> create(engine::Size size = {kSize, kSize});
    const char* kind() const override { return "AnswerGuessBtn"; }

    void setAnswerData(const std::string& key, const std::string& text);
    void clearAnswerData();
    const std::optional<std::string>& getCurChar() const { return cur_char; }
    void setScaleNum(double scale);
    void setBackGroundRes(const std::string& image);
    void addCallBack(std::function<void(const std::string&)> fn) { call_back = std::move(fn); }
    void clearState();
    void setGray(bool flag);
    bool isGray() const { return gray; }
    // After `delay` seconds: the "right" mark when `right`, else "wrong", popping to its size.
    void showState(bool right, double delay);

    std::string title() const;
    bool markShown() const;
    const std::string& markImage() const { return mark_image; }

  private:
    void init(engine::Size size);
    void onTouch(TouchEventType type);

    std::optional<std::string> cur_char;
    std::function<void(const std::string&)> call_back;
    double scale_num = 1;
    bool gray = false;
    std::shared_ptr<engine::Scale9Sprite> bg;
    std::shared_ptr<base::SizedLabel> label;
    std::shared_ptr<engine::ImageView> state;
    std::string mark_image;
};

}  // namespace game
