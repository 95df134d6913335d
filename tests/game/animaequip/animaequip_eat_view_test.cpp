/*
 * Compares the experience bar on the feeding pages of the seat and the artifact, which differ in
 * how little fill they show. Both pages go through the same steps: a record gives one worn piece,
 * that piece becomes the fed one, and the page is updated and read. The level tables are made so
 * that 100 experience fill the bar, which lets the percentage equal the experience wherever no
 * lower limit applies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "game/animaequip/animaequip_ctrl.h"
#include "game/animaequip/animaequip_feature.h"
#include "game/animaequip/view/animaequip_eat_view.h"
#include "game/battle/screen_fixture.h"
#include "game/chair/chair_fixture.h"
#include "game/chair/view/chair_eat_view.h"
#include "support/screen_width.h"

namespace {

using chair_testing::StageTest;
using engine::Value;

// Each feature wears one piece of its first slot type; level 1 needs 100 experience.
struct Subject {
    // The references stay valid because they point to the features and controllers behind the
    // getInstance() calls and feature functions. The page is made through a function, so it is
    // created only after SetUp has put the tables in place.
    const game::StageFeature& feature;
    game::StageCtrl& ctrl;
    std::function<std::shared_ptr<game::StageEatView>()> make;
    int64_t bid, type;
};

class AnimaEquipEatViewTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        for (const Subject& s : subjects()) {
            itemRow(s.bid, {{"type", Value(s.type)}, {"quality", Value(2)}});
            // The outer key is the slot type and the next one the quality, so "2" has to match the
            // quality given to the item above. Level 2 starts at a sum of 100 and level 1 at 0,
            // hence the "/100" in the bar's text.
            replaceTable(config::growthTablesOf(s.feature.tables).levels,
                         battle_testing::json(R"({")" + std::to_string(s.type) + R"(": {"2": {
                "1": {"sum_exp": 0, "self_exp": 10}, "2": {"sum_exp": 100, "self_exp": 20}}}})"));
        }
    }
    static std::vector<Subject> subjects() {
        return {
            {game::chairFeature(), game::ChairCtrl::getInstance(),
             [] {
                 return std::static_pointer_cast<game::StageEatView>(game::ChairEatView::create());
             },
             40001, 210},
            {game::animaFeature(), game::AnimaEquipCtrl::getInstance(),
             [] {
                 return std::static_pointer_cast<game::StageEatView>(
                     game::AnimaEquipEatView::create());
             },
             40011, 215}};
    }
    // The record has to come first: it fills the model's equipment, and front() then takes the
    // only piece in it as the one to feed. Level and experience travel as extra attributes under
    // codes that differ between the features.
    void wear(const Subject& s, int64_t exp) {
        record(s.feature, R"({"stage": 2, "items": [{"id": 9001, "bid": )" + std::to_string(s.bid) +
                              R"(, "attrs_ext": [
                    {"attr_code": )" +
                              std::to_string(s.feature.eqmLevCode) +
                              R"(, "attr_val": 1}, {"attr_code": )" +
                              std::to_string(s.feature.eqmExpCode) + R"(, "attr_val": )" +
                              std::to_string(exp) + "}]}]}");
        s.ctrl.model().setEatVo(s.ctrl.model().getEquip().front());
    }
};

TEST_F(AnimaEquipEatViewTest, TheExperienceBarsLeastShownPercentage) {
    struct Case {
        int64_t exp;
        double seat, anima;  // the fill shown; 0 with the fill hidden
    };
    // The seat never shows less than 1, even with no experience. The artifact hides its fill at 0
    // and otherwise shows at least 3, so 1 and 2 both give 3. At 50 neither limit matters.
    const Case cases[] = {{0, 1, 0}, {1, 1, 3}, {2, 2, 3}, {50, 50, 50}};
    for (const Subject& s : subjects()) {
        SCOPED_TRACE(s.feature.ctrlName);
        auto page = s.make();
        testing_support::windowPageHost(scene)->addChild(page);
        // Before any piece is chosen both pages read 0/0 and 0 percent, yet the seat's fill stays
        // visible while the artifact's is hidden.
        EXPECT_EQ(page->barText(), "0/0");
        const bool anima = s.feature.base == 21600;
        EXPECT_DOUBLE_EQ(page->barPercent(), 0) << "no fed piece: no fill";
        EXPECT_EQ(page->barShown(), !anima);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.exp);
            wear(s, c.exp);
            page->update();
            const double want = anima ? c.anima : c.seat;
            EXPECT_EQ(page->barShown(), want > 0);
            // With the fill hidden only its visibility is checked, as the percentage behind it is
            // not seen.
            if (want > 0) {
                EXPECT_DOUBLE_EQ(page->barPercent(), want);
            }
            EXPECT_EQ(page->barText(), std::to_string(c.exp) + "/100");
        }
        page->removeFromParent();  // the next feature's page stands where this one stood
    }
}

}  // namespace
