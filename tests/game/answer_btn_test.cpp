// The quiz option button: a release on it answers with its letter, a touch dragged off it or a
// button without a letter answers nothing, and the marks show and clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event_dispatcher.h"
#include "game/answer_btn.h"
#include "game/dungeon/dungeon_fixture.h"
#include "services/view_manager.h"

namespace {

// Puts one button on the UI layer and collects the letters its callback reports, so a test taps or
// drags and then looks at the list.
class AnswerBtnTest : public dungeon_testing::DungeonTest {
  protected:
    void SetUp() override {
        DungeonTest::SetUp();
        btn = game::AnswerBtn::create();
        btn->setPosition(300, 300);
        services::ViewManager::getInstance().addToLayerByTag(btn, services::ViewMgrTag::UI_TAG);
        btn->addCallBack([this](const std::string& l) { answers.push_back(l); });
    }
    void TearDown() override {
        checkScreensLeftOpen();
        // The view manager's layer holds the button too, so it is taken off by hand; letting go of
        // the test's pointer would leave it on screen.
        btn->removeFromParent();
        DungeonTest::TearDown();
    }
    engine::Vec2 centre() const {
        // The touch dispatcher works in world coordinates, so the middle of the button is
        // converted from its own space.
        const engine::Size size = btn->getContentSize();
        return btn->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    std::shared_ptr<game::AnswerBtn> btn;
    std::vector<std::string> answers;
};

TEST_F(AnswerBtnTest, AReleaseOnTheButtonAnswersWithItsLetter) {
    auto& touch = engine::EventDispatcher::getInstance();
    touch.tap(centre());
    EXPECT_TRUE(answers.empty()) << "no letter yet";
    btn->setAnswerData("c", "选项");
    EXPECT_EQ(btn->title(), "选项");
    touch.tap(centre());
    EXPECT_EQ(answers, (std::vector<std::string>{"c"}));
    // Dragged off before the release: cancelled.
    touch.touchBegan(1, centre());
    // The same touch, number 1, leaves the button before it ends. The list keeps its single entry
    // from the tap above.
    touch.touchMoved(1, {900, 700});
    touch.touchEnded(1, {900, 700});
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AnswerBtnTest, MarksShowAndANewOptionClearsThem) {
    btn->setAnswerData("a", "甲");
    btn->showState(true, true);
    EXPECT_TRUE(btn->markShown());
    EXPECT_EQ(btn->markImage(), "right");
    btn->showState(false);
    EXPECT_EQ(btn->markImage(), "wrong");
    btn->setAnswerData("b", "乙");
    EXPECT_FALSE(btn->markShown());
    // A mark is put back first, so that its disappearance is owed to clearState() and not to the
    // new option above.
    btn->showState(false);
    btn->clearState();
    EXPECT_FALSE(btn->markShown());
}

}  // namespace
