/*
 * These tests drive the particle list editor through real input and compare its pages, the record
 * list behind them and the text kept in the local store. A test that starts from records writes
 * them under kSaveKey before it calls enter(), because the editor reads the store as it opens.
 * Input arrives as taps, drags and confirmed edit boxes, and stored() then shows what was saved. A
 * confirmed edit re-applies the list, so boxes are looked up again through pages() afterwards.
 * Indexes differ by side: pages() and currentPage() count from 0, while data() and parsed lists
 * count from 1.
 */
#include "debug/particle_attribute.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "common/multi_particle.h"
#include "common/path_tool.h"
#include "common/save_local_data.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/input_method.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/text.h"
#include "support/config_fixture.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace {

using debug::ParticleAttribute;

class ParticleAttributeTest : public testing_support::ConfigTest {
  protected:
    // The step of zero length runs a frame after the scene change without letting any time pass,
    // so a test starts with no animation advanced. A second call puts a new editor in place of the
    // running one, which is how a test reopens it.
    std::shared_ptr<ParticleAttribute> enter() {
        auto editor = ParticleAttribute::create();
        director().replaceScene(editor);
        step(0);
        return editor;
    }
    // Taps a control of the editor by its name.
    static void tapNamed(const std::shared_ptr<ParticleAttribute>& editor,
                         const std::string& name) {
        // A failed ASSERT returns from this helper only and the calling test goes on, so the
        // checks after a tap must show by themselves that it had an effect.
        engine::NodePtr n = editor->findDescendantByName(name);
        ASSERT_TRUE(n) << name;
        // A button widget's root: tap its engine button.
        if (!dynamic_cast<engine::Button*>(n.get()) && !n->getChildren().empty() &&
            dynamic_cast<engine::Button*>(n->getChildren().front().get()))
            n = n->getChildren().front();
        // The dispatcher takes world positions, so the node's centre is worked out in its own
        // space and then converted: a 40 by 40 button is tapped at its local (20, 20).
        const engine::Size size = n->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            n->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // Reads the saved text itself and not the editor's memory, so a change that was applied but
    // not saved shows up as a difference.
    static std::string stored() {
        return common::SaveLocalData::getInstance().readStringForKey(ParticleAttribute::kSaveKey);
    }
};

TEST_F(ParticleAttributeTest, TheListNotationRoundTripsAndNothingElseIsTaken) {
    struct Case {
        const char* text;
        bool parses;
    };
    // The refused texts fail in different ways: a call where a value belongs, a table that is
    // never closed, and a statement instead of a table.
    for (const Case& c : std::vector<Case>{
             {R"({{func="playLine",pos={x=1,y=2.5,},time=" 3 ",},})", true},
             {R"({{[1]=5,[2]="a",},})", true},
             {"{}", true},
             {R"({{res_id=os.execute("x")}})", false},
             {"{{", false},
             {"return 1", false},
         }) {
        // A refused text is reported by a result that is not a table, so isTable() is the success
        // test.
        const engine::Value v = ParticleAttribute::parseListText(c.text);
        EXPECT_EQ(v.isTable(), c.parses) << c.text;
        if (c.parses) {
            // Only the counts are compared after the round trip; the exact written form is checked
            // after the loop.
            const engine::Value back =
                ParticleAttribute::parseListText(ParticleAttribute::listText(v));
            EXPECT_EQ(back.count(), v.count()) << c.text;
        }
    }
    const engine::Value v = ParticleAttribute::parseListText(R"({{a=" 1e2 ",b="",c="x",},})");
    // Texts that convert wholly to numbers are written bare; an empty text stays quoted.
    EXPECT_EQ(ParticleAttribute::listText(v), R"({{a= 1e2 ,b="",c="x",},})");
    // Writing can change a type: the text " 1e2 " goes out bare with its blanks, and reading skips
    // them and yields the number 100. Index 1 is the first record.
    EXPECT_DOUBLE_EQ(
        ParticleAttribute::parseListText(ParticleAttribute::listText(v))[1]["a"].toNumber(), 100);
}

// Every value box of the editor stands on the market's box picture.
TEST_F(ParticleAttributeTest, ValueBoxesStandOnTheirPicture) {
    testing_support::writePng(writableDir() / "resource" / "market" / "type_sub_bg2.png");
    common::SaveLocalData::getInstance().writeTableData(
        ParticleAttribute::kSaveKey, std::string(R"({{func="playBase",time=2,},})"));
    auto editor = enter();
    ASSERT_EQ(editor->pages().size(), 1u);
    for (const auto& [key, attr] : editor->pages()[0].attr_list) {
        SCOPED_TRACE(key);
        // The box pointer can be null, so it is tested before use. Nested attributes sit under
        // children and are not visited by this loop.
        if (!attr->box) continue;
        EXPECT_EQ(attr->box->getBackgroundImage(), "resource/market/type_sub_bg2.png");
    }
}

TEST_F(ParticleAttributeTest, EditsReApplyAndSaveAndTheNextOpeningStartsFromTheStore) {
    common::SaveLocalData::getInstance().writeTableData(
        ParticleAttribute::kSaveKey, std::string(R"({{func="playBase",time=2,},})"));
    auto editor = enter();
    ASSERT_EQ(editor->pages().size(), 1u);
    EXPECT_TRUE(editor->multi_particle());
    const auto& attrs = editor->pages()[0].attr_list;
    // The function name is shown in a box but cannot be typed over.
    EXPECT_FALSE(attrs.at("func")->box->isTouchEnabled());
    // This copy of the pointer keeps the box alive while its own edit re-applies the list. The
    // check after the edit goes through pages() again and not through this box.
    auto box = attrs.at("time")->box;
    box->openKeyboard();
    box->setText("");
    engine::InputMethod::getInstance().pressReturn();
    // Emptying a field does not drop it from the record: time goes from the number 2 to a quoted
    // empty text.
    EXPECT_EQ(stored(), R"({{func="playBase",time="",},})");
    EXPECT_EQ(editor->pages()[0].attr_list.at("time")->box->getText(), "");

    tapNamed(editor, "copy_btn");
    ASSERT_EQ(editor->pages().size(), 2u);
    // The current page moves to the copy at once, from 0 to 1, with no frame run in between.
    // Deleting page 1 then brings it back to 0.
    EXPECT_EQ(editor->currentPage(), 1u);
    tapNamed(editor, "close_btn");  // the close icon deletes the current page
    ASSERT_EQ(editor->pages().size(), 1u);
    EXPECT_EQ(editor->currentPage(), 0u);
    tapNamed(editor, "close_btn");  // the last page: an empty list is saved
    EXPECT_EQ(stored(), "{}");
    // The saved "{}" must be read as a list without records, so the new editor opens with no page
    // and does not bring the deleted one back.
    auto again = enter();
    EXPECT_TRUE(again->pages().empty());
}

TEST_F(ParticleAttributeTest, AnAddedRecordIsScrolledToOnTheNextFrame) {
    common::SaveLocalData::getInstance().writeTableData(
        ParticleAttribute::kSaveKey, std::string(R"({{func="playBase",time=2,},})"));
    auto editor = enter();
    auto view =
        std::dynamic_pointer_cast<engine::PageView>(editor->findDescendantByName("SinglePage"));
    ASSERT_TRUE(view);
    // Both copies are made before a frame runs, so the scroll has to end on the last page, index
    // 2, and not on the first copy.
    tapNamed(editor, "copy_btn");
    tapNamed(editor, "copy_btn");
    ASSERT_EQ(editor->pages().size(), 3u);
    EXPECT_EQ(view->getPages().size(), 3u);
    // The pages are already in the view, but it still shows the first one because the scroll waits
    // for a frame.
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    step(1.0 / 60);
    step(1.0 / 60);
    // The two short frames let the waiting scroll begin; this step is slightly longer than a page
    // turn, so the turn is finished when the index is read.
    step(engine::PageView::kPageTurnTime + 0.05);
    EXPECT_EQ(view->getCurrentPageIndex(), 2);
    EXPECT_EQ(editor->currentPage(), 2u);
}

TEST_F(ParticleAttributeTest, ABackdropNameIsStoredAndAnEmptyOneOnlyRemovesThePicture) {
    auto editor = enter();
    editor->setBg("bg_1");
    EXPECT_TRUE(editor->bg());
    // An empty name takes the picture away but does not overwrite the stored name, which is why
    // "bg_1" is still found below.
    editor->setBg("");
    EXPECT_FALSE(editor->bg());
    EXPECT_EQ(common::SaveLocalData::getInstance().readStringForKey(ParticleAttribute::kBgKey),
              "bg_1");
}

TEST_F(ParticleAttributeTest, TheExportBoxShowsTheListAndAppliesPastedTextWithoutSaving) {
    const std::string saved = R"({{func="playBase",time=2,},})";
    common::SaveLocalData::getInstance().writeTableData(ParticleAttribute::kSaveKey, saved);
    auto editor = enter();
    auto box =
        std::dynamic_pointer_cast<engine::EditBox>(editor->findDescendantByName("export_box"));
    ASSERT_TRUE(box);
    box->openKeyboard();  // editing begins: the box holds the current list text
    EXPECT_EQ(box->getText(), *editor->getCurrentValueTable());
    box->setText(R"({{func="playLine",time=1,},{func="playBase",time=3,},})");
    engine::InputMethod::getInstance().pressReturn();
    EXPECT_EQ(editor->pages().size(), 2u);
    EXPECT_EQ(stored(), saved);  // stored only at the next re-apply

    // These rounds start from the two pasted pages, so a text that cleared or replaced the list
    // would show as a different count.
    for (const char* text : {"", "{{"}) {  // empty or unparsable: nothing changes
        box->openKeyboard();
        box->setText(text);
        engine::InputMethod::getInstance().pressReturn();
        EXPECT_EQ(editor->pages().size(), 2u) << text;
    }
    // Reset re-applies the current list, and that is what saves it: the store goes from one record
    // to the two pasted ones.
    tapNamed(editor, "reset_btn");
    EXPECT_EQ(ParticleAttribute::parseListText(stored()).size(), 2);
}

// A list pasted with its lines broken reads its numbers across the breaks; a box holding a word
// such as "nan" or "inf" keeps it as a text.
TEST_F(ParticleAttributeTest, APastedListReadsNumbersAcrossLineBreaksAndWordsStayTexts) {
    auto editor = enter();
    auto box =
        std::dynamic_pointer_cast<engine::EditBox>(editor->findDescendantByName("export_box"));
    ASSERT_TRUE(box);
    box->openKeyboard();
    // The first number ends at a line break and the second stands between tabs, and both must
    // still be read as plain 2 and 3. The second record has no func and must get a page all the
    // same.
    box->setText("{\n  {\n    func=\"playBase\",\n    time=2\n  },\n  {\n    time=\t3\t,\n  },\n}");
    engine::InputMethod::getInstance().pressReturn();
    ASSERT_EQ(editor->pages().size(), 2u);
    EXPECT_EQ(editor->pages()[0].attr_list.at("time")->box->getText(), "2");
    EXPECT_EQ(editor->pages()[1].attr_list.at("time")->box->getText(), "3");
    // The C library's strtod accepts these words as numbers, so a conversion that relied on it
    // alone would write them bare. They have to be saved in quotes to come back as the same text.
    for (const char* word : {"nan", "inf", "-infinity"}) {
        // The box is fetched anew in each round, because the edit of the round before re-applied
        // the list.
        auto time = editor->pages()[1].attr_list.at("time")->box;
        time->openKeyboard();
        time->setText(word);
        engine::InputMethod::getInstance().pressReturn();
        EXPECT_EQ(stored(),
                  std::string(R"({{func="playBase",time=2,},{time=")") + word + R"(",},})");
        EXPECT_EQ(editor->pages()[1].attr_list.at("time")->box->getText(), word);
    }
}

TEST_F(ParticleAttributeTest, FuncButtonsAddADefaultPageAndAHeldTouchShowsTheHelp) {
    auto editor = enter();
    auto& touches = engine::EventDispatcher::getInstance();
    ASSERT_TRUE(editor->findDescendantByName("func_view"));
    // The tap goes to a fixed screen position and not to a name, so it depends on where the
    // function column is laid out. Nothing was saved beforehand, so the one page that appears
    // comes from this button.
    touches.tap({145, 420});  // the first page's button, "playLine"
    ASSERT_EQ(editor->pages().size(), 1u);
    EXPECT_EQ(editor->data()[1]["func"].toText(), "playLine");
    EXPECT_EQ(editor->data()[1]["res_id"].toText(), "ballfire");
    // The default brings its nested tables along, not just the top-level fields.
    EXPECT_EQ(editor->data()[1]["zargs"]["end_pos"]["x"].toInt(), 200);
    // Adding a page saves the list at once, without an edit being confirmed.
    EXPECT_EQ(ParticleAttribute::parseListText(stored()).size(), 1);

    touches.touchBegan(1, {700, 100});
    EXPECT_TRUE(editor->help_bg());
    touches.touchEnded(1, {700, 100});
    EXPECT_FALSE(editor->help_bg());
    // The system can end a touch by cancelling it instead of lifting it. The help must go in that
    // case too, or it would stay up with no finger on the screen.
    touches.touchBegan(2, {700, 100});
    touches.touchCancelled(2, {700, 100});
    EXPECT_FALSE(editor->help_bg());
}

TEST_F(ParticleAttributeTest, TheHelpStaysWhileTheHeldTouchMovesAndGoesWithItsLift) {
    auto editor = enter();
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, {700, 100});
    // The finger moves 20 across and 30 up under the same touch id, which must not count as a
    // release.
    touches.touchMoved(1, {720, 130});
    EXPECT_TRUE(editor->help_bg()) << "still held";
    touches.touchEnded(1, {720, 130});
    EXPECT_FALSE(editor->help_bg());
    touches.touchBegan(2, {700, 100});
    touches.touchMoved(2, {690, 90});
    EXPECT_TRUE(editor->help_bg());
    touches.touchCancelled(2, {690, 90});
    EXPECT_FALSE(editor->help_bg());
}

TEST_F(ParticleAttributeTest, TheLeftColumnsBoxesStandOnTheBoxPicture) {
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg_13.png");
    auto editor = enter();
    for (const char* name : {"bg_box", "load_box", "export_box"}) {
        // The raw pointer stays valid after the temporary shared pointer is gone, because the
        // editor's node tree still owns the box.
        const auto* box =
            dynamic_cast<const engine::EditBox*>(editor->findDescendantByName(name).get());
        ASSERT_TRUE(box) << name;
        EXPECT_EQ(box->getBackgroundImage(), common::PathTool::getBgRes("bg_13")) << name;
    }
}

// The defaults are the design table's: a patched table gives the page its own record, and an
// edit of the page leaves the table as it was.
TEST_F(ParticleAttributeTest, AFuncButtonAddsTheDesignTablesDefault) {
    // The table is patched before the editor opens. Its "snowfire" differs from the "ballfire" of
    // the unpatched default, so the check below proves which table was used.
    patch("config/config_multiparticle_param",
          R"({"MultiparticleDefault": {"playLine": {"func": "playLine", "res_id": "snowfire",
              "zargs": {"time": 30, "end_pos": {"x": 50, "y": 60}}, "is_relay": 1, "loop": 1,
              "posz": 0, "start_time": 0, "scale": {"x": 1, "y": 1}, "pos": {"x": 0, "y": 0}}}})");
    auto editor = enter();
    engine::EventDispatcher::getInstance().tap({145, 420});  // "playLine"
    ASSERT_EQ(editor->pages().size(), 1u);
    EXPECT_EQ(editor->data()[1]["res_id"].toText(), "snowfire");
    EXPECT_EQ(editor->data()[1]["zargs"]["end_pos"]["y"].toInt(), 60);
    // If the page shared its nested zargs table with the defaults, this write would also turn
    // their 30 into 5, and later pages could start from the edited value.
    editor->data()[1]["zargs"].set("time", engine::Value(int64_t{5}));
    EXPECT_EQ(common::multiparticleDefault()["playLine"]["zargs"]["time"].toInt(), 30);
}

