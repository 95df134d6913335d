// The roster and its readiness counter: playback waits for entering and reviving fighters and
// for skeleton loads, each counted once, and never waits for good.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/drawing/texture.h"
#include "game/battle/battle_grid.h"
#include "game/battle/fighter_fixture.h"
#include "game/game_events.h"
#include "services/global_event.h"
#include "support/log_capture.h"
#include "support/skeleton_files.h"

namespace {

using battle_testing::kFightData;
using engine::Value;
using RosterTest = battle_testing::BattleScriptTest;

constexpr const char* kPlayOnMonster = R"([
  {"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5}},
  {"send": 20012, "fields": {"round": 1, "skill_play": [
    {"order": 1, "user_id": 1, "skill_id": 10101,
     "magic_play": [{"order": 1, "target_id": 2, "hit": 1, "hp_max": 1000, "hp": 900,
       "is_target_die": 0, "magic_list": [{"magic_bid": 10101, "change_hp": -100}]}]}]}}
])";

// Two partners summoned with an entrance while a skeleton load is pending: each entrance
// reports ready twice, yet only the load's own end may let the plays go.
TEST_F(RosterTest, EntrancesEndOnlyTheirOwnWaitAndALoadStillHoldsPlayback) {
    play(kFightData);
    run(0.2);
    ASSERT_EQ(battle.ready_wait, 0);
    std::vector<int64_t> added;
    services::GlobalEvent::getInstance().Bind(
        game::EventId::BATTLE_ADD_ROLE,
        [&](const services::EventArgs& a) { added.push_back(a[0].toInt(0)); });
    ASSERT_TRUE(battle.resLoadStart("spine/E10001/E10001.json"));
    EXPECT_FALSE(battle.resLoadStart("spine/E10001/E10001.json")) << "counted once";
    play(R"([{"send": 20015, "fields": {"fighter_list": [
        {"id": 4, "rid": 30001, "srv_id": "mon", "name": "甲", "pos": 1, "group": 0,
         "hp_max": 100, "hp": 100},
        {"id": 5, "rid": 30001, "srv_id": "mon", "name": "乙", "pos": 2, "group": 0,
         "hp_max": 100, "hp": 100}]}}])");
    EXPECT_EQ(battle.ready_wait, 3);
    play(kPlayOnMonster);
    run(3);  // both entrances done: first frame, 0.3 s hidden, 1 s fade-in
    EXPECT_EQ(battle.ready_wait, 1) << "the load still waits";
    EXPECT_EQ(added, (std::vector<int64_t>{4, 5})) << "each fighter announced once";
    EXPECT_EQ(battle.rounds().round_data.size(), 1u) << "no play while the load is pending";
    EXPECT_EQ(actsOf(1), std::vector<std::string>{"stand"});
    battle.resLoadFinish();
    EXPECT_EQ(battle.ready_wait, 0);
    EXPECT_TRUE(battle.rounds().round_data.empty()) << "the load's end starts the play";
}

TEST_F(RosterTest, ASummonListNamingAFighterTwiceAddsItOnceFromTheLaterRecord) {
    play(kFightData);
    run(0.2);
    play(R"([{"send": 20015, "fields": {"fighter_list": [
        {"id": 6, "rid": 30001, "srv_id": "mon", "name": "早", "pos": 1, "group": 1,
         "hp_max": 100, "hp": 100},
        {"id": 6, "rid": 30001, "srv_id": "mon", "name": "晚", "pos": 3, "group": 1,
         "hp_max": 200, "hp": 200}]}}])");
    EXPECT_EQ(battle.ready_wait, 1);
    ASSERT_NE(battle.fighter(6), nullptr);
    EXPECT_EQ(battle.fighter(6)->name, "晚");
    EXPECT_EQ(battle.fighter(6)->hp_max, 200);
    run(2);
    EXPECT_EQ(battle.ready_wait, 0);
    // A living fighter offered again is ignored.
    play(R"([{"send": 20015, "fields": {"fighter_list": [
        {"id": 6, "rid": 30001, "srv_id": "mon", "name": "再", "pos": 2, "group": 1,
         "hp_max": 300, "hp": 300}]}}])");
    EXPECT_EQ(battle.ready_wait, 0);
    EXPECT_EQ(battle.fighter(6)->name, "晚");
}

