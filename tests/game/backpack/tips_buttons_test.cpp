#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/widget.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/tips_fixture.h"
#include "support/screen_box.h"
#include "support/screen_width.h"

namespace {

using engine::Value;
using game::GoodsTips;
using game::GoodsTipsPtr;
using tips_testing::ItemRow;

Value prices() {
    Value v = Value::table();
    v.set("sell_sys_coin", 10);
    return v;
}

// A description some 600 points high in the tips.
std::string longText() {
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "卷";
    return text;
}

class TipsButtonsTest : public tips_testing::TipsTest {
  protected:
    void SetUp() override {
        TipsTest::SetUp();
        installItems({
            {.bid = 1, .name = "普通", .value = prices()},
            {.bid = 2, .name = "市场货", .use_type = {4, 5}, .value = prices()},
            {.bid = 8, .name = "杂货", .use_type = {5}, .value = prices()},
            {.bid = 3, .name = "器灵", .type = 22, .value = prices()},
            {.bid = 4, .name = "神器碎片", .type = 25, .value = prices()},
            {.bid = 5, .name = "信物", .use_type = {6}},
            {.bid = 6, .name = "兑换券", .type = 37, .client_effect = "huodong|5010"},
            {.bid = 7, .name = "带来源", .source = {11}, .value = prices()},
            {.bid = 27004, .name = "光环限时进阶丹", .type = 46},
            {.bid = 25107, .name = "升级丹", .type = 46},
            {.bid = 9, .name = "长卷", .value = prices(), .desc = longText()},
        });
        Value sources = Value::table();
        Value shop = Value::table();
        shop.set("name", "商城");
        shop.set("source", "shop");
        sources.set(11, shop);
        installSources(sources);
    }
    static std::vector<std::string> names(const GoodsTipsPtr& tips) {
        std::vector<std::string> out;
        for (const auto& btn : tips->btn_list)
            out.push_back(btn->getRoot()->getName());
        return out;
    }
    GoodsTipsPtr openOwned(int64_t bid, int64_t bind, int64_t id = 100) {
        const Value vo = addToBag({bagItem(id, bid, 2, bind)})[0];
        Value role = Value::table();
        role.set("rid", 7);
        auto tips = GoodsTips::New();
        tips->setDataVo(vo, true, true, role);
        return tips;
    }
};

struct Case {
    const char* what;
    int64_t bid;
    int64_t bind;
    std::vector<std::string> buttons;
};

// Which buttons an item gets, in order, from its kind, its binding and its use codes.
TEST_F(TipsButtonsTest, ButtonRowsByItemKindBindAndUseCodes) {
    const Case cases[] = {
        {"unbound priced stack", 1, 0, {"use_btn", "sell_btn"}},
        {"bound: discard instead of sale", 1, 1, {"use_btn", "remove_btn"}},
        {"codes 4 and 5: no use, market", 2, 0, {"shop_btn", "sell_btn"}},
        {"bound market item: not listed", 2, 1, {"remove_btn"}},
        {"weapon material: decompose, no sale or discard", 3, 0, {"use_btn", "fenjie_btn"}},
        {"artifact material: decompose and compose",
         4,
         0,
         {"use_btn", "fenjie_btn", "compose_btn"}},
        {"code 6 unbound: give", 5, 0, {"use_btn", "remove_btn", "give_btn"}},
        {"code 6 bound: no give", 5, 1, {"use_btn", "remove_btn"}},
        {"exchange item while its event is closed", 6, 0, {"remove_btn"}},
        {"the source button comes last", 7, 0, {"use_btn", "sell_btn", "source_btn"}},
        {"timed pill whose events are closed", 27004, 0, {"remove_btn"}},
        {"the level-up pill always has use", 25107, 0, {"use_btn", "remove_btn"}},
    };
    int64_t id = 100;
    for (const Case& c : cases) {
        auto tips = openOwned(c.bid, c.bind, ++id);
        EXPECT_EQ(names(tips), c.buttons) << c.what;
        tips->close();
    }
}

TEST_F(TipsButtonsTest, RecordWithoutInstanceGetsNoTradeButtons) {
    auto tips = GoodsTips::New();
    Value bare = Value::table();
    bare.set("bid", 5);
    tips->setDataVo(bare, true);
    EXPECT_EQ(names(tips), (std::vector<std::string>{"use_btn"}));
}

TEST_F(TipsButtonsTest, ExchangeItemUsableWhileItsEventRuns) {
    auto closed = openOwned(6, 0);
    EXPECT_EQ(names(closed), (std::vector<std::string>{"remove_btn"}));
    closed->close();
    play(R"([{"send": 16605, "fields": {"status": [{"bid": 5010, "code": 1}]}}])");
    auto tips = openOwned(6, 0, 101);
    EXPECT_EQ(names(tips), (std::vector<std::string>{"use_btn", "remove_btn"}));
}

TEST_F(TipsButtonsTest, TimedPillUsableWhileEitherEventRuns) {
    // The second of the pill's two events runs until long after the test's clock.
    play(R"([{"send": 16605, "fields": {"status": [
               {"bid": 97021, "code": 1, "end_time": 4000000000, "day": 1}]}}])");
    auto tips = openOwned(27004, 0);
    EXPECT_EQ(names(tips)[0], "use_btn");
}

