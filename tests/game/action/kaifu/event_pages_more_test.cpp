#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_bar_button.h"
#include "common/tab_button.h"
#include "common/tips_help.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_events.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/hefu/action_guild_rank.h"
#include "game/action/hefu/action_multi_exchange.h"
#include "game/action/hefu/action_multi_vip_gift.h"
#include "game/action/kaifu/action_anniversary_view.h"
#include "game/action/kaifu/action_attention_view.h"
#include "game/action/kaifu/action_cash_view.h"
#include "game/action/kaifu/action_choose_reward.h"
#include "game/action/kaifu/action_double_view.h"
#include "game/action/kaifu/action_group_buy.h"
#include "game/action/kaifu/action_online_reward.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/view/action_panel.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "support/finger.h"
#include "support/log_capture.h"
#include "support/screen_box.h"
#include "support/skeleton_files.h"

namespace {

using action_testing::ActionTest;
using engine::Value;
namespace T = game::EventPageTypes;

class MorePagesTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        flight_evt = services::GlobalEvent::getInstance().Bind(
            game::NavContants::SHOW_GOODS,
            [this](const auto& a) { flights.push_back(a.empty() ? 0 : a[0].toInt()); });
    }
    void TearDown() override {
        services::GlobalEvent::getInstance().UnBind(flight_evt);
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    // The window on one holiday list (bid, panel type, remain_sec), its first tab's loads
    // answered with the records given.
    template <class Page>
    Page* open(const std::string& list, const std::vector<std::string>& records) {
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601}, {"send": 16601, "fields": {"holiday_list": )" + list + "}}]");
        for (const std::string& r : records)
            play(R"([{"expect": 16603}, {"send": 16603, "fields": )" + r + "}]");
        return dynamic_cast<Page*>(ctrl().getMainPanel()->currentPage());
    }
    static std::string one(int64_t bid, int64_t type, int64_t remain = 100000) {
        return R"([{"bid": )" + std::to_string(bid) + R"(, "panel_type": )" + std::to_string(type) +
               R"(, "remain_sec": )" + std::to_string(remain) + "}]";
    }
    services::GlobalEvent::Handle flight_evt = 0;
    std::vector<int64_t> flights;
};

TEST(AnniversaryPriceTest, TheDaysSpecialPacksComeFirst) {
    using V = game::ActionAnniversaryView;
    struct Case {
        int64_t b, d, n, total;
    };
    const Case cases[] = {{3, 5, 1, 80},  {3, 5, 2, 160}, {3, 5, 3, 280}, {3, 5, 4, 400},
                          {5, 5, 3, 360}, {7, 5, 1, 120}, {0, 5, 0, 0},   {0, 5, 5, 400}};
    for (const Case& c : cases) {
        const V::Price p{2, 120, 80, c.b, c.d};
        EXPECT_EQ(V::totalPrice(p, c.n), c.total) << c.b << " " << c.n;
    }
    game::HolidayAim aim;
    aim.int_args = {{41, 2}, {42, 120}, {43, 80}, {44, 3}};
    EXPECT_FALSE(V::priceOf(aim));
    aim.int_args.push_back({45, 5});
    EXPECT_TRUE(V::priceOf(aim));
}

TEST(GroupBuyPriceTest, VouchersPayFirstInWholeOnes) {
    using Item = game::ActionGroupBuyItem;
    struct Case {
        int64_t price, worth, held, vouchers, rest;
    };
    const Case cases[] = {
        {30, 10, 5, 3, 0},  {80, 10, 5, 5, 30}, {35, 10, 5, 4, 0},
        {30, 10, 0, 0, 30}, {30, 0, 5, 0, 30},  {0, 10, 5, 0, 0},
    };
    for (const Case& c : cases) {
        const Item::Payment p = Item::splitPrice(c.price, c.worth, c.held);
        EXPECT_EQ(p.vouchers, c.vouchers) << c.price << " " << c.held;
        EXPECT_EQ(p.rest, c.rest) << c.price << " " << c.held;
    }
}

TEST(DoubleCardsTest, CardsStandByTheirCount) {
    using V = game::ActionDoubleView;
    EXPECT_EQ(V::cardXs(800, 1), (std::vector<double>{279}));
    EXPECT_EQ(V::cardXs(800, 2), (std::vector<double>{131.25, 425.75}));
    EXPECT_EQ(V::cardXs(800, 3), (std::vector<double>{19, 280, 541}));
    EXPECT_TRUE(V::cardXs(800, 0).empty());
}

TEST_F(MorePagesTest, DoublePageLoadsThreeCardsAPageOnlyAsTheListReachesItsEnd) {
    std::string list = "[";
    std::vector<std::string> records;
    for (int i = 0; i < 7; ++i) {
        const std::string bid = std::to_string(7100 + i);
        list += (i ? "," : "") + std::string(R"({"bid": )") + bid + R"(, "panel_type": 31})";
        records.push_back(R"({"bid": )" + bid + R"(, "client_reward": "xuanshang"})");
    }
    auto* page = open<game::ActionDoubleView>(list + "]", records);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->right_arrow->isVisible());
    EXPECT_EQ(page->item_list.made(), 3u);
    page->createOnePageItem();
    EXPECT_EQ(page->item_list.made(), 6u);
    page->createOnePageItem();
    page->createOnePageItem();
    EXPECT_EQ(page->item_list.made(), 7u);
    // An unasked record redraws only its loaded card.
    play(R"([{"send": 16603, "fields": {"bid": 7106, "client_reward": "peakwar"}}])");
    EXPECT_EQ(page->item_list.find(7)->holiday_vo->client_reward, "peakwar");
    page->item_list.find(7)->onGo();
    EXPECT_EQ(lastToast(), "活动尚未开启，请耐心等待！");
}