// Two round starts of later waves 0.1 s apart, each bringing a fighter in.
TEST_F(RosterTest, ASecondLaterWaveSummonWithinTheDelayKeepsTheFirst) {
    play(kFightData);
    run(0.5);
    play(R"([{"send": 20013, "fields": {"round": 3, "round_wave": 1, "time": 15,
        "summon_play": [{"id": 9, "rid": 30001, "srv_id": "mon", "name": "援", "pos": 3,
                         "group": 1, "hp_max": 100, "hp": 100}]}}])");
    run(0.1);
    play(R"([{"send": 20013, "fields": {"round": 4, "round_wave": 2, "time": 15,
        "summon_play": [{"id": 10, "rid": 30001, "srv_id": "mon", "name": "又", "pos": 6,
                         "group": 1, "hp_max": 100, "hp": 100}]}}])");
    EXPECT_EQ(battle.ready_wait, 2);
    run(0.3);
    EXPECT_TRUE(battle.all_obj.contains(9)) << "the first summon still comes in";
    EXPECT_TRUE(battle.all_obj.contains(10));
    run(2);
    EXPECT_EQ(battle.ready_wait, 0) << "each summon's wait ended once";
}

TEST_F(RosterTest, ADeadFighterOfItsSideSummonedAgainRevivesAtItsNewSlot) {
    play(kFightData);
    run(0.2);
    game::BattleRole& small = *battle.fighter(3);
    small.willDie();
    run(0.2);
    ASSERT_TRUE(small.is_die);
    play(R"([{"send": 20015, "fields": {"fighter_list": [
        {"id": 3, "rid": 30001, "srv_id": "mon", "name": "怪", "pos": 2, "group": 1,
         "hp_max": 500, "hp": 300}]}}])");
    EXPECT_EQ(battle.ready_wait, 1);
    EXPECT_FALSE(small.is_die);
    EXPECT_EQ(small.grid_pos, game::BattleGrid::pos2grid(2, false).value());
    run(2);
    EXPECT_EQ(battle.ready_wait, 0) << "its entrance ended the wait once";
    // A dead fighter of the other side under the same id is not taken.
    battle.fighter(1)->willDie();
    run(0.2);
    play(R"([{"send": 20015, "fields": {"fighter_list": [
        {"id": 1, "rid": 30001, "srv_id": "mon", "pos": 2, "group": 1, "hp_max": 5, "hp": 5}]}}])");
    EXPECT_TRUE(battle.fighter(1)->is_die);
    EXPECT_EQ(battle.ready_wait, 0);
}

TEST_F(RosterTest, ALoadThatNeverEndsReleasesPlaybackAfterTheLimitWithALoggedError) {
    play(kFightData);
    run(0.2);
    ASSERT_TRUE(battle.resLoadStart("spine/E10002/E10002.json"));
    play(kPlayOnMonster);
    testing_support::LogCapture log;
    run(9);
    EXPECT_EQ(battle.rounds().round_data.size(), 1u) << "still waiting";
    run(4);
    EXPECT_EQ(battle.ready_wait, 0);
    EXPECT_TRUE(log.contains("readiness waits never ended"));
    run(4);
    EXPECT_EQ(sent(20014), 1u) << "the round went on and was reported";
    battle.resLoadFinish();
    EXPECT_EQ(battle.ready_wait, 0) << "a late end does not go below 0";
}

TEST_F(RosterTest, SerialPreloadsRunOneAtATimeInTheReducedFormat) {
    play(kFightData);
    run(0.2);
    auto& cache = engine::TextureCache::getInstance();
    for (const char* name : {"E20001", "E20002", "E20003"}) {
        testing_support::writeSkeleton(writableDir(), name, {{name, 1, {}}});
        const std::string base = std::string("spine/") + name + "/" + name;
        battle.resPreload(base + ".json", base + ".png");
    }
    EXPECT_TRUE(battle.in_load);
    EXPECT_EQ(battle.res_load_order.size(), 2u);
    EXPECT_EQ(battle.ready_wait, 1) << "one load at a time";
    EXPECT_EQ(cache.getDefaultAlphaPixelFormat(), engine::PixelFormat::RGBA4444);
    std::vector<size_t> queued;
    for (int i = 0; i < 60 && battle.in_load; ++i) {
        run(0.05);
        if (queued.empty() || queued.back() != battle.res_load_order.size())
            queued.push_back(battle.res_load_order.size());
    }
    EXPECT_FALSE(battle.in_load);
    EXPECT_EQ(queued, (std::vector<size_t>{2, 1, 0}));
    EXPECT_EQ(battle.ready_wait, 0);
    EXPECT_EQ(cache.getDefaultAlphaPixelFormat(), engine::PixelFormat::RGBA8888);
    EXPECT_TRUE(battle.res_list.contains("spine/E20003/E20003.json"));
}

