// The reward popup: layout of the strip, reveals one by one, refills, closing and its types.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/arena_display_reward.h"
#include "common/award_item.h"
#include "common/error_handling.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "dialog_fixture.h"
#include "engine/core/error_boundary.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "item_rows.h"
#include "support/finger.h"
#include "support/screen_box.h"
#include "support/screen_checks.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"

using common::ArenaDisplayReward;
using common::GoodsVo;
using engine::Value;

namespace {

class ArenaDisplayRewardTest : public testing_support::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        item_rows::install({item_rows::Row(10001).withName("灵石").withType(5).withQuality(3),
                            item_rows::Row(10002).withName("仙草").withType(5).withQuality(4)});
        popup = ArenaDisplayReward::New();
    }
    void TearDown() override {
        testing_support::checkStandingScreens();
        if (popup->isOpen()) popup->close();
        popup.reset();
        DialogTest::TearDown();
    }
    static Value rewards(int n) {
        Value list = Value::table();
        for (int i = 0; i < n; ++i) {
            Value e = Value::table();
            e.set("bid", i % 2 ? 10002 : 10001);
            e.set("num", 2 + i);
            list.append(e);
        }
        return list;
    }
    // Runs every reveal (0.2 s apart), the pop-ins and the strip's scrolling, in frames of 0.05 s.
    void revealAll(int n) {
        for (int i = 0; i < 4 * (n + 3); ++i)
            step(0.05);
    }
    // The centres of the revealed cells across the strip's content, by place.
    std::vector<double> cellXs() const {
        std::vector<double> xs;
        const auto& inner = popup->scroll->getInnerContainer();
        for (const auto& cell : popup->itemList()) {
            const engine::Node& node = *cell->getRoot();
            xs.push_back(
                inner->convertToNodeSpace(node.getParent()->convertToWorldSpace(node.getPosition()))
                    .x);
        }
        return xs;
    }
    static long nodesUnder(const engine::Node& node) {
        long n = 1;
        for (const auto& child : node.getChildren())
            n += nodesUnder(*child);
        return n;
    }
    static std::vector<size_t> placesFrom(size_t first, size_t last) {
        std::vector<size_t> out;
        for (size_t p = first; p <= last; ++p)
            out.push_back(p);
        return out;
    }
    // A finger drawn across the strip above its cells, `dx` in all, as the player drags it.
    void dragStrip(double dx) {
        auto& touches = engine::EventDispatcher::getInstance();
        const engine::Size size = popup->scroll->getContentSize();
        engine::Vec2 at = popup->scroll->convertToWorldSpace({size.width / 2, size.height - 15});
        touches.touchBegan(1, at);
        constexpr int kMoves = 20;
        for (int i = 0; i < kMoves; ++i) {
            at.x += dx / kMoves;
            touches.touchMoved(1, at);
            step(1.0 / 60);
        }
        touches.touchEnded(1, at);
        for (int i = 0; i < 20; ++i)
            step(0.1);
    }

    std::shared_ptr<ArenaDisplayReward> popup;
};

TEST_F(ArenaDisplayRewardTest, FewRewardsAreCentredInTheStrip) {
    popup->updateData(std::nullopt, rewards(1));
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->title_label->getString(), "物品奖励");
    EXPECT_TRUE(popup->itemList().empty());  // the first reveal waits two frames
    revealAll(1);
    EXPECT_EQ(cellXs(), (std::vector<double>{311}));
    EXPECT_FALSE(popup->left_arrow->isVisible());
    ASSERT_EQ(popup->nameList().size(), 1u);
    EXPECT_EQ(popup->nameList()[0]->getString(), "灵石");
    EXPECT_EQ(popup->itemList()[0]->num_label->getString(), "2");

    popup->updateData("奖励", rewards(5));
    revealAll(5);
    EXPECT_EQ(cellXs(), (std::vector<double>{79, 195, 311, 427, 543}));
    EXPECT_EQ(popup->scroll->getInnerContainerSize().width, 622);
}

