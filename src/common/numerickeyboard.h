#pragma once

#include <functional>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/widgets/image_view.h"

namespace common {

class CustomButton;

// The small 13-key pad with the key codes of NumberType (digits 1 to 9, 10 delete, 0 for key
// 11, 12 enter, 13 close) and no outside catcher. Its root has no size; the pad spans 235 x 284
// up and to the right of it.
class Numerickeyboard : public std::enable_shared_from_this<Numerickeyboard> {
  public:
    using KeyFn = std::function<void(int code)>;

    static constexpr double kWidth = 235;
    static constexpr double kHeight = 284;

    // On the parent (the view layer when absent) at the position.
    static std::shared_ptr<Numerickeyboard> New(KeyFn keyFn,
                                                const engine::NodePtr& parent = nullptr,
                                                engine::Vec2 position = {});

    struct Token {
      private:
        Token() = default;
        friend class Numerickeyboard;
    };
    explicit Numerickeyboard(Token) {}
    ~Numerickeyboard();

    void setPosition(double x, double y);
    // Deletes the pad.
    void close();

    engine::NodePtr root;
    std::shared_ptr<engine::ImageView> background;
    std::shared_ptr<CustomButton> btns[12];
    std::shared_ptr<CustomButton> close_btn;

  private:
    void build(const engine::NodePtr& parent, engine::Vec2 position);
    void press(int code);

    KeyFn keyFn_;
};

}  // namespace common