// A long fight of waves: each round 27 newcomers join the own role and the two monsters of the
// fight data, and the own role strikes them all down. Its rounds go on the wire as the server
// sends them; the roster keeps the living and the latest fallen only.
class LongFightTest : public RosterTest {
  protected:
    static constexpr int64_t kPerRound = 27;
    static int64_t firstOf(int64_t round) { return 1000 + round * 100; }
    static std::string monster(int64_t id, int64_t pos) {
        return R"({"id": )" + std::to_string(id) +
               R"(, "rid": 30001, "srv_id": "mon", "name": "援",)" + R"( "pos": )" +
               std::to_string(pos) + R"(, "group": 1, "hp_max": 10, "hp": 10})";
    }
    static std::string share(int64_t id, bool dies) {
        return R"({"order": 1, "target_id": )" + std::to_string(id) +
               R"(, "hit": 1, "hp_max": 10, "hp": )" + (dies ? "0" : "10") +
               R"(, "is_target_die": )" + (dies ? "1" : "0") +
               R"(, "magic_list": [{"magic_bid": 10101, "change_hp": )" + (dies ? "-10" : "10") +
               "}]}";
    }
    // The round's start with what it brings in, then the own role's play on `shares`.
    void round(int64_t no, const std::string& summons, const std::string& shares) {
        const std::string n = std::to_string(no);
        play(R"([{"send": 20013, "fields": {"round": )" + n + R"(, "round_wave": )" + n +
             R"(, "time": 5, "summon_play": [)" + summons + "]}}]");
        run(2);
        play(R"([{"send": 20012, "fields": {"round": )" + n +
             R"(, "skill_play": [{"order": 1, "user_id": 1, "skill_id": 10101, "magic_play": [)" +
             shares + "]}]}}]");
        run(4);
    }
    void wave(int64_t no) {
        std::string summons, shares;
        for (int64_t k = 0; k < kPerRound; ++k) {
            const std::string sep = k > 0 ? ", " : "";
            summons += sep + monster(firstOf(no) + k, k % 9 + 1);
            shares += sep + share(firstOf(no) + k, true);
        }
        round(no, summons, shares);
    }
    // The own side's round: 27 summons of the own side with new ids, all struck down by the
    // other side's monster.
    void ownWave(int64_t no) {
        std::string summons, shares;
        for (int64_t k = 0; k < kPerRound; ++k) {
            const std::string sep = k > 0 ? ", " : "";
            const std::string id = std::to_string(firstOf(no) + k);
            summons += sep + R"({"id": )" + id +
                       R"(, "rid": 8, "srv_id": "s1_3", "name": "召", "pos": )" +
                       std::to_string(k % 9 + 1) + R"(, "group": 0, "hp_max": 10, "hp": 10})";
            shares += sep + share(firstOf(no) + k, true);
        }
        const std::string n = std::to_string(no);
        play(R"([{"send": 20013, "fields": {"round": )" + n + R"(, "round_wave": )" + n +
             R"(, "time": 5, "summon_play": [)" + summons + "]}}]");
        run(2);
        play(R"([{"send": 20012, "fields": {"round": )" + n +
             R"(, "skill_play": [{"order": 1, "user_id": 2, "skill_id": 10101, "magic_play": [)" +
             shares + "]}]}}]");
        run(4);
    }
    int64_t fallen() const {
        int64_t n = 0;
        for (const auto& [id, f] : battle.all_obj)
            n += f->is_die ? 1 : 0;
        return n;
    }
    size_t nodes() const {
        size_t n = 0;
        std::vector<engine::Node*> open{battle.getScene().get()};
        while (!open.empty()) {
            engine::Node* node = open.back();
            open.pop_back();
            ++n;
            for (const auto& c : node->getChildren())
                open.push_back(c.get());
        }
        return n;
    }
};

