/*
 * Drives the shared option menu in two ways: by showing it and tapping its buttons, or by passing
 * a key straight to hander_click. What an option does is seen through feature links that record()
 * fills; they append each call to calls and reply from answers. The menu is a singleton, so its
 * target, member, alerts and last hide time carry over from one step to the next. After a hide it
 * refuses requests for a short time, which is why later() stands between two showings.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/common_options.h"
#include "common/custom_button.h"
#include "common/dialog_fixture.h"
#include "common/game_data.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "support/log_capture.h"
#include "support/value_records.h"

using common::CommonOptions;
using engine::Size;
using engine::Value;
using engine::Vec2;

namespace {

// Makes a table with the keys 1 to n in the order given, the form in which the menu takes its
// entries. An empty list gives an empty table.
Value list(std::initializer_list<Value> items) {
    Value t = Value::table();
    int64_t i = 0;
    for (const Value& v : items)
        t.set(++i, v);
    return t;
}

class CommonOptionsTest : public testing_support::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The server clock runs on the test's manual clock.
        services::GameNet::getInstance().setServerTime(1000);
        // A hide time left over from the previous test would make the menu refuse the first
        // request of this one.
        menu().close_time.reset();
    }
    static CommonOptions& menu() { return CommonOptions::getInstance(); }
    // Every call of the named links, with its arguments.
    void record(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            base::FeatureLinks::fill(name,
                                     [this, n = std::string(name)](const std::vector<Value>& args) {
                                         calls.emplace_back(n, args);
                                         // Looked up at the time of the call, so a test may change
                                         // an answer after record(). A link without an answer
                                         // returns nil, which the menu treats as a refusal or as
                                         // no data.
                                         return answers.contains(n) ? answers[n] : Value();
                                     });
        }
    }
    void click(const std::string& key) {
        auto btn = menu().getBtnByName(key);
        // ASSERT returns from this helper only; the calling test goes on after the failure.
        ASSERT_NE(btn, nullptr) << key;
        tap(*btn->getRoot());
    }
    // Lets 0.5 s pass, more than the 0.3 s for which a hide blocks the next request, and also
    // clears the hide time.
    void later() {
        director().advance(0.5, 0.1);
        menu().close_time.reset();
    }
    // One list for all recorded links, so the order between different links can be checked as
    // well.
    std::vector<std::pair<std::string, std::vector<Value>>> calls;
    // Keyed by link name.
    std::map<std::string, Value> answers;
};

TEST_F(CommonOptionsTest, TheOptionMenuHangsFromThePointInsideTheScreen) {
    struct Case {
        std::vector<int64_t> ids;
        Vec2 point;
        Size size;
        Vec2 corner;
    };
    // The height is 62 per option plus 50: three give 236, none gives 50. The menu hangs from its
    // top left corner, so y = 500 - 236 = 264. For the point at 40 that would be -196, held at 0;
    // on the right edge x is held at 1280 - 200 = 1080.
    const Case cases[] = {
        {{6, 11, 5}, {300, 500}, {200, 236}, {300, 264}},   {{}, {300, 500}, {200, 50}, {300, 450}},
        {{6, 11, 5}, {300, 40}, {200, 236}, {300, 0}},       // bottom of the screen
        {{6, 11, 5}, {1250, 500}, {200, 236}, {1080, 264}},  // right edge
        {{6, 11, 5}, {-30, 500}, {200, 236}, {0, 264}},      // left edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.x);
        menu().showByTable(c.ids, c.point);
        ASSERT_TRUE(menu().isShow());
        EXPECT_EQ(menu().root_wnd->getContentSize(), c.size);
        EXPECT_EQ(menu().root_wnd->getPosition(), c.corner);
        // Needed before the next case, since a request while the menu is shown only hides it.
        menu().hide();
        later();
    }
    EXPECT_EQ(menu().root_wnd->getContentSize(), Size(0, 0));

    // The chat opens it through its link, with the ids and the point as tables.
    Value ids = Value::table();
    // append keeps the order, so the three ids give the same 200 x 236 menu as the direct call
    // above.
    for (const int64_t id : {6, 11, 5})
        ids.append(Value(id));
    Value point = Value::table();
    point.set("x", Value(300.0));
    point.set("y", Value(500.0));
    base::FeatureLinks::call("CommonOptions.showByTable", {ids, point, Value::table()});
    ASSERT_TRUE(menu().isShow());
    EXPECT_EQ(menu().root_wnd->getContentSize(), Size(200, 236));
    menu().hide();
    later();

    // Preset 13 names an option without a record: left out, with a warning.
    testing_support::LogCapture log;
    menu().show(13, {300, 500});
    EXPECT_TRUE(log.contains("option 22 has no record"));
    // The height of three options: the one without a record takes no row and leaves no gap.
    EXPECT_EQ(menu().root_wnd->getContentSize().height, 236);
    ASSERT_NE(menu().getBtnByName("lev_gift"), nullptr);
    // Positions count from the bottom. The third row ends 30 + 3 * 52 + 2 * 10 = 206 below the
    // top, and 236 - 206 = 30 is the margin under the last button.
    EXPECT_EQ(menu().getBtnByName("lev_gift")->getRoot()->getPosition(),
              Vec2(30, 236 - (52 * 3 + 10 * 2 + 30)));
}

TEST_F(CommonOptionsTest, ASecondRequestOrAnOutsideTouchHidesAndTheNextRequestWaits) {
    menu().show(2, {300, 500});
    ASSERT_TRUE(menu().isShow());
    // This hide also starts the waiting time, so the request after it is refused although the menu
    // is no longer shown.
    menu().show(2, {300, 500});  // toggles off and shows nothing
    EXPECT_FALSE(menu().isShow());
    menu().show(2, {300, 500});  // within 0.3 s of the hide
    EXPECT_FALSE(menu().isShow());
    // 0.4 s is past the 0.3 s limit, so the same request now shows the menu.
    director().advance(0.4, 0.1);
    menu().show(2, {300, 500});
    ASSERT_TRUE(menu().isShow());

    // The menu begins at x = 300, so this point lies outside it.
    tapAt({50, 50});  // outside: hides; the same tap's request is ignored
    EXPECT_FALSE(menu().isShow());
    menu().show(2, {300, 500});
    EXPECT_FALSE(menu().isShow());
    menu().close_time.reset();  // a caller may let it through at once
    menu().show(2, {300, 500});
    EXPECT_TRUE(menu().isShow());
}

TEST_F(CommonOptionsTest, TheArrowMenuStaysOnTheScreenOnEverySide) {
    struct Case {
        const char* side;
        Vec2 point;
        Vec2 corner;
    };
    // Preset 9: two buttons, 200 x 174.
    const Case cases[] = {
        {"top", {500, 400}, {400, 206}},
        {"bottom", {500, 700}, {400, 720 - 174}},  // near the top: kept below it
        {"left", {1200, 400}, {1080, 313}},        // near the right edge
        {"right", {100, 400}, {0, 313}},           // near the left edge
        {"left", {500, 710}, {520, 720 - 174}},
        {"side", {500, 400}, {400, 206}},  // unknown side: as "top"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        menu().TeamUpshow1(Value(int64_t{9}), c.point, {}, {}, c.side);
        ASSERT_TRUE(menu().isShow());
        EXPECT_EQ(menu().root_wnd->getContentSize(), Size(200, 174));
        EXPECT_EQ(menu().root_wnd->getPosition(), c.corner);
        menu().hide();
        later();
    }
}

TEST_F(CommonOptionsTest, ASelectionAnnouncesItsValueZeroIncluded) {
    std::vector<services::EventArgs> fired;
    services::GlobalEvent::getInstance().Bind(
        CommonOptions::SELECT_ACTIVITY, [&](const services::EventArgs& a) { fired.push_back(a); });
    // A target of 0 is a real choice, while the second entry has no target at all; the menu must
    // tell the two apart.
    const Value entries = list(
        {testing_support::record(
             {{"name", Value("品质")}, {"type", Value("quality")}, {"target", Value(int64_t{0})}}),
         testing_support::record({{"name", Value("残缺")}, {"type", Value("pos")}})});
    menu().show1(entries, {600, 500});
    EXPECT_EQ(menu().root_wnd->getContentSize(), Size(220, 126));
    click("残缺");  // no target: nothing, the menu stays
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(menu().isShow());
    click("品质");
    ASSERT_EQ(fired.size(), 1u);
    // The default of -1 keeps an absent or nil argument from passing as the expected 0.
    EXPECT_EQ(fired[0][2].toInt(-1), 0);
    EXPECT_FALSE(menu().isShow());

    // The welfare arrow menu acts by name.
    record({"DailySignCtrl.openView"});
    // The selection hid the menu, so the next showing has to wait.
    later();
    menu().showUpArrow(list({testing_support::record(
                           {{"name", Value("lev_gift")}, {"label", Value("等级礼包")}})}),
                       {600, 500});
    EXPECT_EQ(menu().root_wnd->getContentSize(), Size(220, 46));
    click("lev_gift");
    ASSERT_EQ(calls.size(), 1u);
    // The link's first argument, chosen by the entry's name and not by a target, which this entry
    // does not have.
    EXPECT_EQ(calls[0].second[0].toInt(), 2);
    EXPECT_FALSE(menu().isShow());
}

TEST_F(CommonOptionsTest, EachKeyReachesTheFeatureThatOwnsIt) {
    // Target and member carry different ids and servers, so a link that got its arguments from the
    // wrong one would fail the comparison.
    const Value target = testing_support::record({{"rid", Value(int64_t{7})},
                                                  {"srv_id", Value("s1")},
                                                  {"name", Value("甲")},
                                                  {"teamId", Value(int64_t{3})},
                                                  {"team_srv_id", Value("s2")}});
    const Value member =
        testing_support::record({{"member_id", Value(int64_t{9})}, {"member_srv_id", Value("s9")}});
    struct Case {
        const char* key;
        bool godwar;
        const char* link;
        std::vector<Value> args;
    };
    // Note the order of arguments: some links take the server before the role id and others the id
    // first. The same "team_invite" key goes to a different link when is_godwar is set.
    const Case cases[] = {
        {"team_out", false, "TeamCtrl.send_13210", {}},
        {"team_beleader", false, "TeamCtrl.send_13209", {Value(int64_t{9}), Value("s9")}},
        {"team_kickout", false, "TeamCtrl.send_13211", {Value(int64_t{9}), Value("s9")}},
        {"role_check", false, "RoleCtrl.openOtherRole", {Value("s1"), Value(int64_t{7})}},
        {"team_invite",
         false,
         "TeamCtrl.friendBeTeam",
         {Value(int64_t{7}), Value("s1"), Value(int64_t{3}), Value("s2")}},
        {"team_invite", true, "GodWarCtrl.sender20711", {Value("s1"), Value(int64_t{7})}},
        {"battle_witness", false, "Battle.watchBattle", {Value("s1"), Value(int64_t{7})}},
        {"guild_noise", false, "TeamCtrl.teamNoise", {Value(int64_t{256})}},
        {"guild_invite",
         false,
         "GuildCtrl.sender13508",
         {Value("s1"), Value(int64_t{7}), Value("甲")}},
        {"addTeam", false, "TeamCtrl.friendBeTeam", {Value(int64_t{7}), Value("s1")}},
        {"default_photo", false, "HeadPhotoCtrl.sender10351", {Value(int64_t{1})}},
        {"swornGexiduanyi", false, "SwornCtrl.sender19518", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.godwar ? " godwar" : ""));
        calls.clear();
        // Both invite links are recorded in every case, so an extra call to either would raise the
        // count above 1.
        record({c.link, "TeamCtrl.friendBeTeam", "GodWarCtrl.sender20711"});
        // Set again for each case, so nothing a handler changes can reach the next one.
        menu().target = target;
        menu().member = member;
        menu().is_godwar = c.godwar;
        menu().hander_click(c.key);
        ASSERT_EQ(calls.size(), 1u);  // the god-war invite never also teams up
        EXPECT_EQ(calls[0].first, c.link);
        // Has to stop the test on a mismatch, because the loop below indexes both lists.
        ASSERT_EQ(calls[0].second.size(), c.args.size());
        for (size_t i = 0; i < c.args.size(); ++i) {
            // Compared as text, so one check covers numbers and strings.
            EXPECT_EQ(calls[0].second[i].toText(), c.args[i].toText()) << i;
        }
    }

    // Without a target the target's actions do nothing; "加为好友" falls back to the member.
    calls.clear();
    menu().target = Value();
    menu().is_godwar = false;
    // The link for this key is still recorded from the cases above, so a call would show up in the
    // list.
    menu().hander_click("role_check");
    EXPECT_TRUE(calls.empty());
    std::vector<services::EventArgs> adds;
    services::GlobalEvent::getInstance().Bind(
        CommonOptions::FRIEND_ADD, [&](const services::EventArgs& a) { adds.push_back(a); });
    menu().hander_click("friend_tobe");
    ASSERT_EQ(adds.size(), 1u);
    // The server comes first in the event's arguments; "s9" proves they were taken from the
    // member.
    EXPECT_EQ(adds[0][0].toText(), "s9");
    menu().member = Value();
    menu().hander_click("friend_tobe");
    // With neither a target nor a member no second event is fired.
    EXPECT_EQ(adds.size(), 1u);

    // The developer check plays the gained-item show and sends nothing.
    record({"BackPackCtrl.hander_10542"});
    menu().hander_click("test");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].second[0]["item_bid"].toInt(), 10001);
    EXPECT_EQ(calls[0].second[0]["val"].toText(), "E60506");
}

TEST_F(CommonOptionsTest, AwayMembersAreCalledBackInOrder) {
    record({"TeamCtrl.getAllMemberData", "TeamCtrl.send_13214"});
    menu().callBackTeamMember();  // no team data: nothing
    // The single call is the query for the team data itself; nothing was sent.
    EXPECT_EQ(calls.size(), 1u);
    Value members = Value::table();
    // Member 2 gets mode 0 and the others mode 1. The recall then makes four calls: the query,
    // followed by one message each for members 1, 3 and 4.
    for (int64_t i = 1; i <= 4; ++i) {
        members.set(i, testing_support::record({{"member_id", Value(i)},
                                                {"member_srv_id", Value("s")},
                                                {"member_mode", Value(int64_t{i == 2 ? 0 : 1})}}));
    }
    answers["TeamCtrl.getAllMemberData"] = members;
    calls.clear();
    menu().hander_click("team_recall");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].second[0].toInt(), 1);
    EXPECT_EQ(calls[2].second[0].toInt(), 3);
    EXPECT_EQ(calls[3].second[0].toInt(), 4);
}

TEST_F(CommonOptionsTest, TheLeaderVoteOpensOneConfirmation) {
    record({"TeamCtrl.isLeader", "TeamCtrl.isTempLeave", "TeamCtrl.send_13256"});
    // A leader has nothing to ask for, so no confirmation opens.
    answers["TeamCtrl.isLeader"] = Value(true);
    menu().hander_click("to_be_leader");
    EXPECT_EQ(menu().vote_alert, nullptr);

    answers["TeamCtrl.isLeader"] = Value(false);
    menu().hander_click("to_be_leader");
    // Holding this pointer also keeps the first alert alive, so a later alert cannot take its
    // address and the final comparison means something.
    auto first = menu().vote_alert;
    ASSERT_NE(first, nullptr);
    menu().hander_click("to_be_leader");
    EXPECT_EQ(menu().vote_alert, first);  // nothing more opens
    menu().vote_alert.reset();            // as its close button does under no_clear
    menu().hander_click("to_be_leader");
    EXPECT_NE(menu().vote_alert, nullptr);
    EXPECT_NE(menu().vote_alert, first);
}

TEST_F(CommonOptionsTest, TheBlackListQuestionShowsTheNameAsText) {
    record({"FriendCtrl.isFriend"});
    answers["FriendCtrl.isFriend"] = Value(true);
    // The name contains markup that a rich label would interpret. It has to reach the label as
    // plain text.
    menu().target = testing_support::record(
        {{"rid", Value(int64_t{7})}, {"srv_id", Value("s1")}, {"name", Value("<div>甲</div>")}});
    menu().hander_click("add_to_black");
    auto alert = menu().black_alert;
    ASSERT_NE(alert, nullptr);
    // The cast proves that the question is drawn by a label that reads markup; in a plain label
    // the name would need no care.
    auto label = std::dynamic_pointer_cast<common::RichLabel>(alert->alert_txt);
    ASSERT_NE(label, nullptr);
    const std::string text = label->getString();
    // The raw tag from the name must not appear in the label's text.
    EXPECT_EQ(text.find("<div>甲"), std::string::npos);
    EXPECT_NE(text.find("(拉入黑名单后将清空亲密度)"), std::string::npos);
}

TEST_F(CommonOptionsTest, VideoSharingNeedsTheChannelAndTheGuild) {
    record({"ChatMgr.canSpeak", "ChatCtrl.sendMessage", "GuildCtrl.openListsPanel",
            "ChatCtrl.openChatPanel", "VideoCtrl.closeView", "VideoFriendList.New"});
    menu().target = testing_support::record({{"id", Value(int64_t{5})},
                                             {"srv_id", Value("s1")},
                                             {"replay_type", Value(int64_t{1})},
                                             {"atk_name", Value("甲")},
                                             {"def_name", Value("乙")},
                                             {"combat_type", Value("2")},
                                             {"is_enshrine", Value(int64_t{0})}});
    // canSpeak has no answer yet and returns nil. The one call is that question, with channel 4 as
    // its argument, and nothing is sent.
    menu().hander_click("sendGuild");  // the chat refuses the channel
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].second[0].toInt(), 4);

    // With the channel allowed, the guild is checked next; without one the guild list opens in
    // place of a message.
    answers["ChatMgr.canSpeak"] = Value(true);
    calls.clear();
    menu().hander_click("sendGuild");  // no guild
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].first, "GuildCtrl.openListsPanel");

    calls.clear();
    menu().hander_click("sendAll");
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[1].first, "ChatCtrl.sendMessage");
    // The fields are joined by "|" in the order atk_name, def_name, id, srv_id, replay_type,
    // is_enshrine, combat_type, with a closing "|". The 0 is kept as a value and not left out.
    EXPECT_EQ(calls[1].second[0].toText(), "<model>video|甲|乙|5|s1|1|0|2|");
    // The chat panel opens after a short delay, so time has to pass before the last call can be
    // checked.
    director().advance(0.3, 0.1);
    EXPECT_EQ(calls.back().first, "ChatCtrl.openChatPanel");
}

TEST_F(CommonOptionsTest, TheRecallBindingAsksAnOfflineFriendFirst) {
    record({"FriendBackCtrl.openTipsPanel", "FriendBackModel.isFriendCDOver",
            "FriendBackCtrl.send20508"});
    menu().target = testing_support::record(
        {{"rid", Value(int64_t{7})}, {"srv_id", Value("s1")}, {"is_online", Value(int64_t{0})}});
    // With is_online at 0 the tips panel is the only call; neither the cooldown query nor the
    // request is made.
    menu().hander_click("bindfriend");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "FriendBackCtrl.openTipsPanel");

    menu().target.set("is_online", Value(int64_t{1}));
    calls.clear();
    // The one call is the cooldown query; its nil answer counts as not over, so no request
    // follows.
    menu().hander_click("bindfriend");  // cooldown running
    ASSERT_EQ(calls.size(), 1u);
    answers["FriendBackModel.isFriendCDOver"] = Value(true);
    calls.clear();
    menu().hander_click("bindfriend");
    // The cooldown query comes first and the request second.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].first, "FriendBackCtrl.send20508");
}

TEST_F(CommonOptionsTest, AClickedOptionActsThenTheMenuHides) {
    record({"TeamCtrl.send_13201", "ChatMgr.canSpeak"});
    menu().show(4, {300, 500});
    click("team_create");
    // The tap must reach the feature exactly once, and the menu is hidden when the tap returns.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(menu().isShow());

    // "发送好友" keeps the menu open; it stays one list however often it is clicked.
    later();
    // Option 53 is the one with the key "sendFriends". The call to later() before it is needed
    // because the previous click hid the menu.
    menu().showByTable({53}, {300, 500}, Value::table());
    click("sendFriends");
    EXPECT_TRUE(menu().isShow());
}

}  // namespace
