/*
 * Plays one timed event from icon to claimed reward against a scripted server. The scripts given
 * to play alternate messages the client must send with the answers fed back, so each step builds
 * on state left by the one before. Bid 5100 links the list, the claimable count, the page and the
 * claim, and its goal 3 is the one claimed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/common_background.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_events.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/view/action_panel.h"
#include "game/action/view/action_reward_view.h"
#include "services/global_event.h"

namespace {

using action_testing::ActionTest;
using engine::Value;
using Strings = std::vector<std::string>;

using action_testing::named;

// The road of one timed event over the loopback connection: claimable counts light the event
// icon, the icon's touch opens the event window at its holiday, the page claims a goal and the
// claimed reward flies to the bag.
TEST_F(ActionTest, AClaimableEventLightsItsIconOpensItsWindowAndClaimsAGoal) {
    showIcons({"6"});
    ctrl().sender16601(game::ActionIDConstants::YunYing);
    play(R"([{"expect": 16601},
             {"send": 16601, "fields": {"holiday_list": [{"bid": 5100, "panel_type": 1}]}},
             {"send": 16602, "fields": {"type": 1, "holiday_list": [{"bid": 5100, "can_get_num": 1}]}}])");
    EXPECT_EQ(take(), (Strings{"GET_HOLIDAY_LIST", "GET_ACTION_REWARD_LIST 1"}));
    EXPECT_TRUE(dotOn("6"));
    // The icon's touch, as the click dispatch makes it.
    base::FeatureLinks::call("ActionCtrl.openMainPanel", {Value("YunYing"), Value(), Value(5100)});
    // Opening the window asks for the list again, now with type 1, and the page for 5100 then asks
    // for its own goals. Status 1 makes goal 3 claimable, which the tap below depends on.
    play(R"([{"expect": 16601, "fields": {"type": 1}},
             {"send": 16601, "fields": {"holiday_list": [{"bid": 5100, "panel_type": 1}]}},
             {"expect": 16603, "fields": {"bid": 5100}},
             {"send": 16603, "fields": {"bid": 5100, "remain_sec": 600, "aim_list": [
               {"aim": 3, "aim_str": "登录3天", "status": 1, "item_list": [{"bid": 101, "num": 2}]}]}}])");
    auto panel = ctrl().getMainPanel();
    ASSERT_TRUE(panel->isOpen());
    auto* page = dynamic_cast<game::ActionRewardView*>(panel->currentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->rows().size(), 1u);
    std::vector<int64_t> flown;
    auto& bus = services::GlobalEvent::getInstance();
    // Bound before the claim is answered, so the event cannot be missed. The handler holds a
    // reference to flown and has to be unbound while that vector still exists.
    const auto h = bus.Bind(game::NavContants::SHOW_GOODS,
                            [&flown](const auto& a) { flown.push_back(a.at(0).toInt()); });
    const auto btn = named(page->rows()[0]->getRoot(), "btn");
    ASSERT_NE(btn, nullptr);
    const engine::Size s = btn->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        btn->convertToWorldSpace({s.width / 2, s.height / 2}));
    play(R"([{"expect": 16604, "fields": {"bid": 5100, "aim": 3, "arg": 0}},
             {"send": 16604, "fields": {"code": 1, "msg": "领取成功"}}])");
    bus.UnBind(h);
    EXPECT_EQ(flown, std::vector<int64_t>{101});
    EXPECT_EQ(lastToast(), "领取成功");
    panel->close();
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    // The list is reached through a static call, so entries left in it would carry over into the
    // next test.
    common::CommonBackground::view_tag_list().clear();
}

}  // namespace