// Every card's rewards and double mark stand on the card, inside the list: three at 0.8 scale
// 5 apart, a longer row drawn smaller to fit.
TEST_F(MorePagesTest, DoubleCardsKeepTheirRewardRowOnTheCard) {
    const auto items = [](int n) {
        std::string out = "[";
        for (int i = 0; i < n; ++i)
            out += (i ? "," : "") + std::string(R"({"bid": 10001, "num": 1})");
        return out + "]";
    };
    std::string list = "[";
    std::vector<std::string> records;
    const int counts[] = {3, 12, 20};
    for (int i = 0; i < 3; ++i) {
        const std::string bid = std::to_string(7200 + i);
        list += (i ? "," : "") + std::string(R"({"bid": )") + bid + R"(, "panel_type": 31})";
        records.push_back(R"({"bid": )" + bid + R"(, "aim_list": [{"aim": 1, "item_list": )" +
                          items(counts[i]) + "}]}");
    }
    auto* page = open<game::ActionDoubleView>(list + "]", records);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->item_list.made(), 3u);
    const engine::Node* content = page->scroll_view->getInnerContainer().get();
    const engine::Rect inner = testing_support::screenBox(*content);
    for (size_t k = 1; k <= 3; ++k) {
        game::ActionDoubleItem* card = page->item_list.find(k);
        ASSERT_NE(card, nullptr);
        const auto& cells = card->items_list.cells();
        ASSERT_EQ(card->items_list.shown(), static_cast<size_t>(counts[k - 1]));
        const engine::Rect drawn = testing_support::screenBox(*card->mark->getParent());
        EXPECT_TRUE(testing_support::inside(drawn, inner)) << k;
        for (size_t i = 0; i < card->items_list.shown(); ++i) {
            const engine::Rect box = testing_support::screenBox(*cells[i]->getRoot());
            EXPECT_TRUE(testing_support::inside(box, drawn))
                << "card " << k << " cell " << i << ": " << ::testing::PrintToString(box) << " on "
                << ::testing::PrintToString(drawn);
        }
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*card->mark), drawn)) << k;
    }
    const auto& three = page->item_list.find(1)->items_list.cells();
    const engine::Rect first = testing_support::screenBox(*three[0]->getRoot());
    const engine::Rect second = testing_support::screenBox(*three[1]->getRoot());
    EXPECT_NEAR(first.size.width, 74 * 0.8, 0.01);
    EXPECT_NEAR(second.getMinX() - first.getMaxX(), 5, 0.01);
}

// A reward naming no item row is sized and centred out: the card draws as the card without it.
TEST_F(MorePagesTest, DoubleCardsLayOutTheRewardsTheyShow) {
    testing_support::LogCapture log;
    const std::string lists[] = {
        R"([{"bid": 10001, "num": 1}, {"bid": 987654, "num": 1}, {"bid": 10001, "num": 1}])",
        R"([{"bid": 10001, "num": 1}, {"bid": 10001, "num": 1}])"};
    std::string list = "[";
    std::vector<std::string> records;
    for (int i = 0; i < 2; ++i) {
        const std::string bid = std::to_string(7200 + i);
        list += (i ? "," : "") + std::string(R"({"bid": )") + bid + R"(, "panel_type": 31})";
        records.push_back(R"({"bid": )" + bid + R"(, "aim_list": [{"aim": 1, "item_list": )" +
                          lists[i] + "}]}");
    }
    auto* page = open<game::ActionDoubleView>(list + "]", records);
    ASSERT_NE(page, nullptr);
    game::ActionDoubleItem* skipped = page->item_list.find(1);
    game::ActionDoubleItem* whole = page->item_list.find(2);
    ASSERT_TRUE(skipped && whole);
    ASSERT_EQ(skipped->items_list.shown(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto& a = skipped->items_list.cells()[i];
        const auto& b = whole->items_list.cells()[i];
        EXPECT_DOUBLE_EQ(a->getPosition().x, b->getPosition().x) << i;
        EXPECT_DOUBLE_EQ(a->getRoot()->getScale(), b->getRoot()->getScale()) << i;
    }
    EXPECT_DOUBLE_EQ(skipped->mark->getPositionX(), whole->mark->getPositionX());
}

TEST_F(MorePagesTest, AnniversaryGiftBoxStandsOverItsGlowWithAnArrowAfterItsName) {
    testing_support::writeSkeleton(writableDir(), "E60062", {{"E60062", 1, {}}});
    testing_support::writePng(writableDir() / "resource" / "common" / "arrow_down.png");
    auto* page = open<game::ActionAnniversaryView>(
        one(5055, T::Anniversary), {R"({"bid": 5055, "client_reward": "周年礼包"})"});
    ASSERT_NE(page, nullptr);
    const engine::NodePtr top = action_testing::named(page->rootWnd(), "top_container");
    ASSERT_NE(top, nullptr);
    const auto& kids = top->getChildren();
    const auto at = [&kids](const std::string& name) {
        return std::find_if(kids.begin(), kids.end(),
                            [&name](const auto& n) { return n->getName() == name; });
    };
    const auto fx = at("box_effect"), box = at("gift_box");
    ASSERT_NE(fx, kids.end()) << engine::dumpScreenTree(*top);
    ASSERT_NE(box, kids.end());
    // Drawn first, so the box covers its glow; both stand at one point.
    EXPECT_LT(fx - kids.begin(), box - kids.begin());
    EXPECT_EQ((*fx)->getPosition(), (*box)->getPosition());
    const auto arrow = at("pack_arrow");
    ASSERT_NE(arrow, kids.end());
    const auto& name = page->pack_name;
    EXPECT_EQ((*arrow)->getPositionY(), name->getPositionY());
    EXPECT_GT((*arrow)->getPositionX(), name->getPositionX() + name->getContentSize().width / 2);
    EXPECT_LT((*arrow)->getPositionY(), (*box)->getPositionY());
}

// The anniversary's top area is taller than that of a page with the common top, and the
// bottom area under it gives way: the two stand one over the other inside the page.
TEST_F(MorePagesTest, AnniversaryTopAreaIsTallerThanTheCommonOne) {
    const std::string list =
        R"([{"bid": 7001, "panel_type": 21}, {"bid": 5055, "panel_type": 47}])";
    open<game::ActionPage>(list, {R"({"bid": 7001})"});
    ctrl().openMainPanel(game::ActionIDConstants::YunYing, T::Anniversary);
    play(R"([{"expect": 16601}, {"send": 16601, "fields": {"holiday_list": )" + list + R"(}},
             {"expect": 16603, "fields": {"bid": 5055}},
             {"send": 16603, "fields": {"bid": 5055, "client_reward": "周年礼包"}}])");
    ASSERT_NE(dynamic_cast<game::ActionAnniversaryView*>(ctrl().getMainPanel()->currentPage()),
              nullptr);
    const auto box = [](int64_t bid, const char* part) {
        const game::ActionPage* page = ctrl().getMainPanel()->getViewByName(bid);
        EXPECT_NE(page, nullptr) << bid;
        const engine::NodePtr node = page ? action_testing::named(page->rootWnd(), part) : nullptr;
        EXPECT_NE(node, nullptr) << bid << " " << part;
        return node ? testing_support::screenBox(*node) : engine::Rect{};
    };
    const engine::Rect top = box(5055, "top_container"), common = box(7001, "top_container");
    EXPECT_GT(top.size.height, common.size.height);
    EXPECT_NEAR(top.getMaxY(), common.getMaxY(), 1e-6) << "both hang from the page's top";
    const engine::Rect bottom = box(5055, "bottom_container");
    EXPECT_LE(bottom.getMaxY(), top.getMinY() + 1e-6);
    const engine::Rect page =
        testing_support::screenBox(*ctrl().getMainPanel()->getViewByName(5055)->rootWnd());
    EXPECT_TRUE(testing_support::inside(bottom, page));
    const engine::NodePtr caption = action_testing::findNode(
        ctrl().getMainPanel()->getViewByName(5055)->rootWnd(), [](const auto& n) {
            return action_testing::text(n) == "开启礼包有概率获得以下稀有道具之一：";
        });
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*caption), bottom));
}