// Every revealed cell stands inside the strip's row that carries it, short (centred) lists
// included, and the cells keep their centred places.
TEST_F(ArenaDisplayRewardTest, EachCellStandsInItsRowOfTheStrip) {
    using testing_support::inside;
    using testing_support::screenBox;
    const std::map<int, std::vector<double>> centred = {
        {1, {311}}, {2, {253, 369}}, {3, {195, 311, 427}}, {4, {137, 253, 369, 485}}, {6, {}}};
    for (const auto& [n, xs] : centred) {
        SCOPED_TRACE(n);
        popup->updateData(std::nullopt, rewards(n));
        revealAll(n);
        if (!xs.empty()) {
            EXPECT_EQ(cellXs(), xs);
        }
        int looked = 0;
        for (const auto& cell : popup->itemList()) {
            const engine::Node& node = *cell->getRoot();
            const engine::Node* row = node.getParent();
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->getName(), "scroll_row");
            EXPECT_TRUE(inside(screenBox(node), screenBox(*row))) << "cell " << looked + 1;
            ++looked;
        }
        EXPECT_EQ(looked, n);
    }
}

// The frame around the strip: its backdrop, title plates, arrows and hint, each at its place.
TEST_F(ArenaDisplayRewardTest, TheFrameShowsItsPicturesAroundTheStrip) {
    using common::PathTool;
    const std::string back = PathTool::imagePath("bg", "bg_jianbian22");
    const std::string arrow = PathTool::imagePath("common", "btn_jiantou1");
    const std::pair<std::string, std::string> placed[] = {
        {back, "pos=(525,118) size=(1050,236)"},
        {PathTool::imagePath("arena", "arena_title_bg2"), "pos=(525,315)"},
        {PathTool::imagePath("arena", "arena_title_bg1"), "pos=(525,237)"},
        {PathTool::imagePath("arena", "arena_title_gxhd"), "pos=(525,260)"},
        {"<点击任意地方继续>", "pos=(525,-70)"},
        {"\"reward_strip\"", "pos=(525,35) size=(622,160)"},
    };
    for (const std::string& picture :
         {back, arrow, placed[1].first, placed[2].first, placed[3].first})
        testing_support::writePng(writableDir() / picture, 40, 30);
    popup->updateData("奖励", rewards(6));
    revealAll(6);
    for (const auto& [picture, where] : placed) {
        const std::string lines = testing_support::shownLinesWith(*popup->panel, picture);
        EXPECT_NE(lines.find(where), std::string::npos) << picture << ":\n" << lines;
    }
    // Arrows 20 outside the strip's edges and 15 above its middle, the right one mirrored.
    const auto left = std::dynamic_pointer_cast<engine::Sprite>(popup->left_arrow);
    const auto right = std::dynamic_pointer_cast<engine::Sprite>(popup->right_arrow);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->getResourceName(), arrow);
    EXPECT_EQ(right->getResourceName(), arrow);
    EXPECT_EQ(left->getPosition(), engine::Vec2(194, 130));
    EXPECT_EQ(right->getPosition(), engine::Vec2(856, 130));
    EXPECT_FALSE(left->isFlippedX());
    EXPECT_TRUE(right->isFlippedX());
    // The panel takes a touch beside the strip; only the dimmed layer closes the popup.
    tapAt(popup->panel->convertToWorldSpace({100, 200}));
    EXPECT_TRUE(popup->isOpen());
}

