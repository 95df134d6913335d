// The item cell: frames, icons, counts and marks by kind, reuse, and touches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/global_message_mgr.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/cell_check.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/text_atlas.h"
#include "item_rows.h"
#include "services/global_event.h"
#include "support/cell_check.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"
#include "support/screen_width.h"
#include "support/shown_tree.h"
#include "support/site_watch.h"

using common::GoodsItem;
using common::GoodsVo;
using engine::Value;

namespace {

// Gives the cells their pictures and collects the toasts they raise. The pictures are copies of
// one 30x20 image stored under the names the cells ask for, which is why positions in the marks
// test are worked out from 30 and 20. Toast texts gather in shown, so a test can check both that a
// message appeared and that none did.
class GoodsItemTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        for (const char* image :
             {"item/qualitycell1", "item/qualitycell3", "item/qualitycell4", "item/qualitycell5",
              "item/36090", "item/36091", "bg/bg_label2", "equip/equip_star", "txt/artifact_jie",
              "num/num7", "item/cell_select2"})
            provide(image);
        // The handle is kept because the listener captures this fixture: TearDown has to unbind it
        // before the fixture object goes away.
        toasts = services::GlobalEvent::getInstance().Bind(
            common::GlobalMessageMgr::Show_Global_Message, [this](const std::vector<Value>& a) {
                const std::string text = a.at(0).toText();
                // rfind with position 0 matches at the start of the text and nowhere else, so
                // messages opening with [DEBUG] are dropped and the counts of shown cover the
                // remaining toasts.
                if (text.rfind("[DEBUG]", 0) != 0) shown.push_back(text);
            });
    }
    void TearDown() override {
        services::GlobalEvent::getInstance().UnBind(toasts);
        GoodsItem::setStrengthEffect({});  // the forge's boot sets it in the game
        ConfigTest::TearDown();
    }
    void provide(const std::string& image) {
        const auto path = writableDir() / "resource" / (image + ".png");
        // copy_file does not create missing folders, so names such as item/36090 need theirs made
        // first. Overwriting lets a picture be provided again without an error.
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::copy_file(testing_support::dataDir() / "images/panel_rgb_30x20.png", path,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    static std::string item(const std::string& name) { return common::PathTool::getItemRes(name); }
    static Value record(int64_t bid, int64_t quantity = 1) {
        auto vo = GoodsVo::New();
        // The record's id is kept apart from its bid, so mixing the two up would show: bid 10001
        // gets id 80001.
        vo->id = 70000 + bid;
        vo->bid = bid;
        vo->quantity = quantity;
        return GoodsVo::wrap(vo);
    }
    // A skeleton of its own for the effect `name`, with one animation of that name.
    void provideSkeleton(const std::string& name) {
        const auto dir = writableDir() / "spine" / name;
        std::filesystem::create_directories(dir);
        // The streams are temporaries, closed at the end of their statements, so both files are
        // complete on disk before a cell loads them. The skeleton is one bone that turns from 0 to
        // 10 degrees in half a second.
        std::ofstream(dir / (name + ".json"))
            << R"({"skeleton":{"width":10,"height":10},"bones":[{"name":"root"}],)"
            << R"("animations":{")" << name << R"(":{"bones":{"root":{"rotate":[{"time":0},)"
            << R"({"time":0.5,"angle":10}]}}}}})";
        std::ofstream(dir / (name + ".atlas")) << name << ".png\nsize: 2,2\n";
    }
    // The effect the cell plays: its skeleton file, its animation and whether it loops.
    static std::string effectOf(const GoodsItem& cell) {
        // The cast gives null both for a missing effect and for a node of another kind, and either
        // reads as "none". A skeleton with nothing on track 0 reads as "-" and "/once".
        const auto skeleton =
            std::dynamic_pointer_cast<engine::SkeletonAnimation>(cell.item_effect);
        if (!skeleton) return "none";
        const auto track = skeleton->getCurrent(0);
        return skeleton->getJsonPath() + " " + (track ? track->getAnimationName() : "-") +
               (track && track->getLoop() ? "/loop" : "/once");
    }

    services::GlobalEvent::Handle toasts{};
    std::vector<std::string> shown;
};

TEST_F(GoodsItemTest, ShowsFrameIconAndCountOfARecord) {
    // The row drives what is shown: quality 3 picks the frame qualitycell3 and the resource name
    // 36090 picks the icon.
    item_rows::install({item_rows::Row(10001).withType(5).withQuality(3).withRes("36090")});
    auto cell = GoodsItem::New(scene);
    cell->setData(record(10001, 1));
    EXPECT_EQ(cell->quality_bg_icon, item("qualitycell3"));
    EXPECT_EQ(cell->bg->getResourceName(), item("qualitycell3"));
    EXPECT_EQ(cell->item_icon_path, item("36090"));
    EXPECT_TRUE(cell->item_icon->isVisible());
    EXPECT_FALSE(cell->num_label->isVisible());  // a stack of 1

    cell->setData(record(10001, 2));
    EXPECT_TRUE(cell->num_label->isVisible());
    EXPECT_EQ(cell->num_label->getString(), "2");

    // A count of 0 is shown, unlike the stack of 1 above, and takes its own text colour.
    cell->setNum(Value(0));
    EXPECT_EQ(cell->num_label->getString(), "0");
    EXPECT_EQ(cell->num_label->getTextColor(), config::ConfigColor::labelColor(311));

    // A plain table is shown the same way; nothing shows what a cell shows before its first
    // fill.
    Value plain = Value::table();
    plain.set("bid", 10001);
    plain.set("quantity", 5);
    cell->setData(plain);
    EXPECT_EQ(cell->num_label->getString(), "5");
    cell->setData(Value());
    EXPECT_EQ(testing_support::shownTree(*cell->root_wnd),
              testing_support::shownTree(*GoodsItem::New(scene)->root_wnd));
    EXPECT_EQ(cell->quality_bg_icon, item("qualitycell1"));
    // The cell was emptied in between, so the same item has to load its picture again; a cell that
    // still took 36090 for loaded would stay blank.
    cell->setData(record(10001, 2));
    EXPECT_EQ(cell->item_icon_path, item("36090")) << "the next item shows its icon again";
    EXPECT_EQ(cell->num_label->getString(), "2");
}

// Rows of the shipped form and rows shipped already named, shown in turn by one cell: each
// item shows its own frame, icon, kind and mark whatever the cell read before.
TEST_F(GoodsItemTest, RefillsBetweenPositionalAndNamedRowsShowEachItemsOwnFields) {
    // This extra table goes to the named row alone, so 10002 is the one item here that carries a
    // ribbon.
    Value ext = Value::table();
    ext.set("showMarkTag", Value::array({Value("新")}));
    item_rows::install({item_rows::Row(10001).withType(5).withQuality(3).withRes("36090"),
                        item_rows::Row(10003).withType(5).withQuality(5).withRes("36091")});
    Value named = Value::table();
    named.set("bid", 10002);
    named.set("type", 5);
    named.set("quality", 4);
    named.set("item_res", "36091");
    named.set("cli_ext", ext);
    // The named row is added after install, into the table that already holds the two positional
    // rows, so one table mixes both forms.
    base::Config::get("ItemData").set(10002, named);

    auto cell = GoodsItem::New(scene);
    struct Shown {
        int64_t bid;
        const char* frame;
        const char* icon;
        bool marked;
    };
    // The order goes from a positional row to the named one, on to another positional row and then
    // back, so both changes of form happen in both directions on the same cell.
    for (const Shown& s :
         {Shown{10001, "qualitycell3", "36090", false}, Shown{10002, "qualitycell4", "36091", true},
          Shown{10003, "qualitycell5", "36091", false}, Shown{10002, "qualitycell4", "36091", true},
          Shown{10001, "qualitycell3", "36090", false}}) {
        cell->setData(record(s.bid));
        EXPECT_EQ(cell->quality_bg_icon, item(s.frame)) << s.bid;
        EXPECT_EQ(cell->item_icon_path, item(s.icon)) << s.bid;
        // The ribbon node may not exist before the first marked item, so the pointer is tested
        // first; a missing node and a hidden one both count as unmarked.
        EXPECT_EQ(cell->mark_icon && cell->mark_icon->isVisible(), s.marked) << s.bid;
    }
}

TEST_F(GoodsItemTest, AnIdWithoutARowLeavesNothingOfThePreviousItem) {
    item_rows::install({item_rows::Row(10001).withType(5).withQuality(4).withRes("36090")});
    testing_support::LogCapture log;
    auto cell = GoodsItem::New(scene);
    cell->setData(record(10001, 3));
    // Starts after the valid fill, so the faults counted below belong to the calls that follow.
    testing_support::TakenCellFaults taken;
    // The expected line is taken from the line above the call, so nothing may be put between this
    // statement and setData.
    const unsigned line = __LINE__ + 1;
    cell->setData(record(55555, 3));
    ASSERT_EQ(taken.faults().size(), 1u) << "the call that filled the cell is reported";
    EXPECT_EQ(taken.faults()[0].line, line);
    EXPECT_EQ(taken.faults()[0].what, "a bid of 55555 that names no row of the item tables");
    // The cell falls back to the frame of an empty cell and hides the count, although the record
    // has a quantity of 3.
    EXPECT_EQ(cell->quality_bg_icon, item("qualitycell1"));
    EXPECT_FALSE(cell->item_icon->isVisible());
    EXPECT_TRUE(cell->item_icon_path.empty());
    EXPECT_FALSE(cell->num_label->isVisible());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "显示异常，请检查网络连接。可联系GM反馈") << "the design's own toast";

    // The same item again loads its images again.
    cell->setData(record(10001));
    // The frame and icon return although they are the ones from before the failed fill, so that
    // fill must also have cleared what the cell remembered of them.
    EXPECT_EQ(cell->quality_bg_icon, item("qualitycell4"));
    EXPECT_EQ(cell->item_icon_path, item("36090"));

    // Id 0: reported, no player toast.
    shown.clear();
    taken.clear();
    cell->setData(record(0));
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(taken.faults().size(), 1u);
    EXPECT_EQ(taken.faults()[0].what, "an item record of bid 0");
}

