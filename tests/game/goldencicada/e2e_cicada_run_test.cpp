// A golden cicada run over the loopback peer: a fight in the dungeon map puts the bar into the
// battle view, 19809 keeps it current, 19812 offers supplies that only the leader buys, the
// fight's end closes the offer, and 19810 opens the result whose cards are flipped one paid
// request at a time; as the team's leader and as a member.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/battle/battle.h"
#include "game/dungeon/goldencicada/golden_ciada_fb_ui.h"
#include "game/dungeon/goldencicada/golden_cicada_const.h"
#include "game/dungeon/goldencicada/golden_cicade_buff_ui.h"
#include "game/dungeon/goldencicada/golden_cicade_result_ui.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/view/fate_stone_main_panel.h"
#include "game/goldencicada/cicada_fixture.h"
#include "game/paid_requests.h"
#include "game/server_list_caps.h"
#include "support/finger.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace cicada_testing {
namespace {

using engine::Value;
using Ints = std::vector<int64_t>;

class CicadaRunTest : public CicadaTest {
  protected:
    std::shared_ptr<game::GoldenCiadaFbUI> fight() {
        enterMap(23505);
        play(battle_testing::kFightData);
        run(0.2);
        return cicada().fbUI();
    }
    // The fate stone window, opened before the fight as the player opens it.
    static void openFateStone() { game::FateStoneCtrl::getInstance().openMainPanel(); }
    static bool fateStoneOpen() {
        auto& ctrl = game::FateStoneCtrl::getInstance();
        return ctrl.hasMainPanel() && ctrl.getMainPanel().isOpen();
    }
    void offer(int64_t left) {
        play(R"([{"send": 19812, "fields": {"wave": 2, "end_time": )" +
             std::to_string(kNow + left) + R"(,
             "my_supply": [{"id": 1001}, {"id": 1001}, {"id": 1003}],
             "supply_list": [{"id": 1001, "assets": 1, "cnt": 100},
                             {"id": 1002, "assets": 3, "cnt": 1000},
                             {"id": 1003, "assets": 1, "cnt": 100}]}}])");
    }
    engine::NodePtr buffNode(const std::string& name) {
        return cicada().buffUI() ? findIn(cicada().buffUI()->panel(), name) : nullptr;
    }
    engine::NodePtr resultNode(const std::string& name) {
        return cicada().resultUI() ? findIn(cicada().resultUI()->panel(), name) : nullptr;
    }
    void confirm() {
        auto* result = cicada().resultUI();
        ASSERT_TRUE(result);
        const auto question = result->question();
        ASSERT_TRUE(question && question->ok_btn);
        tap(question->ok_btn->getRoot());
    }
    // The open price question's text, "" without one.
    std::string question() {
        const auto* result = cicada().resultUI();
        const auto q = result ? result->question() : nullptr;
        return q && !q->isClosed() ? engine::dumpScreenTree(*q->getRootWnd()) : "";
    }
    void openedAs(int64_t id, int64_t bid) {
        play(R"([{"send": 19811, "fields": {"code": 1, "msg": "", "rewards2": [{"id": )" +
             std::to_string(id) + R"(, "assets": 1, "asset_cnt": 0, "bid": )" +
             std::to_string(bid) + R"(, "cnt": 1, "star": 0, "quality": 0}]}}])");
    }
    int64_t shownOn(size_t slot) {
        return cicada().resultUI()->slots()[slot - 1].shown["bid"].toInt(0);
    }
    void opened(int64_t id) {
        play(
            R"([{"send": 19811, "fields": {"code": 1, "msg": "", "rewards2": [{"id": )" +
            std::to_string(id) +
            R"(, "assets": 1, "asset_cnt": 10, "bid": 30010, "cnt": 1, "star": 0, "quality": 0}]}}])");
    }
};

