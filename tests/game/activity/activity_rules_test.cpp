/*
 * Checks the rule that each listed activity id runs when its state arrives: which icon it shows,
 * which feature it tells and which requests it sends. A state goes in through push and either runs
 * its rule, is held until its gate opens, or is only stored when the id has no rule. Effects are
 * read in several places: the icon bar, the recorded feature calls, the update events, and the
 * frames the peer received. The fixture logs in and then empties these records, so a test starts
 * with only its own effects in view.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/common_background.h"
#include "common/game_data.h"
#include "config/global_wish_tables.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/activity/activity_fixture.h"
#include "game/chongzhi/chongzhi_model.h"
#include "game/dailygoal/goal_model.h"
#include "services/global_event.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"
#include "support/value_records.h"

namespace {

using activity_testing::ActivityTest;
using engine::Value;
using testing_support::record;

// Holds the recorded links, the update events and the position up to which received frames have
// been looked at.
class ActivityRulesTest : public ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        // These links are recorded, so the rules that tell another feature something can be
        // checked by the call and its argument.
        for (const char* link : {"InvestCtrl.sender16500", "RankModel.setFlowerLeftTime",
                                 "GuildWarsModel.setDuringWars", "GuildSwimModel.setActiData",
                                 "GuildSwimCtrl.checkOpen", "RaceModel.setActivityOpen",
                                 "RaceCtrl.GetOwnMsg", "FengceCtrl.registerEvts"})
            recordLink(link);
        testing_support::ConfigTest::replaceTable("MysteryShopConst",
                                                  record({{"open_lev", Value(30)}}));
        login();
        services::GlobalEvent::getInstance().Bind(
            "ActivityContants.ACTIVITY_UPDATE", [this](const services::EventArgs& a) {
                // An event without arguments is noted as "-", so it still counts as an update.
                updates.push_back(a.empty() ? "-" : a[0].debugString());
            });
        calls.clear();
        // Called for its side effect: it moves framesSeen past the requests made by the login.
        requests();
    }
    // The timed-event requests the peer received since the last look: "16605" (all open
    // states), "16602 <group>", "16603 <bid>", "16664", "12857" (the travel shop's goods).
    std::vector<std::string> requests() {
        std::vector<std::string> out;
        drain();
        const auto& frames = peer.received();
        for (size_t i = framesSeen; i < frames.size(); ++i) {
            const uint32_t n = frames[i].number;
            // These three requests are reported by number alone; 16602 and 16603 go on to have
            // their value added.
            if (n == 16605 || n == 16664 || n == 12857) out.push_back(std::to_string(n));
            if (n != 16602 && n != 16603) continue;
            const char* field = n == 16602 ? "type" : "bid";
            // The values of this frame: its index among the frames of its number.
            size_t k = 0;
            // Counting starts at the first frame and not at framesSeen, because sentField lists
            // the values of the whole session. With the frames 16605, 16602, 16603, 16602, the
            // last one gets k = 1 and so the second 16602 value.
            for (size_t j = 0; j < i; ++j)
                if (frames[j].number == n) ++k;
            out.push_back(std::to_string(n) + " " + std::to_string(sentField(n, field).at(k)));
        }
        // Marks the frames as seen, so the next call reports only newer ones.
        framesSeen = frames.size();
        return out;
    }
    size_t framesSeen = 0;
    // A moment 100 s ahead, which a countdown shows as 00:01:40. Tests call it again after a push
    // and compare exactly, so they rely on the clock staying within the same second.
    int64_t end() const { return static_cast<int64_t>(now()) + 100; }
    // Tells whether a record waits in the list of unopened activities; such a record has been
    // received, but its rule has not taken effect.
    bool held(int64_t id) {
        for (const auto& s : ctrl().unopenList())
            if (s.id == id) return true;
        return false;
    }
    // Setting the guild id on the role is enough for the rules to treat the player as a guild
    // member.
    void joinGuild() { common::GameData::getInstance().getRoleVo().set("gid", Value(9)); }
    std::vector<std::string> updates;
};

// What a rule handed to a built owner, read from the owner: "" for the other ids.
std::string ownerState(int64_t id) {
    if (id == 101) {
        const game::ChongzhiModel& m = game::ChongzhiModel::getInstance();
        return "weapon " + std::to_string(m.getWeaponState()) + " " +
               std::to_string(m.getWeaponTime());
    }
    if (id == 126) {
        // The type is optional, and "none" keeps a value that was never set apart from type 0.
        const auto kind = game::ActionCtrl::getInstance().getData().getPartnerComingType();
        return "partner " + (kind ? std::to_string(*kind) : std::string("none"));
    }
    return "";
}

TEST_F(ActivityRulesTest, EveryRuledIdHasItsRule) {
    // The number has to be changed whenever a rule is added or removed, which makes a lost rule
    // visible.
    EXPECT_EQ(game::ActivityCtrl::ruleCount(), 92u);
}

// At level 30 outside a guild, status 1 with a countdown and two more arguments: the icon that
// shows, and the calls it makes; status 0 then takes it off.
TEST_F(ActivityRulesTest, OpenStatesShowTheirIconAndClosedOnesTakeItOff) {
    struct Case {
        int64_t id;
        const char* name;
        std::vector<std::string> calls;
        // The list is compared as a whole, so a request that is missing, extra or out of order
        // fails the case. An empty list means that none of the watched requests may be sent.
        std::vector<std::string> requests = {};
        // The owner's state after the open record, "*" standing for the countdown's end.
        std::string state = "";
    } cases[] = {
        {6, "6", {}, {"16605", "16602 1"}},
        {8, "rotatetable", {}},
        {9, "fc", {"FengceCtrl.registerEvts true"}},
        {11, "11", {}, {"16605", "16602 2"}},
        {16, "actionrank", {}, {"16602 2"}},
        {17, "wedding", {}},
        {19, "hefu", {}, {"16605", "16602 3"}},
        {27, "luckbox", {}},
        {29, "zhufuqiang", {}},
        {32, "xingyunfanpai", {}},
        {33, "33", {}},
        {46, "46", {}},
        {40, "yiyuanduobao", {}},
        {51, "scratcher", {}},
        {62, "doublemoney", {}, {"16603 1017"}},
        {63, "godsend", {}, {"16603 5076"}},
        {65, "gold_race2", {}},
        {69, "czphb", {}},
        {101, "101", {}, {}, "weapon 1 *"},
        {103, "103", {}},
        {106, "invest_sec", {"InvestCtrl.sender16500"}},
        {109, "action_lottery", {}},
        {110, "jieyi", {}},
        {113, "recruit", {}, {"16605", "16602 4"}},
        {117, "skypresent", {}, {"16603 1015"}},
        {121, "flyUp_gift", {}},
        {123, "first_charge", {}},
        {124, "travel_shop", {}, {"12857"}},
        {125, "fatestone_gift", {}},
        {126, "partner_coming", {}, {}, "partner 1"},
    };
    for (const Case& c : cases) {
        calls.clear();
        // All ids get the same three arguments. An id that uses fewer has to ignore the rest.
        push(c.id, 1, {end(), 3, 1});
        EXPECT_NE(item(c.name), nullptr) << c.id;
        EXPECT_FALSE(held(c.id)) << c.id;
        std::vector<std::string> expected = c.calls;
        for (auto& e : expected)
            if (e.back() == '*') e = e.substr(0, e.size() - 1) + std::to_string(end());
        EXPECT_EQ(calls, expected) << c.id;
        std::string state = c.state;
        // Puts the end time in place of the star, so "weapon 1 *" becomes "weapon 1 " followed by
        // the seconds value of end().
        if (!state.empty() && state.back() == '*')
            state.replace(state.size() - 1, 1, std::to_string(end()));
        EXPECT_EQ(ownerState(c.id), state) << c.id;
        EXPECT_EQ(requests(), c.requests) << c.id;
        push(c.id, 0);
        // Throws away what closing the activity sent, so that it is not counted for the next case.
        requests();
        EXPECT_EQ(item(c.name), nullptr) << c.id;
    }
}

TEST_F(ActivityRulesTest, FieldsOfTheShownIcons) {
    // The second argument names the image, so 17 is used in place of the id; id 30 below has no
    // second argument and falls back to its own number.
    push(6, 1, {end(), 17});
    EXPECT_EQ(item("6")->data["icon_res"].toText(), "17");
    push(30, 1, {end()});
    EXPECT_EQ(item("30")->data["icon_res"].toText(), "30") << "no second argument: the id";
    // Id 73 comes without arguments and takes a fixed image name, neither an argument nor its id.
    push(73, 1);
    EXPECT_EQ(item("73")->data["icon_res"].toText(), "jinglianjiri");
    // The text joins the countdown of 100 s with the second argument, 3, as the number of the
    // match.
    push(65, 1, {end(), 3, 1});
    EXPECT_EQ(textOf("gold_race2"), "00:01:40\n第3场比赛中");
    push(110, 1);
    EXPECT_EQ(textOf("jieyi"), "结拜中");
    push(123, 1);
    EXPECT_TRUE(item("first_charge")->isShowTishi());
    push(11, 1);
    EXPECT_TRUE(item("11")->isShowGlow());
    // Ids 20 and 21 hand their first argument to two separate fields, so the later push must not
    // overwrite the earlier value.
    push(20, 1, {4321});
    push(21, 1, {4322});
    auto& events = game::ActionCtrl::getInstance();
    EXPECT_EQ(events.getData().getCurExChangeBid(), 4321);
    EXPECT_EQ(events.getData().getCurExChangeBid2(), 4322);
}

// The wish wall's icon lights while the wish item is held; closed, the bag is no longer watched.
TEST_F(ActivityRulesTest, TheWishWallStateGoesToTheEventController) {
    const auto& events = game::ActionCtrl::getInstance();
    int recounts = 0;
    const auto handle = services::GlobalEvent::getInstance().Bind(
        game::ActionConstants::GET_ACTION_REWARD_LIST,
        [&recounts](const services::EventArgs&) { ++recounts; });
    const auto gain = [this](int64_t id, int64_t bid) {
        play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [{"id": )" +
             std::to_string(id) + R"(, "bid": )" + std::to_string(bid) + R"(, "quantity": 1}]}}])");
    };
    // The item is in the bag before the activity opens, so opening has to look at the bag itself
    // and cannot wait for the next change.
    gain(501, config::wishItemBid());
    push(29, 1);
    EXPECT_TRUE(events.flags().isWishWallOpen);
    ASSERT_NE(item("zhufuqiang"), nullptr);
    EXPECT_TRUE(item("zhufuqiang")->isShowTishi()) << "the wish item is held";
    // Cleared after the opening, which may have caused recounts of its own.
    recounts = 0;
    gain(502, 1);
    EXPECT_EQ(recounts, 1) << "watched while open";
    push(29, 0);
    EXPECT_FALSE(events.flags().isWishWallOpen);
    recounts = 0;
    gain(503, 1);
    EXPECT_EQ(recounts, 0) << "no longer watched";
    // The handler refers to the local recounts, so it has to be unbound before the test function
    // ends.
    services::GlobalEvent::getInstance().UnBind(handle);
}

TEST_F(ActivityRulesTest, TheQuizShowsOnlyOnItsSecondStatus) {
    // Status 1 counts as open in the store and still shows no icon, because the rule of this id
    // waits for status 2.
    push(3, 1, {end()});
    EXPECT_TRUE(ctrl().isActiOpen(3));
    EXPECT_EQ(item("answer"), nullptr);
    push(3, 2, {end()});
    ASSERT_NE(item("answer"), nullptr);
    EXPECT_EQ(textOf("answer"), "00:01:40");
    push(3, 0);
    EXPECT_EQ(item("answer"), nullptr);
}

TEST_F(ActivityRulesTest, TheDrawBelowLevel30IsRemovedAndNotHeld) {
    levelUp(29);
    // The icon is placed by hand, so its absence afterwards proves a removal and not merely that
    // nothing was added.
    show(ActivityTest::icon("rotatetable"));
    push(8, 1, {end()});
    EXPECT_EQ(item("rotatetable"), nullptr);
    EXPECT_FALSE(held(8));
}

TEST_F(ActivityRulesTest, AFlowerRankingWithoutTimeLeftRemovesItsIcon) {
    push(23, 1, {end()});
    EXPECT_NE(item("flower"), nullptr);
    // The end lies 10 s in the past. The icon goes although the status is 1, and the model is told
    // 0, not -10.
    push(23, 1, {static_cast<int64_t>(now()) - 10});
    EXPECT_EQ(item("flower"), nullptr);
    EXPECT_EQ(callsOf("RankModel").back(), "RankModel.setFlowerLeftTime 0");
}

TEST_F(ActivityRulesTest, GuildActivitiesTellTheirFeatureButShowOnlyToGuildMembers) {
    // Placed by hand while the player has no guild, so that a wrong removal by the closing record
    // would be noticed.
    show(ActivityTest::icon("guildwars"));
    push(15, 1, {end()});
    push(15, 0);
    EXPECT_NE(item("guildwars"), nullptr) << "no guild: neither added nor removed";
    EXPECT_EQ(callsOf("GuildWarsModel"),
              (std::vector<std::string>{"GuildWarsModel.setDuringWars true",
                                        "GuildWarsModel.setDuringWars false"}));
    push(44, 1, {end()});
    EXPECT_EQ(item("hotspring"), nullptr);
    EXPECT_EQ(callsOf("GuildSwimModel").size(), 1u);
    // Only id 44 has raised an update event up to here; the two records of id 15 raised none.
    EXPECT_EQ(updates, std::vector<std::string>{"44"});

    joinGuild();
    // Status 2 shows this icon as well as status 1, now that the player is in a guild.
    push(15, 2, {end()});
    EXPECT_NE(item("guildwars"), nullptr);
    push(44, 1, {end()});
    EXPECT_NE(item("hotspring"), nullptr);
    EXPECT_EQ(callsOf("GuildSwimCtrl.checkOpen").size(), 1u);
}

TEST_F(ActivityRulesTest, GatesHoldRecordsAndAClosedOneBelowItsGateReplacesTheOpenOne) {
    levelUp(5);
    // The gate of id 13 applies to open records only: the closed one is let through and not held,
    // while the open one below waits.
    push(13, 0);
    EXPECT_FALSE(held(13)) << "closed below its open-only gate: not held";
    push(13, 1);
    EXPECT_TRUE(held(13));
    EXPECT_EQ(item("13"), nullptr);

    levelUp(20);
    push(10, 1, {end()});
    ASSERT_TRUE(held(10));
    push(10, 0);
    ASSERT_TRUE(held(10)) << "a closed record below the gate is held too";
    // Counts the entries for id 10, since held would also be true if the open and the closed
    // record were both in the list.
    size_t tens = 0;
    for (const auto& s : ctrl().unopenList())
        if (s.id == 10) {
            ++tens;
            EXPECT_EQ(s.status, 0);
        }
    EXPECT_EQ(tens, 1u);

    push(74, 1, {end()});
    EXPECT_TRUE(held(74)) << "the killing game's switch is off";
    for (const int64_t id : {12, 18, 37, 38, 112}) {
        push(id, 1, {end()});
        EXPECT_TRUE(held(id)) << id;
    }
    // The records are still held at level 20, so the goal model has not been told anything yet.
    EXPECT_FALSE(game::GoalModel::getInstance().getQitianStatus().has_value());
    // Reaching 32 replays the held records, which shows the icon and gives the goal model its
    // status.
    levelUp(32);
    EXPECT_NE(item("qitianmubiao"), nullptr);
    EXPECT_EQ(game::GoalModel::getInstance().getQitianStatus(), std::optional<bool>(true));
}

TEST_F(ActivityRulesTest, TheLuckyQuizTellsTheQuizEvenWhenItsIconStaysAsItIs) {
    testing_support::ConfigTest::replaceTable("AnswerSayStatic", record({{"role_lev", Value(10)}}));
    // The icon does not appear for status 2, so the request 16114 is the sign that the quiz was
    // told all the same.
    push(55, 2, {end()});
    EXPECT_EQ(item("lucky_answer"), nullptr);
    // The quiz holds no lucky question yet: it asks for one.
    play(R"([{"expect": 16114}])");
}

TEST_F(ActivityRulesTest, TheTravelShopClosedShowsItsCountdownWithoutDotOrRequest) {
    // Status 2 still shows the icon and passes the status on as ext_val. With status 1 the same
    // rule asks for the goods with 12857, which must not happen here.
    push(124, 2, {end()});
    ASSERT_NE(item("travel_shop"), nullptr);
    EXPECT_EQ(item("travel_shop")->ext_val, 2);
    EXPECT_FALSE(item("travel_shop")->isShowTishi());
    EXPECT_TRUE(requests().empty());
}

TEST_F(ActivityRulesTest, AMissingArgumentIsLoggedAndLeavesTheIconAsItWas) {
    testing_support::LogCapture log;
    // This rule reads its first argument for the countdown, so a record without arguments is
    // logged and adds no icon.
    push(3, 2);
    EXPECT_EQ(item("answer"), nullptr);
    EXPECT_TRUE(log.contains("argument 1 missing"));
    // One argument is not enough for id 65, whose text also needs the match number.
    push(65, 1, {end()});
    EXPECT_EQ(item("gold_race2"), nullptr);
}

TEST_F(ActivityRulesTest, TheTimedRebateLeavesOneEntryOnTheBackStack) {
    // This is a reference to a shared list, so it is emptied before the test and again at the end.
    auto& stack = common::CommonBackground::view_tag_list();
    stack.clear();
    push(115, 1, {end()});
    // The second open record must find the entry of the first and not add another.
    push(115, 1, {end()});
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0].tag_id, "action_discount");
    EXPECT_TRUE(item("action_discount")->isShowGlow());
    // Drops the requests caused by opening, so the check after closing sees only what closing
    // sends.
    requests();
    push(115, 0);
    EXPECT_TRUE(requests().empty()) << "closing the rebate opens no rebate window";
    stack.clear();
}

TEST_F(ActivityRulesTest, StatusesBeyondARulesOwnLeaveTheIconAsItIs) {
    joinGuild();
    push(15, 1, {end()});
    // The later end time is a probe: had status 3 updated the icon, its timestamp would be 50 s
    // higher.
    push(15, 3, {end() + 50});
    EXPECT_EQ(item("guildwars")->data["timestamp"].toInt(), end()) << "3 is not one of 1, 2";
    push(51, 1);
    push(51, 2);
    EXPECT_NE(item("scratcher"), nullptr) << "2 leaves a status-1 icon alone";
    // The stored status still becomes 2, so the record and the icon can differ for a status the
    // rule does not handle.
    EXPECT_EQ(ctrl().getActiData(51)->status, 2);
}

TEST_F(ActivityRulesTest, AnIdWithoutARuleIsOnlyStored) {
    // The state is stored and counts as open, but no icon is added and no recorded link is called.
    push(250, 1, {end()});
    EXPECT_TRUE(ctrl().isActiOpen(250));
    EXPECT_TRUE(bar().items().empty() || item("250") == nullptr);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