TEST_F(LongFightTest, TheLongestFallenLeaveWithTheirNodesAndTheRosterStaysBounded) {
    play(kFightData);
    run(0.5);
    for (int64_t no = 1; no <= 4; ++no)
        wave(no);
    ASSERT_EQ(sent(20014), 4u) << "every round was played";
    const size_t atTheBound = nodes();
    for (int64_t no = 5; no <= 40; ++no)
        wave(no);
    EXPECT_EQ(sent(20014), 40u);
    const auto most =
        static_cast<size_t>(game::BattleConf::MAX_FIGHTERS + game::BattleConf::MAX_FALLEN);
    EXPECT_LE(battle.all_obj.size(), most) << "not a round's newcomers more each round";
    EXPECT_GE(fallen(), game::BattleConf::MAX_FALLEN) << "the latest fallen are kept";
    EXPECT_LE(nodes(), atTheBound) << "the screen holds what the roster keeps";
    for (int64_t no : {1, 20, 37})
        EXPECT_FALSE(battle.all_obj.contains(firstOf(no))) << "round " << no << " left";
    for (int64_t no : {39, 40}) {
        for (int64_t k = 0; k < kPerRound; ++k) {
            const game::BattleRole* f = battle.fighter(firstOf(no) + k);
            ASSERT_NE(f, nullptr) << "round " << no << " is kept";
            EXPECT_TRUE(f->is_die);
        }
    }
    for (int64_t id : {1, 2, 3})
        EXPECT_FALSE(battle.fighter(id)->is_die) << "the living stay";
}

// The own side fights by summons that arrive with new ids each round and fall: they count
// against the bound like the other side's, while the own role, who began the fight, stays.
TEST_F(LongFightTest, TheOwnSidesFallenSummonsLeaveTooAndTheRosterStaysFlat) {
    play(kFightData);
    run(0.5);
    round(1, "", share(2, false));
    for (int64_t no = 2; no <= 5; ++no)
        ownWave(no);
    ASSERT_EQ(sent(20014), 5u) << "every round was played";
    const size_t atTheBound = nodes();
    const size_t rosterAtTheBound = battle.all_obj.size();
    for (int64_t no = 6; no <= 40; ++no)
        ownWave(no);
    EXPECT_EQ(sent(20014), 40u);
    EXPECT_LE(battle.all_obj.size(), rosterAtTheBound) << "flat, not a round's summons more";
    EXPECT_LE(battle.all_obj.size(),
              static_cast<size_t>(game::BattleConf::MAX_FIGHTERS + game::BattleConf::MAX_FALLEN));
    EXPECT_LE(nodes(), atTheBound) << "the screen holds what the roster keeps";
    EXPECT_GE(fallen(), game::BattleConf::MAX_FALLEN) << "the latest fallen are kept";
    for (int64_t no : {2, 20, 37})
        EXPECT_FALSE(battle.all_obj.contains(firstOf(no))) << "round " << no << " left";
    for (int64_t k = 0; k < kPerRound; ++k) {
        const game::BattleRole* f = battle.fighter(firstOf(40) + k);
        ASSERT_NE(f, nullptr) << "the last round is kept";
        EXPECT_TRUE(f->is_die);
    }
    ASSERT_NE(battle.fighter(1), nullptr);
    EXPECT_FALSE(battle.fighter(1)->is_die) << "the own role stays";
}