TEST_F(CicadaRunTest, TheLeaderRunsWavesBuysASupplyAndFlipsEveryCardOnce) {
    teamLedBy(7);
    setRole("gold", Value(1000));
    openFateStone();
    ASSERT_TRUE(fateStoneOpen());
    const auto bar = fight();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getParent(), battle.battle_view().get());
    EXPECT_FALSE(fateStoneOpen()) << "the fight closes the fate stone window";
    EXPECT_EQ(textOf(bar, "wave"), "1");
    EXPECT_DOUBLE_EQ(bar->gaugeAngle(), 260);

    // Waves: digits, score, gauge and the gained assets with their rise.
    play(R"([{"send": 19809, "fields": {"wave": 3, "my_score": 850, "wave_score": 300,
               "rewards": [{"bid": 44, "cnt": 20}, {"bid": 3, "cnt": 500}]}}])");
    EXPECT_EQ(textOf(bar, "wave"), "3");
    EXPECT_EQ(textOf(bar, "score"), "850");
    EXPECT_DOUBLE_EQ(bar->gaugeAngle(), 131);
    EXPECT_FALSE(findIn(bar, "none")->isVisible());
    EXPECT_EQ(textOf(findIn(bar, "reward_2"), "num"), "*500");
    play(R"([{"send": 19809, "fields": {"wave": 4, "my_score": 900, "wave_score": 50,
               "rewards": [{"bid": 44, "cnt": 35}]}}])");
    EXPECT_EQ(textOf(findIn(bar, "reward_1"), "add"), "+15");
    EXPECT_FALSE(findIn(bar, "reward_2")->isVisible()) << "fewer rewards hide the rest";

    // Supplies: the header sums, the leader's purchase is paid and sent once.
    offer(30);
    ASSERT_TRUE(cicada().buffUI());
    EXPECT_EQ(cicada().buffUI()->headerValue(1001), "20%");
    EXPECT_EQ(cicada().buffUI()->headerValue(1002), "0%");
    EXPECT_EQ(cicada().buffUI()->headerValue(1003), "1%") << "all three read as percentages";
    EXPECT_EQ(cicada().buffUI()->selected(), 0u);
    tap(findIn(buffNode("card_2"), "buy_btn").get());
    tap(findIn(buffNode("card_2"), "buy_btn").get());
    EXPECT_EQ(ids(19813), (Ints{1002})) << "a second tap waits for the answer";
    EXPECT_EQ(cicada().buffUI()->selected(), 1u);
    play(R"([{"send": 19813, "fields": {"code": 1, "msg": "购买成功", "id": 1002}}])");
    EXPECT_FALSE(cicada().buffUI());
    EXPECT_EQ(lastToast(), "购买成功");

    // The next offer runs out: the leader declines for the team at the deadline.
    offer(3);
    advance(2.5);
    EXPECT_TRUE(cicada().buffUI());
    advance(1.2);
    EXPECT_FALSE(cicada().buffUI());
    EXPECT_EQ(ids(19813), (Ints{1002, 0}));

    // An offer still open when the fight ends goes with the bar.
    offer(30);
    ASSERT_TRUE(cicada().buffUI());
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    run(3);
    EXPECT_FALSE(bar->isRunning()) << "the bar left with the battle view";
    EXPECT_FALSE(cicada().buffUI());

    // The result: the free card where touched, then open-all pays 12, 13 and 14 in turn.
    play("[" + resultStep(60) + "]");
    advance(0.3);
    ASSERT_TRUE(cicada().resultUI());
    tap(resultNode("card_3").get());
    EXPECT_FALSE(cicada().resultUI()->slots()[2].is_touch);
    EXPECT_EQ(cicada().resultUI()->slots()[2].shown["bid"].toInt(), 30001);
    EXPECT_TRUE(ids(19811).empty()) << "the free card asks nothing";
    EXPECT_TRUE(resultNode("currency_44")) << "an asset reward is a currency line";
    EXPECT_NE(textOf(resultNode("card_1"), "caption").find("10<img"), std::string::npos);
    EXPECT_TRUE(findIn(resultNode("card_1"), "half")->isVisible());
    EXPECT_FALSE(findIn(resultNode("card_3"), "half"));
    tap(resultNode("open_all_btn").get());
    confirm();
    EXPECT_EQ(ids(19811), (Ints{12}));
    opened(12);
    EXPECT_FALSE(findIn(resultNode("card_2"), "half")->isVisible()) << "half price only once";
    advance(0.1);
    EXPECT_EQ(ids(19811), (Ints{12, 13}));
    // The server names a card already open: the chain still moves on to a new one.
    opened(12);
    advance(0.1);
    EXPECT_EQ(ids(19811), (Ints{12, 13, 14}));
    opened(14);
    advance(0.1);
    EXPECT_EQ(ids(19811), (Ints{12, 13, 14}));
    for (const auto& slot : cicada().resultUI()->slots())
        EXPECT_FALSE(slot.is_touch);
    EXPECT_EQ(traced(game::GoldenCicadeEvents::OPENCARD).size(), 3u);

    // Nothing face down: leaving closes at once and asks no leave.
    tap(resultNode("leave_btn").get());
    EXPECT_FALSE(cicada().resultUI());
    advance(2.5);
    EXPECT_TRUE(ids(13001).empty());
}

// On every width the supply choice is drawn at the screen's rate, and the result stands whole on
// the screen with its close button and fourth card inside its panel; a finger on the close
// button leaves.
TEST_F(CicadaRunTest, OnEveryWidthTheSupplyChoiceScalesAndTheResultClosesByItsButton) {
    testing_support::writePng(writableDir() / "resource" / "btn" / "btn_close.png", 60, 60);
    engine::FileUtils::getInstance().purgeCachedEntries();
    teamLedBy(7);
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        testing_support::ScreenWidth screen(width);
        ASSERT_TRUE(fight());
        offer(30);
        ASSERT_TRUE(cicada().buffUI());
        EXPECT_NEAR(testing_support::screenBox(*cicada().buffUI()->panel()).size.width,
                    675 * width / 1280, 0.5);
        play(R"([{"send": 20020, "fields": {"result": 1}}])");
        run(3);
        play("[" + resultStep(60) + "]");
        advance(0.3);
        ASSERT_TRUE(cicada().resultUI());
        const engine::Rect panel = testing_support::screenBox(*cicada().resultUI()->panel());
        EXPECT_TRUE(testing_support::inside(panel, testing_support::visibleArea()))
            << ::testing::PrintToString(panel);
        for (const char* name : {"close_btn", "card_4"}) {
            const auto shown = resultNode(name);
            ASSERT_TRUE(shown) << name;
            const engine::Rect box = testing_support::screenBox(*shown);
            EXPECT_TRUE(testing_support::inside(box, panel))
                << name << " " << ::testing::PrintToString(box);
        }
        testing_support::fingerOnScreen(*resultNode("close_btn"));
        advance(2.5);
        EXPECT_FALSE(cicada().resultUI());
    }
}

