// The refresh case's own lists: every number its table passes over is a server message of the
// catalogue, and every entry of its two lists has its form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/protocal_catalogue.h"
#include "game/game_services_fixture.h"
#include "support/refresh_check.h"

namespace {

using RefreshCaseTest = game_testing::GameServicesTest;

TEST_F(RefreshCaseTest, ThePassedNumbersAreServerMessagesAndTheListsHaveTheirForm) {
    const auto& catalogue = base::ProtocalCatalogue::getInstance();
    for (const uint32_t number : testing_support::refreshPassedNumbers()) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(catalogue.find(number, base::Direction::Server)) << "a server message";
    }
    EXPECT_EQ(testing_support::refreshListFaults(), std::vector<std::string>{});
}

}  // namespace