TEST_F(ParticleAttributeTest, ASidewaysDragTurnsToAPageAndTheCloseIconDeletesThatOne) {
    common::SaveLocalData::getInstance().writeTableData(
        ParticleAttribute::kSaveKey,
        std::string(R"({{func="playBase",time=1,},{func="playLine",time=2,},})"));
    auto editor = enter();
    ASSERT_EQ(editor->pages().size(), 2u);
    auto& touches = engine::EventDispatcher::getInstance();
    // The finger goes left from x 1250 to 1050 in ten moves of 20 with a frame after each, so the
    // view sees a gradual drag and not one jump.
    touches.touchBegan(1, {1250, 300});
    for (double x = 1230; x >= 1050; x -= 20) {
        touches.touchMoved(1, {x, 300});
        step(1.0 / 60);
    }
    touches.touchEnded(1, {1050, 300});
    step(engine::PageView::kPageTurnTime + 0.1);
    EXPECT_EQ(editor->currentPage(), 1u);
    // The drag has made index 1 current, so the "playLine" record is deleted and "playBase"
    // becomes the only one left.
    tapNamed(editor, "close_btn");
    ASSERT_EQ(editor->pages().size(), 1u);
    EXPECT_EQ(editor->data()[1]["func"].toText(), "playBase");
}