// A plain table with a bid shows its item as a record does; data naming no item draws an empty
// frame and is reported with the call that filled the cell; nothing given empties it quietly.
TEST_F(GoodsItemTest, DataNamingNoItemIsReportedWithTheCallThatFilledTheCell) {
    item_rows::install({item_rows::Row(10001).withType(5).withQuality(4).withRes("36090")});
    std::vector<engine::CellFault> faults;
    // The listener captures the local vector by reference, so the previous one is kept and put
    // back at the end, before the vector goes out of scope.
    const auto before = engine::CellCheck::setListener(
        [&faults](const engine::CellFault& f) { faults.push_back(f); });
    auto cell = GoodsItem::New(scene);
    // The fault describes the node by its name, which is what the search for drop(Widget) below
    // relies on.
    cell->getRootWnd()->setName("drop");

    cell->setData(common::plainItem(10001, 3));
    EXPECT_EQ(cell->item_icon_path, item("36090"));
    EXPECT_EQ(cell->quality_bg_icon, item("qualitycell4"));
    EXPECT_EQ(cell->num_label->getString(), "3");
    cell->setData(common::plainItem(10001));
    EXPECT_FALSE(cell->num_label->isVisible()) << "no quantity, no count";
    cell->setData(Value());
    EXPECT_TRUE(faults.empty()) << "an item, and an emptied cell, are no fault";

    struct Case {
        const char* given;
        Value value;
        const char* what;
    };
    Value noBid = Value::table();
    noBid.set("quantity", Value(2));
    // The last column holds the opening words of the message, not the whole of it: "a bid of
    // 55555" also matches the longer text that goes on to speak of the item tables.
    const std::vector<Case> cases = {
        {"a bare bid", Value(10001), "a bare 10001"},
        {"a table without a bid", noBid, "a table with no bid"},
        {"a table of bid 0", common::plainItem(0), "a table of bid 0"},
        {"a record of bid 0", GoodsVo::wrap(GoodsVo::New()), "an item record of bid 0"},
        {"a table of a bid with no row", common::plainItem(55555), "a bid of 55555"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        faults.clear();
        // A valid item goes in before the faulty value, so that the empty icon path at the end
        // shows a real clearing. This fill adds no fault, which leaves exactly one to count.
        cell->setData(record(10001));
        // Must stay directly above the setData call, because the reported line is compared with
        // this one plus 1.
        const unsigned line = __LINE__ + 1;
        cell->setData(c.value);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(testing_support::siteFile(faults[0].file), "tests/common/goods_item_test.cpp");
        EXPECT_EQ(faults[0].line, line);
        EXPECT_NE(faults[0].node.find("drop(Widget)"), std::string::npos) << faults[0].node;
        EXPECT_EQ(faults[0].what.rfind(c.what, 0), 0u) << faults[0].what;
        EXPECT_TRUE(cell->item_icon_path.empty()) << "nothing of the item before stays";
    }
    engine::CellCheck::setListener(before);
}

TEST_F(GoodsItemTest, EquipmentShowsItsStrengthenLevelStarsAndGlow) {
    item_rows::install({item_rows::Row(20001).withType(101).withQuality(3).withRes("36090")});
    provideSkeleton("E60542");
    // The rule for the glow is supplied from outside the cell: level 7 and up names an effect, and
    // an empty string means none. Levels 7 and 6 below stand on either side of that limit.
    GoodsItem::setStrengthEffect([](const GoodsVo& item) {
        return item.intensify_lev >= 7 ? std::string("E60542") : std::string();
    });
    auto vo = GoodsVo::New();
    vo->bid = 20001;
    vo->intensify_lev = 7;
    vo->setAttrExtByCode(GoodsVo::AttrExt::equip_star_num, 2);
    auto cell = GoodsItem::New(scene);
    cell->setData(GoodsVo::wrap(vo));
    ASSERT_TRUE(cell->strength_lev);
    EXPECT_EQ(cell->strength_lev->getString(), ".7");
    EXPECT_EQ(effectOf(*cell), "spine/E60542/E60542.json E60542/loop");
    ASSERT_TRUE(cell->item_effect);
    EXPECT_EQ(cell->item_effect->getParent(), cell->root_wnd.get());
    EXPECT_EQ(cell->item_effect->getPosition(), engine::Vec2(37, 37));
    // The same glow again stays the node it was.
    const engine::NodePtr glow = cell->item_effect;
    // The same record is wrapped and set again; comparing the pointers shows that the running
    // effect was not replaced, which would have restarted its animation.
    cell->setData(GoodsVo::wrap(vo));
    EXPECT_EQ(cell->item_effect, glow);
    ASSERT_TRUE(cell->star_lev);
    EXPECT_EQ(cell->star_lev->getString(), "2");

    // One step under the limit removes the glow, and a star count of 0 hides the star, while the
    // level text stays and changes to .6.
    vo->intensify_lev = 6;
    vo->setAttrExtByCode(GoodsVo::AttrExt::equip_star_num, 0);
    cell->setData(GoodsVo::wrap(vo));
    EXPECT_EQ(cell->strength_lev->getString(), ".6");
    EXPECT_FALSE(cell->item_effect);
    EXPECT_FALSE(cell->star_icon->isVisible());
    // The test's own pointer keeps the old effect alive, so its parent can still be asked for;
    // null shows that it was taken out of the tree and not just hidden.
    EXPECT_EQ(glow->getParent(), nullptr);
    // The refill made no node but the decorations of first use.
    const size_t children = cell->root_wnd->getChildrenCount();
    cell->setData(GoodsVo::wrap(vo));
    EXPECT_EQ(cell->root_wnd->getChildrenCount(), children);

    // A starred, glowing record, then a plain table of the same item, then none: nothing of
    // the record stays.
    vo->intensify_lev = 7;
    vo->setAttrExtByCode(GoodsVo::AttrExt::equip_star_num, 2);
    cell->setData(GoodsVo::wrap(vo));
    ASSERT_TRUE(cell->star_icon->isVisible());
    Value plain = Value::table();
    plain.set("bid", 20001);
    plain.set("quantity", 1);
    cell->setData(plain);
    EXPECT_FALSE(cell->star_icon->isVisible());
    EXPECT_FALSE(cell->star_lev->isVisible());
    EXPECT_FALSE(cell->item_effect);
    EXPECT_FALSE(cell->strength_lev->isVisible());
    // Decorations stay in a used cell as hidden nodes. Comparing the shown trees passes over those
    // and still catches a leftover that no single check above names.
    auto fresh = GoodsItem::New(scene);
    fresh->setData(plain);
    EXPECT_EQ(testing_support::shownTree(*cell->root_wnd),
              testing_support::shownTree(*fresh->root_wnd));
    cell->setData(GoodsVo::wrap(vo));
    cell->setData(Value());
    EXPECT_EQ(testing_support::shownTree(*cell->root_wnd),
              testing_support::shownTree(*GoodsItem::New(scene)->root_wnd));
}

TEST_F(GoodsItemTest, AFateStoneTurnsByItsSlotAndShowsItsStarsAsARow) {
    item_rows::install({item_rows::Row(39002).withType(47).withQuality(2),
                        item_rows::Row(10001).withType(5).withRes("36090")});
    auto stone = GoodsVo::New();
    stone->bid = 39002;
    stone->intensify_lev = 3;
    // The record's quality of 4 wins over the row's 2, hence qualitycell4 below. The star level of
    // 2 makes a row of two stars, and the single star icon used by equipment is not created.
    stone->setAttrExtByCode(GoodsVo::AttrExt::fateStoneQuality, 4);
    stone->setAttrExtByCode(GoodsVo::AttrExt::fateStoneStarLev, 2);
    auto cell = GoodsItem::New(scene);
    cell->setData(GoodsVo::wrap(stone));
    EXPECT_DOUBLE_EQ(cell->item_icon->getRotation(), 120);
    EXPECT_DOUBLE_EQ(cell->item_icon->getScale(), 0.8);
    EXPECT_EQ(cell->quality_bg_icon, item("qualitycell4"));
    EXPECT_EQ(cell->strength_lev->getString(), ".3");
    ASSERT_EQ(cell->equipStarList.size(), 2u);
    EXPECT_TRUE(cell->equipStarList[1]->isVisible());
    EXPECT_FALSE(cell->star_icon);

    // An ordinary item has to undo the turn of 120 degrees, since the same icon node is used
    // again. The stars are hidden and stay in the list.
    cell->setData(record(10001));
    EXPECT_DOUBLE_EQ(cell->item_icon->getRotation(), 0);
    EXPECT_FALSE(cell->equipStarList[0]->isVisible());
}

TEST_F(GoodsItemTest, StarRowIsCentred) {
    auto cell = GoodsItem::New(scene);
    // Stars stand 14.4 apart around x 37. Three of them span 43.2, so the left edge is 37 - 21.6 =
    // 15.4, floored to 15; the first centre is 15 + 7.2 = 22.2 and the next ones follow at 36.6
    // and 51.0.
    cell->setFateStoneStarLev(3);
    ASSERT_EQ(cell->equipStarList.size(), 3u);
    EXPECT_NEAR(cell->equipStarList[0]->getPositionX(), 22.2, 1e-9);
    EXPECT_NEAR(cell->equipStarList[1]->getPositionX(), 36.6, 1e-9);
    EXPECT_NEAR(cell->equipStarList[2]->getPositionX(), 51.0, 1e-9);
    EXPECT_EQ(cell->equipStarList[2]->getPositionY(), 5);
    // A smaller count hides the surplus stars and centres the row anew, so the first star moves
    // from 22.2 to 36.2.
    cell->setFateStoneStarLev(1);
    EXPECT_FALSE(cell->equipStarList[1]->isVisible());
    EXPECT_NEAR(cell->equipStarList[0]->getPositionX(), 36.2, 1e-9);  // floor(29.8) + 7.2
    cell->setFateStoneStarLev(std::nullopt);
    EXPECT_FALSE(cell->equipStarList[0]->isVisible());
}

TEST_F(GoodsItemTest, RibbonsAndArtifactGrades) {
    Value tagged = Value::table();
    tagged.set("showMarkTag", Value::array({Value("新")}));
    // Rows 1 and 2 share a type: the tag of row 1 replaces the text 限时 that row 2 falls back to.
    // Row 3 builds its text from its grade, 3 giving 3阶. Row 4 takes the artifact grade instead of
    // a ribbon, and row 5 takes neither.
    item_rows::install({item_rows::Row(1).withType(46).withCliExt(tagged),
                        item_rows::Row(2).withType(46),
                        item_rows::Row(3).withType(241).withGrade(Value(3)),
                        item_rows::Row(4).withType(204), item_rows::Row(5).withType(5)});
    auto cell = GoodsItem::New(scene);
    const std::vector<std::pair<int64_t, std::string>> ribbons = {
        {1, "新"}, {2, "限时"}, {3, "3阶"}};
    for (const auto& [bid, textShown] : ribbons) {
        cell->setData(record(bid));
        ASSERT_TRUE(cell->mark_icon);
        EXPECT_TRUE(cell->mark_icon->isVisible());
        EXPECT_EQ(cell->mark_text->getString(), textShown);
    }
    // The ribbon left by item 3 must be hidden here. The row sets no grade, and the digits then
    // read 0.
    cell->setData(record(4));
    EXPECT_FALSE(cell->mark_icon->isVisible());
    ASSERT_TRUE(cell->artifactLev);
    EXPECT_TRUE(cell->artifactJie->isVisible());
    EXPECT_EQ(cell->artifactLev->getString(), "0");
    cell->setData(record(5));
    EXPECT_FALSE(cell->artifactJie->isVisible());

    // The ribbon keeps the look of its first call.
    auto other = GoodsItem::New(scene);
    other->showMark(true, "", "队长奖励", 11);
    other->showMark(true, "", "限时", 20);
    EXPECT_EQ(other->mark_text->getString(), "限时");
    // The second call asks for size 20, yet the scale equals that of a fresh label of size 11: the
    // text changes and the font does not.
    EXPECT_EQ(other->mark_text->getConstScale(), common::createLabel(11)->getConstScale());
}

// Each mark in its corner, in its picture or digit font, at its size.
TEST_F(GoodsItemTest, MarksStandInTheirCornersInTheirPictures) {
    item_rows::install({item_rows::Row(20001).withType(101).withQuality(3).withRes("36090"),
                        item_rows::Row(4).withType(204)});
    common::GlobalConstants& constants = common::GlobalConstants::getInstance();
    const bool debug = constants.DEBUG_MODE;
    // Debug mode is switched on for the id label, which the list below expects to read id:77.
    constants.DEBUG_MODE = true;
    // The constants are shared by the whole process. A destructor puts the flag back even when a
    // failed ASSERT leaves the test early.
    struct Restore {
        common::GlobalConstants& k;
        bool debug;
        ~Restore() { k.DEBUG_MODE = debug; }
    } restore{constants, debug};
    auto vo = GoodsVo::New();
    vo->id = 77;
    vo->bid = 20001;
    vo->quantity = 5;
    vo->intensify_lev = 7;
    vo->setAttrExtByCode(GoodsVo::AttrExt::equip_star_num, 2);
    auto cell = GoodsItem::New(scene);
    cell->setData(GoodsVo::wrap(vo));
    cell->addItemTag(common::PathTool::getBgRes("bg_label2"));
    cell->showMark(true, "", "限时");
    // A second cell is needed because the strengthen level and the artifact grade belong to items
    // of different types.
    auto artifact = GoodsItem::New(scene);
    artifact->setData(record(4));
    // The list below takes raw pointers that the loop follows without a check, so a missing mark
    // has to end the test here.
    ASSERT_TRUE(cell->strength_lev && cell->star_icon && cell->star_lev && cell->id_label &&
                cell->item_tag && cell->mark_icon && artifact->artifactJie &&
                artifact->artifactLev);
    const std::string digits = common::PathTool::getNumberRes("num7");
    struct Placed {
        const char* what;
        const engine::Node* node;
        std::string picture;  // a picture's or a digit font's path, or the text shown
        engine::Vec2 at;
        engine::Vec2 anchor;
        std::optional<double> scale;  // a label's scale is its font's
    };
    // Offsets follow the 30x20 test picture. The star digits end where the star picture begins, at
    // 69 - 30 * 0.7 = 48; the ribbon text sits at 15 - 8 = 7 and 10 + 8 = 18; the grade digits
    // stand at 72 - 30 = 42. Entries with an empty last field are labels, whose scale is not
    // compared.
    const Placed placed[] = {
        {"count", cell->num_label.get(), "5", {67, 3}, {1, 0}, {}},
        {"strength", cell->strength_lev.get(), digits, {69, 51}, {1, 0}, 0.5},
        {"star",
         cell->star_icon.get(),
         common::PathTool::getEquipRes("equip_star"),
         {69, 5},
         {1, 0},
         0.7},
        {"stars", cell->star_lev.get(), digits, {69 - 30 * 0.7, 4}, {1, 0}, 0.45},
        {"id", cell->id_label.get(), "id:77", {60, 20}, {1, 0}, {}},
        {"tag",
         cell->item_tag.get(),
         common::PathTool::getBgRes("bg_label2"),
         {26, 51},
         {0.5, 0.5},
         1},
        {"ribbon",
         cell->mark_icon.get(),
         common::PathTool::getBgRes("bg_label2"),
         {27, 46},
         {0.5, 0.5},
         1},
        {"ribbon text",
         cell->mark_text.get(),
         "限时",
         {30.0 / 2 - 8, 20.0 / 2 + 8},
         {0.5, 0.5},
         {}},
        {"grade",
         artifact->artifactJie.get(),
         common::PathTool::getTxtRes("artifact_jie"),
         {72, 5},
         {1, 0},
         1},
        {"grade digits", artifact->artifactLev.get(), digits, {72 - 30, 5}, {1, 0}, 0.5},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.what);
        EXPECT_TRUE(p.node->isVisible());
        EXPECT_NE(p.node->describe().find(p.picture), std::string::npos) << p.node->describe();
        EXPECT_EQ(p.node->getPosition(), p.at);
        EXPECT_EQ(p.node->getAnchorPoint(), p.anchor);
        if (p.scale) {
            EXPECT_DOUBLE_EQ(p.node->getScaleX(), *p.scale);
        }
    }
    EXPECT_DOUBLE_EQ(cell->mark_text->getRotation(), -45);
    EXPECT_EQ(cell->strength_lev->getString(), ".7");
    EXPECT_EQ(cell->star_lev->getString(), "2");
    EXPECT_EQ(artifact->artifactLev->getString(), "0");
}

