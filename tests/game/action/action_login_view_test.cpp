/*
 * Checks the daily login page: how its cards are laid out, what a touch does in each state, and
 * which claims make a reward fly. Each test builds its goals as JSON with loginGoals(), and open()
 * feeds them to the page as the server's record for holiday 4005. Touches then go through the
 * event dispatcher, and the results are read from the requests sent, the toast, the scene tree or
 * the SHOW_GOODS event.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/lazy_loader.h"
#include "common/common_background.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_events.h"
#include "game/action/action_fixture.h"
#include "game/action/view/action_login_view.h"
#include "game/action/view/action_panel.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace {

using action_testing::ActionTest;
using engine::Value;

// Builds the aim list as JSON text, numbering the aims from 1: statuses {1, 0, 2} give aim 1 with
// status 1, aim 2 with 0 and aim 3 with 2. In these tests 1 can be claimed and 2 is already
// claimed. All aims share the same `items`.
std::string loginGoals(const std::vector<int64_t>& statuses,
                       const std::string& items = R"([{"bid": 101, "num": 1}])") {
    std::string out = "[";
    for (size_t i = 0; i < statuses.size(); ++i)
        out += (i ? "," : "") + std::string(R"({"aim": )") + std::to_string(i + 1) +
               R"(, "aim_str": "第)" + std::to_string(i + 1) + R"(天", "status": )" +
               std::to_string(statuses[i]) + R"(, "item_list": )" + items + "}";
    return out + "]";
}

class LoginPageTest : public ActionTest {
  protected:
    void TearDown() override {
        // Emptied by hand because the list is static and would carry over into the next test.
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    // `aims` is spliced into the record as it stands, so it has to be a complete JSON array.
    game::ActionLoginView* open(const std::string& aims) {
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 4005, "panel_type": 12}]}},
                 {"expect": 16603, "fields": {"bid": 4005}},
                 {"send": 16603, "fields": {"bid": 4005, "aim_list": )" +
             aims + "}}]");
        return dynamic_cast<game::ActionLoginView*>(ctrl().getMainPanel()->currentPage());
    }
    static void touch(const game::ActionLoginItem& card) {
        const auto root = card.getRoot();
        engine::EventDispatcher::getInstance().tap(root->convertToWorldSpace({20, 150}));
    }
};

TEST_F(LoginPageTest, CardsStandFiveARow) {
    // Six cards make two rows. The fifth, at index 4, stands at x = 4 * 176 + 6 = 710 and the
    // sixth wraps back to x = 6, with y = 360 - 5 - 177 = 178. Only the sixth has status 1, so it
    // is the one checked for a red dot.
    auto* page = open(loginGoals({0, 0, 0, 0, 0, 1}));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->item_list.size(), 6u);
    const double inner = page->scroll_view->getInnerContainerSize().height;
    EXPECT_DOUBLE_EQ(inner, 360);
    EXPECT_DOUBLE_EQ(page->item_list[4]->getRoot()->getPosition().x, 4 * 176 + 6);
    EXPECT_DOUBLE_EQ(page->item_list[5]->getRoot()->getPosition().x, 6);
    EXPECT_DOUBLE_EQ(page->item_list[5]->getRoot()->getPosition().y, inner - 5 - 177);
    ASSERT_NE(page->item_list[5]->red_dot, nullptr);
    EXPECT_TRUE(page->item_list[5]->red_dot->isVisible());
}

TEST_F(LoginPageTest, ACardClaimsOnceASecondAndOtherwiseShowsItsTips) {
    // Gives the two rewards different names, so that the text of a tips box tells which one it
    // belongs to.
    for (const auto& [bid, name] : {std::pair{101, "玉佩"}, std::pair{102, "灵石"}}) {
        Value row = Value::table();
        row.set("bid", Value(bid));
        row.set("name", Value(name));
        row.set("quality", Value(2));
        base::Config::get("ItemData").set(bid, row);
    }
    // The item tips on screen, by the names they show.
    const auto tips = [] {
        std::vector<std::string> out;
        const auto scene = services::ViewManager::getInstance().getMainScene();
        // Walks the scene with an explicit stack. The children of a tips box are not visited, so a
        // box adds each name once at most, while two open boxes would show up as two entries.
        std::vector<engine::NodePtr> todo{scene};
        while (!todo.empty()) {
            const engine::NodePtr n = todo.back();
            todo.pop_back();
            if (n->getName() == "goods_tips") {
                const std::string text = engine::dumpScreenTree(*n);
                for (const char* name : {"玉佩", "灵石"})
                    if (text.find(name) != std::string::npos) out.push_back(name);
                continue;
            }
            for (const engine::NodePtr& c : n->getChildren())
                todo.push_back(c);
        }
        return out;
    };
    auto* page = open(loginGoals({1, 0, 2}, R"([{"bid": 101, "num": 1}, {"bid": 102, "num": 5}])"));
    const auto& claimable = *page->item_list[0];
    // The second touch comes 0.5 seconds after the first and only raises the toast. The later wait
    // of 0.6 brings the total to 1.1 seconds, past the one-second guard, before the other cards
    // are touched.
    touch(claimable);
    play(R"([{"wait": 0.5}])");
    touch(claimable);
    EXPECT_EQ(lastToast(), "正在领取中。。。");
    play(R"([{"expect": 16604, "fields": {"bid": 4005, "aim": 1, "arg": 0}}, {"wait": 0.6}])");
    // Two touches, one request: the blocked touch was dropped and not queued.
    EXPECT_EQ(sentField(16604, "aim").size(), 1u);
    // Each card shows the tips of its first reward, one box at a time.
    touch(*page->item_list[1]);
    EXPECT_EQ(tips(), std::vector<std::string>{"玉佩"});
    touch(*page->item_list[2]);
    EXPECT_EQ(tips(), std::vector<std::string>{"玉佩"}) << "only the first reward shows";
    ASSERT_NE(page->item_list[2]->claimed_mark, nullptr);
    EXPECT_TRUE(page->item_list[2]->claimed_mark->isVisible());
}

TEST_F(LoginPageTest, AClaimedRewardFliesOnlyForThisHoliday) {
    auto* page = open(loginGoals({1, 1}));
    ASSERT_NE(page, nullptr);
    std::vector<int64_t> flown;
    auto& bus = services::GlobalEvent::getInstance();
    const auto h = bus.Bind(game::NavContants::SHOW_GOODS,
                            [&flown](const auto& a) { flown.push_back(a.at(0).toInt()); });
    // A claim of another holiday's window, then the player's claim of the second day here.
    ctrl().sender16604(4006, 1, 0);
    touch(*page->item_list[1]);
    // The replies carry a code but no holiday or aim, so they can only be matched to the requests
    // by order: the first answers 4006 and the second 4005. Both succeed, yet one reward flies.
    play(R"([{"expect": 16604, "fields": {"bid": 4006, "aim": 1}},
             {"expect": 16604, "fields": {"bid": 4005, "aim": 2}},
             {"send": 16604, "fields": {"code": 1}}, {"send": 16604, "fields": {"code": 1}}])");
    // The callback writes to the local `flown` by reference, so it has to be unbound before the
    // test returns.
    bus.UnBind(h);
    EXPECT_EQ(flown, std::vector<int64_t>{101});
}

}  // namespace