// Three buttons: the top row right then left, the third alone at the right of the second row;
// the block is the grid plus a gap of 20.
TEST_F(TipsButtonsTest, GridPlacesButtonsRightThenLeftFromTheTop) {
    auto tips = openOwned(4, 0);
    ASSERT_EQ(tips->btn_list.size(), 3u);
    EXPECT_EQ(tips->btn_list[0]->getPosition(), (engine::Vec2{251, 100.5}));
    EXPECT_EQ(tips->btn_list[1]->getPosition(), (engine::Vec2{92, 100.5}));
    EXPECT_EQ(tips->btn_list[2]->getPosition(), (engine::Vec2{251, 37.5}));
    EXPECT_EQ(tips->source_container->getContentSize().height, 126 + 20);
    EXPECT_EQ(tips->btn_list[0]->getSize(), (engine::Size{134, 51}));

    auto single = GoodsTips::New();
    single->setDataByBid(7);
    ASSERT_EQ(names(single), (std::vector<std::string>{"source_btn"}));
    EXPECT_EQ(single->source_btn->getPosition(), (engine::Vec2{171.5, 25.5}));
    EXPECT_EQ(single->source_container->getContentSize().height, 51 + 20);
}

// The use button hands the item to the use dispatch: a plain item is used, one piece.
TEST_F(TipsButtonsTest, UseButtonSendsTheUseRequest) {
    auto tips = openOwned(1, 0, 321);
    engine::EventDispatcher::getInstance().tap(screenCentre(*tips->use_btn->getRoot()));
    play(R"([{"expect": 10505, "fields": {"code": 1, "item_id": 321, "use_num": 1}}])");
}

// Tips taller than the design's 576 stand whole on every screen, their buttons with them: the
// screen's rate alone would put them past the height of a wide screen.
TEST_F(TipsButtonsTest, TallTipsStandWholeOnEveryWidth) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        testing_support::ScreenWidth screen(width);
        auto tips = openOwned(9, 0, 321);
        ASSERT_GT(tips->getContentSize().height, 576);
        const engine::Rect box = testing_support::screenBox(*tips->getMainContainer());
        EXPECT_TRUE(testing_support::inside(box, testing_support::visibleArea()))
            << ::testing::PrintToString(box);
        ASSERT_TRUE(testing_support::fingerOnScreen(*tips->use_btn->getRoot()));
        play(R"([{"expect": 10505, "fields": {"code": 1, "item_id": 321, "use_num": 1}}])");
        tips->close();
    }
}