// The rare items stand three to a row inside their grid on the page: a full pack of nine
// wholly, under the caption; a pack of twenty scrolls in the grid, and a finger reaches its last
// item, whose tap opens its tips.
TEST_F(MorePagesTest, AnniversaryRareItemsStandInTheirGridOnThePage) {
    const auto pack = [](int n) {
        std::string items;
        for (int i = 0; i < n; ++i)
            items += std::string(i ? ", " : "") + R"({"bid": 10001, "num": 1})";
        return R"({"bid": 5055, "client_reward": "周年礼包", "aim_list": [{"aim": 1,
                   "item_list": [)" +
               items + "]}]}";
    };
    auto* page = open<game::ActionAnniversaryView>(one(5055, T::Anniversary), {pack(9)});
    ASSERT_NE(page, nullptr);
    const auto grid = std::dynamic_pointer_cast<engine::ScrollView>(
        action_testing::named(page->rootWnd(), "rare_grid"));
    ASSERT_TRUE(grid);
    const engine::Rect drawn = testing_support::screenBox(*grid);
    const engine::Rect bottom =
        testing_support::screenBox(*action_testing::named(page->rootWnd(), "bottom_container"));
    EXPECT_TRUE(testing_support::inside(drawn, bottom)) << "the grid lies in the page";
    const auto& cells = page->items_list.cells();
    ASSERT_EQ(page->items_list.shown(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        const engine::Rect box = testing_support::screenBox(*cells[i]->getRoot());
        EXPECT_TRUE(testing_support::inside(box, drawn))
            << "item " << i + 1 << ": " << ::testing::PrintToString(box);
        const auto gap = [&](size_t before, double (engine::Rect::*from)() const,
                             double (engine::Rect::*to)() const) {
            return (box.*from)() - (testing_support::screenBox(*cells[before]->getRoot()).*to)();
        };
        if (i % 3) {
            EXPECT_NEAR(gap(i - 1, &engine::Rect::getMinX, &engine::Rect::getMaxX), 40, 0.01);
        }
        if (i >= 3) {
            EXPECT_NEAR(-gap(i - 3, &engine::Rect::getMaxY, &engine::Rect::getMinY), 22, 0.01);
        }
    }

    play(R"([{"send": 16603, "fields": )" + pack(20) + "}]");
    ASSERT_EQ(page->items_list.shown(), 20u);
    const auto& last = cells[19];
    const auto reached = [&] {
        return testing_support::inside(testing_support::screenBox(*last->getRoot()), drawn);
    };
    EXPECT_FALSE(reached());
    testing_support::dragCellsUntil(*grid, {0, 80}, reached);
    ASSERT_TRUE(reached()) << "the last item, drawn whole in the grid";
    action_testing::tapNode(last->getRoot());
    const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
    EXPECT_TRUE(tips && tips->isOpen()) << "its tips";
}

TEST_F(MorePagesTest, AnniversaryBuysAtOnceOnceTheDayBoxWasTicked) {
    Value role = Value::table();
    role.set("rid", Value(7));
    role.set("srv_id", Value("s1"));
    net.deliver(10301, role);
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(100000));
    common::CommonAlert::SaveLocalTime().clear();
    net.setServerTime(1'000'000);
    auto* page = open<game::ActionAnniversaryView>(
        one(5055, T::Anniversary),
        {R"({"bid": 5055, "client_reward": "周年礼包", "aim_list": [{"aim": 1, "item_list": [{"bid": 101, "num": 1}],
             "int_args": [{"key": 41, "val": 1}, {"key": 42, "val": 120}, {"key": 43, "val": 80},
                          {"key": 44, "val": 3}, {"key": 45, "val": 5}]}]})"});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->pack_name->getString(), "周年礼包");
    EXPECT_EQ(page->cost_label->getString(), "80");
    EXPECT_EQ(page->own_label->getString(), "100000");
    // Only the paying asset rewrites the holding.
    auto* vo = game::RoleCtrl::getInstance().getRoleVo();
    vo->setRoleAttribute("coin", Value(7));
    EXPECT_EQ(page->own_label->getString(), "100000");
    vo->setRoleAttribute("gold", Value(99000));
    EXPECT_EQ(page->own_label->getString(), "99000");
    page->num_bar->setNum(3);
    EXPECT_EQ(page->maxPrice, 280);
    page->num_bar->setNum(0);
    page->onBuy();
    EXPECT_EQ(lastToast(), "请选择开启礼包的数量！");
    page->num_bar->setNum(2);
    // Ticked today at the price of two packs.
    common::CommonAlert::SaveLocalTime()["actionAnniversaryTishi"] = net.getTime();
    common::CommonAlert::SaveLocalPayment()["actionAnniversaryTishi"] = {"gold", 160, {}, {}};
    page->onBuy();
    play(R"([{"expect": 16604, "fields": {"bid": 5055, "aim": 0, "arg": 2}}])");
    common::CommonAlert::SaveLocalTime().clear();
}