TEST_F(ArenaDisplayRewardTest, ManyRewardsShowArrowsAndScroll) {
    popup->updateData("奖励", rewards(8));
    EXPECT_TRUE(popup->left_arrow->isVisible());
    EXPECT_TRUE(popup->right_arrow->isVisible());
    EXPECT_EQ(popup->scroll->getInnerContainerSize().width, 970);
    revealAll(8);
    // At the end, the strip shows the last six places (the first two lie left of it).
    EXPECT_EQ(popup->shownPlaces(), placesFrom(3, 8));
    EXPECT_NEAR(popup->scroll->getScrolledPercentHorizontal(), 100, 1e-6);
    // Every one of the eight has its revealed cell with its own count: the last six now, the
    // first ones once a finger drags the strip back.
    std::map<size_t, std::string> revealed;
    const auto note = [&] {
        const std::vector<size_t> places = popup->shownPlaces();
        const auto cells = popup->itemList();
        ASSERT_EQ(cells.size(), places.size());
        for (size_t k = 0; k < places.size(); ++k)
            revealed[places[k]] = cells[k]->num_label->getString();
    };
    note();
    dragStrip(116 * 3);
    note();
    ASSERT_EQ(revealed.size(), 8u);
    for (const auto& [place, count] : revealed)
        EXPECT_EQ(count, std::to_string(1 + place)) << "place " << place;
}

// A finger that holds the strip while the reveal runs: the strip stays where the finger holds
// it (also when the finger drags it back), the reveals go on at 0.2 s a place, and after the
// lift the strip goes on to the newest place from where the finger left it. A tap outside still
// closes.
TEST_F(ArenaDisplayRewardTest, TheRevealLeavesAHeldStripWhereTheFingerHoldsIt) {
    popup->updateData("奖励", rewards(30));
    for (int i = 0; i < 4 * 10; ++i)  // two seconds: ten places revealed
        step(0.05);
    auto& touches = engine::EventDispatcher::getInstance();
    const auto cell = testing_support::cellNearTheMiddle(*popup->scroll);
    ASSERT_TRUE(cell) << "a reward under the finger";
    engine::Vec2 at = testing_support::centreOf(*cell);
    touches.touchBegan(1, at);
    const double held = popup->scroll->getInnerContainerPosition().x;
    for (int i = 0; i < 4 * 5; ++i)  // one more second held still: five more places
        step(0.05);
    EXPECT_EQ(popup->scroll->getInnerContainerPosition().x, held);
    for (int i = 0; i < 10; ++i) {  // dragged back 200 over ten frames
        at.x += 20;
        touches.touchMoved(1, at);
        step(1.0 / 60);
    }
    for (int i = 0; i < 4 * 2; ++i)
        step(0.05);
    EXPECT_EQ(popup->scroll->getInnerContainerPosition().x, held + 200)
        << "where the finger has it";
    touches.touchEnded(1, at);
    EXPECT_EQ(popup->scroll->getInnerContainerPosition().x, held + 200) << "it goes on from there";
    for (int i = 0; i < 3; ++i)
        step(0.05);
    EXPECT_LT(popup->scroll->getInnerContainerPosition().x, held + 200);
    revealAll(30);
    EXPECT_NEAR(popup->scroll->getScrolledPercentHorizontal(), 100, 1e-6) << "all thirty shown";
    EXPECT_EQ(popup->shownPlaces().back(), 30u);
    tapAt({5, 5});
    EXPECT_FALSE(popup->isOpen());
}

// Whoever fills it, every entry has its place on the strip: the cells are made only near the
// part shown, the later ones as the strip reaches them, and one reveal action walks the places.
TEST_F(ArenaDisplayRewardTest, ALongListShowsEveryEntryWithCellsOnlyNearThePartShown) {
    constexpr int kGiven = 150;
    const auto fill = [this](bool items, int n) {
        if (!items) return popup->updateData("奖励", rewards(n));
        Value list = Value::table();
        for (int i = 0; i < n; ++i) {
            Value e = Value::table();
            e.set("isItem", false);
            e.set("bid", i % 2 ? 10002 : 10001);
            e.set("quantity", 1 + i);
            list.append(e);
        }
        popup->updateDataTwice("记录", list);
    };
    const auto count = [this](bool items) {
        return std::vector<size_t>{items ? popup->goodsList().size() : popup->itemList().size(),
                                   popup->nameList().size()};
    };
    for (const bool items : {false, true}) {
        SCOPED_TRACE(items ? "item cells" : "reward cells");
        fill(items, 10);
        revealAll(10);
        const long screen = nodesUnder(*popup->scroll);

        fill(items, kGiven);
        EXPECT_EQ(popup->scroll->getInnerContainerSize().width, 116.0 * kGiven + 42);
        EXPECT_LE(popup->panel->getNumberOfRunningActions(), 2u);
        revealAll(kGiven);
        // The reveals walked to the last place; the strip shows the last six.
        EXPECT_EQ(popup->shownPlaces(), placesFrom(kGiven - 5, kGiven));
        EXPECT_EQ(count(items), (std::vector<size_t>{6, 6}));
        EXPECT_EQ(popup->nameList().back()->getString(), "仙草");
        EXPECT_LE(nodesUnder(*popup->scroll), screen);

        // Dragged back by hand, thirty places to the left come in on the same rows.
        dragStrip(116 * 30);
        const std::vector<size_t> places = popup->shownPlaces();
        ASSERT_FALSE(places.empty());
        EXPECT_LE(places.back(), static_cast<size_t>(kGiven - 30));
        EXPECT_EQ(places, placesFrom(places.front(), places.back()));
        EXPECT_LE(nodesUnder(*popup->scroll), screen);
        if (!items) {
            const auto shown = popup->itemList();
            EXPECT_EQ(shown.front()->num_label->getString(),
                      std::to_string(2 + places.front() - 1));
        }
    }
}