TEST_F(GoodsItemTest, OwnersBackgroundStaysOnARefillOfTheSameQuality) {
    item_rows::install({item_rows::Row(6).withType(5).withQuality(3),
                        item_rows::Row(7).withType(5).withQuality(3)});
    auto cell = GoodsItem::New(scene);
    cell->setData(record(6));
    const std::string own = item("qualitycell5");
    // Both items want the frame qualitycell3, so the refill sees no change of frame and leaves the
    // owner's picture in place.
    cell->setBackgroundRes(own);
    cell->setData(record(7));
    EXPECT_EQ(cell->bg->getResourceName(), own);
}

TEST_F(GoodsItemTest, TouchesCallTheOwnerOrOpenTheTips) {
    item_rows::install({item_rows::Row(10001).withType(5).withQuality(3)});
    std::vector<std::string> calls;
    base::FeatureLinks::fill("GoodsTips.openByBid", [&](const std::vector<Value>& a) {
        calls.push_back("tips " + a.at(0).toText());
        // What this link returns is handed on to the source link, which is why the second entry
        // below reads "source window".
        return Value("window");
    });
    base::FeatureLinks::fill("GoodsTips.openGoodsSource", [&](const std::vector<Value>& a) {
        calls.push_back("source " + a.at(0).toText());
        return Value();
    });
    // In a window's frame where the screen shows it.
    const auto page = testing_support::windowPageHost(scene);
    auto cell = GoodsItem::New(page);
    cell->setPosition(100, 100);
    cell->setData(record(10001));
    cell->setDefaultTip(true);
    auto& touches = engine::EventDispatcher::getInstance();
    // The tap takes world coordinates, so the point is converted from the page's space. It lies 20
    // units right of and above the cell's position, inside the cell.
    touches.tap(page->convertToWorldSpace({120, 120}));
    EXPECT_EQ(calls, (std::vector<std::string>{"tips 10001", "source window"}));

    calls.clear();
    GoodsItem* seen = nullptr;
    // Once an owner callback is set it takes the touch: the second tap records the owner alone,
    // although the default tip is still switched on.
    cell->addCallBack([&](const Value& vo, GoodsItem& c) {
        calls.push_back("owner " + std::to_string(common::itemBidOf(vo)));
        seen = &c;
    });
    touches.tap(page->convertToWorldSpace({120, 120}));
    EXPECT_EQ(calls, (std::vector<std::string>{"owner 10001"}));
    // The callback receives the touched cell itself, so an owner with several cells can tell which
    // one it was.
    EXPECT_EQ(seen, cell.get());
}

}  // namespace