// A pack ticked in copper silences no pack priced in ingots, however few.
TEST_F(MorePagesTest, AnAnniversaryPackTickedInCopperLeavesAPackInIngotsAsked) {
    Value role = Value::table();
    role.set("rid", Value(7));
    role.set("srv_id", Value("s1"));
    net.deliver(10301, role);
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(100000));
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("coin", Value(100000));
    common::CommonAlert::SaveLocalTime().clear();
    // A pack of `asset` at `price` each, none bought yet.
    const auto pack = [](int64_t asset, int64_t price) {
        return R"({"bid": 5055, "client_reward": "周年礼包", "aim_list": [{"aim": 1,
                   "item_list": [{"bid": 101, "num": 1}], "int_args": [{"key": 41, "val": )" +
               std::to_string(asset) + R"(}, {"key": 42, "val": )" + std::to_string(price) +
               R"(}, {"key": 43, "val": )" + std::to_string(price) +
               R"(}, {"key": 44, "val": 0}, {"key": 45, "val": 5}]}]})";
    };
    auto* page = open<game::ActionAnniversaryView>(one(5055, T::Anniversary), {pack(2, 5000)});
    ASSERT_NE(page, nullptr);
    const auto scene = [] { return engine::Director::getInstance().getRunningScene(); };
    const auto find = [&](const std::string& word) {
        return action_testing::findNode(
            scene(), [&](const auto& n) { return action_testing::text(n) == word; });
    };
    const auto buys = [this] {
        drain();
        return sentField(16604, "bid").size();
    };
    page->num_bar->setNum(1);
    action_testing::tapNode(action_testing::named(page->rootWnd(), "buy_btn"));
    ASSERT_NE(find("今日不再提示"), nullptr);
    action_testing::tapNode(find("今日不再提示"));
    action_testing::tapNode(find("确定"));
    EXPECT_EQ(buys(), 1u);
    play(R"([{"send": 16604, "fields": {"code": 1, "msg": ""}}])");

    play(R"([{"send": 16603, "fields": )" + pack(1, 500) + "}]");
    page->num_bar->setNum(1);
    action_testing::tapNode(action_testing::named(page->rootWnd(), "buy_btn"));
    EXPECT_EQ(buys(), 1u) << "ticked at 5000 copper, 500 ingots asks";
    ASSERT_NE(find("确定"), nullptr);
    action_testing::tapNode(find("确定"));
    EXPECT_EQ(buys(), 2u) << "its question pays";
    common::CommonAlert::SaveLocalTime().clear();
}

TEST_F(MorePagesTest, ChooseRewardTodaysCellsFollowTheirHeading) {
    const auto rewards = [](int n) {
        std::string list = "[";
        for (int i = 0; i < n; ++i)
            list += (i ? "," : "") + std::string(R"({"item_bid": 101, "item_cnt": 1})");
        return list + "]";
    };
    ctrl().openMainPanel(game::ActionIDConstants::YunYing);
    play(R"([{"expect": 16601}, {"send": 16601, "fields": {"holiday_list": )" +
         one(9301, T::ChooseReward, 86399) + R"(}},
             {"expect": 16640, "fields": {"holiday_bid": 9301}},
             {"send": 16640, "fields": {"holiday_bid": 9301, "remain_sec": 50, "status": 1,
              "reward_list": )" +
         rewards(2) + "}}]");
    auto* page = dynamic_cast<game::ActionChooseReward*>(ctrl().getMainPanel()->currentPage());
    ASSERT_NE(page, nullptr);
    // Two rewards stand 5 after the heading; more than two overlap it by 5.
    for (const auto& [n, gap] : std::vector<std::pair<int, double>>{{2, 5}, {3, -5}}) {
        play(R"([{"send": 16640, "fields": {"holiday_bid": 9301, "remain_sec": 50, "status": 1,
                  "reward_list": )" +
             rewards(n) + "}}]");
        ASSERT_EQ(page->item_list.shown(), static_cast<size_t>(n));
        const auto& head = page->today_title;
        const double cellLeft =
            page->item_list.cells()[0]->getRoot()->convertToWorldSpace({0, 0}).x;
        const double headRight =
            head->getParent()->convertToWorldSpace({head->getPositionX(), 0}).x +
            head->getContentSize().width;
        EXPECT_NEAR(cellLeft - headRight, gap, 0.01) << n;
        EXPECT_GE(head->getPositionX(), 0) << n;
    }
}

// A reward naming no item row counts for nothing: today's two shown rewards keep the spacing
// of two.
TEST_F(MorePagesTest, ChooseRewardSpacesTheRewardsItShows) {
    testing_support::LogCapture log;
    ctrl().openMainPanel(game::ActionIDConstants::YunYing);
    play(R"([{"expect": 16601}, {"send": 16601, "fields": {"holiday_list": )" +
         one(9301, T::ChooseReward, 86399) + R"(}},
             {"expect": 16640, "fields": {"holiday_bid": 9301}},
             {"send": 16640, "fields": {"holiday_bid": 9301, "remain_sec": 50, "status": 1,
              "reward_list": [{"item_bid": 101, "item_cnt": 1}, {"item_bid": 987654, "item_cnt": 1},
                              {"item_bid": 102, "item_cnt": 1}]}}])");
    auto* page = dynamic_cast<game::ActionChooseReward*>(ctrl().getMainPanel()->currentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->item_list.shown(), 2u);
    const auto& head = page->today_title;
    const double cellLeft = page->item_list.cells()[0]->getRoot()->convertToWorldSpace({0, 0}).x;
    const double headRight = head->getParent()->convertToWorldSpace({head->getPositionX(), 0}).x +
                             head->getContentSize().width;
    EXPECT_NEAR(cellLeft - headRight, 5, 0.01) << "the spacing of two";
    EXPECT_EQ(page->item_list.cells()[1]->bid, 102);
}