// A list of the largest a frame holds costs the nodes and actions of a screen of it.
TEST_F(ArenaDisplayRewardTest, AListOfTheLargestCostsAScreenOfIt) {
    popup->updateData("奖励", rewards(10));
    revealAll(10);
    const long screen = nodesUnder(*popup->panel);
    popup->updateData("奖励", rewards(65535));
    EXPECT_LE(popup->panel->getNumberOfRunningActions(), 2u);
    revealAll(10);
    EXPECT_LE(nodesUnder(*popup->panel), screen);
    // The strip follows the newest revealed cell, at its right edge, with the five before it.
    const std::vector<size_t> places = popup->shownPlaces();
    ASSERT_FALSE(places.empty());
    EXPECT_GE(places.back(), 10u);
    EXPECT_EQ(places, placesFrom(places.back() - 5, places.back()));
}

TEST_F(ArenaDisplayRewardTest, ARefillCancelsTheRevealsOfTheFirst) {
    popup->updateData("一", rewards(6));
    step(0.25);  // two revealed
    popup->updateData("二", rewards(2));
    revealAll(6);
    EXPECT_EQ(cellXs().size(), 2u);
    EXPECT_EQ(popup->title_label->getString(), "二");
}

// A reward's flag puts its text on the cell's ribbon; a reward without one keeps the ribbon its
// item shows of its own (a timed potion's "限时").
TEST_F(ArenaDisplayRewardTest, AFlagLabelsTheRibbonAndNoFlagLeavesTheItemsOwn) {
    item_rows::install({item_rows::Row(10001).withName("灵石").withType(5).withQuality(3),
                        item_rows::Row(10003).withName("限时丹").withType(46).withQuality(2)});
    Value list = Value::table();
    for (const auto& [bid, flag] :
         {std::pair<int64_t, const char*>{10003, ""}, {10001, "首通"}, {10001, ""}}) {
        Value e = Value::table();
        e.set("bid", bid);
        e.set("num", 1);
        if (*flag != '\0') e.set("flag", flag);
        list.append(e);
    }
    popup->updateData("奖励", list);
    revealAll(3);
    const auto cells = popup->itemList();
    ASSERT_EQ(cells.size(), 3u);
    auto ribbon = [](const common::AwardItem& cell) -> std::string {
        if (!cell.mark || !cell.mark->isVisible()) return "(none)";
        return cell.mark_text->getString();
    };
    EXPECT_EQ(ribbon(*cells[0]), "限时");
    EXPECT_EQ(ribbon(*cells[1]), "首通");
    EXPECT_EQ(ribbon(*cells[2]), "(none)");
}

