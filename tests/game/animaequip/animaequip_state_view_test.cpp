/*
 * Opens the artifact's stage page, in places next to the seat's, and checks what must differ
 * between the two: skeleton animation and height, the silencing of the purchase question, texts
 * and the guide call. A test writes the held record first and opens the page after it, so the page
 * finds its data when it is built. Input arrives as taps at world points or as direct calls of
 * page handlers; results are read back from nodes, toasts and sent requests. In a play script,
 * "expect" names a request from the client and "send" is the peer's message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/animaequip/animaequip_feature.h"
#include "game/animaequip/view/animaequip_state_view.h"
#include "game/chair/chair_fixture.h"
#include "game/chair/view/chair_state_view.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace {

using chair_testing::StageTest;
using engine::Value;

std::string playing(const engine::SkeletonAnimation& spine) {
    const auto entry = spine.getCurrent(0);
    return entry ? entry->getAnimationName() + (entry->getLoop() ? "" : " once") : "<none>";
}

class AnimaEquipStateViewTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        smallTables(f);
        smallTables(game::chairFeature());
    }
    template <class Page>
    std::shared_ptr<Page> open() {
        auto page = Page::create();
        testing_support::windowPageHost(scene)->addChild(page);
        return page;
    }
    void run(double seconds) {
        // The tolerance keeps the rounding of summed 0.05s from adding a step: run(0.15) takes
        // three.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            step(0.05);
            drain();
        }
    }
    static void tap(const engine::Node* node) {
        // A node that was not found fails here before it is dereferenced. The assertion leaves
        // just this helper; the calling test goes on.
        ASSERT_TRUE(node);
        const engine::Size size = node->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // The last live, visible node of the running scene whose text holds `part`.
    static engine::NodePtr shown(const std::string& part) {
        engine::NodePtr found;
        // Held in a std::function because the lambda has to call itself by name.
        std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& node) {
            // Returning before the children skips the whole subtree of a hidden or dead node.
            if (!engine::isLive(node) || !node->isVisible()) return;
            if (node->describe().find(part) != std::string::npos) found = node;
            for (const auto& child : node->getChildren())
                walk(child);
        };
        walk(engine::Director::getInstance().getRunningScene());
        return found;
    }
    const game::StageFeature& f = game::animaFeature();
};

TEST_F(AnimaEquipStateViewTest, TheSkeletonPlaysTheAnimationNamedAfterItsResourceHigherUp) {
    // Stage 2's skeleton has files of its own; stage 3's falls back to the default skeleton.
    testing_support::writeSkeleton(writableDir(), "X2", {{"X2", 1, {}}});
    // Both names live in one default skeleton, so the artifact's "P10001" and the seat's "stand"
    // come from each page's choice, not from different files.
    testing_support::writeSkeleton(writableDir(), "default", {{"P10001", 1, {}}, {"stand", 1, {}}});
    struct Case {
        int64_t owned;
        const char* animation;
    };
    // The page plays the skeleton of the stage after the owned one: owning 1 looks up stage 2,
    // owning 2 looks up stage 3.
    for (const Case c : {Case{1, "X2"}, Case{2, "P10001"}}) {
        SCOPED_TRACE(c.owned);
        record(f, R"({"stage": )" + std::to_string(c.owned) + "}");
        auto page = open<game::AnimaEquipStateView>();
        auto spine =
            std::dynamic_pointer_cast<engine::SkeletonAnimation>(page->getChildByName("spine"));
        ASSERT_TRUE(spine);
        EXPECT_EQ(playing(*spine), c.animation);
        EXPECT_EQ(spine->getPositionY(), 340);
        page->removeFromParent();
    }
    auto seat = open<game::ChairStateView>();
    auto spine =
        std::dynamic_pointer_cast<engine::SkeletonAnimation>(seat->getChildByName("spine"));
    ASSERT_TRUE(spine);
    EXPECT_EQ(playing(*spine), "stand");
    EXPECT_EQ(spine->getPositionY(), 215);
}

TEST_F(AnimaEquipStateViewTest, TheSeatsAndTheArtifactsPurchaseQuestionsAreSilencedApart) {
    sellForIngots(26701, 20);
    record(f, R"({"stage": 3})");
    record(game::chairFeature(), R"({"stage": 3})");
    stock(26701, 3);
    auto seat = open<game::ChairStateView>();
    auto artifact = open<game::AnimaEquipStateView>();
    artifact->setPosition(600, 0);  // beside the seat's page
    // Generic because the two pages have different types. The three steps give the question time
    // to appear before shown() searches for it.
    const auto press = [&](auto& page) {
        tap(page->getDoBtn());
        run(0.15);
    };
    // The seat's question, bought with "今日不再提示" ticked.
    press(seat);
    tap(shown("今日不再提示").get());
    tap(shown("换取").get());
    run(0.1);
    // Result 0 with the stage still 3 leaves the seat where it was, so its second press below
    // meets the same conditions.
    play(R"([{"expect": 20801}, {"send": 20801, "fields": {"result": 0, "msg": "", "stage": 3}}])");
    // The artifact still asks; the seat no longer does.
    press(artifact);
    EXPECT_TRUE(shown("换取"));
    EXPECT_TRUE(sent(f.base + 1).empty());
    tap(shown("换取").get());
    run(0.1);
    EXPECT_EQ(sent(f.base + 1).size(), 1u);
    press(seat);
    EXPECT_FALSE(shown("换取"));
    // One request from the confirmed question, one from the press that no longer asked.
    EXPECT_EQ(sent(20801).size(), 2u);
}

TEST_F(AnimaEquipStateViewTest, TheTopStageTheHeadingAndTheGuideAreTheArtifacts) {
    recordLink("GuiderCtrl.analyseAnimaUp");
    record(f, R"({"stage": 1})");
    // With fifty held, the refusal at the top stage below cannot come from a lack of material.
    stock(26701, 50);
    auto page = open<game::AnimaEquipStateView>();
    page->stopAutoUpState();
    run(0.1);
    EXPECT_EQ(linkCalls.size(), 1u);
    auto heading =
        std::dynamic_pointer_cast<engine::Label>(page->getChildByName("advance_heading"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->getString(), "灵器进阶");
    EXPECT_NE(page->luckTipsText().find("灵器幸运值"), std::string::npos);

    // The page is already open, so the new record has to be announced through onDataUpdate before
    // the press.
    record(f, R"({"stage": 4})");
    page->onDataUpdate();
    page->onAdvanceReleased();
    run(0.2);
    EXPECT_EQ(toasts, std::vector<std::string>{"您的灵器已经达到最高阶"});
    EXPECT_TRUE(sent(f.base + 1).empty());
}

}  // namespace
