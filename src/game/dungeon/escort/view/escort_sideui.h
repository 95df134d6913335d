#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/side_fold.h"
#include "engine/core/value.h"
#include "game/dungeon/ui/fb_ui_node.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class LoadingBar;
class Sprite;
}  // namespace engine
namespace common {
class RichLabel;
class TabBarButton;
}  // namespace common

namespace game {

class SidebarTeamUI;

// The escort dungeon's side bar: floor name, the monk's health, the boss chief, the score and
// floating health texts, a team tab, and the route bar at the top of the screen showing how far
// the monk has walked towards each boss position.
class EscortSideUI : public FbUINode {
  public:
    static constexpr double kWidth = 275;
    static constexpr double kHeight = 310;
    static constexpr int minNum = 6;
    static constexpr int totalNum = 7;
    static constexpr double kSegment = 146;
    static constexpr size_t kMaxPops = 4;

    // One route segment: six cell backgrounds, six lit cells and the boss stone.
    struct Segment {
        std::array<std::shared_ptr<engine::Sprite>, minNum> bg;
        std::array<std::shared_ptr<engine::Sprite>, minNum> lit;
        std::shared_ptr<engine::Sprite> stone;
    };

    const char* kind() const override { return "EscortSideUI"; }

    void onDataUpdate();
    void setLoadPercent(double percent);
    void showPopMessage(const std::string& text, bool heal);
    void moveUiAction();
    void changeIndexHander(int index);
    void showMonLocation(bool show, const std::vector<int64_t>& positions = {});
    void showMonPath(const std::vector<int64_t>& positions);
    void addCheckMonTimer(bool on);
    void onMonPosUpdate(std::optional<int64_t> x = std::nullopt);
    void checkMonPos(int64_t x);
    void registerNotifers(bool bind);

    int getCurIndex() const { return cur_index; }
    bool isSliding() const { return fold.isSliding(); }
    double getBarRate() const { return barRate; }
    const FbUINodePtr& routeNode() const { return lcNode; }
    const std::vector<Segment>& segments() const { return uiT; }
    const engine::NodePtr& marker() const { return effect; }
    // How often the route was drawn (the monk's position changed and was shown).
    int64_t routeDraws() const { return draws; }
    std::optional<int64_t> lastDrawnX() const { return monPosX; }

  protected:
    void ctor() override;

  private:
    void build();
    void dispose();

    int cur_index = 1;
    std::optional<int64_t> countDownFloor;
    double barRate = 100;
    static constexpr double kSlideTime = 0.2;
    common::SideFold fold{kSlideTime};

    engine::NodePtr moving;
    engine::NodePtr panel;
    engine::NodePtr teamNode;
    std::shared_ptr<SidebarTeamUI> teamUi;
    std::shared_ptr<common::TabBarButton> tab_bar;
    std::shared_ptr<engine::ImageView> arrow;
    std::shared_ptr<base::SizedLabel> floorName;
    std::shared_ptr<engine::LoadingBar> bar;
    std::shared_ptr<base::SizedLabel> percentText;
    std::shared_ptr<common::RichLabel> bossName;
    std::shared_ptr<base::SizedLabel> scoreText;
    engine::NodePtr popLayer;
    engine::NodePtr healthRow;

    FbUINodePtr lcNode;
    engine::NodePtr pathBg;
    engine::NodePtr container;
    engine::NodePtr help;
    engine::NodePtr effect;
    std::vector<int64_t> pathT;
    std::vector<Segment> uiT;
    size_t shownSegments = 0;
    std::optional<int64_t> monPosX;
    int64_t draws = 0;

    engine::ScheduleId timer_id = 0;
    services::GlobalEvent::Handle update_evt = 0;
    services::GlobalEvent::Handle blood_evt = 0;
    services::GlobalEvent::Handle blood_add_evt = 0;
};

}  // namespace game