TEST_F(ParticleAttributeTest, TheLeftColumnCaptionsItsControls) {
    auto editor = enter();
    const auto main = editor->findDescendantByName("MainLayout");
    ASSERT_TRUE(main);
    // A dynamic_cast of a null pointer gives null, so a missing node falls through every case just
    // like one of another type. Both return "(none)", and the comparison fails with a readable
    // text.
    auto textOf = [&](const std::string& name) -> std::string {
        const auto n = main->findDescendantByName(name);
        if (const auto* t = dynamic_cast<const engine::Text*>(n.get())) return t->getString();
        if (const auto* b = dynamic_cast<const engine::Button*>(n.get())) return b->getTitleText();
        if (const auto* l = dynamic_cast<const engine::Label*>(n.get())) return l->getString();
        return "(none)";
    };
    const std::pair<const char*, const char*> captions[] = {
        {"load_txt", "读取"},
        {"export_txt", "导出"},
        {"new_txt", "新建单粒子"},
        {"func_txt", "函数"},
        {"bg_txt", "背景"},
        {"reset_btn", "重载当前数据"},
        {"copy_btn", "复制当前页"},
        {"note",
         "简单说明一下：\n所有修改都会重载并缓存\n重新打开会读取之前缓存\n有需求或者建议请RTX"},
    };
    for (const auto& [name, text] : captions)
        EXPECT_EQ(textOf(name), text) << name;
    // Reload stands above copy.
    EXPECT_GT(main->getChildByName("reset_btn")->getPositionY(),
              main->getChildByName("copy_btn")->getPositionY());
    // The named node is the button widget's root; the engine button that carries the picture is
    // its first child, as in tapNamed.
    const auto close = editor->findDescendantByName("close_btn");
    ASSERT_TRUE(close && !close->getChildren().empty());
    const auto* image = dynamic_cast<const engine::Button*>(close->getChildren().front().get());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getNormalFile(), common::PathTool::getBtnRes("close"));
}

