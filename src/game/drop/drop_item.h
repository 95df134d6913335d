#pragma once

#include <memory>
#include <optional>

#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/drop/drop_vo.h"

namespace game {

// The scene object of a drop: a ground shadow and the item picture, which falls in, fades in
// and then bobs; a touch on its container reports the drop to the scene. The scene creates it,
// places it, picks its picture and the landing time, and deletes it.
class DropItem : public std::enable_shared_from_this<DropItem> {
  public:
    static constexpr double kRootSize = 100;
    static constexpr double kFallHeight = 200;
    static constexpr double kFall = 160;
    static constexpr double kBob = 6;
    static constexpr double kBobTime = 1.2;
    static constexpr double kAutoOpen = 5;

    static std::shared_ptr<DropItem> New();
    ~DropItem();

    void setVo(const DropVo& vo);
    void registEvent();
    void clickHandler();
    void update();
    void initView();
    void registerEvent();
    void downToFloor(double duration);
    void openResultPanel();
    void setPosition(double x, double y);
    void DeleteMe();

    std::optional<DropVo> vo;
    // The scene object's nodes: the touch target and the node the look is built under.
    engine::LayoutPtr container;
    engine::LayoutPtr parent_wnd;
    engine::LayoutPtr root_wnd;
    std::shared_ptr<engine::ImageView> shadow;
    engine::LayoutPtr item_container;
    std::shared_ptr<engine::ImageView> item_icon;

  private:
    DropItem() = default;
    void updateNamePos() {}
};

}  // namespace game