// A weapon material is decomposed through the count dialog relabelled "分 解"; an artifact
// material through the confirm naming its score.
TEST_F(TipsButtonsTest, DecomposeWeaponAndArtifactMaterials) {
    auto& touches = engine::EventDispatcher::getInstance();
    auto weapon = openOwned(3, 0, 401);
    touches.tap(screenCentre(*weapon->fenjie_btn->getRoot()));
    EXPECT_FALSE(weapon->isOpen());
    engine::Node* confirm = withText(*msgLayer(), "分 解");
    ASSERT_NE(confirm, nullptr);
    touches.tap(screenCentre(*confirm));
    play(R"([{"expect": 18908, "fields": {"item_bid": 3, "count": 2}}])");

    Value scores = Value::table();
    scores.set(4, 7);
    replaceTable("ShenqiPieceScore", scores);
    auto artifact = openOwned(4, 0, 402);
    touches.tap(screenCentre(*artifact->fenjie_btn->getRoot()));
    EXPECT_FALSE(artifact->isOpen());
    // Two pieces at 7 points each.
    const std::string question = textOf(withText(*msgLayer(), "点伙伴神器积分", false));
    EXPECT_NE(question.find(">14</div>"), std::string::npos) << question;
    engine::Node* ok = withText(*msgLayer(), "确定");
    ASSERT_NE(ok, nullptr);
    touches.tap(screenCentre(*ok));
    play(R"([{"expect": 17714, "fields": {"bag_code": 6, "id": 402}}])");
}

// The discard confirm stays blocked for 3 seconds, counting down, then discards the item.
TEST_F(TipsButtonsTest, DiscardConfirmUnlocksAfterThreeSeconds) {
    auto tips = openOwned(1, 1, 555);
    auto& touches = engine::EventDispatcher::getInstance();
    touches.tap(screenCentre(*tips->remove_btn->getRoot()));
    auto confirm = tips->alert_btn;
    ASSERT_NE(confirm, nullptr);
    auto label = [&] { return confirm->getLabel()->getString(); };
    EXPECT_EQ(label(), "3秒");
    touches.tap(screenCentre(*confirm->getRoot()));
    step(1);
    EXPECT_EQ(label(), "2秒");
    step(1);
    EXPECT_EQ(label(), "1秒");
    touches.tap(screenCentre(*confirm->getRoot()));
    EXPECT_TRUE(tips->isOpen());
    step(1);
    EXPECT_EQ(label(), "丢弃");
    touches.tap(screenCentre(*confirm->getRoot()));
    EXPECT_FALSE(tips->isOpen());
    // Only the unlocked touch sent the request.
    play(R"([{"expect": 10557, "fields": {"bag_code": 1, "args": [{"id": 555}]}}])");
    size_t discards = 0;
    for (const auto& f : peer.received())
        discards += f.number == 10557;
    EXPECT_EQ(discards, 1u);
}

// The column: the buttons at the right edge 95 apart from 30 below the top; taller than the
// tips, it grows them and moves the content up with them.
TEST_F(TipsButtonsTest, ColumnGrowsTheTipsToItsHeight) {
    auto tips = openOwned(8, 0);
    const double before = tips->getContentSize().height;
    const double msgY = tips->msg_container->getPosition().y;
    tips->createGoodsTabBar(tips->goods_vo, true, tips->roleVo);
    // Unlike the row, the column offers discard beside the sale.
    EXPECT_EQ(names(tips),
              (std::vector<std::string>{"use_btn", "shop_btn", "sell_btn", "remove_btn"}));
    const double total = 4 * 95;
    ASSERT_LT(before - 30, total);
    EXPECT_EQ(tips->getContentSize().height, total);
    EXPECT_EQ(tips->msg_container->getPosition().y, msgY + (total - before));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(tips->btn_list[i]->getPosition(), (engine::Vec2{341, total - 95.0 * i}));
    }
}

// Selling a stack from the column opens the sell dialog and closes the tips.
TEST_F(TipsButtonsTest, ColumnSellOfAStackOpensTheSellDialog) {
    auto tips = openOwned(8, 0);
    tips->createGoodsTabBar(tips->goods_vo, true, tips->roleVo);
    engine::EventDispatcher::getInstance().tap(screenCentre(*tips->sell_btn->getRoot()));
    EXPECT_FALSE(tips->isOpen());
}

}  // namespace