TEST_F(ParticleAttributeTest, EveryRowOfALongRecordCanBeScrolledToAndEdited) {
    const engine::Value record = common::multiparticleDefault()["playByPosArray"];
    ASSERT_TRUE(record.isTable());
    engine::Value list = engine::Value::table();
    list.append(record);
    common::SaveLocalData::getInstance().writeTableData(ParticleAttribute::kSaveKey,
                                                        ParticleAttribute::listText(list));
    auto editor = enter();
    ASSERT_EQ(editor->pages().size(), 1u);
    // The lowest box of the page.
    std::shared_ptr<engine::EditBox> last;
    // The lambda has to call itself for nested attributes, so it is held in a std::function that
    // it can capture by reference. World y grows upwards, so the box with the smallest y is the
    // lowest.
    std::function<void(const std::map<std::string, std::shared_ptr<ParticleAttribute::Attr>>&)>
        walk = [&](const auto& attrs) {
            for (const auto& [name, a] : attrs) {
                if (a->box && (!last || a->box->convertToWorldSpace({0, 0}).y <
                                            last->convertToWorldSpace({0, 0}).y))
                    last = a->box;
                walk(a->children);
            }
        };
    walk(editor->pages()[0].attr_list);
    ASSERT_TRUE(last);
    // This makes sure the record is long enough: if the lowest box were already on the screen, the
    // drag below would prove nothing.
    ASSERT_LT(last->convertToWorldSpace({0, 0}).y, 0);  // below the screen at first
    auto& input = engine::InputMethod::getInstance();
    auto& touches = engine::EventDispatcher::getInstance();
    // The drag runs from y 100 to 700 in 30 moves of 20, and the content follows the finger
    // upwards.
    touches.touchBegan(1, {1100, 100});
    for (int y = 120; y <= 700; y += 20) {
        touches.touchMoved(1, {1100, static_cast<double>(y)});
        step(1.0 / 60);
    }
    touches.touchEnded(1, {1100, 700});
    // The view may still be moving after the lift, so a second passes before the box's position is
    // read.
    step(1);
    // The position is converted only now, since scrolling has moved the box. The point lies a
    // little inside its lower left corner.
    const engine::Vec2 at = last->convertToWorldSpace({50, 15});
    ASSERT_GT(at.y, 0);
    touches.tap(at);
    // The tap must have reached this very box and not something lying over it; otherwise the typed
    // digits would go elsewhere.
    ASSERT_TRUE(input.isAttached(last.get()));
    input.typeText("987654");
    input.pressReturn();
    EXPECT_NE(stored().find("987654"), std::string::npos);
}