// On every width the currency lines stand 200 apart from the reward cells' left edge, before
// the cards: two as they are, more in a row the player drags, whose last line comes into view.
TEST_F(CicadaRunTest, OnEveryWidthTheCurrencyLinesStandBeforeTheCards) {
    teamLedBy(7);
    for (const double width : testing_support::kScreenWidths) {
        for (const int lines : {6, 2}) {
            SCOPED_TRACE(::testing::Message() << width << " wide, " << lines << " lines");
            const testing_support::ScreenWidth screen(width);
            std::string rewards;
            for (int code = 1; code <= lines; ++code)
                rewards += std::string(code > 1 ? ", " : "") + R"({"bid": )" +
                           std::to_string(code) + R"(, "cnt": )" + std::to_string(10 * code) + "}";
            std::string step = resultStep(60);
            const std::string from = R"("rewards": [{"bid": 44, "cnt": 50}])";
            step.replace(step.find(from), from.size(), R"("rewards": [)" + rewards + "]");
            play("[" + step + "]");
            advance(0.3);
            ASSERT_TRUE(cicada().resultUI());
            const engine::Rect panel = testing_support::screenBox(*cicada().resultUI()->panel());
            const double scale = panel.size.width / 1278;
            const auto first = resultNode("currency_1");
            ASSERT_TRUE(first);
            const engine::Rect line = testing_support::screenBox(*first);
            EXPECT_NEAR(line.getMinX(), panel.getMinX() + 150 * scale, 0.5);
            const auto second = resultNode("currency_2");
            ASSERT_TRUE(second);
            EXPECT_NEAR(testing_support::screenBox(*second).getMinX() - line.getMinX(), 200 * scale,
                        0.5);
            // What shows of every line, cut by what clips it, stands before the first card.
            const engine::Rect card = testing_support::screenBox(*resultNode("card_1"));
            for (int code = 1; code <= lines; ++code) {
                const auto shown = resultNode("currency_" + std::to_string(code));
                if (!shown) continue;
                engine::Rect part = testing_support::screenBox(*shown);
                for (const engine::Node* p = shown->getParent(); p; p = p->getParent()) {
                    const auto* clip = dynamic_cast<const engine::Widget*>(p);
                    if (!clip || !clip->isClippingEnabled()) continue;
                    const engine::Rect by = testing_support::screenBox(*p);
                    const double right = std::min(part.getMaxX(), by.getMaxX());
                    part.origin.x = std::max(part.getMinX(), by.getMinX());
                    part.size.width = std::max(0.0, right - part.origin.x);
                }
                if (part.size.width > 0) {
                    EXPECT_LT(part.getMaxX(), card.getMinX())
                        << code << " " << ::testing::PrintToString(part);
                }
            }
            const auto row =
                std::dynamic_pointer_cast<engine::ScrollView>(resultNode("currency_row"));
            ASSERT_TRUE(row);
            const engine::Rect strip = testing_support::screenBox(*row);
            EXPECT_LT(strip.getMaxX(), card.getMinX()) << ::testing::PrintToString(strip);
            EXPECT_TRUE(testing_support::inside(strip, panel));
            if (lines > 2) {
                EXPECT_FALSE(resultNode("currency_" + std::to_string(lines)) &&
                             testing_support::inside(testing_support::screenBox(*resultNode(
                                                         "currency_" + std::to_string(lines))),
                                                     strip))
                    << "the last line waits past the row's end";
                testing_support::dragToEnd(*row, {-200, 0});
            }
            const auto last = resultNode("currency_" + std::to_string(lines));
            ASSERT_TRUE(last);
            EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*last), strip))
                << ::testing::PrintToString(testing_support::screenBox(*last));
            const auto label = std::dynamic_pointer_cast<common::RichLabel>(last);
            ASSERT_TRUE(label);
            EXPECT_NE(label->getString().find("> " + std::to_string(10 * lines)), std::string::npos)
                << label->getString();
            // Leaving reveals the cards and closes the screen two seconds later.
            ASSERT_TRUE(testing_support::fingerOnScreen(*resultNode("close_btn")));
            advance(2.5);
            ASSERT_FALSE(cicada().resultUI());
        }
    }
}

// A result of as many rewards and items as the gate keeps keeps each one: the row starts where
// the cells stand (110 apart from the left edge), makes only the cells in view, and the last
// reward and item come into view as the player scrolls it to its end.
TEST_F(CicadaRunTest, EveryRewardAndItemOfALongResultIsKeptAndScrollsIntoView) {
    teamLedBy(7);
    const size_t n = game::kDefaultListCap;
    std::string rewards = "[", items = "[";
    for (size_t i = 1; i <= n; ++i) {
        rewards += (i > 1 ? ", " : "") + std::string(R"({"bid": 30002, "cnt": )") +
                   std::to_string(i) + "}";
        items += (i > 1 ? ", " : "") + std::string(R"({"id": )") + std::to_string(500 + i) +
                 R"(, "bid": 30003, "quantity": )" + std::to_string(i) + "}";
    }
    std::string step = resultStep(60);
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{R"("rewards": [{"bid": 44, "cnt": 50}])",
                                              R"("rewards": )" + rewards + "]"},
          {R"("items": [])", R"("items": )" + items + "]"}})
        step.replace(step.find(from), from.size(), to);
    play("[" + step + "]");
    advance(0.3);
    const auto* result = cicada().resultUI();
    ASSERT_TRUE(result);
    EXPECT_EQ(data().getResultData()["rewards"].size(), static_cast<int64_t>(n));
    EXPECT_EQ(data().getResultData()["items"].size(), static_cast<int64_t>(n));

    const auto& row = result->rewardRow();
    ASSERT_TRUE(row.view());
    EXPECT_LE(row.made(), 8u) << "only the cells in view are made";
    auto shown = row.shownRows();
    ASSERT_GE(shown.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        const auto& cell = shown[k].second->award;
        ASSERT_TRUE(cell) << k;
        EXPECT_EQ(cell->num.value_or(-1), static_cast<int64_t>(k + 1));
        const auto at = cell->getRoot()->convertToWorldSpaceAR({0, 0});
        const auto want = result->panel()->convertToWorldSpace({150.0 + 110.0 * k, 0});
        EXPECT_NEAR(at.x, want.x, 0.5) << k;
    }

    advance(0.2);
    testing_support::dragToEnd(*row.view(), {-500, 0});
    shown = row.shownRows();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().first, 2 * n);
    const auto cells = result->itemCells();
    ASSERT_FALSE(cells.empty());
    const auto* last = common::GoodsVo::of(cells.back()->getGoodsVo());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->quantity, static_cast<int64_t>(n));
    EXPECT_LE(row.made(), 8u);
}

