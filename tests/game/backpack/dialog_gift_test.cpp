/*
 * Tests the dialog in which a player picks rewards from a gift: choosing, claiming, tips, the
 * count bar and the cell layout. Tests either open the dialog directly with made-up candidates or
 * let server message 10578 open it, then tap cells and confirm, which sends claim 10577. The
 * answer to 10577 names no gift, so much of the testing is about pairing answers with claims: one
 * claim per dialog at a time, answers taken in order, and an end to the waiting after a timeout or
 * a new login. Only a success closes a dialog; a refusal leaves it open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/goods_vo.h"
#include "common/tips_help.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/sprite.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/tips/gift_choose_view.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/use_fixture.h"
#include "services/global_event.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::Value;
using game::GiftChooseView;

// Written out as 30020 in the JSON bags below, so both must change together.
constexpr int64_t kGift = 30020;

class DialogGiftTest : public use_testing::UseTest {
  protected:
    void SetUp() override {
        UseTest::SetUp();
        role(50);
        // Rows for the candidates, whose bid is 31000 + id. They cover ids 1 to 9; a candidate
        // beyond that would have no row and would not be shown.
        for (int64_t bid = 31001; bid <= 31009; ++bid)
            item(bid);
    }
    // Candidates 1..n, item 31000 + id, count id.
    static Value candidates(int n) {
        Value list = Value::table();
        for (int id = 1; id <= n; ++id) {
            Value c = Value::table();
            c.set("id", id);
            c.set("bid", 31000 + id);
            // The count equals the id, so candidate 2 is two pieces of item 31002.
            c.set("cnt", id);
            list.append(c);
        }
        return list;
    }
    // Opens the dialog for gift 88 without the server. chooseNum is how many candidates must be
    // picked, n how many are offered and held how many gifts the stack has. The item row and the
    // ItemGift table are written before show, which needs them.
    std::shared_ptr<GiftChooseView> open(int chooseNum, int n, int64_t held,
                                         std::vector<int64_t> useType = {1}) {
        item(kGift, "", useType);
        Value gifts = Value::table();
        Value row = Value::table();
        row.set("ext", chooseNum);
        gifts.set(kGift, row);
        base::Config::set("ItemGift", gifts);
        return GiftChooseView::show(88, kGift, candidates(n), bagItem(88, kGift, held));
    }
    static bool selected(const GiftChooseView& v, size_t i) {
        return v.item_list[i]->selected_bg->isVisible();
    }
};

TEST_F(DialogGiftTest, ChoosingMoreThanAllowedDropsTheOldestAndATouchUnchooses) {
    auto view = open(2, 3, 1);
    for (size_t i = 0; i < 3; ++i)
        tap(*view->item_list[i]->getRoot());
    // With two allowed, the taps give {1}, {1, 2} and then {2, 3}: the third choice pushes out the
    // first, whose highlight must go as well.
    EXPECT_EQ(view->select_list, (std::vector<int64_t>{2, 3}));
    EXPECT_FALSE(selected(*view, 0));
    EXPECT_TRUE(selected(*view, 1));
    tap(*view->item_list[1]->getRoot());
    EXPECT_EQ(view->select_list, (std::vector<int64_t>{3}));

    tap(*view->confirm_btn->getRoot());
    // One choice where two are needed is refused with a toast. Only its beginning is compared,
    // since markup follows.
    EXPECT_EQ(toasts.back().find("请选择<div fontcolor="), 0u);
    EXPECT_EQ(sent(10577), 0u);

    tap(*view->item_list[0]->getRoot());
    tap(*view->confirm_btn->getRoot());
    // The request lists the choices in the order they were made, 3 before 1. Its bid field carries
    // the candidate's id, not the item's 31001 or 31003.
    play(R"([{"expect": 10577, "fields": {"gift_id": 88, "chose_ids": [{"bid": 3}, {"bid": 1}],
                                          "use_num": 1}}])");
    EXPECT_TRUE(view->isOpen()) << "open until the claim is done";
    play(R"([{"send": 10577, "fields": {"code": 1, "msg": "ok"}}])");
    EXPECT_FALSE(view->isOpen());
}

TEST_F(DialogGiftTest, TheServersCandidatesOpenTheDialogAndARefusalKeepsIt) {
    item(kGift);
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [{"id": 88, "bid": 30020,
                                         "quantity": 1}]}},
             {"send": 10578, "fields": {"gift_id": 88, "item_list": [
                 {"id": 1, "bid": 31001, "cnt": 2}, {"id": 2, "bid": 31002, "cnt": 1}]}}])");
    ASSERT_NE(screenText().find("礼包奖励选择"), std::string::npos);
    EXPECT_NE(screenText().find("物品31002"), std::string::npos) << "the candidates' names";
    // Nothing was confirmed in this test, so both answers arrive without a claim. Code 0 still
    // keeps the dialog and code 1 still closes it.
    play(R"([{"send": 10577, "fields": {"code": 0, "msg": "不行"}}])");
    EXPECT_NE(screenText().find("礼包奖励选择"), std::string::npos);
    play(R"([{"send": 10577, "fields": {"code": 1, "msg": "ok"}}])");
    EXPECT_EQ(screenText().find("礼包奖励选择"), std::string::npos);
}

// "领取奖励" opens the gifts by the count it carries: tapped twice within one round trip it
// claims once; after a refusal the player may confirm again.
TEST_F(DialogGiftTest, TheConfirmClaimsOnceUntilItsAnswer) {
    // Use type 3 with three held makes this a batch gift, so a repeated claim would cost more than
    // one gift.
    item(kGift, "", {3});
    Value gifts = Value::table();
    Value row = Value::table();
    row.set("ext", 1);
    gifts.set(kGift, row);
    base::Config::set("ItemGift", gifts);
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [{"id": 88, "bid": 30020,
                                         "quantity": 3}]}},
             {"send": 10578, "fields": {"gift_id": 88, "item_list": [
                 {"id": 1, "bid": 31001, "cnt": 2}, {"id": 2, "bid": 31002, "cnt": 1}]}}])");
    const engine::Node& scene = *engine::Director::getInstance().getRunningScene();
    // These pointers stay usable over the refusal because the dialog is kept and not rebuilt;
    // after the final success they must not be used.
    const engine::Node* confirm = findDeep(scene, "confirm_btn");
    const engine::Node* cell = findDeep(scene, "cell1");
    ASSERT_TRUE(confirm && cell);
    tap(*cell);
    tap(*confirm);
    tap(*confirm);
    // Lets anything still under way be sent, so the count that follows would also see a late
    // second request.
    drain();
    // sent counts all such requests since the test began, so the allowed second claim below makes
    // it 2.
    EXPECT_EQ(sent(10577), 1u) << "a second claim would open as many gifts again";
    play(R"([{"send": 10577, "fields": {"code": 0, "msg": "不行"}}])");
    ASSERT_NE(screenText().find("礼包奖励选择"), std::string::npos) << "a refusal keeps it open";
    tap(*confirm);
    drain();
    EXPECT_EQ(sent(10577), 2u) << "answered: the confirm claims again";
    play(R"([{"send": 10577, "fields": {"code": 1, "msg": "ok"}}])");
    EXPECT_EQ(screenText().find("礼包奖励选择"), std::string::npos);
}

// A claim whose answer does not come waits half a minute, and no longer than its login; a late
// success still closes the dialog, whose count is opened already (logged).
TEST_F(DialogGiftTest, AnUnansweredClaimWaitsItsTimeAndItsLateSuccessClosesTheDialog) {
    item(kGift, "", {3});
    Value gifts = Value::table();
    Value row = Value::table();
    row.set("ext", 1);
    gifts.set(kGift, row);
    base::Config::set("ItemGift", gifts);
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [{"id": 88, "bid": 30020,
                                         "quantity": 3}]}},
             {"send": 10578, "fields": {"gift_id": 88, "item_list": [
                 {"id": 1, "bid": 31001, "cnt": 2}, {"id": 2, "bid": 31002, "cnt": 1}]}}])");
    const engine::Node& scene = *engine::Director::getInstance().getRunningScene();
    const engine::Node* confirm = findDeep(scene, "confirm_btn");
    const engine::Node* cell = findDeep(scene, "cell1");
    ASSERT_TRUE(confirm && cell);
    tap(*cell);
    tap(*confirm);
    // 29 s is just inside the limit and the further 2 s make 31, just past it, so the pair of
    // checks holds the limit close to 30 s from both sides.
    play(R"([{"wait": 29}])");
    tap(*confirm);
    drain();
    EXPECT_EQ(sent(10577), 1u) << "within its time the claim still waits";
    play(R"([{"wait": 2}])");
    tap(*confirm);
    drain();
    EXPECT_EQ(sent(10577), 2u) << "no answer within 30 s: it waits no longer";
    // The second claim is still unanswered here, and the new login drops it. The success that
    // follows therefore belongs to no claim, yet it has to close the dialog.
    relogin();
    testing_support::LogCapture log;
    play(R"([{"send": 10577, "fields": {"code": 1, "msg": "ok"}}])");
    EXPECT_EQ(screenText().find("礼包奖励选择"), std::string::npos) << "the gifts were opened";
    EXPECT_TRUE(log.contains("10577: an answer no claim waits for"));
}

// The gift dialog on the screen that shows this candidate's name, found by its confirm button.
const engine::Node* giftPanel(const engine::Node& root, const std::string& candidate) {
    for (const auto& child : root.getChildren()) {
        // Two gift dialogs use the same node names, so the button alone does not tell them apart;
        // the text below its parent does. The visibility test passes over hidden dialogs. Returns
        // null when no shown dialog has that candidate.
        if (child->getName() == "confirm_btn" && child->isVisibleInTree() &&
            engine::dumpScreenTree(*child->getParent()).find(candidate) != std::string::npos)
            return child->getParent();
        if (const engine::Node* found = giftPanel(*child, candidate)) return found;
    }
    return nullptr;
}

// Gift 88 claimed, then gift 89 of the same kind offered and claimed before 88's answer: each
// answer is its own claim's, in order, and closes only its gift's dialog.
TEST_F(DialogGiftTest, TwoGiftsClaimedTogetherEachCloseOnlyTheirOwnDialog) {
    item(kGift);
    const engine::Node& scene = *engine::Director::getInstance().getRunningScene();
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [
                 {"id": 88, "bid": 30020, "quantity": 1}, {"id": 89, "bid": 30020, "quantity": 1}]}},
             {"send": 10578, "fields": {"gift_id": 88, "item_list": [
                 {"id": 1, "bid": 31001, "cnt": 1}, {"id": 2, "bid": 31002, "cnt": 1}]}}])");
    const engine::Node* first = giftPanel(scene, "物品31001");
    ASSERT_TRUE(first);
    // The search starts from this dialog's panel, because "cell1" and "confirm_btn" exist in each
    // open gift dialog.
    tap(*findDeep(*first, "cell1"));
    tap(*findDeep(*first, "confirm_btn"));
    // Claim 88 must be out before gift 89 is offered, so that two claims wait at once with 88 the
    // older.
    play(R"([{"expect": 10577, "fields": {"gift_id": 88}},
             {"send": 10578, "fields": {"gift_id": 89, "item_list": [
                 {"id": 1, "bid": 31003, "cnt": 1}, {"id": 2, "bid": 31004, "cnt": 1}]}}])");
    const engine::Node* second = giftPanel(scene, "物品31003");
    ASSERT_TRUE(second);
    tap(*findDeep(*second, "cell1"));
    tap(*findDeep(*second, "confirm_btn"));
    // This one success comes after both claims and so answers the older, 88. Had it been taken for
    // the newest claim, the wrong dialog would close.
    play(R"([{"expect": 10577, "fields": {"gift_id": 89}},
             {"send": 10577, "fields": {"code": 1, "msg": "ok"}}])");
    EXPECT_EQ(screenText().find("物品31001"), std::string::npos) << "gift 88 was opened";
    ASSERT_NE(screenText().find("物品31003"), std::string::npos) << "gift 89's claim still waits";
    tap(*findDeep(*second, "confirm_btn"));
    drain();
    // 2 is the claim for 88 plus the first one for 89, so the extra tap has sent nothing: the
    // answer for 88 did not free the claim of 89.
    EXPECT_EQ(sent(10577), 2u) << "89's own claim still waits for its answer";
    play(R"([{"send": 10577, "fields": {"code": 1, "msg": "ok"}}])");
    EXPECT_EQ(screenText().find("礼包奖励选择"), std::string::npos);
}

// A candidate naming no item row is not shown; the count to choose is held to the candidates
// shown, so the claim can be made.
TEST_F(DialogGiftTest, TheCountToChooseIsHeldToTheCandidatesShown) {
    item(kGift);
    Value gifts = Value::table();
    Value row = Value::table();
    // Three are asked for but only two of the three candidates can be shown. Without lowering the
    // number to 2 the confirm would refuse forever.
    row.set("ext", 3);
    gifts.set(kGift, row);
    base::Config::set("ItemGift", gifts);
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [{"id": 88, "bid": 30020,
                                         "quantity": 1}]}},
             {"send": 10578, "fields": {"gift_id": 88, "item_list": [
                 {"id": 1, "bid": 31001, "cnt": 1}, {"id": 2, "bid": 4294967295, "cnt": 1},
                 {"id": 3, "bid": 31003, "cnt": 1}]}}])");
    const engine::Node& scene = *engine::Director::getInstance().getRunningScene();
    ASSERT_TRUE(findDeep(scene, "cell2"));
    EXPECT_FALSE(findDeep(scene, "cell3")) << "two candidates shown";
    EXPECT_NE(textOf(findDeep(scene, "desc_label")).find(">2个<"), std::string::npos)
        << textOf(findDeep(scene, "desc_label"));
    tap(*findDeep(scene, "cell1"));
    // Cells are numbered by what is shown and not by candidate id: with candidate 2 left out,
    // cell2 is candidate 3, and the request must say 3.
    tap(*findDeep(scene, "cell2"));
    tap(*findDeep(scene, "confirm_btn"));
    play(R"([{"expect": 10577, "fields": {"gift_id": 88, "chose_ids": [{"bid": 1}, {"bid": 3}],
                                          "use_num": 1}}])");
}

TEST_F(DialogGiftTest, ALongPressShowsTipsInsteadOfChoosing) {
    // The first candidate has a way to obtain.
    Value row = item(31001);
    // The row points to entry 1 of SourceData, filled below. Without a real source the hidden
    // button would prove nothing, as there would be nothing to hide.
    row.set("source", Value::array({Value(1)}));
    base::Config::get("ItemData").set(31001, row);
    Value ways = Value::table();
    Value shop = Value::table();
    shop.set("name", "商店");
    shop.set("source", "npc_shop");
    shop.set("args", Value::table());
    ways.set(1, shop);
    testing_support::ConfigTest::replaceTable("SourceData", ways);
    auto view = open(1, 2, 1);
    auto& touch = engine::EventDispatcher::getInstance();
    const auto& root = *view->item_list[0]->getRoot();
    // Touch events take world coordinates, so the middle of the cell is converted once and used
    // for both presses.
    const auto at = root.convertToWorldSpace(
        {root.getContentSize().width / 2, root.getContentSize().height / 2});
    touch.touchBegan(1, at);
    // Held for 1.1 s the press counts as long, and its release must not choose; the 0.5 s press
    // further down is still a tap and chooses candidate 1.
    step(1.1);
    touch.touchEnded(1, at);
    EXPECT_TRUE(view->select_list.empty());
    // The held candidate's tips, without the ways to obtain.
    const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
    ASSERT_TRUE(tips && tips->isOpen());
    EXPECT_EQ(common::itemBidOf(tips->goods_vo), 31001);
    ASSERT_TRUE(tips->source_btn);
    EXPECT_FALSE(tips->source_btn->isVisible());
    EXPECT_EQ(tips->source_container->getContentSize().height, 0);
    tips->close();

    touch.touchBegan(1, at);
    step(0.5);
    touch.touchEnded(1, at);
    EXPECT_EQ(view->select_list, (std::vector<int64_t>{1}));
}

// The count dialog of a batch gift shows the chosen candidates; frames later a touch on one
// still shows its tips.
TEST_F(DialogGiftTest, TheCountDialogsCellsShowTheirTipsFramesLater) {
    auto view = open(1, 3, 300, {3});
    Value chosen = Value::table();
    Value entry = Value::table();
    // As in the claim, bid here is the candidate's id; the dialog must look up item 31002 from it.
    entry.set("bid", 2);
    chosen.append(entry);
    view->showGoodsUseView(88, chosen);
    // Several frames pass before the touch, so a cell that lived only for the frame it was made in
    // would be found out.
    for (int i = 0; i < 3; ++i)
        step(1.0 / 60);
    const engine::Node* label = findDeep(*scene, "held_label");
    ASSERT_NE(label, nullptr);
    std::vector<const engine::Node*> cells;
    for (const auto& child : label->getParent()->getChildren()) {
        // The cells are picked out by node kind and size among the siblings of the label. Exactly
        // one must match, since one candidate was chosen.
        if (std::string(child->kind()) == "Layout" &&
            child->getContentSize() ==
                engine::Size(common::AwardItem::kWidth, common::AwardItem::kHeight))
            cells.push_back(child.get());
    }
    ASSERT_EQ(cells.size(), 1u);
    tap(*cells[0]);
    const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
    ASSERT_TRUE(tips && tips->isOpen());
    EXPECT_EQ(common::itemBidOf(tips->goods_vo), 31002);
    tips->close();
}

TEST_F(DialogGiftTest, ABatchGiftHeldSeveralTimesGetsACountBar) {
    // The bar needs both conditions: use type 3 and more than one gift held. This case lacks the
    // second and the next one the first.
    auto once = open(1, 2, 1, {3});
    EXPECT_EQ(once->num_bar, nullptr);
    once->close();
    auto plain = open(1, 2, 5, {1});
    EXPECT_EQ(plain->num_bar, nullptr) << "no use type 3: one at a time";
    plain->close();

    auto view = open(1, 2, 300, {3});
    ASSERT_NE(view->num_bar, nullptr);
    // Of 300 held, 255 is the start value, because 300 does not fit in the field.
    EXPECT_EQ(view->num_bar->getNum(), 255) << "use_num is one byte";
    view->num_bar->setNum(1);
    tap(*view->num_bar->sub_btn->getRoot());
    EXPECT_EQ(view->num_bar->getNum(), 1);

    tap(*view->item_list[1]->getRoot());
    // setNum accepts 0 although the minus button stops at 1, so the confirm has to check the count
    // itself.
    view->num_bar->setNum(0);  // as the keypad leaves it
    tap(*view->confirm_btn->getRoot());
    EXPECT_EQ(toasts.back(), "请选择使用数量！");
    view->num_bar->setNum(4);
    tap(*view->confirm_btn->getRoot());
    play(R"([{"expect": 10577, "fields": {"gift_id": 88, "chose_ids": [{"bid": 2}],
                                          "use_num": 4}}])");
}

// Up to eight candidates fill rows of four from the left. With nine the order turns to columns of
// two: index 1 goes below index 0, and index 8 opens the fifth column at 66 + 4 * 103 = 478. Fewer
// than four are centred, so three start at (445 - 280) / 2 = 82.5, and a single one also sits
// midway in height at 105.
TEST_F(DialogGiftTest, CandidatesAreLaidOutByTheirCount) {
    struct Case {
        size_t i, n;
        double x, y;
    };
    // g = 29, v = 20: columns 103 apart from 66, rows at 163 and 64; three in the top row
    // span 280 and start at 82.5.
    const Case cases[] = {
        {0, 1, 222.5, 105}, {0, 3, 119.5, 163}, {2, 3, 325.5, 163}, {3, 8, 375, 163},
        {4, 8, 66, 64},     {0, 9, 66, 163},    {1, 9, 66, 64},     {8, 9, 478, 163},
    };
    for (const Case& c : cases) {
        const auto at = GiftChooseView::cellCentre(c.i, c.n);
        EXPECT_DOUBLE_EQ(at.x, c.x) << c.i << " of " << c.n;
        EXPECT_DOUBLE_EQ(at.y, c.y) << c.i << " of " << c.n;
    }
    EXPECT_DOUBLE_EQ(GiftChooseView::contentWidth(8), 445);
    // Nine candidates need five columns, so the content grows to 29 + 515 = 544; up to eight it
    // keeps the fixed width of 445.
    EXPECT_DOUBLE_EQ(GiftChooseView::contentWidth(9), 29 + 5 * 103);
}

}  // namespace
