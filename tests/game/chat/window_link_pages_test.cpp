/*
 * Opens the chat's link window on its mission, achievement, partner and goods pages and checks how
 * a player picks something and shares it. A test first fills what the page reads (the missions and
 * bags members behind the feature links, config tables or server messages), because refPage builds
 * the page from it. It then taps cells and inspects the nodes and the requests that sent()
 * returns. The first tap chooses; a second tap on the same entry or the send button asks the
 * server, and for missions and partners the server's answer makes the client send the link line.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/custom_page_view.h"
#include "common/game_data.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/backpack/back_pack_const.h"
#include "game/chat/chat_const.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chat/ref/ref_double_tap.h"
#include "game/chat/ref/ref_goods_ui.h"
#include "game/chat/ref/ref_task_pages.h"
#include "game/chat/ref/ref_view.h"
#include "game/chat/window_fixture.h"
#include "support/finger.h"
#include "support/picture_size.h"
#include "support/screen_box.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::RefCtrl;

// A finger swipes a page view a page on, from the middle of what it shows.
void swipeLeft(engine::PageView& view) {
    // A drag of 60% of the view's width to the left, more than half a page, so the view settles on
    // the next page instead of springing back.
    testing_support::drag(testing_support::centreOf(view), {-view.getContentSize().width * 0.6, 0});
}

// Fixture for the pages of the link window. The accessed missions come from the missions member,
// so a test decides what the mission page shows by appending to it before it opens the page.
class WindowLinkPagesTest : public chat_testing::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        role(40);
        // The link reads missions when it is called, not now, so what a test appends later still
        // reaches the page.
        base::FeatureLinks::fill("MissionCtrl.getAccessed",
                                 [this](const std::vector<Value>&) { return missions; });
        missions = Value::table();
    }
    // One mission record as the page reads it. cur and target make the count behind the name, 1
    // and 5 giving "(1/5)"; a target of 0 leaves the count out.
    static Value mission(int64_t bid, int64_t cur, int64_t target) {
        Value config = Value::table();
        config.set("name", Value("任务" + std::to_string(bid)));
        config.set("desc", Value("desc"));
        Value m = Value::table();
        m.set("mis_bid", Value(bid));
        m.set("mis_type", Value(1));
        m.set("mis_config", config);
        m.set("mis_cur_value", Value(cur));
        m.set("mis_target_value", Value(target));
        return m;
    }
    Value missions;

    // The window's send button and its right-hand panel (613 x 267, 75 up at x 651) as drawn.
    static engine::NodePtr sendButton() {
        auto* view = game::ChatWindows::getInstance().refView();
        const auto root = view ? view->getRootWnd() : nullptr;
        return root ? root->getChildByName("send_btn") : nullptr;
    }
    static engine::Rect rightPanel() {
        // Takes the window's root from the send button, so the window must be open. Both corners,
        // (651, 75) and (1264, 342), are converted, so a scaled or moved window still gives the
        // panel's screen box.
        const auto root = sendButton()->getParent();
        const engine::Vec2 a = root->convertToWorldSpace({651, 75});
        const engine::Vec2 b = root->convertToWorldSpace({651 + 613, 75 + 267});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
};

TEST_F(WindowLinkPagesTest, DoubleTapsShareWithinOneSecond) {
    struct Tap {
        int64_t key;
        double after;  // seconds of server time since the previous tap
        bool shares;
    };
    // Times start at 1000. In the first run the taps fall at 1000, 1000.5 and 1000.7: the second
    // shares and uses up the pair. In the second run they fall at 1000, 1001.5 and 1002: the last
    // comes 0.5 after the slow one and shares. In the third, key 2 comes between two taps on key 1
    // that are 0.4 apart, and nothing is shared.
    const std::vector<std::vector<Tap>> runs = {
        {{1, 0, false}, {1, 0.5, true}, {1, 0.2, false}},  // a third tap starts over
        {{1, 0, false}, {1, 1.5, false}, {1, 0.5, true}},  // too slow only restarts the timing
        {{1, 0, false}, {2, 0.2, false}, {1, 0.2, false}},
    };
    for (size_t r = 0; r < runs.size(); ++r) {
        game::RefDoubleTap rule;
        double now = 1000;
        for (const Tap& t : runs[r]) {
            now += t.after;
            // tap takes only the key; the rule gets its time from the server clock, which has to
            // be set before the tap.
            net.setServerTime(now);
            EXPECT_EQ(rule.tap(t.key), t.shares) << "run " << r;
        }
    }
}

TEST_F(WindowLinkPagesTest, MissionsShowTenAndShareTheFirstOnASecondTap) {
    // Eleven missions, 101 to 111, one more than the page takes; the first has a target of 0 to
    // test a name without a count.
    for (int64_t bid = 1; bid <= 11; ++bid)
        missions.append(mission(100 + bid, 1, bid == 1 ? 0 : 5));
    auto* missionsPage = refPage<game::RefMissionUI>("mission");
    ASSERT_NE(missionsPage, nullptr);
    frames(0.5);
    ASSERT_EQ(missionsPage->cells().size(), 10u);
    EXPECT_TRUE(missionsPage->cells()[0]->isSelected()) << "the first is chosen at once";
    EXPECT_EQ(missionsPage->details().task_name->getString(), "任务101") << "no (0/0)";
    // A pressed cell grows, its text with it; released, the text is back at its size 18.
    const auto& cellRoot = missionsPage->cells()[1]->root();
    std::shared_ptr<base::SizedLabel> text;
    for (const auto& child : cellRoot->getChildren())
        if (auto label = std::dynamic_pointer_cast<base::SizedLabel>(child)) text = label;
    ASSERT_NE(text, nullptr);
    const double rest = base::labelScaleForSize(18);
    EXPECT_DOUBLE_EQ(text->getScale(), rest);
    const engine::Vec2 at = cellRoot->convertToWorldSpace(
        {cellRoot->getContentSize().width / 2, cellRoot->getContentSize().height / 2});
    // The touch is sent in two halves to see the pressed state between them. Together they are the
    // first tap on mission 102, which is why the details change to it and nothing is asked yet.
    engine::EventDispatcher::getInstance().touchBegan(1, at);
    EXPECT_DOUBLE_EQ(text->getScale(), rest * 1.1);
    engine::EventDispatcher::getInstance().touchEnded(1, at);
    EXPECT_DOUBLE_EQ(text->getScale(), rest);
    EXPECT_EQ(missionsPage->details().task_name->getString(), "任务102(1/5)");
    EXPECT_TRUE(sent(12418).empty());

    tapOn(missionsPage->cells()[1]->root());
    const auto asked = sent(12418);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["mission_bid"].toInt(), 102);

    // The link's name is the mission's text: its colour tags do not go into the name.
    base::FeatureLinks::fill("MissionUtil.replaceColor", [](const std::vector<Value>&) {
        return Value("<div fontcolor=#00ff00>击败</div>山贼");
    });
    // The server's answer to the request. The link line goes out on its arrival, so the mission's
    // text had to be filled in before.
    play(R"([{"send": 12418, "fields": {"uniq_id": 66}}])");
    const auto lines = sent(12762);
    ASSERT_EQ(lines.size(), 1u);
    // Behind the link type stand the share id 66 from the answer and the mission's own id 102; of
    // the divs only the outer one, which makes the link, is left.
    EXPECT_EQ(lines[0]["msg"].toText(),
              "<div fontcolor=#00ff00 click=" + std::to_string(game::ChatConst::Link::Mission) +
                  "|66|102>[主线-击败山贼]</div>");
}

// Ten missions stand in the right-hand panel, clear of "发送": a finger on "发送" shares the
// mission the player chose, and no other.
TEST_F(WindowLinkPagesTest, TheSendButtonSharesTheChosenMissionOfTen) {
    for (int64_t bid = 1; bid <= 10; ++bid)
        missions.append(mission(100 + bid, 1, 5));
    auto* missionsPage = refPage<game::RefMissionUI>("mission");
    ASSERT_NE(missionsPage, nullptr);
    frames(0.5);
    ASSERT_EQ(missionsPage->cells().size(), 10u);
    const auto send = sendButton();
    ASSERT_TRUE(send);
    const engine::Rect sendBox = testing_support::screenBox(*send);
    for (size_t i = 0; i < missionsPage->cells().size(); ++i) {
        const engine::Rect cell = testing_support::screenBox(*missionsPage->cells()[i]->root());
        EXPECT_TRUE(testing_support::inside(cell, rightPanel())) << "cell " << i + 1;
        EXPECT_FALSE(testing_support::overlap(cell, sendBox)) << "cell " << i + 1;
    }
    tapOn(missionsPage->cells()[2]->root());
    // Longer than the second in which another tap would share, so the request below comes from the
    // button alone.
    frames(1.5);
    EXPECT_TRUE(sent(12418).empty()) << "one tap only chooses";
    tapOn(send);
    const auto asked = sent(12418);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["mission_bid"].toInt(), 103);
}

TEST_F(WindowLinkPagesTest, AchievementsComeTwelveAPage) {
    // The highest id stands first: no player has it yet.
    finishAchievements(13, {35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 0});
    // Thirteen entries make two pages, of twelve and one. Only 95013, the last one listed, has
    // rate 0, so "<1%" in the details of the first cell shows that it was sorted to the front.
    auto* achievePage = refPage<game::RefAchieveUi>("achieve");
    ASSERT_NE(achievePage, nullptr);
    frames(0.5);
    EXPECT_EQ(achievePage->cells().size(), 12u);
    EXPECT_EQ(achievePage->pagesNum(), 2);
    EXPECT_EQ(achievePage->details().values[0]->getString(), "伙伴洗髓10次");
    EXPECT_EQ(achievePage->details().values[2]->getString(), "<1%") << "rate 0";
    EXPECT_NE(achievePage->details().task_name->getString().find("    (10/10)"), std::string::npos);
    tapOn(achievePage->cells()[1]->root());
    EXPECT_EQ(achievePage->details().values[2]->getString(), "35%");

    // The next page comes as the player scrolls the list to its bottom, and no third after it.
    testing_support::dragCellsToEnd(*achievePage->scroll(), {0, 200});
    frames(0.5);
    EXPECT_EQ(achievePage->cells().size(), 13u);
    EXPECT_TRUE(achievePage->cells()[0]->isSelected()) << "the first is chosen again";
    EXPECT_TRUE(sent(16405).empty()) << "the page's own choice is no tap";
    // The finger moves up, which brings the lower end of the list into view; with all thirteen
    // shown, reaching it again must leave page and cells as they are.
    testing_support::dragCellsToEnd(*achievePage->scroll(), {0, 200});
    frames(0.5);
    EXPECT_EQ(achievePage->curPage(), 2) << "no third page";
    EXPECT_EQ(achievePage->cells().size(), 13u);
}

// The page chooses the first entry by itself; only the player's own second tap shares it.
TEST_F(WindowLinkPagesTest, OneTapOnTheFirstMissionJustAfterOpeningOnlyChooses) {
    for (int64_t bid = 1; bid <= 3; ++bid)
        missions.append(mission(100 + bid, 1, 5));
    auto* missionsPage = refPage<game::RefMissionUI>("mission");
    ASSERT_NE(missionsPage, nullptr);
    // Only 0.1 s after opening, so the page's own choice of the first mission lies well within the
    // double-tap second: counted as a tap, it would make the player's single tap share.
    frames(0.1);
    ASSERT_EQ(missionsPage->cells().size(), 3u);
    ASSERT_TRUE(missionsPage->cells()[0]->isSelected());
    tapOn(missionsPage->cells()[0]->root());
    EXPECT_TRUE(sent(12418).empty()) << "one tap only chooses";
    // 0.3 s later is still within the second, so the next tap completes the pair.
    frames(0.3);
    tapOn(missionsPage->cells()[0]->root());
    const auto asked = sent(12418);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["mission_bid"].toInt(), 101);
}

// Flicked to the bottom at once, the list adds its second page and chooses the first again:
// nothing is shared without a tap of the player's.
TEST_F(WindowLinkPagesTest, AchievementsFlickedAtOnceShareNothing) {
    finishAchievements(13);
    auto* achievePage = refPage<game::RefAchieveUi>("achieve");
    ASSERT_NE(achievePage, nullptr);
    frames(0.3);
    testing_support::dragCellsToEnd(*achievePage->scroll(), {0, 200});
    frames(0.2);
    // By now the page has chosen the first entry twice, once on opening and once with the second
    // page; treated as quick taps on one entry, the two choices would share it.
    ASSERT_EQ(achievePage->curPage(), 2);
    EXPECT_TRUE(achievePage->cells()[0]->isSelected());
    EXPECT_TRUE(sent(16405).empty());
}

TEST_F(WindowLinkPagesTest, NoPartnersShowTheHintAndShareNothing) {
    auto* partnerPage = refPage<game::RefPartnerUI>("partner");
    ASSERT_NE(partnerPage, nullptr);
    EXPECT_TRUE(partnerPage->node()->getChildByName("no_partner"));
    EXPECT_TRUE(partnerPage->node()->getChildByName("use_tips"));
    // Called directly with no partner chosen, it has to return without sending either request.
    partnerPage->sendHandle();
    EXPECT_TRUE(sent(10525).empty());
    EXPECT_TRUE(sent(11221).empty());
}

}  // namespace

namespace {

// Adds bags to the link page tests: a test sets bags, calls fillStores and only then opens the
// page, or stocks a single item with oneItem.
class WindowGoodsPageTest : public WindowLinkPagesTest {
  protected:
    // The bag store and every store link answer from `bags`: code (0 for a store without one)
    // -> item ids, all of a plain consumable. The bag store takes `bags` as it is now.
    void fillStores() {
        // Each id becomes a record of item 10001. Code 0 stands for a store that is asked without
        // a code, so it is left out of the bag store and answered by the links alone.
        for (const auto& [code, ids] : bags) {
            std::vector<common::GoodsVoPtr> items;
            for (const int64_t id : ids)
                items.push_back(goods(id, 10001));
            if (code != 0) stockBag(code, items);
        }
        // Looks into bags at each call, so a test can change bags and fill again. A call without
        // arguments asks for code 0, and a code that is not in bags gives an empty list.
        const auto records = [this](const std::vector<Value>& a) {
            Value list = Value::table();
            const auto it = bags.find(a.empty() ? 0 : a[0].toInt(0));
            if (it == bags.end()) return list;
            for (const int64_t id : it->second) {
                Value item = Value::table();
                item.set("id", Value(id));
                item.set("bid", Value(10001));
                list.append(item);
            }
            return list;
        };
        for (const char* link :
             {"YuanShenCtrl.getBackPackByArray", "SoulStarCalCulate.getSoulBackPackArray"})
            base::FeatureLinks::fill(link, records);
    }
    // One bag holding one item of the bid, with its stored power.
    static void oneItem(int64_t code, int64_t id, int64_t bid, int64_t power = 0) {
        // The power is stored on the record itself, which lets a test give a value that differs
        // from the one computed from attributes.
        auto vo = goods(id, bid);
        vo->setAttrExtByCode(common::GoodsVo::AttrExt::power, power);
        stockBag(code, {vo});
    }
    std::map<int64_t, std::vector<int64_t>> bags;
};

// The hint stands between its two ornaments, each just outside one end of its text, the left
// one mirrored, both 2 below the text's middle, whatever the ornament's size.
TEST_F(WindowGoodsPageTest, TheHintsOrnamentsTouchTheEndsOfItsText) {
    // Written before the page opens, so that the ornaments load with a real size; the width check
    // below makes sure of it, since boxes without a width would say little about which edge
    // touches the text.
    testing_support::writeSmallPictures(writableDir(), {"common/zhuangshi"});
    auto* goods = refPage<game::RefGoodsUI>("goods");
    ASSERT_NE(goods, nullptr);
    const auto hint = goods->node()->getChildByName("use_tips");
    ASSERT_TRUE(hint);
    std::shared_ptr<engine::Node> text;
    std::vector<std::shared_ptr<engine::Node>> ornaments;
    for (const auto& child : hint->getChildren()) {
        if (std::dynamic_pointer_cast<engine::Label>(child)) text = child;
        if (std::dynamic_pointer_cast<engine::ImageView>(child)) ornaments.push_back(child);
    }
    ASSERT_TRUE(text);
    ASSERT_EQ(ornaments.size(), 2u);
    const engine::Rect t = testing_support::screenBox(*text);
    const engine::Rect left = testing_support::screenBox(*ornaments[0]);
    const engine::Rect right = testing_support::screenBox(*ornaments[1]);
    ASSERT_GT(left.size.width, 0);
    EXPECT_LT(ornaments[0]->getScaleX(), 0) << "the left one mirrored";
    EXPECT_NEAR(left.getMaxX(), t.getMinX(), 0.5);
    EXPECT_NEAR(right.getMinX(), t.getMaxX(), 0.5);
    EXPECT_NEAR(left.getMidY(), t.getMidY() - 2, 0.5);
    EXPECT_NEAR(right.getMidY(), t.getMidY() - 2, 0.5);
}

TEST_F(WindowGoodsPageTest, BagsMergeInTheirOrderAndADoubleTapShares) {
    // The tens digit of an id tells its bag. Expected are the fashion, role equipment, hero and
    // backpack items in that order; equipment and hero run backwards (22 before 21), the backpack
    // forwards (11 before 12).
    bags = {
        {game::RefGoodsUI::BACKPACK, {11, 12}},
        {game::RefGoodsUI::HERO_PACK, {31, 32}},
        {game::RefGoodsUI::ROLE_EQUIP, {21, 22}},
        {game::RefGoodsUI::FASHION_PACK, {41}},
    };
    fillStores();
    auto* goods = refPage<game::RefGoodsUI>("goods");
    ASSERT_NE(goods, nullptr);
    std::vector<std::pair<int64_t, int64_t>> order;  // (id, from_code)
    for (const auto& entry : goods->items())
        order.emplace_back(game::RefGoodsUI::field(entry.item, "id").toInt(), entry.from_code);
    EXPECT_EQ(order, (std::vector<std::pair<int64_t, int64_t>>{{41, game::RefGoodsUI::FASHION_PACK},
                                                               {22, 2},
                                                               {21, 2},
                                                               {32, 3},
                                                               {31, 3},
                                                               {11, 1},
                                                               {12, 1}}));

    // The sixth entry of the merged order is item 11, the first of the backpack, so the request
    // has to carry from_code 1 and not the code of a bag listed before it.
    const auto cell = goods->node()->findDescendantByName("goods_6");
    ASSERT_TRUE(cell);
    tapOn(cell);
    EXPECT_FALSE(goods->node()->getChildByName("use_tips")) << "the hint goes at the first choice";
    EXPECT_NE(screen(goods->detail()).find("1星白玉豆腐"), std::string::npos);
    EXPECT_NE(screen(goods->detail()).find("描述："), std::string::npos) << "type 31: description";
    EXPECT_TRUE(sent(10525).empty());
    tapOn(cell);
    const auto asked = sent(10525);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["from_code"].toInt(), 1);
}

// Ten cells a page; a page is made once the page before it is reached, and a cell on a later
// page chooses its own item.
TEST_F(WindowGoodsPageTest, TheGridPagesTenCellsAtATime) {
    std::vector<int64_t> ids;
    for (int64_t id = 101; id <= 123; ++id)
        ids.push_back(id);
    bags = {{game::RefGoodsUI::BACKPACK, ids}};
    fillStores();
    auto* goods = refPage<game::RefGoodsUI>("goods");
    ASSERT_NE(goods, nullptr);
    const auto& grids = goods->grid()->pack_grids;
    // The grid runs under HERO_PACK although every item here lies in the backpack, so its bag code
    // does not tell where an item comes from; the entry's from_code does.
    EXPECT_EQ(goods->grid()->bagCode(), game::RefGoodsUI::HERO_PACK);
    EXPECT_EQ(goods->grid()->useCode(), game::BackPackConst::Use_Code::CHAT_SHOW);
    EXPECT_EQ(grids->view()->getTotPage(), 3);
    ASSERT_TRUE(grids->cell(20));
    EXPECT_FALSE(grids->cell(21)) << "the third page waits until the second is reached";
    // Cells count from 1 across the pages, so cell 11 opens the second page and holds the eleventh
    // id, 101 + 10 = 111.
    EXPECT_EQ(game::RefGoodsUI::field(grids->cell(11)->getGoodsVo(), "id").toInt(), 111);

    step(0.1);
    swipeLeft(*grids->view()->getPageView());
    step(1);
    EXPECT_EQ(grids->view()->getCurPage(), 2);
    ASSERT_TRUE(grids->cell(21));
    step(0.1);
    // Two taps on the second cell of page two: item 112, not 102, which stands at the same place
    // on page one.
    tapOn(grids->cell(12)->getRootWnd());
    tapOn(grids->cell(12)->getRootWnd());
    const auto asked = sent(10525);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["item_id"].toInt(), 112);
}

TEST_F(WindowGoodsPageTest, EachItemPageOrdersItsOwnBags) {
    using G = game::RefGoodsUI;
    // bags is still empty here, so this only sets the two links; each case then fills the stores
    // with its own bags.
    fillStores();
    struct Case {
        const char* page;
        std::map<int64_t, std::vector<int64_t>> bags;
        std::vector<std::pair<int64_t, int64_t>> order;
    };
    // The artifact page puts ROLE_ARTIFACT before ROLEARTIFACT_BAG, and the mingge page goes
    // partner, role, bag, each bag from its last cell to its first. The rune page gets its items
    // from key 0, so through a link; it keeps the order given, 7 before 6, and marks the entries
    // as SOULSTAR_PACK.
    const Case cases[] = {
        {"artifact",
         {{G::ROLEARTIFACT_BAG, {1, 2}}, {G::ROLE_ARTIFACT, {3, 4}}},
         {{4, G::ROLE_ARTIFACT},
          {3, G::ROLE_ARTIFACT},
          {2, G::ROLEARTIFACT_BAG},
          {1, G::ROLEARTIFACT_BAG}}},
        {"mingge",
         {{G::MinggeBagPack, {1, 2}}, {G::MinggeRolePack, {3}}, {G::MinggePartnerPack, {4, 5}}},
         {{5, G::MinggePartnerPack},
          {4, G::MinggePartnerPack},
          {3, G::MinggeRolePack},
          {2, G::MinggeBagPack},
          {1, G::MinggeBagPack}}},
        {"rune", {{0, {7, 6}}}, {{7, G::SOULSTAR_PACK}, {6, G::SOULSTAR_PACK}}},
    };
    for (const Case& c : cases) {
        bags = c.bags;
        fillStores();
        auto* p = refPage<G>(c.page);
        ASSERT_NE(p, nullptr) << c.page;
        std::vector<std::pair<int64_t, int64_t>> order;
        for (const auto& entry : p->items())
            order.emplace_back(G::field(entry.item, "id").toInt(), entry.from_code);
        EXPECT_EQ(order, c.order) << c.page;
        RefCtrl::getInstance().closeView();
    }
}

// A fashion's power and attribute lines come from the attributes it activates, not from the
// stored power or the item row.
TEST_F(WindowGoodsPageTest, AFashionShowsWhatItActivates) {
    constexpr int64_t bid = 50001;
    itemRow(bid, "霓裳", 201);
    Value attrs = Value::table();
    // An attribute entry is a pair of key and value, here hp_max and 1000, and attrs is a list of
    // such pairs.
    Value hp = Value::table();
    hp.append(Value("hp_max"));
    hp.append(Value(1000));
    attrs.append(hp);
    Value fashion = Value::table();
    fashion.set("activate_attr", attrs);
    Value fashions = Value::table();
    fashions.set(bid, fashion);
    replaceTable("Fashion", fashions);
    // The stored power of 4321 is there to be ignored: the number drawn has to equal what
    // attrPower computes from the activated attributes.
    oneItem(game::RefGoodsUI::FASHION_PACK, 9, bid, 4321);
    auto* goods = refPage<game::RefGoodsUI>("goods");
    ASSERT_NE(goods, nullptr);
    tapOn(goods->grid()->pack_grids->cell(1)->getRootWnd());
    const auto power = std::dynamic_pointer_cast<engine::TextAtlas>(
        goods->detail()->findDescendantByName("power_num"));
    ASSERT_TRUE(power);
    EXPECT_EQ(power->getString(), std::to_string(config::attrPower(attrs)));
    EXPECT_NE(screen(goods->detail()).find("1000"), std::string::npos) << "the fashion's line";
}

// The requirement wraps at 500 after its caption; attribute names and values stand in two
// columns.
TEST_F(WindowGoodsPageTest, RequirementAndAttributeColumns) {
    constexpr int64_t bid = 36170;
    itemRow(bid, "玄铁剑", 101);
    const auto pairs = [](std::vector<std::pair<const char*, int64_t>> entries) {
        Value list = Value::table();
        for (const auto& [key, value] : entries) {
            Value p = Value::table();
            p.append(Value(key));
            p.append(Value(value));
            list.append(p);
        }
        return list;
    };
    Value row = base::Config::get("ItemData")[bid];
    // The page takes the requirement from column 15 and the attributes from column 18. itemRow has
    // filled both with 0, so they are set before the item is stocked and the page opened.
    row.set(15, pairs({{"career", 1}, {"lev", 30}}));
    row.set(18, pairs({{"hp_max", 1000}, {"crit", 5}}));
    oneItem(game::RefGoodsUI::BACKPACK, 5, bid, 77);
    auto* goods = refPage<game::RefGoodsUI>("goods");
    ASSERT_NE(goods, nullptr);
    tapOn(goods->node()->findDescendantByName("goods_1"));
    const auto label = [&](const char* name) {
        return std::dynamic_pointer_cast<base::SizedLabel>(
            goods->detail()->findDescendantByName(name));
    };
    ASSERT_TRUE(label("need_caption"));
    EXPECT_EQ(label("need_caption")->getString(), "需求：");
    const auto need = label("need_text");
    ASSERT_TRUE(need);
    EXPECT_EQ(need->getString(), common::GameData::getCareerName(1) + "  Lv.30");
    EXPECT_DOUBLE_EQ(need->getMaxLineWidth(), 500);
    for (const auto& [i, name, value] :
         {std::tuple{1, "生命", "1000"}, std::tuple{2, "暴击", "5"}}) {
        const auto n = label(("attr_name_" + std::to_string(i)).c_str());
        const auto v = label(("attr_value_" + std::to_string(i)).c_str());
        ASSERT_TRUE(n && v) << i;
        EXPECT_EQ(n->getString(), name);
        EXPECT_EQ(v->getString(), value);
        // A value has to begin to the right of the whole name, not just of its start, so the
        // columns do not run into each other.
        EXPECT_GT(v->getPositionX(), n->getPositionX() + n->getBoundingBox().size.width);
    }
    EXPECT_DOUBLE_EQ(label("attr_value_1")->getPositionX(), label("attr_value_2")->getPositionX())
        << "one column of values";
}

TEST_F(WindowGoodsPageTest, ArtifactsShowTheirRelatedAttributesLastPairFirst) {
    constexpr int64_t bid = 36164;
    itemRow(bid, "仙冠", 240);
    const auto pair = [](const char* key, int64_t v) {
        Value p = Value::table();
        p.append(Value(key));
        p.append(Value(v));
        return p;
    };
    // role_attr holds the pairs in the order hp_max, crit; conds maps condition 1 to stage 3. With
    // the name 仙器 for condition 1, the text beside the caption reads 仙器3阶激活.
    Value relate = Value::table();
    Value roleAttr = Value::table();
    roleAttr.append(pair("hp_max", 10));
    roleAttr.append(pair("crit", 5));
    relate.set("role_attr", roleAttr);
    Value conds = Value::table();
    conds.set(1, Value(3));
    relate.set("conds", conds);
    Value relates = Value::table();
    relates.set(bid, relate);
    replaceTable("EqmAncientRelateAttr", relates);
    Value condNames = Value::table();
    condNames.set(1, Value("仙器"));
    replaceTable("EqmAncientConds", condNames);
    // An artifact shows this stored power as it is, unlike a fashion, whose power is computed.
    oneItem(game::RefGoodsUI::ROLE_ARTIFACT, 5, bid, 4321);
    auto* artifacts = refPage<game::RefGoodsUI>("artifact");
    ASSERT_NE(artifacts, nullptr);
    tapOn(artifacts->node()->findDescendantByName("goods_1"));
    const std::string shown = screen(artifacts->detail());
    const auto power = std::dynamic_pointer_cast<engine::TextAtlas>(
        artifacts->detail()->findDescendantByName("power_num"));
    ASSERT_TRUE(power) << "the power is drawn with the digit atlas";
    EXPECT_EQ(power->getString(), "4321");
    // The caption stays in the captions' colour; the condition beside it is red while the
    // artifact's relation is not active.
    const auto caption = std::dynamic_pointer_cast<base::SizedLabel>(
        artifacts->detail()->findDescendantByName("relate_caption"));
    const auto condition = std::dynamic_pointer_cast<base::SizedLabel>(
        artifacts->detail()->findDescendantByName("relate_cond"));
    ASSERT_TRUE(caption && condition) << shown;
    EXPECT_EQ(caption->getString(), "关联:");
    EXPECT_EQ(condition->getString(), "仙器3阶激活");
    EXPECT_EQ(caption->getColor(), (engine::Color3B{255, 255, 255}));
    ASSERT_TRUE(config::ConfigColor::color3(311));
    EXPECT_EQ(condition->getColor(), *config::ConfigColor::color3(311));
    EXPECT_DOUBLE_EQ(condition->getPositionY(), caption->getPositionY()) << "on one line";
    EXPECT_GT(condition->getPositionX(), caption->getBoundingBox().size.width);
    // Positions in the screen dump stand for the order of the lines: the condition, then crit with
    // +5, then hp_max with +10, the reverse of the order in role_attr.
    const size_t cond = shown.find("仙器3阶激活");
    const size_t crit = shown.find("+5");
    const size_t hp = shown.find("+10");
    ASSERT_NE(cond, std::string::npos) << shown;
    ASSERT_NE(crit, std::string::npos);
    ASSERT_NE(hp, std::string::npos);
    EXPECT_LT(cond, crit);
    EXPECT_LT(crit, hp) << "the last pair comes first";
    EXPECT_EQ(shown.find("满阶秘技预览"), std::string::npos) << "no full-stage skill";
}

// The partners' paged view keeps off "发送": a finger on "发送" shares the partner the player
// chose.
TEST_F(WindowLinkPagesTest, TheSendButtonSharesTheChosenPartner) {
    std::string bag;
    // Three partners of one kind that differ only by id, so the id in the request alone tells
    // which one was shared.
    for (int id = 1; id <= 3; ++id)
        bag += (id > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(id) +
               R"(, "bid": 30101, "lev": 5, "stage": 0, "aptitude": [], "skill": []})";
    play(R"([{"send": 11200, "fields": {"volume": 30, "volume_open": 0, "partner_bag": [)" + bag +
         "]}}]");
    Value bases = Value::table();
    bases.set(30101, testing_support::record({{"name", Value("青鸾")}}));
    replaceTable("PartnerBase", bases);
    auto* partnerPage = refPage<game::RefPartnerUI>("partner");
    ASSERT_NE(partnerPage, nullptr);
    frames(1);
    const auto send = sendButton();
    ASSERT_TRUE(send && partnerPage->pages());
    EXPECT_FALSE(testing_support::overlap(testing_support::screenBox(*partnerPage->pages()),
                                          testing_support::screenBox(*send)));
    ASSERT_TRUE(partnerPage->head(1));
    // head counts from 0, so head(1) is the second partner, id 2; were the button to share the
    // first partner instead, the request would carry 1.
    tapOn(partnerPage->head(1));
    frames(1.5);
    EXPECT_TRUE(sent(11222).empty()) << "one tap only chooses";
    tapOn(send);
    const auto asked = sent(11222);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["id"].toInt(), 2);
}

// Eighteen heads a page, the first two pages made at once; a head on the second page shares
// its partner on a second tap.
TEST_F(WindowLinkPagesTest, PartnersComeEighteenAPage) {
    std::string bag;
    // Twenty partners make pages of 18 and 2. Each has stage 2, one aptitude at 50 of 100 and one
    // skill, the values the details are checked against below.
    for (int id = 1; id <= 20; ++id)
        bag += (id > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(id) +
               R"(, "bid": 30101, "lev": 5, "stage": 2,
                  "aptitude": [{"code": 1, "val": 50, "val_max": 100}],
                  "skill": [{"skill_bid": 7001}]})";
    play(R"([{"send": 11200, "fields": {"volume": 30, "volume_open": 0, "partner_bag": [)" + bag +
         "]}}]");
    Value base = Value::table();
    base.set("name", Value("青鸾"));
    Value random = Value::table();
    for (int i = 1; i <= 3; ++i)
        random.append(Value(i));
    base.set("random_skill", random);
    Value bases = Value::table();
    bases.set(30101, base);
    replaceTable("PartnerBase", bases);
    auto* partnerPage = refPage<game::RefPartnerUI>("partner");
    ASSERT_NE(partnerPage, nullptr);
    EXPECT_EQ(partnerPage->pages()->getTotPage(), 2);
    // The arrows stand 20 outside the 560-wide view, the previous one 8 back towards it.
    ASSERT_TRUE(partnerPage->pages()->getLeftBtn() && partnerPage->pages()->getRightBtn());
    EXPECT_DOUBLE_EQ(partnerPage->pages()->getLeftBtn()->getPositionX(), -12);
    EXPECT_DOUBLE_EQ(partnerPage->pages()->getRightBtn()->getPositionX(), 580);
    EXPECT_DOUBLE_EQ(partnerPage->pages()->getRightBtn()->getPositionY(), 140);
    EXPECT_FALSE(partnerPage->aptitude().root()->isVisible()) << "hidden until a partner is shown";
    frames(1);
    ASSERT_TRUE(partnerPage->head(17));
    ASSERT_TRUE(partnerPage->head(19));
    // head counts from 0: 17 is the eighteenth head and 18 the nineteenth, so they hang under
    // different parents.
    EXPECT_NE(partnerPage->head(17)->getParent(), partnerPage->head(18)->getParent())
        << "the nineteenth head starts the second page";
    // The swipe begins on a head of the first page, where the player's finger lands.
    ASSERT_TRUE(partnerPage->head(8));
    // A head answers touches itself, so the drag has to reach the page view through it.
    testing_support::dragFrom(
        *partnerPage->head(8),
        {-partnerPage->pages()->getPageView()->getContentSize().width * 0.6, 0});
    frames(1);
    EXPECT_EQ(partnerPage->pages()->getCurPage(), 2);
    tapOn(partnerPage->head(19));
    EXPECT_FALSE(partnerPage->node()->getChildByName("use_tips"));
    // The stage is appended to the name, +2 for stage 2; the link further down writes it without
    // the space.
    EXPECT_EQ(partnerPage->heroName()->getString(), "青鸾 +2");
    const auto& bars = partnerPage->aptitude().bar_list;
    EXPECT_TRUE(bars[0].root->isVisible());
    EXPECT_EQ(bars[0].value->getString(), "50/100");
    EXPECT_DOUBLE_EQ(bars[0].exp->getContentSize().width, 84) << "half the 168 bar";
    EXPECT_DOUBLE_EQ(bars[0].aptitude_icon->getPositionX(), 168 + 70);
    EXPECT_FALSE(bars[1].root->isVisible()) << "one aptitude, one bar";
    const auto& icons = partnerPage->skills().icons();
    ASSERT_EQ(icons.size(), 3u) << "one slot per random skill of the kind";
    // The partner's one skill takes the first slot, and the slots left over are drawn empty.
    EXPECT_EQ(icons[0]->getName(), "skill_7001");
    EXPECT_EQ(icons[1]->getName(), "skill_empty");
    tapOn(partnerPage->head(19));
    const auto asked = sent(11222);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["id"].toInt(), 20);

    // The server's share id comes back and the partner's link goes into the chat.
    play(R"([{"send": 11222, "fields": {"code": 555, "msg": ""}}])");
    const auto lines = sent(12762);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["len"].toInt(), game::ChatConst::ContFlag::Link);
    // The link carries the share id 555 and then the partner's kind, 30101, not the partner's own
    // id 20, which went into the request.
    EXPECT_NE(lines[0]["msg"].toText().find("|555|30101"), std::string::npos)
        << lines[0]["msg"].toText();
    EXPECT_NE(lines[0]["msg"].toText().find("青鸾+2"), std::string::npos);
}

}  // namespace