// A revealed card shows its prize as an item cell (a fate stone keeps its star and quality) with
// the name in its quality colour; gained items keep their own records for their tips.
TEST_F(CicadaRunTest, ARevealedCardShowsItsItemAndGainedItemsTheirRecords) {
    teamLedBy(7);
    // The reward cells' colour list differs here: the card's name takes the quality colour.
    base::LazyLoader::getInstance().getGlobal("ConfigColor")["quality4BColor"].set(
        4, testing_support::record({{"r", Value(1)}, {"g", Value(2)}, {"b", Value(3)}}));
    std::string step = resultStep(60);
    const std::string none = R"("items": [])";
    step.replace(step.find(none), none.size(),
                 R"("items": [{"id": 77, "bid": 30002, "quantity": 3, "intensify_lev": 5}])");
    play("[" + step + "]");
    advance(0.3);
    const auto* result = cicada().resultUI();
    ASSERT_TRUE(result);
    tap(resultNode("card_3").get());
    const auto card = resultNode("card_3");
    EXPECT_EQ(textOf(card, "prize"), "奖品30001");
    const auto name = std::dynamic_pointer_cast<engine::Label>(findIn(card, "prize"));
    ASSERT_TRUE(name);
    const auto colour = config::ConfigColor::qualityColor(4);
    ASSERT_TRUE(colour);
    EXPECT_EQ(name->getTextColor(), (engine::Color4B{colour->r, colour->g, colour->b, 255}));
    const auto& prize = result->slots()[2].prize;
    ASSERT_TRUE(prize);
    const auto* vo = common::GoodsVo::of(prize->getGoodsVo());
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->bid, 30001);
    EXPECT_EQ(vo->getAttrExtByCode(common::GoodsVo::AttrExt::fateStoneStarLev), 2);
    EXPECT_EQ(vo->getAttrExtByCode(common::GoodsVo::AttrExt::fateStoneQuality), 3);
    // The gained item's cell carries the received record.
    ASSERT_EQ(result->itemCells().size(), 1u);
    const auto* got = common::GoodsVo::of(result->itemCells()[0]->getGoodsVo());
    ASSERT_TRUE(got);
    EXPECT_EQ(got->bid, 30002);
    EXPECT_EQ(got->quantity, 3);
    EXPECT_EQ(got->id, 1);
    EXPECT_EQ(got->getGoodsAttr("intensify_lev").toInt(0), 5);
}

// Shown on the screen: the node and every node above it visible.
bool shown(const engine::NodePtr& node) {
    if (!node) return false;
    for (const engine::Node* n = node.get(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

std::string imageOf(const engine::NodePtr& node) {
    const auto image = std::dynamic_pointer_cast<engine::ImageView>(node);
    return image ? image->getRenderFile() : "";
}

// The supply choice under its title: each offered supply a 180 by 242 card background with its
// two decorations inside it, and a touch on the background, beside the button, selects the card.
TEST_F(CicadaRunTest, EachSupplyIsACardBackgroundWithItsDecorationsThatTakesTouches) {
    for (const char* file : {"fb_common/supply_title", "fb_common/supply_card_bg",
                             "fb_common/supply_card_top", "fb_common/supply_card_line"})
        testing_support::writePng(writableDir() / "resource" / (std::string(file) + ".png"));
    engine::FileUtils::getInstance().purgeCachedEntries();
    teamLedBy(7);
    fight();
    offer(30);
    ASSERT_TRUE(cicada().buffUI());
    const auto title = buffNode("title");
    EXPECT_TRUE(shown(title));
    EXPECT_NE(imageOf(title).find("supply_title"), std::string::npos);
    const engine::Rect panel = testing_support::screenBox(*cicada().buffUI()->panel());
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*title), panel));
    for (const char* name : {"card_1", "card_2", "card_3"}) {
        SCOPED_TRACE(name);
        const auto card = std::dynamic_pointer_cast<engine::ImageView>(buffNode(name));
        ASSERT_TRUE(card) << "the card is its background picture";
        EXPECT_NE(imageOf(card).find("supply_card_bg"), std::string::npos);
        const engine::Rect box = testing_support::screenBox(*card);
        const double scale = common::GlobalConstants::getInstance().SCALE_RATE;
        EXPECT_NEAR(box.size.width, 180 * scale, 0.01);
        EXPECT_NEAR(box.size.height, 242 * scale, 0.01);
        for (const char* decoration : {"card_top", "card_line"}) {
            const auto image = findIn(card, decoration);
            ASSERT_TRUE(shown(image)) << decoration;
            EXPECT_NE(imageOf(image).find("supply_" + std::string(decoration)), std::string::npos);
            EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*image), box))
                << decoration;
        }
    }
    // Above the buy button, below the text: the background itself.
    const auto third = buffNode("card_3");
    const engine::Rect box = testing_support::screenBox(*third);
    engine::EventDispatcher::getInstance().tap(
        {box.getMidX(), box.getMinY() + box.size.height * 0.33});
    EXPECT_EQ(cicada().buffUI()->selected(), 2u);
    EXPECT_TRUE(ids(19813).empty()) << "a touch on the card buys nothing";
}

