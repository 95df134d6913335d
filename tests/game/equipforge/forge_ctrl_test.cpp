/*
 * Runs the forge controller against a scripted server. In a play() script a "send" entry is a
 * message delivered to the client, and an "expect" entry is a request the client must have sent,
 * with its fields. The tests then compare the bag records, the recorded events and the toasts with
 * what the answer should have caused. Held items have to be loaded through bags() first, so that
 * the traces start empty. The last tests open and close the forge window itself, which depends on
 * the role's level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/arena_display_reward.h"
#include "common/award_item.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/director.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/backpack/back_pack_const.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/forge_fixture.h"
#include "game/equipforge/forge_open_tab.h"
#include "game/equipforge/view/equipforge_panel.h"
#include "game/paid_requests.h"
#include "support/log_capture.h"

namespace {

using common::GoodsVo;
using common::GoodsVoPtr;
using engine::Value;
using forge_testing::Ext;
using forge_testing::ForgeTest;
using game_testing::GameServicesTest;
namespace Bag = game::BackPackConst::Bag_Code;

// Adds the item rows that the scripts refer to by bid, and short ways to read the outcome of an
// answer.
class ForgeCtrlTest : public ForgeTest {
  protected:
    // The rows for 1040 and 1050 differ in level and in durable, 80 against 120, so a level-up
    // from one to the other shows which values were taken from the new row.
    void SetUp() override {
        ForgeTest::SetUp();
        item(1040, R"({"type": 100, "lev": 40, "durable": 80})");
        item(1050, R"({"type": 100, "lev": 50, "durable": 120})");
        item(5001, R"({"type": 109, "lev": 1})");
    }
    // Fills the bags from the server and forgets the events that filling fired.
    void bags(const std::string& script) {
        play(script);
        fired.clear();
        toasts.clear();
    }
    // Gives an empty pointer once the id has left that bag, which is how the tests check a
    // removal. Tests may also keep the pointer across later answers to watch the same record
    // change.
    GoodsVoPtr held(int64_t bag, int64_t id) { return data().getBagItemById(bag, id); }
    // Drops the lines that start with CHECK_, so the refresh signals do not get in the way of
    // comparing the full order of the remaining events. A line such as "ADD_GOODS 2 [6]" stays,
    // because rfind with position 0 matches at the start of the line alone.
    std::vector<std::string> forgeTrace() const {
        std::vector<std::string> out;
        for (const std::string& line : trace())
            if (line.rfind("CHECK_", 0) != 0) out.push_back(line);
        return out;
    }
};

TEST_F(ForgeCtrlTest, SendersFillTheirMessages) {
    // The paid ones leave as their pages send them: through PaidRequests, one at a time.
    const auto released = [](uint32_t number, const std::function<void()>& send) {
        game::PaidRequests::getInstance().run(number, [&] {
            send();
            return true;
        });
    };
    released(17700, [] { forge().sender17700(Bag::ROLE_EQUIP, 5, 0, 36020, 3); });
    // The answer to the first 17700 has to arrive before the second is sent, since paid requests
    // with one number wait for each other. The 17703 further down leaves while the second 17700 is
    // still unanswered, so the wait goes by number.
    play(R"([
      {"expect": 17700, "fields": {"from_code": 2, "item_id": 5, "protect_id": 0, "lucky_id": 36020,
                                   "lucky_num": 3, "state": 1}},
      {"send": 17700, "fields": {"code": 0, "msg": ""}}])");
    // No lucky stone is named here (lucky id 0), so the count of 3 must be dropped: the message
    // carries lucky_num 0.
    released(17700, [] { forge().sender17700(Bag::HERO_EQUIP, 6, 77, 0, 3); });
    released(17703, [] { forge().sender17703(Bag::ROLE_EQUIP, 5, 1); });
    forge().sender17709(5, 70001);  // does not fit 16 bits: not sent
    forge().sender17709(5, 37001);
    forge().sender17716(Bag::HERO_EQUIP, 8, Bag::PARTNER_ARTIFACT, 9);
    // The caller gives just the item id. The sender fills in is_buy 0 and bag_code 2, the role's
    // equipment bag.
    forge().sender10571(5);
    forge().sender10576(11, 0, 5001);
    play(R"([
      {"expect": 17700, "fields": {"from_code": 3, "item_id": 6, "protect_id": 77, "lucky_id": 0,
                                   "lucky_num": 0, "state": 1}},
      {"expect": 17703, "fields": {"bag_code": 2, "eqm_item_id": 5, "inherit_id": 1, "state": 1}},
      {"expect": 17709, "fields": {"id": 5, "bid": 37001}},
      {"expect": 17716, "fields": {"bag_code1": 3, "id1": 8, "bag_code2": 6, "id2": 9}},
      {"expect": 10571, "fields": {"item_id": 5, "is_buy": 0, "bag_code": 2}},
      {"expect": 10576, "fields": {"fazhen_id_1": 11, "fazhen_id_2": 0, "next_bid": 5001}}])");
    // The largest 16-bit value is 65535, so 70001 would have gone out as a different stone. One
    // sent message means that the 37001 request alone left.
    EXPECT_EQ(sent(17709).size(), 1u);
}

// Covers the three answer codes in one run. Code 0 takes the level from 10 to 9 and code 1 brings
// it back to 10, both firing the event with code, bag and id. Code 2, the shortage of materials,
// shows its toast but fires no event. Item 99 is not held, yet its success is still announced to
// the views, and its empty msg makes no toast.
TEST_F(ForgeCtrlTest, StrengthenAnswersByCode) {
    bags(R"([{"send": 10502, "fields": {"bag_code": 2, "items": [
               {"id": 5, "bid": 1040, "pos": 1, "intensify_lev": 10}]}}])");
    play(
        R"([{"send": 17700, "fields": {"code": 0, "msg": "强化失败", "from_code": 2, "item_id": 5, "lev": 9}},
             {"send": 17700, "fields": {"code": 2, "msg": "材料不足", "from_code": 2, "item_id": 5, "lev": 0}},
             {"send": 17700, "fields": {"code": 1, "msg": "强化成功", "from_code": 2, "item_id": 5, "lev": 10}},
             {"send": 17700, "fields": {"code": 1, "msg": "", "from_code": 2, "item_id": 99, "lev": 4}}])");
    EXPECT_EQ(held(Bag::ROLE_EQUIP, 5)->intensify_lev, 10);
    EXPECT_EQ(forgeTrace(), (std::vector<std::string>{"EQUIPFORGE_STRENGTH_EVT 0 2 5",
                                                      "EQUIPFORGE_STRENGTH_EVT 1 2 5",
                                                      "EQUIPFORGE_STRENGTH_EVT 1 2 99"}));
    EXPECT_EQ(toasts, (std::vector<std::string>{"强化失败", "材料不足", "强化成功"}));
}

// Checks the drop from 10 to 9 by itself, because in the test above the later success puts 10 back
// and would hide a level that was never written.
TEST_F(ForgeCtrlTest, AFailedAttemptWritesTheLowerLevel) {
    bags(R"([{"send": 10502, "fields": {"bag_code": 2, "items": [
               {"id": 5, "bid": 1040, "pos": 1, "intensify_lev": 10}]}}])");
    play(
        R"([{"send": 17700, "fields": {"code": 0, "msg": "", "from_code": 2, "item_id": 5, "lev": 9}}])");
    EXPECT_EQ(held(Bag::ROLE_EQUIP, 5)->intensify_lev, 9);
}

TEST_F(ForgeCtrlTest, LevelUpReplacesTheRecordKeepingItsOtherValues) {
    // The extra attributes are of two kinds. The values 1, 1 and 95 belong to the item and must
    // reach the new record, while 90 and 104 are a recast not yet saved and must read 0
    // afterwards.
    bags(R"([{"send": 10502, "fields": {"bag_code": 2, "items": [
               {"id": 5, "bid": 1040, "pos": 1, "intensify_lev": 8, "durable": 80,
                "attrs_ext": [{"attr_code": 28, "attr_val": 1}, {"attr_code": 46, "attr_val": 1},
                              {"attr_code": 24, "attr_val": 95}, {"attr_code": 26, "attr_val": 90},
                              {"attr_code": 27, "attr_val": 104}]}]}}])");
    play(
        R"([{"send": 17703, "fields": {"code": 1, "msg": "升级成功", "bag_code": 2, "eqm_item_id": 5,
               "eqm_item_id_new": 6, "eqm_item_bid_new": 1050, "eqm_item_power_new": 900,
               "intensify_lev": 6, "refine": 120, "attr": [{"state": 1, "code": 106, "value": 20}]}}])");
    EXPECT_FALSE(held(Bag::ROLE_EQUIP, 5));
    const GoodsVoPtr vo = held(Bag::ROLE_EQUIP, 6);
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->bid, 1050);
    // The answer carries no durable, so 120 can come only from the row of the new bid 1050; the
    // old record had 80. The position 1 is likewise missing from the answer and is taken over from
    // the old record.
    EXPECT_EQ(vo->durable, 120);
    EXPECT_EQ(vo->pos, 1);
    // The level comes from the answer even when it is lower than before: 8 was held and 6 is
    // written.
    EXPECT_EQ(vo->intensify_lev, 6);
    EXPECT_EQ(vo->getAttrExtByCode(Ext::power), 900);
    EXPECT_EQ(vo->getAttrExtByCode(Ext::xilian_skill), 120);
    // The attribute list is counted from 1, so its first entry is at index 1.
    EXPECT_EQ(vo->getAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr)[1]["value"].toInt(), 20);
    EXPECT_EQ(vo->getAttrExtByCode(Ext::equip_star_jie), 1);
    EXPECT_EQ(vo->getAttrExtByCode(Ext::equip_breach_lev), 1);
    EXPECT_EQ(vo->getAttrExtByCode(Ext::extract_rate), 95);
    // The unsaved recast of the old item does not carry over.
    EXPECT_EQ(vo->getAttrExtByCode(Ext::extract_rate_cache), 0);
    EXPECT_EQ(vo->getAttrExtByCode(Ext::xilian_skill_cache), 0);
    // The order matters to listeners. The new record is added before the old one is deleted, and
    // the two level events come last, so a view that looks up id 6 on hearing them finds it.
    // UPDATE_EQUIP_LEV carries bag, position, old id and new id.
    EXPECT_EQ(forgeTrace(), (std::vector<std::string>{"ADD_GOODS 2 [6]", "DELETE_GOODS 2 [5]",
                                                      "UPDATE_EQUIP_LEV 2 1 5 6",
                                                      "EQUIPFORGE_UPDATE_LEV 2 5 6"}));
    EXPECT_EQ(toasts, (std::vector<std::string>{"升级成功"}));
}

// Without an old record there is nothing to copy from, so no item is made and the bag stays empty.
// The success still fires its event and leaves a log line, while the second answer, with code 0,
// fires nothing.
TEST_F(ForgeCtrlTest, LevelUpOfAnItemNoLongerHeldStillTellsTheViews) {
    testing_support::LogCapture log;
    play(R"([{"send": 17703, "fields": {"code": 1, "msg": "", "bag_code": 2, "eqm_item_id": 5,
               "eqm_item_id_new": 6, "eqm_item_bid_new": 1050, "eqm_item_power_new": 900,
               "intensify_lev": 6, "refine": 0, "attr": []}},
             {"send": 17703, "fields": {"code": 0, "msg": "", "bag_code": 2, "eqm_item_id": 5,
               "eqm_item_id_new": 6, "eqm_item_bid_new": 1050, "eqm_item_power_new": 0,
               "intensify_lev": 0, "refine": 0, "attr": []}}])");
    EXPECT_TRUE(ids(Bag::ROLE_EQUIP).empty());
    EXPECT_EQ(forgeTrace(), (std::vector<std::string>{"EQUIPFORGE_UPDATE_LEV 2 5 6"}));
    EXPECT_TRUE(log.contains("holds no item 5"));
}

// Old and new id are both 5 here. Adding the new record and then deleting the old id, as an
// ordinary level-up does, would remove the record just added, so this case must end with id 5
// present under the new bid.
TEST_F(ForgeCtrlTest, LevelUpUnderTheSameIdRenewsTheRecord) {
    bags(R"([{"send": 10502, "fields": {"bag_code": 2, "items": [
               {"id": 5, "bid": 1040, "pos": 1, "intensify_lev": 8}]}}])");
    play(R"([{"send": 17703, "fields": {"code": 1, "msg": "", "bag_code": 2, "eqm_item_id": 5,
               "eqm_item_id_new": 5, "eqm_item_bid_new": 1050, "eqm_item_power_new": 9,
               "intensify_lev": 8, "refine": 0, "attr": []}}])");
    ASSERT_TRUE(held(Bag::ROLE_EQUIP, 5));
    EXPECT_EQ(held(Bag::ROLE_EQUIP, 5)->bid, 1050);
}

// One answer upgrades three worn items. The events are counted by item, three of each, whereas the
// message belongs to the whole answer and is shown once.
TEST_F(ForgeCtrlTest, OnePartnerLevelUpReplacesEveryItemAndPlaysOnce) {
    bags(R"([{"send": 10502, "fields": {"bag_code": 3, "items": [
               {"id": 5, "bid": 1040, "pos": 1, "hero_bid": 77}, {"id": 6, "bid": 1040, "pos": 2, "hero_bid": 77},
               {"id": 7, "bid": 1040, "pos": 3, "hero_bid": 77}]}}])");
    play(
        R"([{"send": 17706, "fields": {"code": 1, "msg": "一键升级成功", "bag_code": 3, "item_list": [
      {"eqm_item_id": 5, "eqm_item_id_new": 15, "eqm_item_bid_new": 1050, "eqm_item_power_new": 1,
       "intensify_lev": 0, "refine": 0, "attr": []},
      {"eqm_item_id": 6, "eqm_item_id_new": 16, "eqm_item_bid_new": 1050, "eqm_item_power_new": 1,
       "intensify_lev": 0, "refine": 0, "attr": []},
      {"eqm_item_id": 7, "eqm_item_id_new": 17, "eqm_item_bid_new": 1050, "eqm_item_power_new": 1,
       "intensify_lev": 0, "refine": 0, "attr": [{"state": 0, "code": 106, "value": 3}]}]}}])");
    EXPECT_EQ(ids(Bag::HERO_EQUIP), (std::vector<int64_t>{15, 16, 17}));
    // The lookup by wearer has to follow the bag. The answer names no partner, so the new records
    // must take hero_bid 77 from the ones they replace.
    EXPECT_EQ(data().getHeroEquipsByBid(77).size(), 3u);
    EXPECT_EQ(eventsNamed("EquipForgeEvents.EQUIPFORGE_UPDATE_LEV").size(), 3u);
    EXPECT_EQ(eventsNamed("PartnerEquipTips_createShengjiTips").size(), 3u);
    // One toast, in the assets channel.
    EXPECT_EQ(GameServicesTest::toasts(), (std::vector<std::string>{"一键升级成功"}));
}

// An entry needs both a new id and a new bid. The first lacks the id and the second the bid, each
// sent as 0; both are skipped with a log line, and the old records stay in the bag and with their
// wearer.
TEST_F(ForgeCtrlTest, ALevelUpEntryWithoutItsNewIdKeepsTheRecord) {
    testing_support::LogCapture log;
    bags(R"([{"send": 10502, "fields": {"bag_code": 3, "items": [
               {"id": 5, "bid": 1040, "pos": 1, "hero_bid": 77},
               {"id": 6, "bid": 1040, "pos": 2, "hero_bid": 77}]}}])");
    play(R"([{"send": 17706, "fields": {"code": 1, "msg": "", "bag_code": 3, "item_list": [
      {"eqm_item_id": 5, "eqm_item_id_new": 0, "eqm_item_bid_new": 1050, "eqm_item_power_new": 1,
       "intensify_lev": 0, "refine": 0, "attr": []},
      {"eqm_item_id": 6, "eqm_item_id_new": 16, "eqm_item_bid_new": 0, "eqm_item_power_new": 1,
       "intensify_lev": 0, "refine": 0, "attr": []}]}}])");
    EXPECT_EQ(ids(Bag::HERO_EQUIP), (std::vector<int64_t>{5, 6}));
    EXPECT_EQ(held(Bag::HERO_EQUIP, 5)->bid, 1040);
    EXPECT_EQ(data().getHeroEquipsByBid(77).size(), 2u);
    EXPECT_TRUE(eventsNamed("EquipForgeEvents.EQUIPFORGE_UPDATE_LEV").empty());
    EXPECT_TRUE(log.contains("without its item ids"));
}

// A recast goes through two steps. Answer 17704 puts the rolled values in the cache attributes, so
// extract_rate stays 80 while its cache reads 97. Answer 17705 writes them as the item's own, 97
// for the rate and 104 for the skill, and the item no longer counts as having an unsaved recast.
TEST_F(ForgeCtrlTest, RecastKeptOnlyWhenSaved) {
    bags(R"([{"send": 10502, "fields": {"bag_code": 2, "items": [
               {"id": 5, "bid": 1040, "pos": 1, "attrs_ext": [{"attr_code": 24, "attr_val": 80}]}]}}])");
    play(
        R"([{"send": 17704, "fields": {"code": 1, "msg": "", "bag_code": 2, "eqm_item_id": 5, "rate": 97,
               "refine": 104, "attr": [{"state": 1, "code": 112, "value": 9}]}}])");
    // Fetched once and read again after the save, so the test also holds the save to changing this
    // record in place instead of replacing it.
    const GoodsVoPtr vo = held(Bag::ROLE_EQUIP, 5);
    EXPECT_EQ(vo->getAttrExtByCode(Ext::extract_rate), 80);
    EXPECT_EQ(vo->getAttrExtByCode(Ext::extract_rate_cache), 97);
    EXPECT_TRUE(game::EquipForgeData::hasUnsavedRecast(Bag::ROLE_EQUIP, 5));
    play(
        R"([{"send": 17705, "fields": {"code": 1, "msg": "保存成功", "bag_code": 2, "eqm_item_id": 5,
               "eqm_item_power_new": 321, "rate": 97, "refine": 104,
               "attr": [{"state": 1, "code": 112, "value": 9}]}}])");
    EXPECT_EQ(vo->getAttrExtByCode(Ext::extract_rate), 97);
    EXPECT_EQ(vo->getAttrExtByCode(Ext::xilian_skill), 104);
    EXPECT_EQ(vo->getAttrExtByCode(Ext::power), 321);
    EXPECT_EQ(vo->getAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr)[1]["code"].toInt(), 112);
    EXPECT_FALSE(game::EquipForgeData::hasUnsavedRecast(Bag::ROLE_EQUIP, 5));
    EXPECT_EQ(forgeTrace(), (std::vector<std::string>{"EQUIPFORGE_RECAST_SUCCESS 2 5",
                                                      "EQUIPFORGE_SAVE_RECAST 2 5"}));
}

// The same answer is handled by bag. For the role's item it writes star_grid 4 and fires the event
// with bag, id, star_lev and star_grid. For the partner's item it fires the tips event alone, and
// equip_star_num stays 0. The refused answer carries grid 9, which must not reach the record.
TEST_F(ForgeCtrlTest, StarUpOfRoleAndPartnerItems) {
    bags(
        R"([{"send": 10502, "fields": {"bag_code": 2, "items": [{"id": 5, "bid": 1040, "pos": 1}]}},
             {"send": 10502, "fields": {"bag_code": 3, "items": [{"id": 6, "bid": 1040, "pos": 1,
                                                                  "hero_bid": 77}]}}])");
    play(
        R"([{"send": 10571, "fields": {"code": 1, "msg": "", "item_id": 5, "star_lev": 0, "star_grid": 4, "bag_code": 2}},
             {"send": 10571, "fields": {"code": 1, "msg": "", "item_id": 6, "star_lev": 0, "star_grid": 4, "bag_code": 3}},
             {"send": 10571, "fields": {"code": 0, "msg": "点券不足", "item_id": 5, "star_lev": 0, "star_grid": 9, "bag_code": 2}}])");
    EXPECT_EQ(held(Bag::ROLE_EQUIP, 5)->getAttrExtByCode(Ext::equip_star_num), 4);
    EXPECT_EQ(held(Bag::HERO_EQUIP, 6)->getAttrExtByCode(Ext::equip_star_num), 0);
    EXPECT_EQ(forgeTrace(), (std::vector<std::string>{"EQUIPFORGE_UPDATE_STAR 2 5 0 4",
                                                      "PartnerEquipTips_createShengXingTips 6"}));
}

// The answer names rings by id without saying which bag holds them, so they have to be found in
// the backpack as well as among partner equipment. An id of 0 stands for no second ring, and
// fusing 11 must leave the worn ring 12 alone.
TEST_F(ForgeCtrlTest, RingFuseRemovesTheConsumedRings) {
    bags(
        R"([{"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 11, "bid": 5001, "pos": 0}]}},
             {"send": 10502, "fields": {"bag_code": 3, "items": [{"id": 12, "bid": 5001, "pos": 8,
                                                                  "hero_bid": 77}]}}])");
    play(
        R"([{"send": 10576, "fields": {"code": 1, "msg": "", "fazhen_id_1": 11, "fazhen_id_2": 0, "fazhen_id_new": 20}}])");
    EXPECT_TRUE(ids(Bag::BACKPACK).empty());
    EXPECT_EQ(ids(Bag::HERO_EQUIP), (std::vector<int64_t>{12}));
    play(
        R"([{"send": 10576, "fields": {"code": 1, "msg": "", "fazhen_id_1": 12, "fazhen_id_2": 0, "fazhen_id_new": 21}}])");
    EXPECT_TRUE(ids(Bag::HERO_EQUIP).empty());
    EXPECT_TRUE(data().getHeroEquipsByBid(77).empty());
    // Both fuses fire this event. The last one carries the id of the new ring from the second
    // answer, 21.
    EXPECT_EQ(eventsNamed("EquipForgeEvents.UPDATE_PARTNER_RING_SUCC").back().args.at(0).toInt(),
              21);
}

// Moving item 6 takes it off partner 77 before putting it on 78, and both the record and the
// lookup by wearer must agree afterwards. Item 99 is not held and is passed over without events.
// The exchange event comes once, after the moves.
TEST_F(ForgeCtrlTest, PartnerSwapMovesEachItemBetweenWearers) {
    bags(R"([{"send": 10502, "fields": {"bag_code": 3, "items": [{"id": 6, "bid": 1040, "pos": 1,
                                                                  "hero_bid": 77}]}}])");
    play(R"([{"send": 17707, "fields": {"code": 1, "msg": "", "item_list": [
               {"item_id": 6, "partner_id": 77, "partner_id_new": 78},
               {"item_id": 99, "partner_id": 77, "partner_id_new": 78}]}}])");
    EXPECT_TRUE(data().getHeroEquipsByBid(77).empty());
    EXPECT_EQ(data().getHeroEquipsByBid(78).size(), 1u);
    EXPECT_EQ(held(Bag::HERO_EQUIP, 6)->hero_bid, 78);
    EXPECT_EQ(forgeTrace(), (std::vector<std::string>{"TAKE_OFF_EQUIP 6 77", "PUT_ON_EQUIP 1 6 78",
                                                      "EXCHANGE_PARTNER_EQUIP"}));
}

TEST_F(ForgeCtrlTest, ArtifactAnswersAndTheCoinShortQuote) {
    item(36001, R"({"name": "神器精华", "type": 5})");  // the material a resolve returns
    bags(R"([{"send": 10502, "fields": {"bag_code": 3, "items": [{"id": 8, "bid": 1040, "pos": 9,
                                                                  "hero_bid": 77, "intensify_lev": 9}]}},
             {"send": 10502, "fields": {"bag_code": 6, "items": [{"id": 9, "bid": 1040, "pos": 0}]}}])");
    // Five answers in one script: an inheritance that carries level 9 from item 8 to item 9, a
    // resolve that returns four of 36001, a refusal that shows its message, and two cost quotes,
    // of which the first reports too few coins.
    play(
        R"([{"send": 17716, "fields": {"tips": 1, "msg": "继承成功", "bag_code1": 3, "id1": 8, "intensify_lev1": 0,
                                        "bag_code2": 6, "id2": 9, "intensify_lev2": 9}},
             {"send": 17715, "fields": {"tips": 1, "msg": "分解成功", "bag_code": 6, "item_id": 9,
                                        "list": [{"item_bid": 36001, "cnt": 4}]}},
             {"send": 17711, "fields": {"tips": 0, "msg": "条件不足", "bag_code": 2, "item_id": 5}},
             {"send": 17708, "fields": {"code": 0, "cost": 0, "list": []}},
             {"send": 17708, "fields": {"code": 1, "cost": 500, "list": []}}])");
    EXPECT_EQ(held(Bag::HERO_EQUIP, 8)->intensify_lev, 0);
    EXPECT_EQ(held(Bag::PARTNER_ARTIFACT, 9)->intensify_lev, 9);
    // The returned materials show in the reward popup, its cells popping in one by one.
    const auto popup = game::TrophyArenaCtrl::getInstance().getDisplayRewardPanel();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->title_label->getString(), "伙伴神器分解返还材料");
    // Five steps of 0.2 make one second, enough for the single cell to appear; itemList() is read
    // after that.
    for (int i = 0; i < 5; ++i)
        engine::Director::getInstance().step(0.2);
    ASSERT_EQ(popup->itemList().size(), 1u);
    EXPECT_EQ(popup->itemList()[0]->bid, 36001);
    EXPECT_EQ(popup->itemList()[0]->num_label->getString(), "4");
    // The popup belongs to a shared controller, so it is closed here and does not stay open for
    // later tests.
    popup->close();
    EXPECT_EQ(eventsNamed("PartnerEvent.ARTIFACT_EXTEND_SUCC").size(), 1u);
    EXPECT_EQ(eventsNamed("PartnerEvent.ARTIFACT_RESOLVE_SUCC").size(), 1u);
    // The quote with code 0 carries no amount and still opens the coin shortage.
    const auto quotes = eventsNamed("EquipForgeEvents.PARTNEREQUIP_ONEKEY_COST");
    ASSERT_EQ(quotes.size(), 1u);
    EXPECT_EQ(quotes[0].args.at(0)["cost"].toInt(), 500);
    // The resolve message is missing from this list because it goes to the other toast channel,
    // which is searched below.
    EXPECT_EQ(toasts, (std::vector<std::string>{"继承成功", "条件不足", "您的铜币不足"}));
    const auto shown = GameServicesTest::toasts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "分解成功"), shown.end());
}

// The gate is at level 2.5, so 2 is refused with a toast and 3 gets in. Asking for the panel
// creates it at need and gives the same one from then on, which is why the pointer taken while it
// is closed can be checked again after it opens.
TEST_F(ForgeCtrlTest, ForgeOpensOnlyFromItsLevelOnTheLevelUpTabByDefault) {
    role(2);
    forge().openPanelByName();
    // Asked for, the window is made, not opened.
    const auto panel = forge().getEquipForgePanel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(forge().getEquipForgePanel(), panel);
    EXPECT_EQ(toasts, (std::vector<std::string>{"2.5级功能开启，请努力升级"}));
    role(3);
    forge().openPanelByName();
    EXPECT_TRUE(panel->isOpen());
    // From level 30 the level-up and strengthen tabs are there to be shown.
    role(30);
    forge().openPanelByName();
    EXPECT_EQ(forge_testing::openForgeTab(), "lev_up");
    // Goes through the link by name, as a caller without access to the controller would. The tab
    // name "STRENGTHEN" has to lead to the tab whose key is "intensify".
    base::FeatureLinks::call("EquipForgeCtrl.openPanelByName", {Value("STRENGTHEN"), Value(5)});
    EXPECT_EQ(forge_testing::openForgeTab(), "intensify");
    EXPECT_EQ(forge().getEquipForgePanel(), panel);
    forge().closeEquipForge();
    const Value kept = json(R"({"intensify": {"5": {"goods_item_3": {"bid": 36020, "num": 2}}}})");
    base::FeatureLinks::call("EquipForgeCtrl.setCostMatrialData", {kept});
    // The item id is written as the text "5" in the JSON but is read back here with the number 5.
    EXPECT_EQ(forge().getCostMatrialData()["intensify"][5]["goods_item_3"]["num"].toInt(), 2);
}

// A level that is text must not overwrite the stored 10, nor turn into 0. The rest of the answer
// still counts, so the event fires with code 1, bag 2 and id 5. The message is built by hand and
// delivered directly, without a script.
TEST_F(ForgeCtrlTest, AFieldOutOfItsKindIsNotWritten) {
    bags(R"([{"send": 10502, "fields": {"bag_code": 2, "items": [
               {"id": 5, "bid": 1040, "pos": 1, "intensify_lev": 10}]}}])");
    Value msg = Value::table();
    msg.set("code", Value(1));
    msg.set("from_code", Value(2));
    msg.set("item_id", Value(5));
    msg.set("lev", Value("lots"));
    net.deliver(17700, msg);
    EXPECT_EQ(held(Bag::ROLE_EQUIP, 5)->intensify_lev, 10);
    EXPECT_EQ(forgeTrace(), (std::vector<std::string>{"EQUIPFORGE_STRENGTH_EVT 1 2 5"}));
}

}  // namespace

namespace {

// Opens by the tab key itself, unlike the link name used above. Opening again while the window is
// up must reuse the same panel and not stack a second one.
TEST_F(ForgeCtrlTest, TheControllerOpensAndClosesTheOneForgeWindow) {
    role(30);
    forge().openPanelByName(std::string("intensify"));
    const auto panel = forge().getEquipForgePanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isOpen());
    forge().openPanelByName();
    EXPECT_EQ(forge().getEquipForgePanel(), panel);
    // The frame closes one frame later.
    forge().closeEquipForge();
    engine::Director::getInstance().step(0.1);
    EXPECT_FALSE(panel->isOpen());
}

}  // namespace