TEST_F(MorePagesTest, ChooseRewardPicksTomorrowAndExplainsAClosedDay) {
    std::string offers = "[";
    for (int i = 1; i <= 7; ++i)
        offers += (i > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(i) +
                  R"(, "item_bid": 101, "item_cnt": 1, "item_status": )" + (i == 6 ? "1" : "0") +
                  "}";
    offers += "]";
    ctrl().openMainPanel(game::ActionIDConstants::YunYing);
    play(R"([{"expect": 16601}, {"send": 16601, "fields": {"holiday_list": )" +
         one(9301, T::ChooseReward, 86399) + R"(}},
             {"expect": 16640, "fields": {"holiday_bid": 9301}},
             {"send": 16640, "fields": {"holiday_bid": 9301, "remain_sec": 50, "refresh_status": 1,
              "refresh_cost": 20, "coin_type": 3, "status": 1,
              "reward_list": [{"item_bid": 101, "item_cnt": 1}, {"item_bid": 102, "item_cnt": 2}],
              "choose_list": )" +
         offers + "}}]");
    auto* page = dynamic_cast<game::ActionChooseReward*>(ctrl().getMainPanel()->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->days_list.made(), 7u);
    EXPECT_EQ(page->days_list.find(6)->title->getString(), "明天等你拿");
    EXPECT_EQ(page->days_list.find(1)->title->getString(), "");
    EXPECT_EQ(page->item_list.shown(), 2u);
    page->onRefresh();
    EXPECT_EQ(lastToast(), "活动最后一天不能刷新奖励！");
    page->days_list.find(2)->onTouch();
    EXPECT_EQ(lastToast(), "活动最后1天不能选择奖励！");
    page->onClaim();
    play(R"([{"expect": 16643, "fields": {"holiday_bid": 9301}},
             {"send": 16643, "fields": {"holiday_bid": 9301, "code": 1, "msg": "ok"}}])");
    EXPECT_EQ(flights, (std::vector<int64_t>{101, 102}));
    // A later answer with fewer offers reuses the cards by position and hides the rest.
    play(R"([{"send": 16640, "fields": {"holiday_bid": 9301, "remain_sec": 50, "refresh_status": 0,
              "choose_list": [{"id": 1, "item_bid": 101, "item_cnt": 1}, {"id": 2, "item_bid": 102, "item_cnt": 1}]}}])");
    EXPECT_EQ(page->days_list.made(), 7u);
    EXPECT_TRUE(page->days_list.find(2)->getRoot()->isVisible());
    EXPECT_FALSE(page->days_list.find(3)->getRoot()->isVisible());
    EXPECT_EQ(page->days_list.find(1)->title->getString(), "点击选择");
    EXPECT_EQ(page->item_list.shown(), 0u);
}

// Every offer is a card on the strip, more than a screen of them too: a finger drags the strip
// to the last card, which stands whole in view and takes a tap.
TEST_F(MorePagesTest, ChooseRewardShowsEveryOfferOnItsStrip) {
    constexpr int kOffers = 40;
    std::string offers = "[";
    for (int i = 1; i <= kOffers; ++i)
        offers += (i > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(i) +
                  R"(, "item_bid": 10001, "item_cnt": 1, "item_status": 0})";
    offers += "]";
    ctrl().openMainPanel(game::ActionIDConstants::YunYing);
    play(R"([{"expect": 16601}, {"send": 16601, "fields": {"holiday_list": )" +
         one(9301, T::ChooseReward, 86399 * 3) + R"(}},
             {"expect": 16640, "fields": {"holiday_bid": 9301}},
             {"send": 16640, "fields": {"holiday_bid": 9301, "remain_sec": 500000,
              "refresh_status": 0, "refresh_cost": 20, "coin_type": 3, "status": 1,
              "choose_list": )" +
         offers + "}}]");
    auto* page = dynamic_cast<game::ActionChooseReward*>(ctrl().getMainPanel()->currentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->days_list.made(), static_cast<size_t>(kOffers));
    for (int i = 1; i <= kOffers; ++i)
        EXPECT_TRUE(page->days_list.find(i)->getRoot()->isVisible()) << i;
    auto& strip = *page->card_view;
    testing_support::dragToEnd(strip, {-120, 0});
    const auto& last = *page->days_list.find(kOffers)->getRoot();
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(last),
                                        testing_support::screenBox(strip)));
    // On the card's title line, above its reward cell.
    engine::EventDispatcher::getInstance().tap(last.convertToWorldSpace(
        {game::ActionChooseRewardItem::WIDTH / 2, game::ActionChooseRewardItem::HEIGHT - 20}));
    const auto find = [](const std::string& word) {
        return action_testing::findNode(
            engine::Director::getInstance().getRunningScene(),
            [&](const auto& n) { return action_testing::text(n) == word; });
    };
    ASSERT_NE(find("确定"), nullptr) << "the last card asks to pick it";
    action_testing::tapNode(find("确定"));
    play(R"([{"expect": 16642, "fields": {"holiday_bid": 9301, "id": 40}}])");
}

TEST_F(MorePagesTest, GuildTiersSplitLeaderAndMemberRewards) {
    auto* page =
        open<game::ActionGuildRank>(one(9401, T::GuildRank), {R"({"bid": 9401, "aim_list": [
             {"aim": 1, "aim_str": "第1名", "item_list": [{"bid": 101, "num": 1}, {"bid": 102, "num": 1},
               {"bid": 103, "num": 1}, {"bid": 104, "num": 1}], "int_args": [{"key": 1, "val": 1}]},
             {"aim": 2, "aim_str": "第2名", "item_list": [{"bid": 105, "num": 1}, {"bid": 106, "num": 1}]}]})"});
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->item_list.made(), 2u);
    EXPECT_EQ(page->item_list.find(1)->leader.shown(), 1u);
    EXPECT_EQ(page->item_list.find(1)->members.shown(), 3u);
    EXPECT_EQ(page->item_list.find(2)->leader.shown(), 0u);
    EXPECT_EQ(page->item_list.find(2)->members.shown(), 2u);
    // Fewer rewards later: nothing left over.
    play(R"([{"send": 16603, "fields": {"bid": 9401, "aim_list": [
             {"aim": 1, "aim_str": "第1名", "item_list": [{"bid": 101, "num": 1}], "int_args": [{"key": 1, "val": 1}]}]}}])");
    EXPECT_EQ(page->item_list.find(1)->members.shown(), 0u);
}