// The supplies' icons are dungeon effect pictures, named by the supply row's res: at half size in
// the header for 1001, 1002 and 1003, and on each offered card.
TEST_F(CicadaRunTest, TheSupplyIconsAreTheirDungeonEffectPictures) {
    for (const char* file : {"dung_effect/1001", "dung_effect/1002"})
        testing_support::writePng(writableDir() / "resource" / (std::string(file) + ".png"));
    engine::FileUtils::getInstance().purgeCachedEntries();
    teamLedBy(7);
    fight();
    offer(30);
    ASSERT_TRUE(cicada().buffUI());
    const auto picture = [](const engine::NodePtr& node) {
        const auto sprite = std::dynamic_pointer_cast<engine::Sprite>(node);
        return sprite ? sprite->getResourceName() : std::string("<none>");
    };
    const struct {
        const char* header;
        const char* card;
        const char* res;
    } cases[] = {{"effect_icon_1", "card_1", "dung_effect/1001"},
                 {"effect_icon_2", "card_2", "dung_effect/1001"},
                 {"effect_icon_3", "card_3", "dung_effect/1002"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        const auto header = buffNode(c.header);
        ASSERT_TRUE(header);
        EXPECT_NE(picture(header).find(c.res), std::string::npos) << picture(header);
        EXPECT_DOUBLE_EQ(header->getScale(), 0.5);
        const auto icon = findIn(buffNode(c.card), "icon");
        EXPECT_TRUE(shown(icon));
        EXPECT_NE(picture(icon).find(c.res), std::string::npos) << picture(icon);
    }
}

// A face-down card shows its back; turning, the back narrows away before the front, with the
// prize and the ribbon on it, widens in. The price questions colour the price in palette 310.
TEST_F(CicadaRunTest, CardsShowTheirBackThenTheirFrontWithThePrize) {
    for (const char* file :
         {"fb_common/com_acc_bg", "fb_common/card_bg", "fb_common/card_blue", "bg/bg_label2"})
        testing_support::writePng(writableDir() / "resource" / (std::string(file) + ".png"));
    engine::FileUtils::getInstance().purgeCachedEntries();
    teamLedBy(7);
    setRole("gold", Value(1000));
    play("[" + resultStep(60) + "]");
    advance(0.3);
    ASSERT_TRUE(cicada().resultUI());
    const auto panel = std::dynamic_pointer_cast<engine::Layout>(cicada().resultUI()->panel());
    ASSERT_TRUE(panel);
    EXPECT_NE(panel->getBackGroundImageFile().find("com_acc_bg"), std::string::npos);
    for (const char* name : {"card_1", "card_2", "card_3", "card_4"}) {
        SCOPED_TRACE(name);
        const auto card = resultNode(name);
        EXPECT_TRUE(shown(findIn(card, "card_bg")));
        EXPECT_NE(imageOf(findIn(card, "card_bg")).find("card_bg"), std::string::npos);
        EXPECT_NE(imageOf(findIn(card, "card_blue")).find("card_blue"), std::string::npos);
        EXPECT_FALSE(shown(findIn(card, "card_blue")));
    }

    tap(resultNode("card_3").get());
    const auto card = resultNode("card_3");
    advance(0.2);
    EXPECT_FALSE(shown(findIn(card, "prize"))) << "the back is still turning";
    EXPECT_FALSE(shown(findIn(card, "prize_cell")));
    EXPECT_FALSE(shown(findIn(card, "gained")));
    advance(0.7);
    EXPECT_FALSE(shown(findIn(card, "card_bg")));
    EXPECT_TRUE(shown(findIn(card, "card_blue")));
    ASSERT_TRUE(findIn(card, "card_blue"));
    EXPECT_DOUBLE_EQ(findIn(card, "card_blue")->getScaleX(), 1);
    EXPECT_TRUE(shown(findIn(card, "prize")));
    EXPECT_TRUE(shown(findIn(card, "prize_cell")));
    // The ribbons: the words on their picture, turned.
    const auto ribbonOf = [&](const engine::NodePtr& at, const char* name, const char* words) {
        SCOPED_TRACE(name);
        const auto ribbon = findIn(at, name);
        ASSERT_TRUE(shown(ribbon));
        EXPECT_DOUBLE_EQ(ribbon->getRotation(), 45);
        EXPECT_NE(engine::dumpScreenTree(*ribbon).find("bg_label2"), std::string::npos);
        EXPECT_NE(engine::dumpScreenTree(*ribbon).find(words), std::string::npos);
    };
    ribbonOf(card, "gained", "已获得");
    ribbonOf(resultNode("card_1"), "half", "半价");

    const std::string colour = "fontcolor=" + config::ConfigColor::tranformC3bTostr(310) + ">";
    tap(resultNode("card_1").get());
    EXPECT_NE(question().find(colour + "10<"), std::string::npos) << question();
    tap(cicada().resultUI()->question()->cancel_btn->getRoot());
    tap(resultNode("open_all_btn").get());
    EXPECT_NE(question().find(colour + "30<"), std::string::npos) << question();
}

// Each paid card's question shows what its tap buys, counting a flip still waiting; its tap
// sends nothing while that one waits and asks again at a moved price; each answer shows on the
// slot that asked for it.
TEST_F(CicadaRunTest, EachAnswerShowsOnItsCardAtThePriceItsQuestionShowed) {
    teamLedBy(7);
    setRole("gold", Value(1000));
    play("[" + resultStep(60, 10, 10) + "]");
    advance(0.3);
    ASSERT_TRUE(cicada().resultUI());
    tap(resultNode("card_1").get());
    tap(resultNode("card_2").get());
    EXPECT_NE(question().find(">10<"), std::string::npos) << question();
    confirm();
    EXPECT_EQ(ids(19811), (Ints{12}));

    tap(resultNode("card_3").get());
    EXPECT_NE(question().find(">20<"), std::string::npos) << "12 waits: 13 is next";
    confirm();
    EXPECT_EQ(ids(19811), (Ints{12})) << "nothing goes while 12 waits";

    tap(resultNode("card_3").get());
    openedAs(12, 30002);
    EXPECT_EQ(shownOn(2), 30002) << "the card that asked for 12";
    EXPECT_TRUE(cicada().resultUI()->slots()[2].is_touch);
    confirm();
    EXPECT_EQ(ids(19811), (Ints{12, 13}));

    // 13 refused while card 4's question shows 14's price: its tap asks again at 13's.
    tap(resultNode("card_4").get());
    EXPECT_NE(question().find(">30<"), std::string::npos) << question();
    play(R"([{"send": 19811, "fields": {"code": 0, "msg": "", "rewards2": []}}])");
    confirm();
    EXPECT_EQ(ids(19811), (Ints{12, 13}));
    EXPECT_NE(question().find(">20<"), std::string::npos) << question();
    confirm();
    EXPECT_EQ(ids(19811), (Ints{12, 13, 13}));
    openedAs(13, 30003);
    EXPECT_EQ(shownOn(4), 30003);
    EXPECT_TRUE(cicada().resultUI()->slots()[2].is_touch) << "card 3 stays face down";
}

// "全部翻牌" asks the price of the cards left to buy, one still waiting not among them; its tap
// sends nothing while one waits and asks again when a refusal puts a card back.
TEST_F(CicadaRunTest, OpenAllAsksThePriceOfTheCardsLeft) {
    teamLedBy(7);
    setRole("gold", Value(1000));
    play("[" + resultStep(60, 10, 10) + "]");
    advance(0.3);
    tap(resultNode("card_1").get());
    tap(resultNode("card_2").get());
    confirm();
    EXPECT_EQ(ids(19811), (Ints{12}));
    tap(resultNode("open_all_btn").get());
    EXPECT_NE(question().find(">50<"), std::string::npos) << "13 and 14: " << question();
    confirm();
    EXPECT_EQ(ids(19811), (Ints{12})) << "nothing goes while 12 waits";
    tap(resultNode("open_all_btn").get());
    play(R"([{"send": 19811, "fields": {"code": 0, "msg": "", "rewards2": []}}])");
    confirm();
    EXPECT_EQ(ids(19811), (Ints{12}));
    EXPECT_NE(question().find(">60<"), std::string::npos) << "12 is left again: " << question();
    confirm();
    EXPECT_EQ(ids(19811), (Ints{12, 12}));
    openedAs(12, 30002);
    advance(0.1);
    EXPECT_EQ(ids(19811), (Ints{12, 12, 13})) << "the chain goes on";
    EXPECT_EQ(shownOn(2), 30002);
}

// Cards paid in different assets: "open all" shows each asset's amount, never their sum, and
// its chain opens only the cards it showed, each paying its own.
TEST_F(CicadaRunTest, OpenAllShowsEachAssetsAmount) {
    teamLedBy(7);
    setRole("gold", Value(1000));
    std::string step = resultStep(60, 10, 0);
    const std::string last = R"("id": 14, "assets": 1, "asset_cnt": 10)";
    ASSERT_NE(step.find(last), std::string::npos);
    step.replace(step.find(last), last.size(), R"("id": 14, "assets": 3, "asset_cnt": 1000)");
    play("[" + step + "]");
    advance(0.3);
    tap(resultNode("card_1").get());  // the free card
    tap(resultNode("open_all_btn").get());
    const std::string colour = "fontcolor=" + config::ConfigColor::tranformC3bTostr(310) + ">";
    EXPECT_NE(question().find(colour + "20<"), std::string::npos) << "12 and 13: " << question();
    EXPECT_NE(question().find(colour + "1000<"), std::string::npos) << "14: " << question();
    EXPECT_EQ(question().find("1020"), std::string::npos) << question();
    confirm();
    EXPECT_EQ(ids(19811), (Ints{12}));
    opened(12);
    advance(0.1);
    EXPECT_EQ(ids(19811), (Ints{12, 13}));
}

// Both price questions draw their markup: the price in its colour and the asset's icon.
TEST_F(CicadaRunTest, ThePriceQuestionsAreRichText) {
    teamLedBy(7);
    setRole("gold", Value(1000));
    play("[" + resultStep(60, 10, 10) + "]");
    advance(0.3);
    tap(resultNode("card_1").get());  // the free card
    for (const char* asker : {"card_2", "open_all_btn"}) {
        SCOPED_TRACE(asker);
        tap(resultNode(asker).get());
        const auto q = cicada().resultUI()->question();
        ASSERT_TRUE(q && !q->isClosed());
        const auto text = std::dynamic_pointer_cast<common::RichLabel>(q->alert_txt);
        ASSERT_TRUE(text) << "a rich-text question";
        EXPECT_NE(text->getString().find("scale=0.35 />"), std::string::npos) << text->getString();
        tap(q->cancel_btn->getRoot());
    }
    EXPECT_EQ(ids(19811), Ints{}) << "a cancel buys nothing";
}

// The bar's wave is in the "num4" digits at 0.8, the score follows the score icon at 0.28.
TEST_F(CicadaRunTest, TheBarShowsTheWaveInDigitsAndTheScoreIcon) {
    for (const char* file : {"num/num4", "common/goldencicada_socre"})
        testing_support::writePng(writableDir() / "resource" / (std::string(file) + ".png"));
    engine::FileUtils::getInstance().purgeCachedEntries();
    teamLedBy(7);
    const auto bar = fight();
    ASSERT_TRUE(bar);
    const auto wave = std::dynamic_pointer_cast<engine::TextAtlas>(findIn(bar, "wave"));
    ASSERT_TRUE(wave);
    EXPECT_NE(wave->getCharMapFile().find("num4"), std::string::npos);
    EXPECT_DOUBLE_EQ(wave->getScale(), 0.8);
    EXPECT_EQ(wave->getString(), "1");
    const auto icon = std::dynamic_pointer_cast<engine::Sprite>(findIn(bar, "score_icon"));
    ASSERT_TRUE(icon);
    EXPECT_NE(icon->getResourceName().find("goldencicada_socre"), std::string::npos);
    EXPECT_DOUBLE_EQ(icon->getScale(), 0.28);
    EXPECT_TRUE(std::dynamic_pointer_cast<common::RichLabel>(findIn(bar, "score")));
    play(R"([{"send": 19809, "fields": {"wave": 3, "my_score": 850, "wave_score": 300,
               "rewards": []}}])");
    EXPECT_EQ(wave->getString(), "3");
    EXPECT_EQ(textOf(bar, "score"), "850");
}

