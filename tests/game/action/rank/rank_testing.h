#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/action/action_fixture.h"
#include "services/global_event.h"

namespace rank_testing {

// The node named `name` under root, depth first; null when none.
engine::NodePtr named(const engine::NodePtr& root, const std::string& name);
// The text of a label node; "<none>" for anything else.
std::string text(const engine::NodePtr& node);
// The text of the first label under a node (a button's label); "<none>" without one.
std::string firstLabel(const engine::Node* node);
inline std::string firstLabel(const engine::NodePtr& node) {
    return firstLabel(node.get());
}
// Taps the centre of a node.
void tapNode(const engine::Node* node);
inline void tapNode(const engine::NodePtr& node) {
    tapNode(node.get());
}
// Whether the node and all its parents are visible.
bool shown(const engine::NodePtr& node);
// The nodes under root (root included).
size_t countNodes(const engine::NodePtr& root);

// A tier of a holiday record: {"aim": .., "aim_str": .., "status": .., "item_list": ..,
// "int_args": ..}.
std::string tier(int64_t aim, const std::string& title, int64_t status,
                 const std::string& items = "[]", const std::string& args = "[]");
// A ranking entry of rank_list.
std::string entry(int64_t rid, const std::string& name, int64_t val, int64_t sex = 0);

// Fills the ranking role menu's links so that each call is written to the record returned, as
// its link's name followed by the record's name or " on"/" off" for a flag; the ranking's menu
// entries are one, "私聊". The links share the record, so a menu deleted after the test's end
// writes into it safely.
std::shared_ptr<std::vector<std::string>> recordRoleMenu();

// The booted game with the windows of the rankings closed again after each test, and the
// item ids that fly to the bag recorded.
class RankTest : public action_testing::ActionTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Sends the group's holiday list (holidays as JSON records) after the window asked it.
    void answerList(int64_t group, const std::string& holidays);

    std::vector<int64_t> flown;

  private:
    services::GlobalEvent::Handle fly_ = 0;
};

}  // namespace rank_testing