TEST_F(ArenaDisplayRewardTest, ATouchOnTheDimmedLayerClosesAndConsumesTheFlags) {
    std::vector<std::string> calls;
    for (const char* name : {"DevilTrainCtrl.setReceiveSend", "DevilTrainCtrl.openPanelByNameII",
                             "ActionCtrl.setPartnerComingTipsType"}) {
        base::FeatureLinks::fill(name, [&calls, name](const std::vector<Value>& a) {
            calls.push_back(std::string(name) + (a.empty() ? "" : " " + a[0].toText()));
            return Value();
        });
    }
    popup->updateData("魔", Value(), 26);  // an empty list still applies the type
    ASSERT_TRUE(popup->isOpen());
    tapAt({5, 5});
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(calls,
              (std::vector<std::string>{
                  "DevilTrainCtrl.setReceiveSend 2", "DevilTrainCtrl.openPanelByNameII",
                  "DevilTrainCtrl.setReceiveSend ", "ActionCtrl.setPartnerComingTipsType "}));
    EXPECT_TRUE(popup->itemList().empty());
    calls.clear();
    popup->updateData("再", rewards(1));
    popup->close();
    EXPECT_EQ(calls, (std::vector<std::string>{"ActionCtrl.setPartnerComingTipsType "}));
}

TEST_F(ArenaDisplayRewardTest, TheAnniversaryItemLeadsToTheWheelOnlyInItsFill) {
    base::Config::get("LimitConstant");
    Value limits = Value::table();
    limits.set("effect_item_bid", 10001);
    base::Config::set("LimitConstant", limits);
    std::vector<std::string> calls;
    base::FeatureLinks::fill("ActionCtrl.isActOpenStatus", [&](const std::vector<Value>& a) {
        return Value(a.at(0).toInt() == 95056);
    });
    base::FeatureLinks::fill("YearRotateCtrl.openRotatePanel", [&](const std::vector<Value>&) {
        calls.push_back("wheel");
        return Value();
    });
    base::FeatureLinks::fill("GoodsTips.openByBid", [&](const std::vector<Value>& a) {
        calls.push_back("tips " + a.at(0).toText());
        return Value();
    });
    base::FeatureLinks::fill("AchieveCtrl.startAnimate", [&](const std::vector<Value>& a) {
        calls.push_back("effect " + a.at(0).toText());
        return Value::object(engine::Node::create());
    });
    popup->updateData("周年", rewards(2), 8);
    revealAll(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"effect E60542"}));
    tap(*popup->itemList()[1]->getRoot());  // another id: plain tips
    tap(*popup->itemList()[0]->getRoot());
    EXPECT_EQ(calls, (std::vector<std::string>{"effect E60542", "tips 10002", "wheel"}));
    EXPECT_FALSE(popup->isOpen());

    calls.clear();
    popup->updateData("再", rewards(1), 8);
    revealAll(1);
    popup->updateData("平常", rewards(1));
    revealAll(1);
    tap(*popup->itemList()[0]->getRoot());
    EXPECT_EQ(calls, (std::vector<std::string>{"effect E60542", "tips 10001"}));
}

TEST_F(ArenaDisplayRewardTest, TrialExtrasAreMadeOncePerFill) {
    base::Config::get("TrialCostant");  // loaded first: the module must not overwrite these
    Value trial = Value::table();
    trial.set("extra_reward_vip2", 3);
    base::Config::set("TrialCostant", trial);
    Value texts = Value::table();
    texts.set("extra_reward_tip", "额外奖励");
    base::Config::set("TrialStrConst", texts);
    base::FeatureLinks::fill("VipModel.getVipLev", [](const auto&) { return Value(5); });
    base::FeatureLinks::fill("GuildCaveCtrl.getEffectConfigByType", [](const auto&) {
        Value row = Value::table();
        row.set("desc", "收益+{0}");
        return Value::array({row, Value("10%")});
    });
    // Nodes of the panel that show the text.
    const auto shown = [this](const std::string& text) {
        int n = 0;
        for (const auto& child : popup->panel->getChildren())
            if (child->describe().find(text) != std::string::npos) ++n;
        return n;
    };
    for (int fill = 1; fill <= 3; ++fill) {
        popup->updateData("试炼", rewards(2), 13);
        SCOPED_TRACE(fill);
        EXPECT_EQ(shown("额外奖励"), 1);
        EXPECT_EQ(shown("洞天福地增幅"), 1);
        EXPECT_DOUBLE_EQ(popup->scroll->getPositionY(), 45);
    }
    // A fill of another type takes them away.
    popup->updateData("平常", rewards(1));
    EXPECT_EQ(shown("额外奖励"), 0);
    EXPECT_EQ(shown("洞天福地增幅"), 0);
    EXPECT_DOUBLE_EQ(popup->scroll->getPositionY(), 35);
}