// The bar stands in the battle view by its lower left corner, 113 under the screen's top.
TEST_F(CicadaRunTest, TheBarStandsUnderTheTopLeftCornerOfTheScreen) {
    teamLedBy(7);
    const auto bar = fight();
    ASSERT_TRUE(bar);
    run(0.1);
    const auto& g = common::GlobalConstants::getInstance();
    const engine::Rect box = testing_support::screenBox(*bar);
    EXPECT_EQ(box, (engine::Rect{g.SCREEN_X, g.SCREEN_HEIGHT - 113 * g.SCALE_RATE,
                                 720 * g.SCALE_RATE, 110 * g.SCALE_RATE}))
        << testing::PrintToString(box);
    EXPECT_TRUE(testing_support::inside(
        box, {0, 0, static_cast<double>(g.SCREEN_WIDTH), static_cast<double>(g.SCREEN_HEIGHT)}));
}

// Gained rewards stand 128 apart from 250; a long run's rewards past the eighth are dragged
// into view along their row, each of them on the screen in its turn.
TEST_F(CicadaRunTest, EveryGainedRewardOfALongRunComesOnTheScreen) {
    teamLedBy(7);
    const auto bar = fight();
    ASSERT_TRUE(bar);
    std::string rewards;
    for (int code = 1; code <= 12; ++code)
        rewards += std::string(code > 1 ? "," : "") + R"({"bid": )" + std::to_string(code) +
                   R"(, "cnt": 10})";
    play(R"([{"send": 19809, "fields": {"wave": 2, "my_score": 10, "wave_score": 10,
               "rewards": [)" +
         rewards + "]}}]");
    run(0.1);
    const auto& g = common::GlobalConstants::getInstance();
    const engine::Rect screen{0, 0, static_cast<double>(g.SCREEN_WIDTH),
                              static_cast<double>(g.SCREEN_HEIGHT)};
    const auto reward = [&](int i) { return findIn(bar, "reward_" + std::to_string(i)); };
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(reward(i));
        const engine::Rect box = testing_support::screenBox(*reward(i));
        EXPECT_NEAR(box.getMidX(), g.SCREEN_X + (250 + 128.0 * (i - 1)) * g.SCALE_RATE, 0.5);
        EXPECT_TRUE(testing_support::inside(box, screen)) << testing::PrintToString(box);
    }
    ASSERT_TRUE(reward(12));
    EXPECT_FALSE(testing_support::inside(testing_support::screenBox(*reward(12)), screen));
    const auto row = std::dynamic_pointer_cast<engine::ScrollView>(findIn(bar, "rewards"));
    ASSERT_TRUE(row);
    testing_support::dragToEnd(*row, {-200, 0});
    for (int i = 9; i <= 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*reward(i)), screen));
    }
    EXPECT_EQ(textOf(reward(12), "num"), "*10");
}

