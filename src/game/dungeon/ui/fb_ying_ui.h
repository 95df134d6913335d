#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace engine {
class Button;
class ImageView;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace game {

class DungeonCtrl;

// The eagle-gorge side bar: the wave out of the dungeon's waves, the monsters defeated and in
// the field, the time to the next wave, the floor's rewards and the enemy limit. A view over
// the controller's ying_time and ying_mon: the controller calls updateTime() and updateData()
// after changing them. The arrow slides the bar out of view and back.
class FBYingUI : public engine::Node {
  public:
    static std::shared_ptr<FBYingUI> create(DungeonCtrl& ctrl);
    explicit FBYingUI(DungeonCtrl& ctrl);
    ~FBYingUI() override;
    const char* kind() const override { return "FBYingUI"; }

    void updateTime();
    void updateData();
    void showGoods();
    void onArrowTouched();
    void removeTime();
    void close();

    bool getIsNormal() const { return is_normal; }
    bool isMoving() const { return moving; }
    bool hasCountDown() const { return time_ticket != 0; }

  private:
    void open();
    void initView();
    void initCtrl();
    int64_t roundCount() const;

    DungeonCtrl& ctrl;
    engine::Value dung_info;
    bool is_normal = true;
    bool moving = false;
    int64_t time = -1;
    int64_t remaining = 0;
    services::GlobalTimeTicket::TicketId time_ticket = 0;
    engine::NodePtr container;
    engine::NodePtr goods_box;
    std::shared_ptr<engine::ImageView> info_icon;
    struct Goods;
    std::unique_ptr<Goods> goods;
    std::shared_ptr<engine::Button> arrow;
    std::shared_ptr<base::SizedLabel> wave_label;
    std::shared_ptr<base::SizedLabel> kill_label;
    std::shared_ptr<base::SizedLabel> mon_label;
    std::shared_ptr<base::SizedLabel> time_label;
    services::GlobalEvent::Handle show_ui_evt = 0;
};

}  // namespace game
