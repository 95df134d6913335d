#include "debug/particle_attribute.h"

#include <gtest/gtest.h>

#include "common/save_local_data.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/input_method.h"
#include "engine/widgets/page_view.h"
#include "support/config_fixture.h"

namespace {

using debug::ParticleAttribute;

class ParticleAttributeTest : public testing_support::ConfigTest {
  protected:
    std::shared_ptr<ParticleAttribute> enter() {
        auto editor = ParticleAttribute::create();
        director().replaceScene(editor);
        step(0);
        return editor;
    }
    static std::string stored() {
        return common::SaveLocalData::getInstance().readStringForKey(ParticleAttribute::kSaveKey);
    }
};

TEST_F(ParticleAttributeTest, TheListNotationRoundTripsAndNothingElseIsTaken) {
    struct Case {
        const char* text;
        bool parses;
    };
    for (const Case& c : std::vector<Case>{
             {R"({{func="playLine",pos={x=1,y=2.5,},time=" 3 ",},})", true},
             {R"({{[1]=5,[2]="a",},})", true},
             {"{}", true},
             {R"({{res_id=os.execute("x")}})", false},
             {"{{", false},
             {"return 1", false},
         }) {
        const engine::Value v = ParticleAttribute::parseListText(c.text);
        EXPECT_EQ(v.isTable(), c.parses) << c.text;
        if (c.parses) {
            const engine::Value back =
                ParticleAttribute::parseListText(ParticleAttribute::listText(v));
            EXPECT_EQ(back.count(), v.count()) << c.text;
        }
    }
    const engine::Value v = ParticleAttribute::parseListText(R"({{a=" 1e2 ",b="",c="x",},})");
    // Texts that convert wholly to numbers are written bare; an empty text stays quoted.
    EXPECT_EQ(ParticleAttribute::listText(v), R"({{a= 1e2 ,b="",c="x",},})");
    EXPECT_DOUBLE_EQ(
        ParticleAttribute::parseListText(ParticleAttribute::listText(v))[1]["a"].toNumber(), 100);
}

TEST_F(ParticleAttributeTest, EditsReApplyAndSaveAndTheNextOpeningStartsFromTheStore) {
    common::SaveLocalData::getInstance().writeTableData(
        ParticleAttribute::kSaveKey, std::string(R"({{func="playBase",time=2,},})"));
    auto editor = enter();
    ASSERT_EQ(editor->pages().size(), 1u);
    EXPECT_TRUE(editor->multi_particle());
    const auto& attrs = editor->pages()[0].attr_list;
    EXPECT_FALSE(attrs.at("func")->box->isTouchEnabled());
    auto box = attrs.at("time")->box;
    box->openKeyboard();
    box->setText("");
    engine::InputMethod::getInstance().pressReturn();
    EXPECT_EQ(stored(), R"({{func="playBase",time="",},})");
    EXPECT_EQ(editor->pages()[0].attr_list.at("time")->box->getText(), "");

    editor->copyCurrentPage();
    ASSERT_EQ(editor->pages().size(), 2u);
    EXPECT_EQ(editor->currentPage(), 1u);
    editor->deleteCurrentPage();
    editor->setCurrentPage(0);
    editor->deleteCurrentPage();  // the last page: an empty list is saved
    EXPECT_EQ(stored(), "{}");
    auto again = enter();
    EXPECT_TRUE(again->pages().empty());
}

TEST_F(ParticleAttributeTest, AnAddedRecordIsScrolledToOnTheNextFrame) {
    common::SaveLocalData::getInstance().writeTableData(
        ParticleAttribute::kSaveKey, std::string(R"({{func="playBase",time=2,},})"));
    auto editor = enter();
    auto view = std::dynamic_pointer_cast<engine::PageView>(editor->getChildByName("SinglePage"));
    ASSERT_TRUE(view);
    editor->copyCurrentPage();
    editor->copyCurrentPage();
    ASSERT_EQ(editor->pages().size(), 3u);
    EXPECT_EQ(view->getPages().size(), 3u);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    step(1.0 / 60);
    step(1.0 / 60);
    step(engine::PageView::kPageTurnTime + 0.05);
    EXPECT_EQ(view->getCurrentPageIndex(), 2);
    EXPECT_EQ(editor->currentPage(), 2u);
}

TEST_F(ParticleAttributeTest, ABackdropNameIsStoredAndAnEmptyOneOnlyRemovesThePicture) {
    auto editor = enter();
    editor->setBg("bg_1");
    EXPECT_TRUE(editor->bg());
    editor->setBg("");
    EXPECT_FALSE(editor->bg());
    EXPECT_EQ(common::SaveLocalData::getInstance().readStringForKey(ParticleAttribute::kBgKey),
              "bg_1");
}

TEST_F(ParticleAttributeTest, TheExportBoxShowsTheListAndAppliesPastedTextWithoutSaving) {
    const std::string saved = R"({{func="playBase",time=2,},})";
    common::SaveLocalData::getInstance().writeTableData(ParticleAttribute::kSaveKey, saved);
    auto editor = enter();
    auto box = std::dynamic_pointer_cast<engine::EditBox>(editor->getChildByName("export_box"));
    ASSERT_TRUE(box);
    box->openKeyboard();  // editing begins: the box holds the current list text
    EXPECT_EQ(box->getText(), *editor->getCurrentValueTable());
    box->setText(R"({{func="playLine",time=1,},{func="playBase",time=3,},})");
    engine::InputMethod::getInstance().pressReturn();
    EXPECT_EQ(editor->pages().size(), 2u);
    EXPECT_EQ(stored(), saved);  // stored only at the next re-apply

    for (const char* text : {"", "{{"}) {  // empty or unparsable: nothing changes
        box->openKeyboard();
        box->setText(text);
        engine::InputMethod::getInstance().pressReturn();
        EXPECT_EQ(editor->pages().size(), 2u) << text;
    }
    editor->reset();
    EXPECT_EQ(ParticleAttribute::parseListText(stored()).size(), 2);
}

TEST_F(ParticleAttributeTest, FuncButtonsAddADefaultPageAndAHeldTouchShowsTheHelp) {
    auto editor = enter();
    auto& touches = engine::EventDispatcher::getInstance();
    ASSERT_TRUE(editor->getChildByName("func_view"));
    touches.tap({145, 420});  // the first page's button, "playLine"
    ASSERT_EQ(editor->pages().size(), 1u);
    EXPECT_EQ(editor->data()[1]["func"].toText(), "playLine");
    EXPECT_EQ(ParticleAttribute::parseListText(stored()).size(), 1);

    touches.touchBegan(1, {700, 100});
    EXPECT_TRUE(editor->help_bg());
    touches.touchEnded(1, {700, 100});
    EXPECT_FALSE(editor->help_bg());
    touches.touchBegan(2, {700, 100});
    touches.touchCancelled(2, {700, 100});
    EXPECT_FALSE(editor->help_bg());
}

}  // namespace
