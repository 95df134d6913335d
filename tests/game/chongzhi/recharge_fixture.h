#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/platform/call_record.h"
#include "game/action/action_fixture.h"

namespace recharge_testing {

// The booted game, logged in with a role, on the main scene. The recharge switches and the
// edition constants a test changes are put back afterwards.
class RechargeTest : public action_testing::ActionTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A product of an ingot list: price in hundredths, ingots, bonus, corner, picture, first offer.
    static std::string product(int64_t cents, int64_t gold, int64_t add = 0, int64_t ico = 0,
                               int64_t pic = 1, int64_t first = 0);
    // "[p1, p2 ...]" of products priced in whole money units (gold = 10 x price).
    static std::string prices(const std::vector<int64_t>& units);
    // Opens the window on the ingot products and answers its 13901 with the list.
    void openWith(const std::string& chargeList, const std::string& extra = "");
    // The amounts the store was asked for since the test began, "6", "0 \"\" 1".
    static std::vector<std::string> pays();
    // Taps the middle of a node.
    static void tapNode(const engine::NodePtr& node);
    static engine::NodePtr findByName(const engine::NodePtr& root, const std::string& name);
    static engine::NodePtr onScreen(const std::string& name);
    // The label's text under the node of that name, "<none>" when absent.
    static std::string textOf(const engine::NodePtr& root, const std::string& name);
    void closeWindow();

  public:
    // A value from JSON text (arrays become lists from 1).
    static engine::Value parse(const std::string& json);

  protected:
    size_t count(uint16_t number) const;
};

}  // namespace recharge_testing
