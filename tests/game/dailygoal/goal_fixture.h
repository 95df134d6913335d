#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/activity/activity_fixture.h"
#include "game/dailygoal/goal_ctrl.h"
#include "game/dailygoal/goal_model.h"
#include "services/global_event.h"

namespace engine {
class Button;
}  // namespace engine

namespace goal_testing {

// The registration goals over the loopback peer: the goal tables of a fourteen-day design, a
// role logged in at level 30, a daily recharge of two tiers (tier 1 reached with 60 gold), and
// the events recorded as "NAME arg ...".
class GoalTest : public activity_testing::ActivityTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // JSON with integer keys for numeric object keys, as the design tables hold them.
    static engine::Value json(const std::string& text);
    // A 17110 state on goal day `day`; `days` is the day_list JSON.
    void state(int64_t day, const std::string& days = "[]", const std::string& more = "",
               int64_t endTime = 1700900000);
    // A daily recharge state 17100 on `day` with `gold` recharged today; `claimed` is the
    // type_list JSON entries. The day's two tiers are set up first.
    void recharge(int64_t day, int64_t gold, const std::string& claimed = "");
    void frame(int n = 1);
    void trace(const char* event);
    // A touch at the node's centre, then a frame.
    void tap(const engine::Node* node);
    void tap(const engine::NodePtr& node) { tap(node.get()); }
    // Taps the visible button whose label reads `word` (the last drawn: the dialog on top).
    void tapButton(const std::string& word);
    // Whether a visible node of the running scene shows text containing `part`.
    static bool sceneText(const std::string& part);

    game::GoalModel& model() { return game::GoalModel::getInstance(); }
    game::GoalCtrl& goals() { return game::GoalCtrl::getInstance(); }

    std::vector<std::string> events;
    std::vector<services::GlobalEvent::Handle> handles;
};

// The visible text of a node (a label's or rich label's string), "" for others.
std::string nodeText(const engine::Node* node);
bool shown(const engine::Node* node);
// The text shown on a button (its plain or rich label, whichever is visible).
std::string buttonText(const engine::Node* root);
// The engine button a custom button's root holds, nullptr when none.
const engine::Button* innerButton(const engine::Node* root);

}  // namespace goal_testing