// After the long fight: a kept fallen fighter revives, by a play or by coming again, and one
// that left enters again as a new fighter at the slot it is sent to.
TEST_F(LongFightTest, AKeptFallenFighterRevivesAndOneThatLeftEntersAnew) {
    play(kFightData);
    run(0.5);
    for (int64_t no = 1; no <= 5; ++no)
        wave(no);
    const int64_t revived = firstOf(5);
    const int64_t returning = firstOf(5) + 1;
    const int64_t gone = firstOf(1);
    ASSERT_TRUE(battle.fighter(revived) && battle.fighter(revived)->is_die);
    game::BattleRole* kept = battle.fighter(returning);
    ASSERT_TRUE(kept && kept->is_die);
    ASSERT_FALSE(battle.all_obj.contains(gone));

    round(6, monster(returning, 7) + ", " + monster(gone, 8), share(revived, false));
    EXPECT_FALSE(battle.fighter(revived)->is_die) << "the play revived it";
    EXPECT_EQ(battle.fighter(returning), kept) << "the same fighter, revived";
    EXPECT_FALSE(kept->is_die);
    EXPECT_EQ(kept->grid_pos, game::BattleGrid::pos2grid(7, false).value());
    const game::BattleRole* anew = battle.fighter(gone);
    ASSERT_NE(anew, nullptr) << "the one that left came in again";
    EXPECT_FALSE(anew->is_die);
    EXPECT_NE(anew->root(), nullptr) << "on the screen";
    EXPECT_EQ(anew->grid_pos, game::BattleGrid::pos2grid(8, false).value());
    EXPECT_EQ(battle.ready_wait, 0) << "every entrance ended its wait";
    EXPECT_EQ(sent(20014), 6u);
}

// A summon in the middle of a round makes room while a later play of that round still names
// the oldest fallen: that one stays for the play that revives it.
TEST_F(LongFightTest, AFallenFighterALaterPlayOfTheRoundRevivesStaysThroughAMidRoundSummon) {
    play(kFightData);
    run(0.5);
    for (int64_t no = 1; no <= 5; ++no)
        wave(no);
    const game::BattleRole* oldest = nullptr;
    for (const auto& [id, f] : battle.all_obj)
        if (f->is_die && (!oldest || f->fell < oldest->fell)) oldest = f.get();
    ASSERT_NE(oldest, nullptr);
    ASSERT_GE(fallen(), game::BattleConf::MAX_FALLEN) << "a newcomer makes room";
    const int64_t revived = oldest->id;
    const int64_t newcomer = firstOf(6);
    play(R"([{"send": 20013, "fields": {"round": 6, "round_wave": 6, "time": 5}}])");
    run(2);
    play(R"([{"send": 20012, "fields": {"round": 6, "skill_play": [
      {"order": 1, "user_id": 1, "skill_id": 10101, "magic_play": [)" +
         share(2, false) + R"(], "summon_play": [)" + monster(newcomer, 5) + R"(]},
      {"order": 2, "user_id": 2, "skill_id": 10101, "magic_play": [)" +
         share(revived, false) + "]}]}}]");
    run(6);
    ASSERT_NE(battle.fighter(newcomer), nullptr) << "the summon came in";
    const game::BattleRole* back = battle.fighter(revived);
    ASSERT_NE(back, nullptr) << "kept for the play that revives it";
    EXPECT_FALSE(back->is_die);
    EXPECT_NE(back->root(), nullptr) << "on the screen";
    EXPECT_EQ(sent(20014), 6u) << "the round was played";
}

// An own partner falls in the first round and a long fight of waves follows: the own side's
// fallen are not dropped to make room for the other side's, so the play that revives the
// partner finds it and it stands up.
TEST_F(LongFightTest, AnOwnPartnerFallenLongAgoStandsUpWhenAPlayRevivesIt) {
    constexpr int64_t kPartner = 50;
    play(kFightData);
    run(0.5);
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5, "summon_play": [
      {"id": 50, "rid": 8, "srv_id": "s1_3", "name": "伴", "pos": 4, "group": 0, "hp_max": 10,
       "hp": 10}]}}])");
    run(2);
    play(R"([{"send": 20012, "fields": {"round": 1, "skill_play": [
      {"order": 1, "user_id": 2, "skill_id": 10101, "magic_play": [)" +
         share(kPartner, true) + "]}]}}]");
    run(4);
    ASSERT_TRUE(battle.fighter(kPartner) && battle.fighter(kPartner)->is_die);
    for (int64_t no = 2; no <= 6; ++no)
        wave(no);
    ASSERT_FALSE(battle.all_obj.contains(firstOf(2))) << "the other side's oldest left";
    const game::BattleRole* partner = battle.fighter(kPartner);
    ASSERT_NE(partner, nullptr) << "the own side's fallen stay";
    round(7, "", share(kPartner, false));
    partner = battle.fighter(kPartner);
    ASSERT_NE(partner, nullptr);
    EXPECT_FALSE(partner->is_die) << "the play revived it";
    EXPECT_NE(partner->root(), nullptr) << "on the screen";
    EXPECT_EQ(sent(20014), 7u) << "every round was played";
}

