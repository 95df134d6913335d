#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/dungeon/ui/fb_side_frame.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
class ScrollView;
}  // namespace engine
namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class BossHead;
class DungeonCtrl;

// The four-door side bar: the current door's goal and progress (questions, verses, boxes, true
// guards), the guard phase, and the buttons that walk the team leader to the next target.
class DoorSideUI : public FbSideFrame {
  public:
    static constexpr double kWidth = 273;
    static constexpr double kPanelH = 318;
    static constexpr int kFigures = 8;

    static std::shared_ptr<DoorSideUI> create(DungeonCtrl& ctrl) {
        return FbUINode::create<DoorSideUI>(ctrl);
    }
    explicit DoorSideUI(DungeonCtrl& c) : ctrl(c) {}
    const char* kind() const override { return "DoorSideUI"; }

    static engine::Size getVSize() { return {kWidth, kPanelH + 47 + 6}; }

    void showAnswerView(const engine::Value& msg);
    void showPoemView(const engine::Value& msg);
    void showBoxView(const engine::Value& msg);
    void showMonView(const engine::Value& msg);
    void showBossUI(int64_t boss, bool killed, const std::string& title);
    void onTeamInit();
    void onTeamUpdate();

    // The content node shown ("answer", "poem", "boss", "box", "monster"), "" before any.
    const std::string& shownView() const { return shown; }
    const std::string& pressName() const { return press_name; }

  protected:
    void ctor() override;
    void onTeamShown() override { onTeamInit(); }

  private:
    engine::NodePtr view(const std::string& key);
    void show(const std::string& key, const std::string& title);
    void onBossButton();
    void onBossHead();
    void onMemberTapped();

    DungeonCtrl& ctrl;
    std::map<std::string, engine::NodePtr> views;
    std::string shown;
    // Tortoise door.
    std::shared_ptr<base::SizedLabel> answer_count;
    std::vector<engine::NodePtr> answer_ticks;
    // Tiger door.
    std::shared_ptr<base::SizedLabel> poem_count;
    std::shared_ptr<common::RichLabel> poem_title;
    std::array<engine::NodePtr, 4> poem_ticks{};
    std::array<std::shared_ptr<base::SizedLabel>, 4> poem_lines{};
    engine::NodePtr poem_hint;
    std::shared_ptr<common::CustomButton> poem_btn;
    // Bird door.
    std::shared_ptr<base::SizedLabel> box_count;
    // Dragon door.
    std::array<engine::NodePtr, 4> mon_icons{};
    std::array<engine::NodePtr, 4> mon_stamps{};
    // Guard phase.
    std::shared_ptr<BossHead> boss_head;
    engine::NodePtr boss_stamp;
    std::shared_ptr<base::SizedLabel> boss_name;
    std::shared_ptr<common::CustomButton> boss_btn;
    std::string press_name;
    int64_t boss_bid = 0;
    // Team tab.
    std::shared_ptr<engine::ScrollView> member_list;
    std::vector<engine::NodePtr> member_rows;
    services::GlobalEvent::Handle team_evt = 0;
};

}  // namespace game
