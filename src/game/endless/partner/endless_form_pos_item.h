#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/label_sizing.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/endless/partner/endless_form_data.h"

namespace game {

// One position of the endless formation grid, 74 x 74: quality frame, clipped head, position
// number, career icon, name, position badge and hire mark. States: 1 locked, 2 open and empty,
// 3 occupied. Every cell watches every touch: a drag starts on an occupied cell and is dropped
// on the cell under the end point, which puts the unit there, or takes it off when it is the
// cell it came from.
class EndlessFormPosItem : public std::enable_shared_from_this<EndlessFormPosItem> {
  public:
    static constexpr double kSize = 74;
    static constexpr double kHeadClip = 62;
    static constexpr double kDragOffset = 44;
    static constexpr double kResetSeconds = 0.2;
    // Its own timer name: the demon tower line-ups run one of their own.
    static constexpr const char* kResetTimer = "EndlessFormPosItem.resetTempValue";

    static std::shared_ptr<EndlessFormPosItem> New(const engine::NodePtr& parent);
    EndlessFormPosItem() = default;
    ~EndlessFormPosItem();

    void initData(int64_t position);
    void setPosStatus(int status);
    void setData(const EndlessPosEntry& entry);
    void DeleteMe();

    const engine::LayoutPtr& getRoot() const { return root; }
    const engine::NodePtr& getDragImage() const { return drag_image; }

    int64_t pos = 0;
    int status = 0;
    bool is_open = false;
    int64_t bid = 0;
    int64_t rid = 0;
    std::string srv_id;
    bool is_can_move = false;
    std::optional<EndlessPosEntry> pos_vo;

  private:
    void build();
    bool contains(const engine::Vec2& world) const;
    bool onBegan(const engine::Vec2& world);
    void onMoved(const engine::Vec2& world);
    void onEnded(const engine::Vec2& world);
    void drop();
    void loadIfExists(const std::shared_ptr<engine::Sprite>& sprite, const std::string& path);
    void showHire(bool on);

    engine::LayoutPtr root;
    std::shared_ptr<engine::Sprite> frame;
    engine::LayoutPtr head_area;
    std::shared_ptr<engine::Sprite> head;
    std::shared_ptr<engine::Sprite> career_icon;
    std::shared_ptr<engine::Sprite> hire_mark;
    std::shared_ptr<base::SizedLabel> num_label;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<base::SizedLabel> badge;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener;
    engine::NodePtr drag_image;
    bool dragging = false;
};

}  // namespace game
