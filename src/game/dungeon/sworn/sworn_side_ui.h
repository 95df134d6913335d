#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/dungeon/ui/fb_side_frame.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class SidebarTeamUI;

// The sworn dungeon's side bar: the floor, its target with kill counts, the description, the
// time left, the patrol and next-floor buttons and, once the last floor is done, the exit.
class SwornSideUI : public FbSideFrame {
  public:
    static constexpr double kWidth = 275;
    static constexpr double kPanelH = 310;

    static std::shared_ptr<SwornSideUI> create() { return FbUINode::create<SwornSideUI>(); }
    const char* kind() const override { return "SwornSideUI"; }

    static std::string getColor(int64_t done, int64_t all) {
        return done == all ? "#00ff00" : "#ff0000";
    }

    void onDataUpdate(const engine::Value& msg);
    void showActTime(int64_t endTime);
    void showTime(int64_t seconds);
    void showAutoBtn(bool show);
    void backToTeam();
    void onSceneSuccess();

    bool is_auto = false;
    const std::string& caption() const;
    const std::string& target() const;
    const std::string& description() const;
    const std::string& timeText() const;
    bool patrolShown() const;
    bool nextShown() const;
    bool hasExitBtn() const { return exit_btn != nullptr; }

  protected:
    void ctor() override;
    void onTeamShown() override;

  private:
    void setPatrol(bool on, bool drive);
    void onPatrolTapped();
    void stopTimer();
    void bossPhase(const engine::Value& msg);
    void updateFloor(const engine::Value& msg);
    // The separator, the caption "描述：" and the description stacked under the target text.
    void layoutTexts(double gap);

    std::shared_ptr<base::SizedLabel> title, caption_label, desc_caption, time_label;
    engine::NodePtr separator;
    std::shared_ptr<common::RichLabel> target_label, desc_label;
    std::shared_ptr<common::CustomButton> auto_btn, next_btn, exit_btn;
    std::shared_ptr<SidebarTeamUI> team_list;
    bool timer_on = false;
    int64_t end_time = 0;
    std::vector<services::GlobalEvent::Handle> bindings;
};

}  // namespace game
