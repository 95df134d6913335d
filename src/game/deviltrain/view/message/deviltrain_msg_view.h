#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/deviltrain/view/devil_train_page.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
class RichLabel;
class StoryBubble;
}  // namespace common

namespace game {

class DeviltrainGuardItem;

// The "信息" page of the devil train window: the running stage's guards (qualification) or
// the chain of demons (challenge) with their stars, counts and chests, the stage's and the
// attempt's time left, the rules, the war zone, the reward preview and the buttons that find a
// team and walk the role to the selected guard. It redraws on the controller's stage events.
class DeviltrainMsgView : public DevilTrainPage,
                          public std::enable_shared_from_this<DeviltrainMsgView> {
  public:
    static constexpr double kWidth = 860;
    static constexpr double kHeight = 570;
    static constexpr double kCellStep = 245;

    static std::shared_ptr<DeviltrainMsgView> New(const engine::NodePtr& parent);
    DeviltrainMsgView() = default;
    ~DeviltrainMsgView() override;

    void setStageOneData(const engine::Value& record);
    void setStageTwoData(const engine::Value& record);
    void updateNextGuard(const std::vector<engine::Value>& list);
    void updateGuardSelect(bool flag = true);
    void selectGuardOnly(std::optional<size_t> at, int style);
    void setLessTime(int64_t endSeconds);
    void setLessTime2(int64_t endSeconds);
    void showNpcBubble();
    void showBubble(bool mirror, const std::string& text, double fadeIn = 0.6, double fadeOut = 0.8,
                    double stay = 4, double xOffset = 0);
    void setVisible(bool visible) override;
    void DeleteMe() override;

    // The buttons' actions, as a touch runs them.
    void onChallenge();
    void onQuickTeam();
    void onRewardBox();

    const engine::LayoutPtr& getRoot() const { return root; }
    DeviltrainGuardItem* cell(size_t position) const;
    size_t cellCount() const { return guard_list.size(); }
    common::StoryBubble* bubble() const { return bubble_paopao.get(); }
    // Seeds the taunts' draws (tests).
    void seedBubbles(uint32_t seed) { rng.seed(seed); }

    int64_t type = 1;
    std::vector<int64_t> star_nums;
    std::optional<int64_t> selectBid;
    bool passStatue = false;
    bool all_kill_status = false;
    bool c_time_passed = false;

  private:
    void build(const engine::NodePtr& parent);
    void showZone();
    void setRules(const char* markup);
    std::shared_ptr<DeviltrainGuardItem> cellAt(size_t position);
    void onCellTouched(int64_t npcId);
    void tickLess();
    void tickLess2();
    void unbind();

    engine::LayoutPtr root;
    std::vector<std::shared_ptr<DeviltrainGuardItem>> guard_list;
    std::shared_ptr<base::SizedLabel> title_lbl;
    std::shared_ptr<base::SizedLabel> zone_lbl;
    std::shared_ptr<common::CustomButton> zone_btn;
    std::shared_ptr<base::SizedLabel> time_lbl;
    std::shared_ptr<base::SizedLabel> time_txt;
    std::shared_ptr<base::SizedLabel> c_time_title;
    std::shared_ptr<base::SizedLabel> c_time_lbl;
    engine::ScrollViewPtr guard_scroll;
    engine::ScrollViewPtr rule_scroll;
    std::shared_ptr<common::RichLabel> rule_lbl;
    std::shared_ptr<base::SizedLabel> star_lbl;
    std::shared_ptr<common::CustomButton> box_btn;
    std::shared_ptr<common::CustomButton> team_btn;
    std::shared_ptr<common::CustomButton> go_btn;
    std::shared_ptr<common::StoryBubble> bubble_paopao;
    engine::NodePtr bubble_timer;
    int64_t less_end = 0;
    int64_t less_end2 = 0;
    std::string time_suffix;
    std::mt19937 rng{std::random_device{}()};
    services::GlobalEvent::Handle get_data_evt = 0;
    services::GlobalEvent::Handle get_data2_evt = 0;
    bool bubble_evt = false;
    bool deleted = false;
};

}  // namespace game
