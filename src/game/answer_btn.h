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

// One option of a quiz: a nine-slice background, a centred title and a right-or-wrong mark.
// A released touch calls the callback with the option letter.
class AnswerBtn : public engine::Widget {
  public:
    static constexpr double kWidth = 246;
    static constexpr double kHeight = 56;

    static std::shared_ptr<AnswerBtn> create(engine::Size size = {kWidth, kHeight});
    const char* kind() const override { return "AnswerBtn"; }

    void setAnswerData(const std::string& letter, const std::string& text);
    const std::optional<std::string>& getCurChar() const { return cur_char; }
    void addCallBack(std::function<void(const std::string&)> fn) { call_back = std::move(fn); }
    void clearState();
    void showState(bool isRight, bool pop = false);

    // For tests and callers that read what is shown.
    std::string title() const;
    bool markShown() const;
    const std::string& markImage() const { return mark_image; }

  private:
    void init(engine::Size size);
    void onTouch(TouchEventType type);

    std::optional<std::string> cur_char;
    std::function<void(const std::string&)> call_back;
    std::shared_ptr<engine::Scale9Sprite> bg;
    std::shared_ptr<base::SizedLabel> label;
    std::shared_ptr<engine::ImageView> state;
    std::string mark_image;
};

}  // namespace game