TEST_F(ArenaDisplayRewardTest, AFailingRevealClosesThePopupAndLaterRevealsRunGuarded) {
    // The client's error handler on the engine's dispatch points, for this test.
    engine::setErrorHandler([](const std::string& what, const std::string& where) {
        common::globalTrackback(what, "[" + where + "]");
    });
    struct Restore {
        ~Restore() { engine::setErrorHandler(nullptr); }
    } restore;
    base::FeatureLinks::fill("YearRotateCtrl.getReceiveLen", [](const auto&) -> Value {
        throw std::runtime_error("the wheel data is broken");
    });
    popup->updateData("转盘", rewards(2), 9);
    revealAll(2);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_TRUE(common::isMethodGuarded(popup->life(), "reveal"));

    popup->updateData("转盘", rewards(2), 9);
    revealAll(2);
    EXPECT_TRUE(popup->isOpen()) << "guarded, a failing reveal closes nothing";
}

TEST_F(ArenaDisplayRewardTest, ItemRecordsAndCurrenciesInItemCells) {
    std::vector<std::string> tips;
    base::FeatureLinks::fill("GoodsTips.openByVo", [&](const std::vector<Value>& a) {
        tips.push_back("vo " + std::to_string(common::itemBidOf(a.at(0))));
        return Value();
    });
    auto vo = GoodsVo::New();
    vo->bid = 10002;
    vo->quantity = 3;
    vo->setGoodsAttr("isItem", Value(true));
    Value coin = Value::table();
    coin.set("isItem", false);
    coin.set("bid", 9);
    coin.set("quantity", 1);
    popup->updateDataTwice("记录", Value::array({GoodsVo::wrap(vo), coin}));
    revealAll(2);
    const auto cells = popup->goodsList();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->num_label->getString(), "3");
    EXPECT_EQ(cells[1]->num_label->getString(), "1");  // shown for every count
    tap(*cells[0]->getRootWnd());
    EXPECT_EQ(tips, (std::vector<std::string>{"vo 10002"}));
}

// Once every reward is shown, the player drags the strip by touch back to its start and again to
// its end: the last reward stands whole in the strip, its row ends where it does, and a tap on
// it reaches it.
TEST_F(ArenaDisplayRewardTest, TheLastRewardIsReachedByAFingerAndTakesATap) {
    constexpr int kGiven = 30;
    popup->updateData("奖励", rewards(kGiven));
    revealAll(kGiven);
    auto& strip = *popup->scroll;
    testing_support::dragCellsToEnd(strip, {200, 0});
    EXPECT_EQ(popup->shownPlaces().front(), 1u) << "back at its start";
    testing_support::dragCellsToEnd(strip, {-200, 0});
    ASSERT_EQ(popup->shownPlaces().back(), static_cast<size_t>(kGiven));
    const auto last = popup->itemList().back()->getRoot();
    const engine::Rect box = testing_support::screenBox(*last);
    EXPECT_TRUE(testing_support::inside(box, testing_support::screenBox(strip)))
        << "the last reward stands whole in the strip";
    const engine::Rect row = testing_support::screenBox(*last->getParent());
    EXPECT_NEAR(row.origin.x + row.size.width, box.origin.x + box.size.width, 0.5)
        << "its row ends where it does";
    const unsigned taps = last->getTapsReported();
    tapAt(testing_support::centreOf(*last));
    EXPECT_EQ(last->getTapsReported(), taps + 1) << "a tap on it reaches it";
}

}  // namespace
