/*
 * Declares the card view that the panel creates through New and feeds through update. The server's
 * digit is optional, and the turn runs on its own after update returns, so isActioning tells
 * whether one is under way.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class Sprite;
class TextAtlas;
}  // namespace engine

namespace game {

// One card of the card flip: face down with its day and a red dot while its flip is due,
// turned with the digit the server drew.
class MillionCell : public std::enable_shared_from_this<MillionCell> {
  public:
    static constexpr double kWidth = 108;
    static constexpr double kHeight = 172;
    static std::shared_ptr<MillionCell> New(const engine::NodePtr& parent, double x, double y,
                                            std::optional<int64_t> num, int64_t day, int64_t state);

    void addCallBack(std::function<void(MillionCell&)> callback);
    // A state of 1 shows the digit. The animate flag matters only while the card is still
    // unturned.
    void update(int64_t state, std::optional<int64_t> num, bool animate);
    std::optional<int64_t> getData() const { return data; }
    int64_t getDay() const { return day; }
    int64_t getState() const { return state; }
    bool isActioning() const { return actioning; }
    // Clears only the turn flag; the nodes and a running action are left alone.
    void destroy() { actioning = false; }

    const engine::LayoutPtr& root() const { return root_; }
    bool redDotShown() const;
    bool dayShown() const;
    bool digitShown() const;
    std::string digitText() const;

    // std::make_shared needs a public constructor, so the Token parameter, with its own private
    // constructor, steers creation through New.
    struct Token {
      private:
        Token() = default;
        friend class MillionCell;
    };
    explicit MillionCell(Token) {}

  private:
    void build(const engine::NodePtr& parent, double x, double y);
    void redraw();
    void setRedPoint();
    void doAction();

    engine::LayoutPtr root_;
    std::shared_ptr<engine::ImageView> bg;
    std::shared_ptr<base::SizedLabel> day_label;
    std::shared_ptr<engine::TextAtlas> num_label;
    std::shared_ptr<engine::ImageView> red_point;
    int64_t day = 0;
    // Empty for a card without a drawn digit, which is drawn as an empty string and not as 0.
    std::optional<int64_t> data;
    int64_t state = 0;
    bool actioning = false;
};

using MillionCellPtr = std::shared_ptr<MillionCell>;

}  // namespace game