// An own partner joins in the second round, off the formation, and falls; any number of the
// other side's waves follow. Their fallen never push it out: the play that revives it stands
// it up.
class OwnFallenTest : public LongFightTest, public testing::WithParamInterface<int64_t> {};

TEST_P(OwnFallenTest, AnOwnFighterJoiningLaterStandsUpAfterTheOtherSidesWaves) {
    constexpr int64_t kPartner = 50;
    const int64_t waves = GetParam();
    play(kFightData);
    run(0.5);
    round(1, "", share(2, false));
    play(R"([{"send": 20013, "fields": {"round": 2, "round_wave": 2, "time": 5, "summon_play": [
      {"id": 50, "rid": 8, "srv_id": "s1_3", "name": "伴", "pos": 4, "group": 0, "hp_max": 10,
       "hp": 10}]}}])");
    run(2);
    play(R"([{"send": 20012, "fields": {"round": 2, "skill_play": [
      {"order": 1, "user_id": 2, "skill_id": 10101, "magic_play": [)" +
         share(kPartner, true) + "]}]}}]");
    run(4);
    ASSERT_TRUE(battle.fighter(kPartner) && battle.fighter(kPartner)->is_die);
    for (int64_t no = 3; no < 3 + waves; ++no)
        wave(no);
    ASSERT_FALSE(battle.all_obj.contains(firstOf(3))) << "the other side's oldest left";
    ASSERT_NE(battle.fighter(kPartner), nullptr) << "the own side's fallen stay";
    round(3 + waves, "", share(kPartner, false));
    const game::BattleRole* partner = battle.fighter(kPartner);
    ASSERT_NE(partner, nullptr);
    EXPECT_FALSE(partner->is_die) << "the play revived it";
    EXPECT_NE(partner->root(), nullptr) << "on the screen";
    EXPECT_EQ(sent(20014), static_cast<size_t>(3 + waves)) << "every round was played";
}

INSTANTIATE_TEST_SUITE_P(Waves, OwnFallenTest, testing::Values(4, 12));

// Both sides fight by newcomers that fall, a round of each in turn: each side's fallen stay
// within their own bound, the newest of each side are kept, and the roster stays flat.
TEST_F(LongFightTest, BothSidesFallenKeepTheirOwnBoundsOverAFightOfWavesAndSummons) {
    play(kFightData);
    run(0.5);
    round(1, "", share(2, false));
    const auto fallenOf = [this](bool ownSide) {
        int64_t n = 0;
        for (const auto& [id, f] : battle.all_obj)
            n += f->is_die && (f->group == battle.group) == ownSide ? 1 : 0;
        return n;
    };
    for (int64_t no = 2; no <= 9; ++no)
        no % 2 == 0 ? ownWave(no) : wave(no);
    const size_t rosterAtTheBound = battle.all_obj.size();
    for (int64_t no = 10; no <= 41; ++no)
        no % 2 == 0 ? ownWave(no) : wave(no);
    EXPECT_EQ(sent(20014), 41u);
    EXPECT_LE(battle.all_obj.size(), rosterAtTheBound) << "flat";
    // A side's bound is kept when a newcomer comes in; the round's own fallen come after it.
    EXPECT_LE(fallenOf(true), game::BattleConf::MAX_OWN_FALLEN + kPerRound);
    EXPECT_LE(fallenOf(false), game::BattleConf::MAX_FALLEN + kPerRound);
    EXPECT_GE(fallenOf(true), game::BattleConf::MAX_OWN_FALLEN) << "not pushed out by the other";
    EXPECT_GE(fallenOf(false), game::BattleConf::MAX_FALLEN);
    for (int64_t no : {40, 41}) {
        for (int64_t k = 0; k < kPerRound; ++k)
            EXPECT_NE(battle.fighter(firstOf(no) + k), nullptr) << "round " << no << " is kept";
    }
    ASSERT_NE(battle.fighter(1), nullptr);
    EXPECT_FALSE(battle.fighter(1)->is_die) << "the own role stays";
}

}  // namespace