// The columns stand at the screen's edges on every width: a finger on the left column's first
// function adds a page, and one on the record view's close icon takes it away again.
TEST_F(ParticleAttributeTest, OnEveryWidthAFingerReachesBothColumns) {
    testing_support::writePng(writableDir() / "resource" / "btn" / "close.png", 40, 40);
    const auto before = director().getRunningScene();
    ASSERT_TRUE(before);
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // The width holds until this object goes out of scope at the end of the round. The editor
        // is opened after it, so the columns are laid out for that width.
        const testing_support::ScreenWidth screen(width);
        auto editor = enter();
        const auto play = editor->findDescendantByName("playLine");
        ASSERT_TRUE(play && !play->getChildren().empty());
        ASSERT_TRUE(testing_support::fingerOnScreen(*play->getChildren().front()));
        // Exactly one page is expected in each round, which works only because the close icon at
        // the end of the round before left an empty list in the store.
        ASSERT_EQ(editor->pages().size(), 1u);
        const auto pages = editor->findDescendantByName("SinglePage");
        ASSERT_TRUE(pages);
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*pages),
                                            testing_support::visibleArea()));
        const auto close = editor->findDescendantByName("close_btn");
        ASSERT_TRUE(close && !close->getChildren().empty());
        ASSERT_TRUE(testing_support::fingerOnScreen(*close->getChildren().front()));
        EXPECT_TRUE(editor->pages().empty());
        // Off the screen before the width goes back.
        director().replaceScene(before);
        step(0);
    }
}

}  // namespace