// A reward naming no item row leaves its column as if it was never sent: the two tiers' members
// stand alike.
TEST_F(MorePagesTest, GuildTiersCentreTheRewardsTheyShow) {
    testing_support::LogCapture log;
    auto* page =
        open<game::ActionGuildRank>(one(9401, T::GuildRank), {R"({"bid": 9401, "aim_list": [
             {"aim": 1, "aim_str": "第1名", "item_list": [{"bid": 101, "num": 1}, {"bid": 102, "num": 1},
               {"bid": 987654, "num": 1}, {"bid": 103, "num": 1}], "int_args": [{"key": 1, "val": 1}]},
             {"aim": 2, "aim_str": "第2名", "item_list": [{"bid": 101, "num": 1}, {"bid": 102, "num": 1},
               {"bid": 103, "num": 1}], "int_args": [{"key": 1, "val": 1}]}]})"});
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->item_list.made(), 2u);
    const auto& skipped = page->item_list.find(1)->members;
    const auto& whole = page->item_list.find(2)->members;
    ASSERT_EQ(skipped.shown(), 2u);
    ASSERT_EQ(whole.shown(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_DOUBLE_EQ(skipped.cells()[i]->getPosition().x, whole.cells()[i]->getPosition().x)
            << i;
}

TEST_F(MorePagesTest, MultiExchangeShowsAllowanceAndExchangesOncePerSecond) {
    auto* page =
        open<game::ActionMultiExchange>(one(9501, T::MultiExchange), {R"({"bid": 9501, "aim_list": [
             {"aim": 3, "status": 1, "item_list": [{"bid": 101, "num": 2}, {"bid": 102, "num": 3}, {"bid": 103, "num": 1}],
              "int_args": [{"key": 1, "val": 999}, {"key": 6, "val": 2}]},
             {"aim": 4, "status": 2, "item_list": [{"bid": 101, "num": 2}],
              "int_args": [{"key": 1, "val": 3}, {"key": 6, "val": 1}]}]})"});
    ASSERT_NE(page, nullptr);
    const auto* first = page->item_list.find(1);
    EXPECT_EQ(first->allowance->getString(), "不限兑换");
    EXPECT_EQ(first->costs.shown(), 2u);
    EXPECT_EQ(first->rewards.shown(), 1u);
    EXPECT_EQ(first->costs.cells()[1]->num_label->getString(), "0/3");
    EXPECT_EQ(page->item_list.find(2)->allowance->getString(), "可兑换3次");
    EXPECT_FALSE(page->done_hint->isVisible());
    page->item_list.find(1)->onExchange();
    page->item_list.find(1)->onExchange();
    play(R"([{"wait": 0.05}])");
    EXPECT_EQ(sentField(16604, "arg"), (std::vector<int64_t>{1}));
    EXPECT_EQ(lastToast(), "正在领取中。。。");
}

// A row names more costs than its five cost cells: the five show, the others are logged and
// never shown as rewards; the rewards are the entries after every cost.
TEST_F(MorePagesTest, MultiExchangeCostsPastTheRowsRoomAreNotShownAsRewards) {
    testing_support::LogCapture log;
    auto* page =
        open<game::ActionMultiExchange>(one(9501, T::MultiExchange), {R"({"bid": 9501, "aim_list": [
             {"aim": 3, "status": 1, "item_list": [{"bid": 101, "num": 1}, {"bid": 102, "num": 1},
              {"bid": 103, "num": 1}, {"bid": 104, "num": 1}, {"bid": 105, "num": 1},
              {"bid": 106, "num": 1}, {"bid": 107, "num": 1}, {"bid": 201, "num": 4}],
              "int_args": [{"key": 1, "val": 3}, {"key": 6, "val": 7}]}]})"});
    ASSERT_NE(page, nullptr);
    const auto* row = page->item_list.find(1);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->costs.shown(), 5u);
    EXPECT_EQ(row->costs.cells()[4]->bid, 105);
    ASSERT_EQ(row->rewards.shown(), 1u);
    EXPECT_EQ(row->rewards.cells()[0]->bid, 201);
    EXPECT_TRUE(log.contains("7 costs, the row shows the first 5"));
}

// An exchange whose costs the row cannot all show (one naming no item, one past the row's
// five) is refused with a word and sends nothing; a row that shows all its costs exchanges.
TEST_F(MorePagesTest, MultiExchangeRefusesAnExchangeWhoseCostsItCannotAllShow) {
    auto* page =
        open<game::ActionMultiExchange>(one(9501, T::MultiExchange), {R"({"bid": 9501, "aim_list": [
             {"aim": 3, "status": 1, "item_list": [{"bid": 101, "num": 1},
              {"bid": 4294967295, "num": 1}, {"bid": 201, "num": 4}],
              "int_args": [{"key": 1, "val": 3}, {"key": 6, "val": 2}]},
             {"aim": 4, "status": 1, "item_list": [{"bid": 101, "num": 1}, {"bid": 102, "num": 1},
              {"bid": 103, "num": 1}, {"bid": 104, "num": 1}, {"bid": 105, "num": 1},
              {"bid": 106, "num": 1}, {"bid": 201, "num": 4}],
              "int_args": [{"key": 1, "val": 3}, {"key": 6, "val": 6}]},
             {"aim": 5, "status": 1, "item_list": [{"bid": 101, "num": 1}, {"bid": 201, "num": 4}],
              "int_args": [{"key": 1, "val": 3}, {"key": 6, "val": 1}]}]})"});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->item_list.find(1)->costs.shown(), 1u);
    for (const int row : {1, 2, 3}) {
        SCOPED_TRACE(row);
        action_testing::tapNode(page->item_list.find(row)->btn->getRoot()->shared_from_this());
        play(R"([{"wait": 0.05}])");
        if (row < 3) {
            EXPECT_EQ(lastToast(), "兑换材料有误，暂时无法兑换");
        }
    }
    EXPECT_EQ(sentField(16604, "aim"), (std::vector<int64_t>{5}));
}

TEST_F(MorePagesTest, MultiVipClaimsEachRewardWithItsArgumentAndFliesOnlyIt) {
    auto* page =
        open<game::ActionMultiVipGift>(one(9601, T::MultiVipGift), {R"({"bid": 9601, "aim_list": [
             {"aim": 500, "status": 1, "aim_str": "VIP3|VIP5", "item_list": [{"bid": 101, "num": 1}, {"bid": 102, "num": 1}],
              "int_args": [{"key": 26, "val": 120}, {"key": 27, "val": 1}]}]})"});
    ASSERT_NE(page, nullptr);
    auto* row = page->item_list.find(1);
    EXPECT_NE(row->progress->getString().find("120/500"), std::string::npos);
    row->onClaim(27);
    row->onClaim(0);  // within 0.2 s: nothing
    play(R"([{"wait": 0.3}])");
    row->onClaim(0);
    play(R"([{"wait": 0.05}, {"send": 16604, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_EQ(sentField(16604, "arg"), (std::vector<int64_t>{27, 0}));
    EXPECT_EQ(flights, (std::vector<int64_t>{102}));
}

