/*
 * Drives the formation page through server messages and finger touches, and checks both what it
 * shows and what it asks the server for. A test logs in, usually plays the record and the partner
 * bag, opens the page and then plays the forms, so that the grid, the type cells and the partner
 * column change on an answer while the page is already up. Results are read from the cells'
 * fields, from a text dump of the node tree, or from the requests counted by sentField() and
 * sentCount(), which add up over the whole test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/text/label.h"
#include "game/endless/endless_const.h"
#include "game/endless/partner/endless_form_fixture.h"
#include "game/endless/partner/endless_form_panel.h"
#include "game/endless/partner/endless_partner_const.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"
#include "support/finger.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace endless_form_testing {
namespace {

using engine::Value;
using Ids = std::vector<int64_t>;
using Lines = std::vector<std::string>;

class EndlessFormPanelTest : public EndlessFormTest {
  protected:
    void SetUp() override {
        EndlessFormTest::SetUp();
        // This binding is made before a test opens the page, so the event fired by the first
        // opening is caught too. It reads the first argument with at(), which throws if the event
        // comes without one.
        services::GlobalEvent::getInstance().Bind(
            game::EndLessConst::CHANGE_FORM_TABBAR,
            [this](const services::EventArgs& a) { tabs.push_back(a.at(0).toText()); });
    }
    // The own record with today's fortune partners.
    void sendRecord(const std::string& fortunes) {
        play(R"([{"send": 13074, "fields": {"start_type": 1, "type": 1, "max_wave": 3, "rank": 0,
                  "coin_status": 0, "goods_index": 1, "goods_flag": 0, "partner_list": )" +
             fortunes + "}}]");
    }
    // setDataVo() is what counts as opening the tab: it asks for the forms with flag 3 and fires
    // the tab event. A page from here has therefore been opened once already.
    std::shared_ptr<game::EndlessFormPanel> openPage() {
        auto page = game::EndlessFormPanel::New(testing_support::windowPageHost(scene));
        page->setDataVo("order");
        return page;
    }
    // The hire form of type 1: the role at 5, own partner 11 at 2, hired 90 at 8, and an
    // entry on the locked position 3.
    void sendHireForm() {
        // The hired partners go first because the form entry names partner 90 by id and owner
        // alone; its design 30102 comes with this message. The pair (55, s2_1) has to be the same
        // in both messages.
        sendHired(55, "s2_1", R"([{"id": 90, "bid": 30102, "lev": 20, "color": 3}])");
        sendForms(3, 1,
                  "[" +
                      formEntry(1, 1, R"([{"hero_id": 11, "pos": 2},
                                                 {"hero_id": 12, "pos": 3}])",
                                R"([{"member_id": 7, "member_srv_id": "s1_3",
                                             "career": 2, "pos": 5, "sex": 1}])",
                                R"([{"hero_id": 90, "pos": 8, "rid": 55,
                                             "srv_id": "s2_1"}])") +
                      "]");
    }
    // The point (37, 37) is the middle of a 74 by 74 cell, in the cell's own coordinates; a cell
    // of another size would need another offset.
    static engine::Vec2 centre(const game::EndlessFormPosItem& cell) {
        return cell.getRoot()->convertToWorldSpace({37, 37});
    }
    // One finger, id 1, jumps from start to target in a single move, so no cell between the two is
    // touched on the way.
    static void drag(engine::Vec2 from, engine::Vec2 to) {
        auto& d = engine::EventDispatcher::getInstance();
        d.touchBegan(1, from);
        d.touchMoved(1, to);
        d.touchEnded(1, to);
    }
    std::vector<std::string> tabs;
};

TEST_F(EndlessFormPanelTest, EveryOpeningOfTheTabAsksTheHireFormAndTellsTheWindow) {
    login(60);
    sendRecord("[]");
    auto page = openPage();
    // Second opening of the same page, after the one inside openPage(): hence flag 3 and the tab
    // event twice, but the hired partners asked for once.
    page->setDataVo("order");
    EXPECT_EQ(sentField(18700, "flag"), (Ids{3, 3}));
    EXPECT_EQ(sentCount(18714), 1u) << "the hired partners once, when the page is made";
    EXPECT_EQ(tabs, (Lines{game::HERO_EQUIP_OPEN_TYPE::FORM, game::HERO_EQUIP_OPEN_TYPE::FORM}));
    EXPECT_EQ(page->getSecondName(), "order");
    EXPECT_EQ(form().index, 1);
}

TEST_F(EndlessFormPanelTest, TheGridShowsTheOpenPositionsAndTheUnitsOnThem) {
    login(60);
    sendRecord("[]");
    // Partner 12 is in the bag, so its absence from locked position 3 later comes from the lock
    // and not from an unknown partner.
    givePartners(R"([{"id": 11, "bid": 30101, "lev": 20, "color": 2},
                     {"id": 12, "bid": 30103, "lev": 20, "color": 2}])");
    auto page = openPage();
    sendHireForm();
    const auto& cells = page->getPosAttr()->getCells();
    std::vector<int> states;
    for (const auto& c : cells)
        states.push_back(c->status);
    // Index i holds position i + 1. The values read 1 for locked, 2 for open and empty, 3 for
    // occupied: units stand at 2, 5 and 8, while 1 and 9 are open and free.
    EXPECT_EQ(states, (std::vector<int>{2, 3, 1, 1, 3, 1, 1, 3, 2}))
        << "type 1 opens 1, 2, 5, 8, 9; the entry on locked 3 is not shown";
    // `bid` on a cell holds the partner's id, 11, and not its design number 30101. The role at 5
    // is no partner, so its cell keeps 0.
    EXPECT_EQ(cells[1]->bid, 11);
    EXPECT_EQ(cells[1]->rid, 7) << "an own partner carries the own role key";
    EXPECT_EQ(cells[4]->bid, 0);
    EXPECT_EQ(cells[7]->rid, 55);
    EXPECT_EQ(cells[7]->srv_id, "s2_1");
    const std::string screen = engine::dumpScreenTree(*cells[7]->getRoot());
    EXPECT_NE(screen.find("紫烟"), std::string::npos);
    EXPECT_NE(screen.find("hire"), std::string::npos);
    // The grid: 1 to 3 right column top-down, 7 to 9 left column.
    EXPECT_GT(cells[0]->getRoot()->getPosition().x, cells[3]->getRoot()->getPosition().x);
    EXPECT_GT(cells[0]->getRoot()->getPosition().y, cells[1]->getRoot()->getPosition().y);

    // A previewed type not learnt shows its positions empty, units hidden.
    const auto& previewed = *page->getTypeList()->getTypeList().at(2);
    ASSERT_EQ(previewed.status, 2) << "type 2 is not learnt and the role's level reaches it";
    engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*previewed.getRoot()));
    ASSERT_TRUE(previewed.isSelected());
    states.clear();
    for (const auto& c : cells)
        states.push_back(c->status);
    // Type 2 opens 2, 4, 5, 6 and 8. Positions 2, 5 and 8 were occupied a moment ago and now read
    // 2 instead of 3, which shows that the units are hidden and not carried over.
    EXPECT_EQ(states, (std::vector<int>{1, 2, 1, 2, 2, 2, 1, 2, 1}));
}

// An occupied position shows the career icon of the role or partner standing on it, from the
// career icons.
TEST_F(EndlessFormPanelTest, AnOccupiedPositionShowsItsCareerIcon) {
    // The icon is written before the page is made. Its number 2 is the career that sendHireForm()
    // gives to the role at 5.
    const auto icons = writableDir() / "resource" / "icon";
    testing_support::writePng(icons / "zhiye_2.png", 30, 30);
    login(60);
    sendRecord("[]");
    givePartners(R"([{"id": 11, "bid": 30101, "lev": 20, "color": 2},
                     {"id": 12, "bid": 30103, "lev": 20, "color": 2}])");
    auto page = openPage();
    sendHireForm();
    const auto& cells = page->getPosAttr()->getCells();
    // Only this cell's tree is searched below: hired partner 90 at position 8 has a career 2
    // design as well, so a search of the whole page could find the same icon there.
    ASSERT_EQ(cells[4]->status, 3) << "the role stands at 5";
    EXPECT_NE(engine::dumpScreenTree(*cells[4]->getRoot()).find("resource/icon/zhiye_2.png"),
              std::string::npos)
        << engine::dumpScreenTree(*cells[4]->getRoot());
}

// The server names the type it keeps selected; a type the player previews stands while the
// server says that type again, and a finger on a type cell as the same forms come taps it once.
TEST_F(EndlessFormPanelTest, APreviewStandsWhileTheServerSaysTheSameTypeAgain) {
    login(60);
    sendRecord("[]");
    givePartners(R"([{"id": 11, "bid": 30101, "lev": 20, "color": 2}])");
    auto page = openPage();
    // The partner column has no cells until the hired partners arrive, even an empty list of them;
    // without this message the at(0) below would throw.
    sendHired(55, "s2_1", "[]");
    // Types 1 and 3 have an entry and count as learnt; type 2 has none, so a tap on it is a
    // preview.
    const std::string forms =
        "[" + formEntry(1, 1, R"([{"hero_id": 11, "pos": 2}])") + "," + formEntry(3, 1, "[]") + "]";
    sendForms(3, 1, forms);
    const auto& types = page->getTypeList()->getTypeList();
    const auto& partner = *page->getPartnerList()->getItems().at(0);
    ASSERT_EQ(partner.partner_state, game::HERO_FORMAT_STATE::on_pos);

    auto& touch = engine::EventDispatcher::getInstance();
    touch.tap(testing_support::centreOf(*types.at(2)->getRoot()));
    ASSERT_TRUE(types.at(2)->isSelected());
    ASSERT_EQ(partner.partner_state, game::HERO_FORMAT_STATE::off_pos);
    const std::string shown = engine::dumpScreenTree(*page->getRoot());

    sendForms(3, 1, forms);
    EXPECT_TRUE(types.at(2)->isSelected()) << "the same answer keeps the preview";
    EXPECT_FALSE(types.at(1)->isSelected());
    EXPECT_TRUE(form().is_un_learn);
    EXPECT_EQ(partner.partner_state, game::HERO_FORMAT_STATE::off_pos);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both full dumps, as EXPECT_EQ
    // would.
    EXPECT_TRUE(engine::dumpScreenTree(*page->getRoot()) == shown) << "the page stands as it was";

    // Pressed as the same forms come, the learnt type 3 is asked for once.
    const engine::Vec2 at = testing_support::centreOf(*types.at(3)->getRoot());
    touch.touchBegan(1, at);
    // The answer arrives between press and lift. If it rebuilt the type cells, the pressed one
    // would be gone and the tap lost.
    sendForms(3, 1, forms);
    touch.touchEnded(1, at);
    // Ids{3} is a list with the single element 3, not three zeros. As the requests add up over the
    // test, this also proves that previewing type 2 sent no 18703.
    EXPECT_EQ(sentField(18703, "type"), Ids{3});

    // Another type from the server ends the preview.
    sendForms(3, 3, forms);
    EXPECT_TRUE(types.at(3)->isSelected());
    EXPECT_FALSE(types.at(2)->isSelected());
    EXPECT_FALSE(form().is_un_learn);
}

TEST_F(EndlessFormPanelTest, DragsMoveTakeOffOrSendNothing) {
    login(60);
    sendRecord("[]");
    givePartners(R"([{"id": 11, "bid": 30101, "lev": 20, "color": 2}])");
    auto page = openPage();
    sendHireForm();
    const auto& cells = page->getPosAttr()->getCells();
    auto& ticket = services::GlobalTimeTicket::getInstance();

    // Partner 11 from position 2 onto the empty open position 9.
    drag(centre(*cells[1]), centre(*cells[8]));
    EXPECT_EQ(sentField(18701, "pos"), Ids{9});
    EXPECT_EQ(sentField(18701, "hero_id"), Ids{11});
    EXPECT_TRUE(ticket.hasTicket(game::EndlessFormPosItem::kResetTimer));
    EXPECT_FALSE(ticket.hasTicket("resetTempValue")) << "the drag timer has its own name";
    EXPECT_FALSE(cells[1]->getDragImage()) << "the drag image goes at the end";
    // Enough time for the reset timer to fire and clear the drag's temporary values. The same wait
    // follows each drag below, so the next one starts from a clean state.
    step(0.3);
    EXPECT_EQ(data().temp_hero_bid, 0);

    // Onto a locked position, outside every cell, from an empty cell: nothing.
    drag(centre(*cells[1]), centre(*cells[2]));
    step(0.3);
    drag(centre(*cells[1]), {5, 5});
    step(0.3);
    drag(centre(*cells[0]), centre(*cells[4]));
    step(0.3);
    // Still the one request from the first drag: none of the three drags above added a move, and
    // none was taken for a tap, which would have sent 18702.
    EXPECT_EQ(sentCount(18701), 1u);
    EXPECT_EQ(sentCount(18702), 0u);

    // A tap on the role takes it off with partner id 0 and the role key.
    engine::EventDispatcher::getInstance().tap(centre(*cells[4]));
    EXPECT_EQ(sentField(18702, "hero_id"), Ids{0});
    EXPECT_EQ(sentField(18702, "rid"), Ids{7});
    EXPECT_EQ(sentField(18702, "pos"), Ids{5});
}

TEST_F(EndlessFormPanelTest, BonusesShareALinePerEqualPositions) {
    login(60);
    // Type 1 opens 1, 2, 5, 8 and 9. Positions with equal bonuses are joined, giving three lines:
    // 1 and 2, then 5 alone, then 8 and 9. A level without data, such as 999, gives an empty list.
    const auto lines = game::EndlessFormPosAttr::bonusGroups(1, 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].positions, "1、2阵位");
    EXPECT_EQ(lines[0].bonuses, "伤害+5% ");
    EXPECT_EQ(lines[1].positions, "5阵位");
    EXPECT_EQ(lines[1].bonuses, "伤害+7.5% ");
    EXPECT_EQ(lines[2].positions, "8、9阵位");
    EXPECT_EQ(lines[2].bonuses, "速度+20 ");
    EXPECT_TRUE(game::EndlessFormPosAttr::bonusGroups(1, 999).empty());
    // The unit depends on the key: "hurt" is in tenths of a percent, so -50 shows as -5%, while
    // "hp_max_per" and "reduce_s" are whole percents and "atk_speed" has no percent sign. Zero
    // takes a plus, and each text ends in a space that separates it from the next.
    struct Case {
        const char* key;
        int64_t value;
        const char* shown;
    } cases[] = {{"hp_max_per", 5, "生命+5% "},
                 {"hurt", -50, "伤害-5% "},
                 {"reduce_s", 30, "物理免伤+30% "},
                 {"atk_speed", 0, "速度+0 "}};
    for (const Case& c : cases)
        EXPECT_EQ(game::EndlessFormPosAttr::key2attr(c.key, c.value), c.shown) << c.key;
}

TEST_F(EndlessFormPanelTest, TheFortuneStripWaitsForTheRecordAndColoursTheSign) {
    login(60);
    auto page = openPage();
    drain();
    EXPECT_EQ(sentCount(13074), 1u) << "no record yet: asked";
    sendRecord(R"([{"partner_bid": 30101, "attr_id": 101, "attr_val": 10},
                   {"partner_bid": 30102, "attr_id": 102, "attr_val": -5}])");
    const auto& strip = page->getPosAttr()->getFortuneStrip();
    auto up = std::dynamic_pointer_cast<engine::Label>(strip->getChildByName("luck_label_1"));
    auto down = std::dynamic_pointer_cast<engine::Label>(strip->getChildByName("luck_label_2"));
    // A cast gives null both when the child is missing and when it is not a label, so this one
    // check covers the two cases.
    ASSERT_TRUE(up && down);
    EXPECT_EQ(up->getString(), "力量+10%");
    EXPECT_EQ(down->getString(), "智力-5%");
    EXPECT_NE(up->getTextColor(), down->getTextColor());
    // The heads at 0.94, 32 apart, each over its label, the strip under the grid.
    const auto first = strip->getChildByName("luck_head_1");
    const auto second = strip->getChildByName("luck_head_2");
    ASSERT_TRUE(first && second);
    EXPECT_DOUBLE_EQ(first->getScale(), 0.94);
    const engine::Rect head = first->getBoundingBox();
    EXPECT_DOUBLE_EQ(second->getBoundingBox().getMinX() - head.getMaxX(), 32);
    EXPECT_LE(up->getBoundingBox().getMaxY(), head.getMinY()) << "the label under its head";
    EXPECT_GE(up->getBoundingBox().getMinY(), 0) << "inside the strip";
    EXPECT_LE(head.getMaxY(), strip->getContentSize().height);
    // Starts far above any real position, so that the first name found replaces it. The walk takes
    // nodes called "name" whose parent's name begins with "pos_"; rfind(..., 0) == 0 is that
    // prefix test. It is a std::function because the lambda has to call itself.
    double gridBottom = 1e9;
    std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& node) {
        if (node->getName() == "name" && node->getParent() &&
            node->getParent()->getName().rfind("pos_", 0) == 0)
            gridBottom = std::min(gridBottom, node->convertToWorldSpace({0, 0}).y);
        for (const auto& child : node->getChildren())
            walk(child);
    };
    walk(page->getPosAttr()->getRoot());
    // Had no name been found, the sentinel would still be here and the comparison below would pass
    // without testing anything.
    ASSERT_LT(gridBottom, 1e9);
    // The strip and the names have different parents, so their heights are compared in world
    // coordinates.
    EXPECT_LE(strip->convertToWorldSpace({0, strip->getContentSize().height}).y, gridBottom)
        << "the strip stays under the grid's lowest names";
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FALSE(page->getPosAttr()->getBonusArea()->isVisible());
    page->getPosAttr()->getSwitchBar()->setSelectByIndex(2);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_TRUE(page->getPosAttr()->getBonusArea()->isVisible());
}

// A strip of more fortune partners than its width holds scrolls to the last of them.
TEST_F(EndlessFormPanelTest, FortunePartnersPastTheStripsWidthAreReachedByScrolling) {
    login(60);
    auto page = openPage();
    drain();
    // Nine entries use designs 30101 to 30109, though the patched table ends at 30105; a head is
    // expected for the ninth all the same.
    constexpr int kPartners = 9;
    std::string list = "[";
    for (int i = 1; i <= kPartners; ++i)
        list += std::string(i > 1 ? ", " : "") + R"({"partner_bid": )" + std::to_string(30100 + i) +
                R"(, "attr_id": 101, "attr_val": )" + std::to_string(i) + "}";
    sendRecord(list + "]");
    const auto& strip = page->getPosAttr()->getFortuneStrip();
    const auto last = strip->getChildByName("luck_head_" + std::to_string(kPartners));
    ASSERT_TRUE(last);
    // Only the horizontal extent counts, with half a unit of tolerance at both ends.
    // getContentSize() is unscaled, so the head's width is multiplied by its scale.
    const auto inView = [&](const engine::NodePtr& n) {
        const double x = n->convertToWorldSpace({0, 0}).x;
        const double left = strip->convertToWorldSpace({0, 0}).x;
        return x >= left - 0.5 && x + n->getContentSize().width * n->getScale() <=
                                      left + strip->getContentSize().width + 0.5;
    };
    EXPECT_FALSE(inView(last));
    // The finger pulls left, which brings the right end of the strip into view. The check before
    // it shows that the last head was really outside.
    testing_support::dragToEnd(*strip, {-500, 0});
    EXPECT_TRUE(inView(last));
    auto label = std::dynamic_pointer_cast<engine::Label>(
        strip->getChildByName("luck_label_" + std::to_string(kPartners)));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "力量+9%");
}

}  // namespace
}  // namespace endless_form_testing
