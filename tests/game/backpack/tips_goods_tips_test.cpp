#include <gtest/gtest.h>

#include "engine/core/screen_dump.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/tips_fixture.h"

namespace {

using engine::Value;
using game::GoodsTips;

class GoodsTipsTest : public tips_testing::TipsTest {};

TEST_F(GoodsTipsTest, Smoke) {
    installItems({{.bid = 10001, .name = "回春丹", .type = 1, .quality = 2, .desc = "恢复气血"}});
    auto tips = GoodsTips::New();
    tips->setDataByBid(10001);
    ASSERT_TRUE(tips->isOpen());
    std::cout << engine::dumpScreenTree(*tips->getRootWnd()) << std::endl;
}

}  // namespace
