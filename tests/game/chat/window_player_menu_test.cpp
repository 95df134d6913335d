/*
 * Opens the player menu by touching a head, taps its options and checks the requests or the
 * question that follow. A touch first sends a query, and the menu is expected once the scripted
 * reply has arrived. The tests work on one shared menu object, so openMenu must come before
 * choose, which looks its button up there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/common_alert.h"
#include "common/common_options.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/window_fixture.h"
#include "game/game_events.h"

namespace {

using engine::Value;
using game::ChatMgr;

// The player menu that a touch on a sender's head opens, down to the requests its options send
// through the services that own them.
class PlayerMenuTest : public chat_testing::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        role(40);
        head = std::make_shared<engine::Widget>();
        head->setContentSize({74, 74});
        head->setPosition({300, 300});
        director().getRunningScene()->addChild(head);
    }
    static common::CommonOptions& menu() { return common::CommonOptions::getInstance(); }
    // Touches the head of player 8 on s2_1 and lets the menu open with the extra options.
    void openMenu(std::vector<int64_t> extra) {
        // The menu object outlives each opening, so a close_time left from the previous round
        // would still be set here.
        menu().close_time.reset();
        ChatMgr::getInstance().onTouchHead(head, 8, "s2_1", "乙", extra);
        play(R"([{"expect": 12771, "fields": {"rid": 8, "srv_id": "s2_1"}},
                 {"send": 12771, "fields": {"rid": 8, "srv_id": "s2_1", "team_id": 0}}])");
        ASSERT_TRUE(menu().isShow());
    }
    static void tapAt(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        // Tap coordinates are in world space: a 100 by 40 node is tapped at its local (50, 20),
        // wherever its parents stand.
        engine::EventDispatcher::getInstance().tap(
            node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    void choose(const std::string& key) {
        auto btn = menu().getBtnByName(key);
        // A failed ASSERT leaves only this helper, before the null button is used; the calling
        // test runs on.
        ASSERT_NE(btn, nullptr) << key;
        tapAt(btn->getRoot());
    }
    std::shared_ptr<engine::Widget> head;
};

TEST_F(PlayerMenuTest, TheMenuOptionsSendTheirRequests) {
    openMenu({12});
    choose("battle_challenge");
    play(R"([{"expect": 20004, "fields": {"rid": 8, "srv_id": "s2_1", "name": "乙"}}])");

    openMenu({29});
    choose("guild_invite");
    play(R"([{"expect": 13508, "fields": {"rid": 8, "srv_id": "s2_1", "role_name": "乙"}}])");

    openMenu({});
    choose("add_to_black");
    // Blacklisting asks first, so its request is expected after the tap on ok_btn.
    auto alert = menu().black_alert;
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(alert->ok_btn, nullptr);
    tapAt(alert->ok_btn->getRoot());
    play(R"([{"expect": 13370, "fields": {"rid": 8, "srv_id": "s2_1", "op_type": 1}}])");
}

TEST_F(PlayerMenuTest, TheBlackListQuestionWarnsAFriend) {
    // The stranger's round comes first, because nothing here takes back the friend list pushed for
    // the second.
    for (const bool isFriend : {false, true}) {
        SCOPED_TRACE(isFriend);
        if (isFriend)
            play(R"([{"send": 13300, "fields": {"friend_list": [{"rid": 8, "srv_id": "s2_1"}]}}])");
        openMenu({});
        choose("add_to_black");
        auto alert = menu().black_alert;
        ASSERT_NE(alert, nullptr);
        auto label = std::dynamic_pointer_cast<common::RichLabel>(alert->alert_txt);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString().find("(拉入黑名单后将清空亲密度)") != std::string::npos,
                  isFriend);
        alert->close();
    }
}

}  // namespace
