#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace common {

class CustomButton;

// The 13-key pop-up keypad of the quantity bar, over a full-screen catcher that sends 13
// (close) for a touch elsewhere. Key codes: the digits 1 to 9, 10 delete, 0 for key 11, 12
// enter, 13 close.
class NumberType : public std::enable_shared_from_this<NumberType> {
  public:
    using KeyFn = std::function<void(int code)>;

    static constexpr double kWidth = 358;
    static constexpr double kHeight = 310;

    // On the parent layer (the view layer when absent) at the position.
    static std::shared_ptr<NumberType> New(KeyFn keyFn, const engine::NodePtr& parent = nullptr,
                                           engine::Vec2 position = {});

    struct Token {
      private:
        Token() = default;
        friend class NumberType;
    };
    explicit NumberType(Token) {}
    ~NumberType();

    void open();
    void close();
    void DeleteMe();
    bool isOpen() const;

    // The pad's top-left corner beside the window point, 10 away on the side where it fits;
    // kept inside the window.
    void adjustPosition(engine::Vec2 point);
    // Where adjustPosition puts the pad's top-left corner for a pad of that size.
    static engine::Vec2 placeBeside(engine::Vec2 point, engine::Size pad, engine::Size window);

    std::shared_ptr<engine::Node> panel;
    std::shared_ptr<engine::Layout> catcher;
    std::shared_ptr<engine::ImageView> background;
    std::shared_ptr<engine::ImageView> arrow;
    std::shared_ptr<CustomButton> btns[12];
    std::shared_ptr<engine::ImageView> close_btn;

  private:
    void build(const engine::NodePtr& parent, engine::Vec2 position);
    void press(int code);

    KeyFn keyFn_;
};

using NumberTypePtr = std::shared_ptr<NumberType>;

}  // namespace common