TEST_F(MorePagesTest, OnlineCheckInOpensTheClaimableGiftFirst) {
    auto* page = open<game::ActionOnlineReward>(
        one(9701, T::OnlineReward), {R"({"bid": 9701, "client_reward": "累计", "aim_list": [
             {"aim": 1, "aim_str": "第1天", "status": 2, "item_list": [{"bid": 101, "num": 1}], "int_args": [{"key": 25, "val": 2}]},
             {"aim": 2, "aim_str": "第2天", "status": 1, "item_list": [{"bid": 102, "num": 1}, {"bid": 103, "num": 1}]},
             {"aim": 10000, "aim_str": "额外", "status": 1, "item_list": [{"bid": 104, "num": 1}]}]})"});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->curSelectAim, 10000);
    EXPECT_EQ(page->shown_cells, 1u);
    EXPECT_NE(page->desc_label->getString().find("2次"), std::string::npos);
    EXPECT_EQ(game::ActionOnlineReward::stateWord(1, 2), "get");
    EXPECT_EQ(game::ActionOnlineReward::stateWord(2, 1), "clock");
    EXPECT_EQ(game::ActionOnlineReward::stateWord(10000, 2), "gift");
    page->changeTabBarIndex(2);
    EXPECT_EQ(page->shown_cells, 2u);
    page->onClaim();
    page->onClaim();
    play(R"([{"wait": 0.05}])");
    EXPECT_EQ(sentField(16604, "aim"), (std::vector<int64_t>{2}));
}

// Each reward cell stands on its background, its name centred under it.
TEST_F(MorePagesTest, OnlineCheckInRewardsStandOnTheirBackgrounds) {
    auto* page =
        open<game::ActionOnlineReward>(one(9701, T::OnlineReward), {R"({"bid": 9701, "aim_list": [
             {"aim": 1, "aim_str": "第1天", "status": 1, "item_list": [{"bid": 101, "num": 1}, {"bid": 102, "num": 1}]}]})"});
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->shown_cells, 2u);
    const auto centre = [](const engine::NodePtr& n) {
        const engine::Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    };
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const engine::Vec2 cell = centre(page->cells[i]->getRoot());
        const engine::Vec2 bg = centre(page->cell_bgs[i]);
        EXPECT_NEAR(cell.x, bg.x, 1e-6);
        EXPECT_NEAR(cell.y, bg.y, 1e-6);
        EXPECT_NEAR(
            page->names[i]->getParent()->convertToWorldSpace(page->names[i]->getPosition()).x,
            cell.x, 1e-6);
    }
}

// The day's rewards are cells 125 wide spread by equal gaps across the strip, each name under
// its cell.
TEST_F(MorePagesTest, OnlineCheckInCellsAre125WideWithTheirNamesUnderThem) {
    auto* page =
        open<game::ActionOnlineReward>(one(9701, T::OnlineReward), {R"({"bid": 9701, "aim_list": [
             {"aim": 1, "aim_str": "第1天", "status": 1, "item_list": [{"bid": 101, "num": 1}, {"bid": 102, "num": 1}]}]})"});
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->shown_cells, 2u);
    const engine::Rect strip =
        testing_support::screenBox(*action_testing::named(page->rootWnd(), "reward_row"));
    const double scale = strip.size.width / 600;  // the strip's design width
    std::vector<engine::Rect> cells;
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const engine::Rect cell = testing_support::screenBox(*page->cells[i]->getRoot());
        EXPECT_NEAR(cell.size.width, 125 * scale, 1e-6);
        EXPECT_NEAR(cell.size.height, 125 * scale, 1e-6);
        EXPECT_LE(testing_support::screenBox(*page->names[i]).getMaxY(), cell.getMinY() + 1e-6);
        cells.push_back(cell);
    }
    // floor((600 - 2 x 125) / 3) = 116 before, between and after.
    EXPECT_NEAR(cells[0].getMinX() - strip.getMinX(), 116 * scale, 1e-6);
    EXPECT_NEAR(cells[1].getMinX() - cells[0].getMaxX(), 116 * scale, 1e-6);
}

// Every reward a day brings is drawn: four share the strip, more stand in a row that a finger
// drags to its last cell, each cell whole on the row with its name under it.
TEST_F(MorePagesTest, OnlineCheckInShowsEveryRewardOfADay) {
    const auto day = [](int n) {
        std::string items;
        for (int i = 0; i < n; ++i)
            items += (i ? ", " : "") + std::string(R"({"bid": )") + std::to_string(101 + i) +
                     R"(, "num": 1})";
        return items;
    };
    auto* page = open<game::ActionOnlineReward>(
        one(9701, T::OnlineReward),
        {R"({"bid": 9701, "aim_list": [{"aim": 1, "aim_str": "第1天", "status": 1, "item_list": [)" +
         day(20) + R"(]}, {"aim": 2, "aim_str": "第2天", "status": 0, "item_list": [)" + day(4) +
         "]}]}"});
    ASSERT_NE(page, nullptr);
    auto* row =
        dynamic_cast<engine::ScrollView*>(page->cells[0]->getRoot()->getParent()->getParent());
    ASSERT_NE(row, nullptr) << "the cells stand in a scrolling row";
    const auto check = [&](size_t n) {
        ASSERT_EQ(page->shown_cells, n);
        const engine::Rect content = testing_support::screenBox(*row->getInnerContainer());
        for (size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            const engine::Rect cell = testing_support::screenBox(*page->cells[i]->getRoot());
            EXPECT_TRUE(testing_support::inside(cell, content));
            EXPECT_TRUE(
                testing_support::inside(testing_support::screenBox(*page->names[i]), content));
            if (i > 0) {
                EXPECT_GT(cell.getMinX(),
                          testing_support::screenBox(*page->cells[i - 1]->getRoot()).getMaxX())
                    << "cells overlap";
            }
        }
    };
    check(20);
    testing_support::dragToEnd(*row, {-80, 0});
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*page->cells[19]->getRoot()),
                                        testing_support::screenBox(*row)))
        << "the last reward is dragged into view";
    const auto second = page->tab_bar->getBtnByName(Value(2));
    ASSERT_NE(second, nullptr);
    engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*second->getRoot()));
    check(4);
    EXPECT_DOUBLE_EQ(row->getInnerContainerSize().width, row->getContentSize().width)
        << "four rewards share the strip";
}

