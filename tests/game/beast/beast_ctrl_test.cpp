/*
 * Drives the beast controller from both ends: scripted records and answers come in from the peer,
 * and requests go out through direct calls or named links. The tests then check what was sent,
 * which events, toasts and outside links followed, and what the model holds. Controller and model
 * are shared instances reached through the fixture, and info delivers the 15801 record that most
 * tests start from. The event and link traces grow over a whole test, so one that compares a full
 * trace must account for its first record or clear the trace after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "engine/core/value.h"
#include "game/beast/beast_fixture.h"
#include "game/game_events.h"
#include "services/global_event.h"
#include "support/log_capture.h"

namespace {

using beast_testing::BeastTest;
using engine::Value;
using Lines = std::vector<std::string>;

class BeastCtrlTest : public BeastTest {};

TEST_F(BeastCtrlTest, RequestsFillTheirFieldsAndRefuseWhatTheWireCannotHold) {
    // The capture has to start before the calls, because a refused request shows only as a log
    // error and as a missing send.
    testing_support::LogCapture log;
    beast().requestRideInfo();
    beast().requestRideGift();
    beast().requestDressEquip(11);
    beast().requestOffEquip(12);
    beast().requestChangeRes(103);
    beast().requestOn(1);
    beast().request15818(5, {7, 8});
    beast().request15819(26001);
    beast().request15821(26002);
    beast().requestBeastAddStar(101);
    // A skin id above 16 bits would wrap to another skin: refused, as is a look id.
    beast().requestBeastAddStar(65536 + 101);
    // Cut to 16 bits, 70000 would become 4464, just as 65637 in the call above would become 101.
    beast().requestChangeRes(70000);
    // Twelve calls but ten expected requests: the two ids that do not fit have no entry here.
    play(R"([
      {"expect": 15801}, {"expect": 15807},
      {"expect": 15811, "fields": {"item_id": 11}},
      {"expect": 15812, "fields": {"item_id": 12}},
      {"expect": 15816, "fields": {"jie": 103}},
      {"expect": 15817, "fields": {"flag": 1}},
      {"expect": 15818, "fields": {"item_id_lev": 5, "item_id_list": [{"item_id": 7}, {"item_id": 8}]}},
      {"expect": 15819, "fields": {"item_bid": 26001}},
      {"expect": 15821, "fields": {"item_bid": 26002}},
      {"expect": 15820, "fields": {"surface_id": 101}}])");
    EXPECT_EQ(sent(15820).size(), 1u);
    EXPECT_EQ(sent(15816).size(), 1u);
    EXPECT_EQ(log.errors().size(), 2u);
    // The error names the id as it was passed, 65637, and not the 101 it would wrap to.
    EXPECT_TRUE(log.contains("surface_id 65637"));
}

TEST_F(BeastCtrlTest, InformationRecordsFireNewBeastOnlyFromNoneAndTellTheRebate) {
    info(R"({"jie": 1, "can_item_list": []})");
    info(R"({"jie": 2, "can_item_list": [{"jie": 4, "item_bid": 25367, "item_num": 25}]})");
    // The first record takes the beast from none to stage 1 and gives the first three events. The
    // second raises it to stage 2 and gives the last two, without NEW_ADD.
    EXPECT_EQ(beastTrace,
              (Lines{"INFO_CHANGE", "NEW_ADD", "SHOW_TISHI", "INFO_CHANGE", "SHOW_TISHI"}));
    EXPECT_TRUE(model().hasGift());
    EXPECT_EQ(model().getCanGetGift()["item_num"].toInt(), 25);
    // The given fields are laid over an empty record, so leaving out can_item_list means an empty
    // list, and the earlier rebate must go.
    info(R"({"jie": 2})");
    EXPECT_FALSE(model().hasGift());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(BeastCtrlTest, AStageRiseOpensTheNewLookWindowButNotTheFirstRecordOrTheFirstStage) {
    info(R"({"jie": 3})");  // first of the run: silent
    info(R"({"jie": 4})");
    info(R"({"jie": 4})");
    // Three records, one call: the rise from 3 to 4 opens the window, and the repeated 4 does not.
    // The last argument is the new stage.
    EXPECT_EQ(linkCalls, (Lines{"GuiderCtrl.showSurfacePanel true Beast 4"}));
    EXPECT_EQ(model().getCurState(), 4);
}

TEST_F(BeastCtrlTest, FromNoBeastToStageOneOpensNoNewLookWindow) {
    // Sent first so that the stage 1 record is not the first of the run, which would be silent for
    // that reason alone.
    info(R"({"jie": 0})");
    info(R"({"jie": 1})");
    EXPECT_TRUE(linkCalls.empty());
}

TEST_F(BeastCtrlTest, AnswersShowTheirTextAndChangeStateOnlyOnSuccess) {
    info(R"({"jie": 2, "face": 2, "use": 0})");
    // The record above fires events of its own; clearing them leaves only what the answers cause.
    beastTrace.clear();
    play(R"([
      {"send": 15811, "fields": {"code": 0, "msg": "穿戴失败"}},
      {"send": 15811, "fields": {"code": 1, "msg": "穿戴成功"}},
      {"send": 15812, "fields": {"code": 1, "msg": "卸下成功"}},
      {"send": 15816, "fields": {"code": 0, "msg": "不可幻化", "jie": 101}},
      {"send": 15816, "fields": {"code": 1, "msg": "幻化成功", "jie": 1}},
      {"send": 15817, "fields": {"code": 0, "msg": "失败", "flag": 1}},
      {"send": 15817, "fields": {"code": 1, "msg": "", "flag": 1}},
      {"send": 15819, "fields": {"code": 0, "msg": "激活失败"}},
      {"send": 15819, "fields": {"code": 1, "msg": "激活成功"}},
      {"send": 15821, "fields": {"code": 1, "msg": "限时激活"}},
      {"send": 15820, "fields": {"code": 0, "msg": "碎片不足", "surface_id": 101}}])");
    // Eleven answers give ten toasts, because the successful 15817 carries an empty text. Failed
    // answers show their text too.
    EXPECT_EQ(toasts, (Lines{"穿戴失败", "穿戴成功", "卸下成功", "不可幻化", "幻化成功", "失败",
                             "激活失败", "激活成功", "限时激活", "碎片不足"}));
    // The refused answers to 15811 and 15816 leave no event here. The 15820 answer differs: it
    // fires even with code 0 and passes the code on, so its listeners have to look at it.
    EXPECT_EQ(beastTrace, (Lines{"PUTON_EQUIP_SUCC 2", "TAKEOFF_EQUIP_SUCC 2", "FACE_CHANGE",
                                 "ONRIDE_CHANGE", "ONRIDE_CHANGE", "ADD_STAR_RESULT {code 0}"}));
    // The record set look 2. The refused answer with 101 must not touch it, and the accepted one
    // sets 1.
    EXPECT_EQ(model().getUseRes(), 1);
    EXPECT_TRUE(model().isOn());
    EXPECT_EQ(linkCalls, (Lines{"RoleCtrl.openRoleHeroPanel beast MIGRATION",
                                "RoleCtrl.openRoleHeroPanel beast MIGRATION"}));
}

TEST_F(BeastCtrlTest, TheAdvanceAnswerSetsTheLuckWhateverItsCodeAndNotifiesTheGuideNextFrame) {
    info(R"({"jie": 4, "jie_luck": 10})");
    std::vector<Value> guide;
    services::GlobalEvent::getInstance().Bind(
        "GuiderConst.DATA_CHANGE", [&](const services::EventArgs& a) { guide.push_back(a.at(0)); });
    play(R"([{"send": 15806, "fields": {"code": 0, "msg": "进阶失败", "jie_luck": 40}}])");
    // The luck moves from 10 to 40 although code 0 reports a failed advance.
    EXPECT_EQ(model().getCurLuck(), 40);
    EXPECT_EQ(beastTrace.back(), "UP_STATE_RESULT {code 0}");
    // The guide notice is put off to the next frame, so the clock must step before it is counted.
    step(0.05);
    ASSERT_EQ(guide.size(), 1u);
    EXPECT_EQ(guide[0].toInt(), 14);
}

TEST_F(BeastCtrlTest, TheRoleAndEveryReloginAskForTheInformation) {
    drain();
    // The fixture's role, the first of the run, asked once.
    EXPECT_EQ(sent(15801).size(), 1u);
    for (size_t i = 1; i <= 2; ++i) {
        reconnect();
        drain();
        // The count covers the whole run: 2 after the first reconnect, 3 after the second.
        EXPECT_EQ(sent(15801).size(), 1 + i);
    }
}

TEST_F(BeastCtrlTest, LinksReachTheBeast) {
    info(R"({"jie": 3, "surface_list": [{"surface_id": 101, "surface_time": 0}]})");
    using base::FeatureLinks;
    // Surface 101 counts as active although its surface_time is 0; 102 is not in the record.
    EXPECT_TRUE(FeatureLinks::call("BeastModel.isActiveFashion", {Value(101)}).toBool());
    EXPECT_FALSE(FeatureLinks::call("BeastModel.isActiveFashion", {Value(102)}).toBool());
    FeatureLinks::call("BeastModel.setSelectSurface", {Value(102)});
    // Selecting through the link sets the look without asking whether it is active: 102 was
    // reported inactive just above.
    EXPECT_EQ(model().getUseRes(), 102);
    EXPECT_EQ(FeatureLinks::call("BeastModel.getStage").toInt(), 3);
    FeatureLinks::call("BeastCtrl.request15819", {Value(26001)});
    FeatureLinks::call("BeastCtrl.request15821", {Value(26002)});
    FeatureLinks::call("BeastModel.requestDressEquip", {Value(9)});
    FeatureLinks::call("BeastModel.sender15801");
    play(R"([{"expect": 15819, "fields": {"item_bid": 26001}},
             {"expect": 15821, "fields": {"item_bid": 26002}},
             {"expect": 15811, "fields": {"item_id": 9}}, {"expect": 15801}])");
}

TEST_F(BeastCtrlTest, AMalformedRecordIsDroppedAndTheLastOneKept) {
    info(R"({"jie": 3, "jie_luck": 20})");
    // Started after the good record, so the error found at the end comes from the bad one.
    testing_support::LogCapture log;
    Value bad = Value::table();
    bad.set("jie", Value("three"));
    net.deliver(15801, bad);
    // Stage and luck both keep their old values: the record is dropped whole, not field by field.
    EXPECT_EQ(model().getOwnState(), 3);
    EXPECT_EQ(model().getCurLuck(), 20);
    EXPECT_FALSE(log.errors().empty());
}

}  // namespace
