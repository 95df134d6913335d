/*
 * Opens BackPackGoodsTips on items put in the bag and checks its layout, its touches and the
 * requests it sends. SetUp installs a small item table whose entries differ in quality, use type
 * and source, and the helper open() adds one of them to the bag and shows its tips. Tests then
 * read node positions, or tap through the shared EventDispatcher and match the traffic with play()
 * scripts, which can also send the server's answers. Controllers, timers and the event bus are
 * singletons, so the dungeon window and the toast handler are taken down inside the tests that use
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/tips/back_pack_gift_item.h"
#include "game/backpack/tips/back_pack_goods_tips.h"
#include "game/backpack/tips_fixture.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/gaolaozhuang/glz_main_ui.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace {

using engine::Value;
using game::BackPackGoodsTips;
using tips_testing::ItemRow;

// A keyed source table: `dungeons` dungeon ids and the other keys given.
Value keyed(int dungeons, std::vector<const char*> keys) {
    Value t = Value::table();
    // With zero dungeons the "dungeon" key is left out altogether rather than set to an empty
    // list.
    if (dungeons > 0) {
        Value ids = Value::table();
        for (int i = 0; i < dungeons; ++i)
            ids.append(Value(1001 + i));
        t.set("dungeon", ids);
    }
    // Each key here adds one source beside the dungeons, so keyed(3, {"npc_shop"}) stands for
    // four: ids 1001 to 1003 and the shop.
    for (const char* k : keys)
        t.set(k, 1);
    return t;
}

class OldTipsTest : public tips_testing::TipsTest {
  protected:
    void SetUp() override {
        TipsTest::SetUp();
        // The entries sit on both sides of the rules under test. Items 1 and 2 differ in quality
        // (2 and 3) and use type (2 and 1), and have no source. Items 3 to 6 have one to four
        // sources, which crosses the limit of three rows. Item 7 lists ids instead of keys, and
        // its rows depend on the records a test installs.
        installItems({
            {.bid = 1, .name = "药", .quality = 2, .use_type = {2}, .desc = "可用"},
            {.bid = 2, .name = "玉", .quality = 3, .use_type = {1}},
            {.bid = 3, .name = "一处", .source_table = keyed(0, {"sys"})},
            {.bid = 4, .name = "两处", .source_table = keyed(1, {"shop"})},
            {.bid = 5, .name = "三处", .source_table = keyed(2, {"bind"})},
            {.bid = 6, .name = "四处", .source_table = keyed(3, {"npc_shop"})},
            {.bid = 7, .name = "列表", .source = {21, 22, 23}},
        });
    }
    // The stack holds five pieces, so a request for a single piece is told apart from one for the
    // whole stack. The id must be new within a test when several tips are opened.
    std::shared_ptr<BackPackGoodsTips> open(int64_t id, int64_t bid, int64_t bind = 0) {
        auto tips = BackPackGoodsTips::New(addToBag({bagItem(id, bid, 5, bind)})[0]);
        tips->open();
        return tips;
    }
};

struct SourceCase {
    int64_t bid;
    // Expected height of the source block; 0 means the item has no source and the block shows no
    // title either.
    double block;
    bool scrolls;
};

// The source block: rows 60 apart, up to three in the block, more in a scroll view 160 high.
TEST_F(OldTipsTest, SourceBlockHeightsByCount) {
    // Four sources give the same 215 as three, because the block stops growing and the rows go
    // into the scroll view instead.
    const SourceCase cases[] = {
        {1, 0, false}, {3, 99, false}, {4, 159, false}, {5, 215, false}, {6, 215, true}};
    int64_t id = 10;
    for (const SourceCase& c : cases) {
        auto tips = open(++id, c.bid);
        EXPECT_EQ(tips->source_container->getContentSize().height, c.block) << c.bid;
        // The message sits on top of the block with a margin of 20, and the body adds 102 above
        // that: two sources give 20 + 159 = 179 for the message and 281 for the whole body.
        EXPECT_EQ(tips->message_container->getPosition().y, 20 + c.block) << c.bid;
        EXPECT_EQ(tips->main_container->getContentSize().height, 20 + c.block + 102) << c.bid;
        EXPECT_EQ(find(*tips->source_container, "source_scroll") != nullptr, c.scrolls) << c.bid;
        EXPECT_EQ(find(*tips->source_container, "title:来源") != nullptr, c.block > 0) << c.bid;
        tips->close();
    }
}

// The item table's own form, a list of ways-to-obtain ids: a dungeon way gives a row per
// dungeon, another way its name; ids without a record are left out.
TEST_F(OldTipsTest, SourceIdsListedByTheirRecords) {
    Value rows = Value::table();
    Value dungeon = Value::table();
    dungeon.set("source", "dung_easy");
    // Way 21 carries two dungeon ids and so makes two rows, way 22 makes one, and 23 gets no
    // record. That is three rows from three ids, though not one each, and the height is that of
    // three rows.
    Value ids = Value::table();
    ids.append(Value(1001));
    ids.append(Value(1002));
    dungeon.set("args", ids);
    rows.set(21, dungeon);
    Value shop = Value::table();
    shop.set("source", "shop");
    shop.set("name", "商城");
    rows.set(22, shop);
    installSources(rows);
    auto tips = open(80, 7);
    EXPECT_EQ(tips->source_container->getContentSize().height, 215);
    int shown = 0;
    for (const auto& child : tips->source_container->getChildren()) {
        // The comparison adds 1 for a row and 0 for the title or another child.
        shown += child->getName() == "source_row";
    }
    EXPECT_EQ(shown, 3);
}

TEST_F(OldTipsTest, RowsStandSixtyApartFromTheTop) {
    auto tips = open(20, 5);
    std::vector<double> ys;
    for (const auto& child : tips->source_container->getChildren()) {
        if (child->getName() == "source_row") ys.push_back(child->getPosition().y);
    }
    // Three rows: L = 164; row k at 16 + L - 60k.
    EXPECT_EQ(ys, (std::vector<double>{120, 60, 0}));
}

// A dungeon row answers its touch frames after the tips were built: it opens the dungeons and
// closes the tips; a row of another way does nothing.
TEST_F(OldTipsTest, ADungeonRowOpensTheDungeonsFramesLater) {
    // Looks the window up anew on each call, since it doesn't exist until the dungeon row is
    // tapped.
    const auto lobby = [] {
        return game::DungeonCtrl::getInstance().glz_ui.toObject<game::GLZMainUI>();
    };
    auto tips = open(40, 4);
    for (int i = 0; i < 3; ++i)
        step(1.0 / 60);
    std::vector<engine::Node*> rows;
    for (const auto& child : tips->source_container->getChildren()) {
        if (child->getName() == "source_row") rows.push_back(child.get());
    }
    // Item 4 has one dungeon and one shop source, hence one row of each sort. They are told apart
    // below by whether fb_name_text is visible, so the test doesn't depend on their order.
    ASSERT_EQ(rows.size(), 2u);
    engine::Node* dungeon = nullptr;
    engine::Node* other = nullptr;
    for (engine::Node* row : rows) {
        (find(*row, "fb_name_text")->isVisible() ? dungeon : other) = row;
    }
    ASSERT_TRUE(dungeon && other);
    // The other row has to come first: the dungeon row closes the tips, and nothing would be left
    // to tap.
    engine::EventDispatcher::getInstance().tap(screenCentre(*other));
    EXPECT_FALSE(lobby());
    engine::EventDispatcher::getInstance().tap(screenCentre(*dungeon));
    ASSERT_TRUE(lobby());
    EXPECT_TRUE(lobby()->isOpen()) << "the dungeons' window is on screen";
    // The shared pointer keeps the tips object alive after closing, so its cleared root can still
    // be read.
    EXPECT_EQ(tips->root_wnd, nullptr) << "the tips closed";
    lobby()->close();
}

// Both buttons at the body's right edge, 82 apart, centred on its height; a bound item has no
// sell button and an item of use type 1 no use button.
TEST_F(OldTipsTest, SideButtons) {
    auto both = open(30, 1);
    ASSERT_TRUE(both->use_btn->isVisible() && both->sell_btn->isVisible());
    // This is the body's height, not a position. The pair is 82 + 66 = 148 high; with no source
    // block the body is 122, so the lower button stands at -13 and the upper at 69, overhanging
    // the body equally at both ends.
    const double y = both->main_container->getContentSize().height;
    EXPECT_EQ(both->use_btn->getPosition(), (engine::Vec2{381, (y - 148) / 2 + 82}));
    EXPECT_EQ(both->sell_btn->getPosition(), (engine::Vec2{381, (y - 148) / 2}));
    EXPECT_EQ(both->use_btn->getSize(), (engine::Size{123, 66}));

    auto sellOnly = open(31, 2);
    EXPECT_FALSE(sellOnly->use_btn->isVisible());
    // A lone button is centred by its own height of 66, which puts it at 28 in a body of 122
    // instead of keeping its place in the pair.
    EXPECT_EQ(sellOnly->sell_btn->getPosition(), (engine::Vec2{381, (122 - 66) / 2.0}));

    auto bound = open(32, 2, 1);
    EXPECT_FALSE(bound->sell_btn->isVisible());
}

// Quality 2 sells at once; quality 3 asks first, naming the item in its colour with count 1.
TEST_F(OldTipsTest, SellAsksFirstAboveQualityTwo) {
    auto plain = open(40, 1);
    engine::EventDispatcher::getInstance().tap(screenCentre(*plain->sell_btn->getRoot()));
    play(R"([{"expect": 10504, "fields": {"code": 1, "items_id": [{"item_id": 40, "item_bid": 1,
             "item_count": 1}]}}])");
    EXPECT_FALSE(plain->sell_btn->getButton()->isTouchEnabled());
    // The lock set by the sale is lifted by a timer, so a second has to pass before the button
    // takes touches again.
    step(1);
    EXPECT_TRUE(plain->sell_btn->getButton()->isTouchEnabled());
    plain->close();

    auto precious = open(41, 2);
    // The sale of item 40 is already among the received requests; counting from here keeps it out
    // of the total.
    const size_t before = peer.received().size();
    engine::EventDispatcher::getInstance().tap(screenCentre(*precious->sell_btn->getRoot()));
    drain();
    size_t sales = 0;
    for (size_t i = before; i < peer.received().size(); ++i)
        sales += peer.received()[i].number == 10504;
    EXPECT_EQ(sales, 0u);
    EXPECT_NE(precious->setGoodsNameStr().find(">玉</div>"), std::string::npos);
    // The question names the item in its colour with the count 1; its "出售" sells one piece.
    engine::Node* question = findDeep(*scene, "sell_alert_text");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(textOf(question), "是否出售 " + precious->setGoodsNameStr() + " x1");
    // Searching only under the question's parent keeps a node with the same text elsewhere in the
    // scene from being tapped.
    engine::Node* confirm = withText(*question->getParent(), "出售");
    ASSERT_NE(confirm, nullptr);
    engine::EventDispatcher::getInstance().tap(screenCentre(*confirm));
    play(R"([{"expect": 10504, "fields": {"code": 1, "items_id": [{"item_id": 41, "item_bid": 2,
             "item_count": 1}]}}])");
}

TEST_F(OldTipsTest, ClosingDropsThePendingUnlock) {
    auto tips = open(45, 1);
    engine::EventDispatcher::getInstance().tap(screenCentre(*tips->sell_btn->getRoot()));
    auto& timers = services::GlobalTimeTicket::getInstance();
    // The timer service outlives the tips. A ticket left behind would still fire after closing and
    // reach for a button that is gone.
    EXPECT_TRUE(timers.hasTicket("sell_btn_enabled"));
    tips->close();
    EXPECT_FALSE(timers.hasTicket("sell_btn_enabled"));
}

TEST_F(OldTipsTest, UseSendsOnePieceAndLocksForASecond) {
    // Built without open(), which passes the item alone. The extra arguments 4, 2 and 3001 come
    // back in the request as code, type and bid.
    auto tips = BackPackGoodsTips::New(addToBag({bagItem(50, 1, 5)})[0], 4, 2, 3001);
    tips->open();
    engine::EventDispatcher::getInstance().tap(screenCentre(*tips->use_btn->getRoot()));
    play(R"([{"expect": 10505, "fields": {"code": 4, "item_id": 50, "use_num": 1, "type": 2,
             "bid": 3001}}])");
    EXPECT_FALSE(tips->use_btn->getButton()->isTouchEnabled());
}

TEST_F(OldTipsTest, AnySaleOrUseAndTheDimmedLayerClose) {
    // Answers to a sale and a use of another item, made elsewhere.
    auto a = open(60, 1);
    // Id 999 isn't the item on show, so the tips close on a successful answer whatever was sold.
    game::BackPackCtrl::getInstance().send_10504(game::BackPackConst::Bag_Code::BACKPACK, 999, 999,
                                                 1);
    play(R"([{"expect": 10504}, {"send": 10504, "fields": {"code": 1}}])");
    EXPECT_FALSE(a->isOpen());
    auto b = open(61, 1);
    // No request goes out first here; the use answer alone closes the tips.
    play(R"([{"send": 10505, "fields": {"code": 1, "item_bid": 999}}])");
    EXPECT_FALSE(b->isOpen());
    auto c = open(62, 1);
    // A point near the screen's corner, outside the body.
    engine::EventDispatcher::getInstance().tap({5, 5});
    EXPECT_FALSE(c->isOpen());
}

TEST_F(OldTipsTest, GiftListRowsAndUnknownItems) {
    auto tips = open(70, 1);
    // setGiftInfo fills whatever view is in base_scroll_view, so the test supplies one of its own
    // before the call.
    tips->base_scroll_view = engine::ScrollView::create();
    tips->base_scroll_view->setContentSize({300, 100});
    tips->setGiftInfo(1);
    const auto& rows = tips->base_scroll_view->getInnerContainer()->getChildren();
    ASSERT_EQ(rows.size(), 4u);
    // Rows are 37 apart and counted down from 5 + 143 = 148: the first at 111, the fourth at 0.
    EXPECT_EQ(rows[0]->getPosition(), (engine::Vec2{88, 5 + 143 - 37}));
    EXPECT_EQ(rows[3]->getPosition(), (engine::Vec2{88, 5 + 143 - 148}));
    EXPECT_EQ(textOf(find(*rows[2], "label")), "药  X  1003");

    std::vector<std::string> toasts;
    auto& bus = services::GlobalEvent::getInstance();
    const auto toast = bus.Bind("Global_ShowMessage", [&](const services::EventArgs& a) {
        toasts.push_back(a[0].toText());
    });
    auto row = game::BackPackGiftItem::New();
    row->setData(424242, 1);
    // The handler holds a reference to the local toasts list, so it must be unbound before the
    // test returns.
    bus.UnBind(toast);
    EXPECT_EQ(toasts, (std::vector<std::string>{"配置表没有424242的物品，请找相关的策划~~~"}));
    EXPECT_EQ(textOf(row->label.get()), "");
}

}  // namespace
