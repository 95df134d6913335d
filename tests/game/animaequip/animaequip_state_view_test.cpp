#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/text/label.h"
#include "game/animaequip/animaequip_feature.h"
#include "game/animaequip/view/animaequip_state_view.h"
#include "game/chair/chair_fixture.h"
#include "game/chair/view/chair_state_view.h"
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
        scene->addChild(page);
        return page;
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            step(0.05);
            drain();
        }
    }
    const game::StageFeature& f = game::animaFeature();
};

TEST_F(AnimaEquipStateViewTest, TheSkeletonPlaysTheAnimationNamedAfterItsResourceHigherUp) {
    // Stage 2's skeleton has files of its own; stage 3's falls back to the default skeleton.
    testing_support::writeSkeleton(writableDir(), "X2", {{"X2", 1, {}}});
    testing_support::writeSkeleton(writableDir(), "default", {{"P10001", 1, {}}, {"stand", 1, {}}});
    struct Case {
        int64_t owned;
        const char* animation;
    };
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
    stock(26701, 3);
    auto& memory = common::CommonAlert::SaveLocalTime();
    struct Case {
        const char* silenced;
        size_t sent;
    };
    const Case cases[] = {{game::chairFeature().page.shortageKey, 0}, {f.page.shortageKey, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.silenced);
        memory[c.silenced] = services::GameNet::getInstance().getTime();
        auto page = open<game::AnimaEquipStateView>();
        page->onAdvanceReleased();
        run(0.15);
        EXPECT_EQ(sent(f.base + 1).size(), c.sent);
        memory.erase(c.silenced);
        page->removeFromParent();
    }
}

TEST_F(AnimaEquipStateViewTest, TheTopStageTheHeadingAndTheGuideAreTheArtifacts) {
    recordLink("GuiderCtrl.analyseAnimaUp");
    record(f, R"({"stage": 1})");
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

    record(f, R"({"stage": 4})");
    page->onDataUpdate();
    page->onAdvanceReleased();
    run(0.2);
    EXPECT_EQ(toasts, std::vector<std::string>{"您的灵器已经达到最高阶"});
    EXPECT_TRUE(sent(f.base + 1).empty());
}

}  // namespace