TEST_F(MorePagesTest, AttentionTextsFollowTheEdition) {
    EXPECT_NE(game::ActionAttentionView::sectionText(1, true).find("udragame_pemb"),
              std::string::npos);
    EXPECT_NE(game::ActionAttentionView::sectionText(2, false).find("udragamedolk"),
              std::string::npos);
    auto* page = open<game::ActionAttentionView>(
        one(9801, T::Attention),
        {R"({"bid": 9801, "aim_list": [{"aim": 1, "item_list": [{"bid": 101, "num": 1}, {"bid": 102, "num": 1}]}]})"});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->item_list[0].shown(), 2u);
    EXPECT_EQ(page->item_list[1].shown(), 0u);
}

// Lowest and highest world y of a node's box.
std::pair<double, double> worldSpanY(const engine::Node& n) {
    const engine::Size s = n.getContentSize();
    const double a = n.convertToWorldSpace({0, 0}).y, b = n.convertToWorldSpace({0, s.height}).y;
    return {std::min(a, b), std::max(a, b)};
}

TEST_F(MorePagesTest, AttentionRewardsStandUnderTheirTextsInsideThePage) {
    testing_support::writePng(writableDir() / "resource" / "common" / "line.png", 600, 2);
    auto* page = open<game::ActionAttentionView>(
        one(9802, T::Attention),
        {R"({"bid": 9802, "aim_list": [{"aim": 1, "item_list": [{"bid": 101, "num": 1}]},
             {"aim": 2, "item_list": [{"bid": 102, "num": 1}, {"bid": 103, "num": 2}]}]})"});
    ASSERT_NE(page, nullptr);
    const engine::NodePtr root = page->rootWnd();
    const double pageLow = worldSpanY(*root).first;
    const engine::NodePtr line = action_testing::findNode(root, [](const engine::NodePtr& n) {
        return n->describe().find("common/line") != std::string::npos;
    });
    ASSERT_NE(line, nullptr);
    const double lineY = line->convertToWorldSpaceAR({0, 0}).y;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k + 1);
        const engine::NodePtr text = action_testing::named(root, "text" + std::to_string(k + 1));
        ASSERT_NE(text, nullptr);
        const double textLow = worldSpanY(*text).first;
        ASSERT_GT(page->item_list[k].shown(), 0u);
        for (size_t i = 0; i < page->item_list[k].shown(); ++i) {
            const auto [low, high] = worldSpanY(*page->item_list[k].cells()[i]->getRoot());
            EXPECT_GE(low, pageLow);
            EXPECT_LE(high, textLow);
            // The first gift stands above the line between the sections, the second under it.
            if (k == 0) {
                EXPECT_GT(low, lineY);
            } else {
                EXPECT_LT(high, lineY);
            }
        }
    }
    const auto first = worldSpanY(*page->item_list[0].cells()[0]->getRoot());
    const auto second = worldSpanY(*page->item_list[1].cells()[0]->getRoot());
    EXPECT_DOUBLE_EQ(first.first - second.first, 190);
}

// The page has two gifts: a record of more fills both sections and logs the rest.
TEST_F(MorePagesTest, AttentionRecordOfMoreThanTwoGiftsFillsBothSectionsAndLogsTheRest) {
    testing_support::LogCapture log;
    auto* page = open<game::ActionAttentionView>(
        one(9802, T::Attention),
        {R"({"bid": 9802, "aim_list": [{"aim": 1, "item_list": [{"bid": 10001, "num": 1}]},
             {"aim": 2, "item_list": [{"bid": 10003, "num": 1}, {"bid": 10005, "num": 2}]},
             {"aim": 3, "item_list": [{"bid": 10007, "num": 1}]}]})"});
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->item_list[1].shown(), 2u);
    EXPECT_EQ(page->item_list[1].cells()[1]->bid, 10005) << "the second gift's own rewards";
    EXPECT_TRUE(log.contains("3 gifts, the page shows the first 2")) << log.lines().size();
}

TEST_F(MorePagesTest, CashTabsAskOnlyWhenOpenedAndTheRechargeGoalLeadsToRecharge) {
    ctrl().openMainPanel(game::ActionIDConstants::YunYing);
    play(R"([{"expect": 16601}, {"send": 16601, "fields": {"holiday_list": [
              {"bid": 91008, "panel_type": 9, "aim_title": "充值"},
              {"bid": 91009, "panel_type": 9, "aim_title": "消费"}]}},
             {"expect": 16603, "fields": {"bid": 91008}},
             {"send": 16603, "fields": {"bid": 91008, "remain_sec": 50, "aim_list": [
               {"aim": 1, "aim_str": "充值100", "status": 0, "item_list": [{"bid": 22, "num": 50}],
                "int_args": [{"key": 1, "val": 60}]},
               {"aim": 2, "aim_str": "充值200", "status": 1, "item_list": [{"bid": 22, "num": 90}]}]}}])");
    auto* page = dynamic_cast<game::ActionCashView*>(ctrl().getMainPanel()->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sentField(16603, "bid"), (std::vector<int64_t>{91008}));
    auto* first = page->item_list.find(1);
    EXPECT_EQ(first->btn_state, "chongzhi");
    EXPECT_EQ(first->small->getString(), "再充值60元宝");
    EXPECT_EQ(first->count->getString(), "获赠 50");
    EXPECT_EQ(page->item_list.find(2)->btn_state, "lingqu");
    action_testing::expectRowBackground(first->getRoot());
    EXPECT_NE(action_testing::named(first->getRoot(), "condition_bg"), nullptr);
    // The second tab asks its event.
    page->openTabByName(91009);
    play(R"([{"expect": 16603, "fields": {"bid": 91009}}])");
    EXPECT_EQ(page->getHolidayBid(), 91009);
}

}  // namespace