// The result: the title, the info bar, the waves in the digits; the cards come 1/15 s apart
// and the result shows with the fourth.
TEST_F(CicadaRunTest, TheResultShowsWithTheFourthCard) {
    teamLedBy(7);
    play("[" + resultStep(60) + "]");
    advance(0.1);
    const auto* result = cicada().resultUI();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->slots().size(), 1u);
    EXPECT_FALSE(resultNode("cross_win_title")->isVisible());
    EXPECT_FALSE(resultNode("wave"));
    advance(0.2);
    EXPECT_EQ(result->slots().size(), 4u);
    EXPECT_TRUE(resultNode("cross_win_title")->isVisible());
    EXPECT_EQ(textOf(resultNode("title_信息"), "text"), "信息");
    const auto wave = std::dynamic_pointer_cast<engine::TextAtlas>(resultNode("wave"));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->getString(), "4");
    EXPECT_DOUBLE_EQ(wave->getScale(), 0.85);
    EXPECT_EQ(wave->getStartChar(), '.') << "the digits \"./0123456789\"";
    EXPECT_EQ(textOf(result->panel(), "wave_head"), "本次挑战");
    EXPECT_EQ(textOf(result->panel(), "wave_unit"), "波");
    // The bar heads the column with more room under it than the column's lines keep between them.
    const engine::Rect bar = testing_support::screenBox(*resultNode("title_信息"));
    const engine::Rect digits = testing_support::screenBox(*wave);
    const engine::Rect score = testing_support::screenBox(*resultNode("score"));
    EXPECT_TRUE(testing_support::inside(bar, testing_support::screenBox(*result->panel())));
    EXPECT_GT(bar.getMinY() - digits.getMaxY(), digits.getMinY() - score.getMaxY())
        << "the info bar is crammed onto the wave line";
    // The words follow the number, whatever its width.
    const auto count = std::dynamic_pointer_cast<base::SizedLabel>(resultNode("count_down"));
    ASSERT_TRUE(count);
    EXPECT_EQ(textOf(result->panel(), "count_down"), "60");
    EXPECT_DOUBLE_EQ(resultNode("count_tail")->getPositionX(),
                     count->getPositionX() + count->getContentSize().width);
}

// The four cards stand whole on the panel, clear of the reward row, and the close button is
// the window's close picture at the panel's top right.
TEST_F(CicadaRunTest, TheCardsStandOnThePanelAndItsCloseButtonIsAtItsTopRight) {
    play("[" + resultStep(60) + "]");
    advance(0.5);
    const auto* result = cicada().resultUI();
    ASSERT_TRUE(result);
    const engine::Rect panel = testing_support::screenBox(*result->panel());
    const engine::Rect row = testing_support::screenBox(*resultNode("reward_row"));
    for (const char* name : {"card_1", "card_2", "card_3", "card_4"}) {
        const engine::Rect card = testing_support::screenBox(*resultNode(name));
        EXPECT_TRUE(testing_support::inside(card, panel)) << name << " stands off the panel";
        EXPECT_FALSE(testing_support::overlap(card, row)) << name << " covers the reward row";
    }
    const auto close = resultNode("close_btn");
    ASSERT_TRUE(close);
    std::string picture;
    for (const auto& child : close->getChildren())
        if (const auto btn = std::dynamic_pointer_cast<engine::Button>(child))
            picture = btn->getNormalFile();
    EXPECT_EQ(picture, common::PathTool::getBtnRes("btn_close"));
    const engine::Vec2 at = close->convertToWorldSpace(
        {close->getContentSize().width / 2, close->getContentSize().height / 2});
    // At the top right, inside the panel: the panel is all but the screen's width.
    EXPECT_NEAR(at.x, panel.origin.x + panel.size.width - 30, 1);
    EXPECT_NEAR(at.y, panel.origin.y + panel.size.height - 30, 1);
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*close), panel));
    tap(close.get());
    advance(2.5);
    EXPECT_FALSE(cicada().resultUI()) << "the close button leaves, and the screen closes";
}

