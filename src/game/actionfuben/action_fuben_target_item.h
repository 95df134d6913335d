#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace engine {
class ImageView;
class Sprite;
}  // namespace engine

namespace game {

// One target of the mid-autumn target bar: its picture and its stars (one grey star while it
// has none); it shrinks while pressed and bounces when let go.
class ActionFuBenTargetItem : public engine::Layout {
  public:
    static constexpr double kWidth = 70;
    static constexpr double kHeight = 77;

    static std::shared_ptr<ActionFuBenTargetItem> create();
    const char* kind() const override { return "ActionFuBenTargetItem"; }

    void updateTargetInfo(const engine::Value& element);
    void showStarNum(int64_t count, const std::string& image = "actionfuben_star");
    void clearStars();
    void addClickCallBack(std::function<void()> fn) { clickCallBack = std::move(fn); }

    const engine::Value& info() const { return curMonInfo; }
    // The stars shown, each with its image name.
    std::vector<std::string> shownStars() const;
    const std::shared_ptr<engine::ImageView>& picture() const { return pic; }

  private:
    void init();

    engine::Value curMonInfo;
    std::shared_ptr<engine::ImageView> pic;
    std::vector<std::shared_ptr<engine::Sprite>> starList;
    std::vector<std::string> starImages;
    std::function<void()> clickCallBack;
};

}  // namespace game
