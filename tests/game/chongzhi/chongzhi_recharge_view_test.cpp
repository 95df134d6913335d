/*
 * Opens the recharge page inside the recharge panel and checks which tier it selects, its rewards,
 * its button, its progress bar and its target arrow. The fixture replaces the ChargeAcc table
 * first; openOn then opens the panel and answers its two requests, and a test reads the page's
 * fields and named nodes. Later messages go to the page already open, which shows how it reacts to
 * a push or a granted claim. The last test needs no page and calls the function that lists a
 * tier's rewards.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/tab_select_bar.h"
#include "common/train_aptitude_bar.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_events.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/new_ui/chongzhi_recharge_view.h"
#include "game/chongzhi/recharge/chongzhi_panel.h"
#include "game/chongzhi/recharge_fixture.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/global_event.h"
#include "support/picture_size.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::ChongzhiCtrl;
using game::ChongzhiRechargeView;
using recharge_testing::RechargeTest;
using testing_support::record;

// Gives the page three tiers, 1000, 2000 and 5000, and collects the item ids announced by
// SHOW_GOODS.
class ChongzhiRechargeViewTest : public RechargeTest {
  protected:
    void SetUp() override {
        RechargeTest::SetUp();
        Value acc = Value::table();
        // The coin is a tenth of the key, so tier 1000 gives 100. The coupon is 0 and must add no
        // reward, and highlight 9 points past the cells there are.
        for (int64_t key : {1000, 2000, 5000})
            acc.set(key, record({{"reward", parse("[[10001, 2], [10002, 1]]")},
                                 {"coin", Value(key / 10)},
                                 {"coupon", Value(0)},
                                 {"effect_pos", parse("[1, 9]")},
                                 {"vip_lev", Value(key == 5000 ? "V5" : "")},
                                 {"res", parse("[]")}}));
        replaceTable("ChargeAcc", acc);
        shown = services::GlobalEvent::getInstance().Bind(
            game::NavContants::SHOW_GOODS,
            [this](const services::EventArgs& a) { flown.push_back(a.at(0).toInt()); });
    }
    void TearDown() override {
        // The handler writes to flown through this fixture, so it is unbound before the base goes.
        services::GlobalEvent::getInstance().UnBind(shown);
        RechargeTest::TearDown();
    }
    // A borrowed pointer to the page the panel holds. It is null if the panel has no such page or
    // the page is of another type, so the tests check it before use.
    static ChongzhiRechargeView* page() {
        return dynamic_cast<ChongzhiRechargeView*>(
            ChongzhiCtrl::getInstance().getChongzhiPanel()->getViewByName("recharge"));
    }
    // A nil key leaves the choice of tier to the page. The status is JSON text and goes into the
    // script unchanged, so it has to be a complete array.
    void openOn(const Value& key, const std::string& status, int64_t charge) {
        ChongzhiCtrl::getInstance().openChongzhiPanel(Value("recharge"), key);
        // The window asks as it opens and the page asks again; the server answers both.
        const std::string answer = R"({"send": 16900, "fields": {"charge": )" +
                                   std::to_string(charge) + R"(, "status": )" + status + "}}";
        play(R"([{"expect": 16900}, {"expect": 16900}, )" + answer + ", " + answer + "]");
    }
    static const std::string kTiers;
    services::GlobalEvent::Handle shown = 0;
    std::vector<int64_t> flown;
};

// Only 1000 is claimable. The states are fixed here and do not follow the total a test passes, so
// a tier can be reached and still be in state 0.
const std::string ChongzhiRechargeViewTest::kTiers =
    R"([{"key": 1000, "state": 1}, {"key": 2000, "state": 0}, {"key": 5000, "state": 0}])";

TEST_F(ChongzhiRechargeViewTest, OwnAnswerShowsTheClaimableTierAndTheArrowMarksTheTarget) {
    openOn(Value(), kTiers, 1500);
    auto* p = page();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->tab_bar);
    EXPECT_EQ(p->tab_bar->getBtnTabel().size(), 3u);
    // With no key handed over, the page goes to the claimable tier and offers the claim. The arrow
    // stands on 2000, the first key above 1500.
    EXPECT_EQ(p->cur_key, 1000);
    EXPECT_EQ(p->btn_state, "lingqu");
    EXPECT_EQ(textOf(p->getRoot(), "total"), "1500");
    EXPECT_NE(findByName(p->getRoot(), "target_arrow_2000"), nullptr);
    // Rewards: the two entries and the coin; highlight 9 lies beyond the row.
    std::vector<std::pair<int64_t, int64_t>> cells;
    // Hidden cells are left out. The coin comes after the two table entries as item 2, with the
    // amount 1000 / 10 = 100.
    for (const auto& c : p->items_list)
        if (c->getRoot()->isVisible()) cells.emplace_back(c->bid, c->num.value_or(0));
    EXPECT_EQ(cells, (std::vector<std::pair<int64_t, int64_t>>{{10001, 2}, {10002, 1}, {2, 100}}));
}

TEST_F(ChongzhiRechargeViewTest, AClaimFliesTheRewardsAndGreysTheButton) {
    openOn(Value(), kTiers, 1500);
    auto* p = page();
    ASSERT_NE(p, nullptr);
    tapNode(findByName(p->getRoot(), "recharge_btn"));
    play(
        R"([{"expect": 16901, "fields": {"key": 1000}}, {"send": 16901, "fields": {"code": 1, "msg": "领取成功"}}])");
    // The coin flies along with the two items. The coupon of 0 does not appear.
    EXPECT_EQ(flown, (std::vector<int64_t>{10001, 10002, 2}));
    EXPECT_EQ(p->btn_state, "");
    // The tab's red dot may be absent or merely hidden; both count as cleared.
    EXPECT_FALSE(p->tab_bar->getBtnByIndex(1)->getCircleIcon() &&
                 p->tab_bar->getBtnByIndex(1)->getCircleIcon()->isVisible());
}

// The page is already open when this unasked message comes. The total and the arrow move on to
// 2500 and 5000, while the tier being looked at stays selected, although 2000 has become claimable
// too.
TEST_F(ChongzhiRechargeViewTest, APushedAnswerKeepsTheShownTier) {
    openOn(Value(), kTiers, 1500);
    auto* p = page();
    ASSERT_NE(p, nullptr);
    play(R"([{"send": 16900, "fields": {"charge": 2500, "status": [{"key": 1000, "state": 1},
              {"key": 2000, "state": 1}, {"key": 5000, "state": 0}]}}])");
    EXPECT_EQ(p->cur_key, 1000);
    EXPECT_EQ(textOf(p->getRoot(), "total"), "2500");
    EXPECT_NE(findByName(p->getRoot(), "target_arrow_5000"), nullptr);
}

TEST_F(ChongzhiRechargeViewTest, AHandedOverKeyIsShownAndAReachedTierFillsTheBar) {
    openOn(Value(2000), kTiers, 2000);
    auto* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->cur_key, 2000);
    EXPECT_TRUE(findByName(p->getRoot(), "reached")->isVisible());
    EXPECT_EQ(p->bar->ratio(), 1.0);
    EXPECT_EQ(p->bar->label(), "2000/2000");
    // The button goes by the server's state and not by the total: 2000 of 2000 is reached, but the
    // state is still 0, so it offers a recharge and not a claim.
    EXPECT_EQ(p->btn_state, "chongzhi");
    // The target is the first key above the total.
    EXPECT_NE(findByName(p->getRoot(), "target_arrow_5000"), nullptr);
    // A key without a tab shows the first tab's tier.
    p->openByChongzhi(Value(777));
    EXPECT_EQ(p->cur_key, 1000);
}

// The tier bar shows the progress drawn: its fill picture over 430 x 18 times the share, on its
// 439 x 28 background.
TEST_F(ChongzhiRechargeViewTest, TheTierBarDrawsItsFillOverTheShareReached) {
    // The pictures have to exist before the page is built, because their drawn sizes are measured
    // below.
    testing_support::writeSmallPictures(writableDir(),
                                        {"common/exp_pro", "chongzhi/chongzhi_recharge_bg2"});
    openOn(Value(2000), kTiers, 1500);
    auto* p = page();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->cur_key, 2000);
    const auto root = p->bar->getRoot();
    EXPECT_EQ(testing_support::drawnSize(*root->getChildByName("bar_bg")), (engine::Size{439, 28}));
    const auto fill = std::dynamic_pointer_cast<engine::Layout>(root->getChildByName("fill"));
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->getBackGroundImageFile(), "resource/common/exp_pro.png");
    ASSERT_NE(fill->getBackGroundImageRenderer(), nullptr);
    // 1500 of 2000 is 0.75, so the fill is 322.5 wide.
    EXPECT_EQ(fill->getBackGroundImageRenderer()->getContentSize(), (engine::Size{430 * 0.75, 18}));
}

// An empty tier list leaves the tab bar unset, so code using it has to allow for null. The total
// is still written.
TEST_F(ChongzhiRechargeViewTest, NoTiersShowsTheTotalAndNoTabs) {
    openOn(Value(), "[]", 300);
    auto* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->tab_bar);
    EXPECT_EQ(textOf(p->getRoot(), "total"), "300");
}

TEST_F(ChongzhiRechargeViewTest, ThePageShowsItsEffectShadeAndTheMissingAmountInDigits) {
    // The effect and the pictures are written before the page opens, so that it finds them when it
    // builds its nodes.
    testing_support::writeSkeleton(writableDir(), "E66991", {{"E66991", 1, {}}});
    for (const char* image : {"bg/bg_jianbian10_ex.png", "num/num6.png"})
        testing_support::writePng(writableDir() / "resource" / image);
    openOn(Value(5000), kTiers, 1500);
    auto* p = page();
    ASSERT_NE(p, nullptr);
    // Used only as the message of a failed check, to show the whole page.
    const std::string dump = engine::dumpScreenTree(*p->getRoot());
    // The looping effect on the inner panel, at (165, 100).
    const engine::NodePtr fx = findByName(p->getRoot(), "page_effect");
    ASSERT_NE(fx, nullptr) << dump;
    EXPECT_NE(fx->describe().find("E66991"), std::string::npos) << fx->describe();
    EXPECT_NE(fx->describe().find("(loop)"), std::string::npos) << fx->describe();
    EXPECT_EQ(fx->getPosition(), (engine::Vec2{165, 100}));
    // The bottom shade, 16 high across the panel.
    const engine::NodePtr shade = findByName(p->getRoot(), "bottom_shade");
    ASSERT_NE(shade, nullptr) << dump;
    EXPECT_NE(shade->describe().find("bg_jianbian10_ex"), std::string::npos);
    EXPECT_EQ(shade->getContentSize(), (engine::Size{864, 16}));
    // 5000 - 1500 still to recharge, in the digit font, the gold icon after it.
    const engine::NodePtr digits = findByName(p->getRoot(), "missing");
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(std::string(digits->kind()), "TextAtlas");
    EXPECT_NE(digits->describe().find("\"3500\" atlas="), std::string::npos) << digits->describe();
    EXPECT_NE(digits->describe().find("num6"), std::string::npos) << digits->describe();
    EXPECT_DOUBLE_EQ(digits->getScale(), 0.9);
    // Four digits of 38 by 52 each give 152 by 52; the content size does not include the scale of
    // 0.9.
    EXPECT_EQ(digits->getContentSize(), (engine::Size{38 * 4, 52}));
    EXPECT_TRUE(digits->isVisible());
}

// Checks the order of a tier's rewards: the featured item, then the table entries, then the coupon
// as item 3.
TEST(RechargeTierRewards, FeaturedItemByCareer) {
    struct Case {
        int64_t distinguish;
        int64_t career;
        std::vector<int64_t> bids;
    };
    const Value senior = RechargeTest::parse("[[501, 1, 0, 1], [502, 1, 0, 2]]");
    // With distinguish_career at 1, the row whose fourth value equals the career is taken: career
    // 2 gets 502, and career 3 matches no row and gets no featured item. At 0 the career is
    // ignored and the first row, 501, is used.
    for (const Case& c :
         {Case{1, 2, {502, 10001, 3}}, Case{1, 3, {10001, 3}}, Case{0, 2, {501, 10001, 3}}}) {
        SCOPED_TRACE(std::to_string(c.distinguish) + " " + std::to_string(c.career));
        const Value d = record({{"senior_item", senior},
                                {"distinguish_career", Value(c.distinguish)},
                                {"reward", RechargeTest::parse("[[10001, 1]]")},
                                {"coupon", Value(5)}});
        std::vector<int64_t> bids;
        // The amounts are not compared, just the ids and their order.
        for (const auto& [bid, n] : game::rechargeTierRewards(d, c.career))
            bids.push_back(bid);
        EXPECT_EQ(bids, c.bids);
    }
}

}  // namespace