// A reward cell names an item in its quality's colour, 93 wide, and an asset by its name, 75 wide.
TEST_F(CicadaRunTest, ARewardCellNamesAnItemInItsQualityColour) {
    std::string step = resultStep(60);
    const std::string from = R"("rewards": [{"bid": 44, "cnt": 50}])";
    step.replace(step.find(from), from.size(), R"("rewards": [{"bid": 30001, "cnt": 2}])");
    const std::string leader = R"("leader_rewards": [])";
    step.replace(step.find(leader), leader.size(), R"("leader_rewards": [{"bid": 44, "cnt": 5}])");
    play("[" + step + "]");
    advance(0.5);
    const auto* result = cicada().resultUI();
    ASSERT_TRUE(result);
    const auto shown = result->rewardRow().shownRows();
    ASSERT_GE(shown.size(), 2u);
    const auto& asset = shown[0].second->award;
    const auto& item = shown[1].second->award;
    ASSERT_TRUE(asset && item);
    EXPECT_EQ(item->name_label->getString(), "奖品30001");
    EXPECT_EQ(item->name_label->getTextColor(), *config::ConfigColor::quality4BColor(4));
    EXPECT_EQ(item->name_label->getDimensions().width, 93);
    EXPECT_EQ(asset->name_label->getTextColor(), config::ConfigColor::labelColor(302))
        << "an asset's name keeps the cell's colour";
    EXPECT_EQ(asset->name_label->getDimensions().width, 75);
}

// A flip refused during "open all" ends it: the next card is asked for with its own question.
TEST_F(CicadaRunTest, ARefusedFlipEndsOpenAll) {
    teamLedBy(7);
    setRole("gold", Value(1000));
    play("[" + resultStep(60) + "]");
    advance(0.3);
    ASSERT_TRUE(cicada().resultUI());
    tap(resultNode("card_3").get());
    tap(resultNode("open_all_btn").get());
    confirm();
    EXPECT_EQ(ids(19811), (Ints{12}));
    play(R"([{"send": 19811, "fields": {"code": 0, "msg": "元宝不足", "rewards2": []}}])");
    advance(0.1);
    EXPECT_EQ(ids(19811), (Ints{12}));
    common::CommonAlert::clearLast();
    tap(resultNode("card_2").get());
    advance(0.1);
    EXPECT_EQ(ids(19811), (Ints{12})) << "the single card asks first";
    confirm();
    EXPECT_EQ(ids(19811), (Ints{12, 12}));
}

TEST_F(CicadaRunTest, AMemberBuysNothingDeclinesOnCloseAndLeavesWithoutTheLeaveRequest) {
    teamLedBy(8);
    setRole("gold", Value(1000));
    const auto bar = fight();
    ASSERT_TRUE(bar);
    tap(findIn(bar, "exit_btn").get());
    EXPECT_EQ(lastToast(), "队长才可进行操作~");

    offer(30);
    tap(findIn(buffNode("card_1"), "buy_btn").get());
    EXPECT_EQ(lastToast(), "只有队长才可进行操作");
    tap(buffNode("close_btn").get());
    EXPECT_FALSE(cicada().buffUI());
    EXPECT_EQ(ids(19813), (Ints{0})) << "a member's close declines too, and buys nothing";

    // A refused paid flip leaves the card face down and lets the player try again.
    play("[" + resultStep(60) + "]");
    advance(0.3);
    tap(resultNode("card_1").get());
    tap(resultNode("card_2").get());
    confirm();
    EXPECT_EQ(ids(19811), (Ints{12}));
    play(R"([{"send": 19811, "fields": {"code": 0, "msg": "元宝不足", "rewards2": []}}])");
    EXPECT_EQ(lastToast(), "元宝不足");
    EXPECT_TRUE(cicada().resultUI()->slots()[1].is_touch);
    EXPECT_TRUE(traced(game::GoldenCicadeEvents::OPENCARD).empty());

    // Leaving reveals the rest from the show list, unmarked; a member sends no leave.
    tap(resultNode("leave_btn").get());
    const auto& slots = cicada().resultUI()->slots();
    EXPECT_EQ(slots[1].shown["bid"].toInt(), 30002);
    EXPECT_EQ(slots[2].shown["bid"].toInt(), 30003);
    EXPECT_EQ(slots[3].shown["bid"].toInt(), 30004);
    EXPECT_FALSE(slots[3].gained);
    tap(resultNode("open_all_btn").get());
    EXPECT_EQ(lastToast(), "退出状态中~");
    advance(2.2);
    EXPECT_FALSE(cicada().resultUI());
    EXPECT_TRUE(ids(13001).empty());
}

TEST_F(CicadaRunTest, DeadlinesLongPastEndTheScreensAtOnce) {
    teamLedBy(7);
    fight();
    // remaining + 5 <= 0: no tick would ever run.
    offer(-10);
    EXPECT_FALSE(cicada().buffUI());
    EXPECT_EQ(ids(19813), (Ints{0}));
    play("[" + resultStep(-10) + "]");
    advance(0.5);
    EXPECT_FALSE(cicada().resultUI());
    // A deadline just past shows its remainder for a second first.
    play("[" + resultStep(-2) + "]");
    advance(0.5);
    ASSERT_TRUE(cicada().resultUI());
    EXPECT_EQ(textOf(cicada().resultUI()->panel(), "count_down"), "-2");
    advance(0.8);
    EXPECT_FALSE(cicada().resultUI()) << "a second after the result showed with the fourth card";
}

TEST_F(CicadaRunTest, AFightOutsideTheMapBuildsNoBarAndClosesNothing) {
    enterMap(5001);
    openFateStone();
    play(battle_testing::kFightData);
    run(0.2);
    EXPECT_FALSE(cicada().fbUI());
    EXPECT_TRUE(fateStoneOpen());
    game::FateStoneCtrl::getInstance().closeMainPanel();
}

}  // namespace
}  // namespace cicada_testing
