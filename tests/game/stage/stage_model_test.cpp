/*
 * Runs the same cases over two staged features, each given by its descriptor and its model, so
 * that both keep to one set of rules. A test first installs small design tables for the feature,
 * then mostly feeds a JSON record as the server's state, and then queries the model. Toasts and
 * events collect in the fixture and show what a query or a record let out. Since the subjects run
 * one after the other in the same test, anything the fixture shares, such as the bag or the
 * toasts, carries over from the first to the second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/animaequip/animaequip_feature.h"
#include "game/animaequip/animaequip_model.h"
#include "game/battle/screen_fixture.h"
#include "game/chair/chair_fixture.h"
#include "game/chair/chair_model.h"

namespace {

using chair_testing::StageTest;
using engine::Value;
using game::StageFeature;
using game::StageModel;

// Every staged feature runs these cases through its descriptor and its model.
struct Subject {
    // Both members are references, so a Subject owns nothing and copying one still leads to the
    // same descriptor and model.
    const StageFeature& feature;
    StageModel& model;
};
std::vector<Subject> subjects() {
    return {{game::chairFeature(), game::ChairModel::getInstance()},
            {game::animaFeature(), game::AnimaEquipModel::getInstance()}};
}

class StageModelTest : public StageTest {};

// No record is fed, so this fixes what callers get before the server has sent one. The answers are
// not all zero: the next stage is 1, the cost is 100 coin and one of item 0, and the look in use
// is -1.
TEST_F(StageModelTest, WithoutASeatEveryQueryIsNeutralAndSilent) {
    for (const Subject& s : subjects()) {
        SCOPED_TRACE(s.feature.ctrlName);
        smallTables(s.feature);
        StageModel& m = s.model;
        EXPECT_EQ(m.getOwnState(), 0);
        EXPECT_EQ(m.getNextState(), 1);
        EXPECT_FALSE(m.isCanUplevel(true));
        const auto cost = m.getSJCaiLiao();
        EXPECT_EQ(std::vector<int64_t>({cost.coin, cost.item_bid, cost.item_num}),
                  std::vector<int64_t>({100, 0, 1}));
        EXPECT_FALSE(m.isGuiderUpUpLevel());
        EXPECT_EQ(m.getCurLuck(), 0);
        EXPECT_EQ(m.getTotalLuck(), 0);
        EXPECT_FALSE(m.isDayClearLuck());
        EXPECT_EQ(m.getUseStage(), -1);
        // The result of getHaloData is passed on unchecked, so getMixAttrs has to cope with a
        // missing record and answer with an empty list.
        EXPECT_TRUE(m.getMixAttrs(m.getHaloData()).empty());
        EXPECT_FALSE(m.isActiveFashion(1));
        // The refused isCanUplevel(true) above shows no toast, unlike the refusal at the top
        // stage.
        EXPECT_TRUE(toasts.empty());
    }
}

TEST_F(StageModelTest, StagesLuckCapsAndTheTopStage) {
    struct Case {
        int64_t stage, luck;
        int64_t next, shownLuck, cap;
        bool canUp, dayClear;
    };
    // Stage 4 is the last in the small tables, so its next stage is itself and going up is
    // refused. The day clear flag does not depend on the cap: it is true for stage 3 without a cap
    // and for stage 4 with 240.
    const Case cases[] = {
        {1, 10, 2, 10, 30, true, false},
        {2, 500, 3, 90, 90, true, false},  // above the cap: read as the cap
        {3, 12, 4, 0, 0, true, true},      // no cap: no luck, nothing divided
        {4, 240, 4, 240, 240, false, true},
    };
    for (const Subject& s : subjects()) {
        SCOPED_TRACE(s.feature.ctrlName);
        smallTables(s.feature);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.stage);
            // Each case compares the whole toast list, so the toast of the top stage must not stay
            // for the next subject.
            toasts.clear();
            record(s.feature, R"({"stage": )" + std::to_string(c.stage) + R"(, "luck": )" +
                                  std::to_string(c.luck) + "}");
            EXPECT_EQ(s.model.getNextState(), c.next);
            EXPECT_EQ(s.model.getCurLuck(), c.shownLuck);
            EXPECT_EQ(s.model.getHaloData()->luck, c.shownLuck) << "the cap is written back";
            EXPECT_EQ(s.model.getTotalLuck(), c.cap);
            EXPECT_EQ(s.model.isDayClearLuck(), c.dayClear);
            EXPECT_EQ(s.model.isCanUplevel(true), c.canUp);
            EXPECT_EQ(toasts, c.canUp ? std::vector<std::string>{}
                                      : std::vector<std::string>{s.feature.texts.topStage});
        }
        // The last case leaves the model at the top stage, where the cost query still answers.
        const auto cost = s.model.getSJCaiLiao();
        EXPECT_EQ(cost.item_num, 45);
    }
}

TEST_F(StageModelTest, LooksSkillsAndAttributeSums) {
    for (const Subject& s : subjects()) {
        SCOPED_TRACE(s.feature.ctrlName);
        smallTables(s.feature);
        // Stage 3, two growth pills, look 101 at star 2 and one skill: the sums below are traced
        // from these.
        record(s.feature, R"({"stage": 3, "grow": 2, "res_stage": 3,
            "surface_list": [{"surface_id": 101, "surface_time": 0}],
            "surface_star": [{"surface_id": 101, "star": 2}],
            "skill_list": [{"skill_bid": 60801}]})");
        StageModel& m = s.model;
        EXPECT_TRUE(m.isActiveFashion(2)) << "a reached stage counts as an active look";
        EXPECT_TRUE(m.isActiveFashion(101));
        EXPECT_FALSE(m.isActiveFashion(103));
        EXPECT_FALSE(m.isActiveFashion(std::nullopt));

        std::vector<int64_t> ids;
        for (const auto& a : m.getAllFashionList())
            ids.push_back(a.id);
        // The list covers what can be had, not what is held: look 103 and stage 4 are in it
        // although neither is active. Look 102 is left out.
        EXPECT_EQ(ids, (std::vector<int64_t>{101, 103, 1, 2, 3, 4})) << "sex 1, by seq";

        const Value acti = m.getActiAttr();
        EXPECT_EQ(acti["hp_max"].toInt(), 7) << "look 5 plus its star-2 row 2";
        std::vector<std::string> keys;
        for (const auto& e : m.getMixAttrs(m.getHaloData()))
            keys.push_back(e.key + "=" + std::to_string(static_cast<int64_t>(e.val)));
        // The pill's value is read from the feature's own tables because it may differ between
        // features, and a table without hp_max counts as 0. With 10 hp a pill the total would be
        // 200 + 7 + 2 * 10 = 227.
        const Value pill = config::growthPillAttrs(s.feature.tables);
        const int64_t hpPerPill = pill["hp_max"].toInt(0);
        EXPECT_EQ(keys.front(), "hp_max=" + std::to_string(200 + 7 + 2 * hpPerPill));

        // The record holds one skill but the list has two, so it is not limited to the skills
        // held.
        const auto& skills = m.getSkillList();
        ASSERT_EQ(skills.size(), 2u);
        EXPECT_EQ(&skills, &m.getSkillList()) << "built once";
        const Value a = battle_testing::json(R"([{"skill_bid": 60801}, {"skill_bid": 60811}])");
        const Value b = battle_testing::json(R"([{"skill_bid": 60811}, {"skill_bid": 60801}])");
        const Value c = battle_testing::json(R"([{"skill_bid": 60801}])");
        // The comparison ignores order but not length: the same two skills swapped are equal,
        // while one skill against two is not.
        EXPECT_TRUE(StageModel::isSkillSame(a, b));
        EXPECT_FALSE(StageModel::isSkillSame(c, a));
        EXPECT_TRUE(StageModel::isSkillSame(Value::table(), Value::table()));
    }
}

TEST_F(StageModelTest, TheLookItemIsTheOneTheBagHolds) {
    // One bag for every subject: the first item while the bag holds neither, then the held one.
    for (const bool held : {false, true}) {
        if (held) stock(30003, 1);
        for (const Subject& s : subjects()) {
            SCOPED_TRACE(s.feature.ctrlName);
            smallTables(s.feature);
            EXPECT_EQ(s.model.getPieces(102), held ? 30003 : 30002);
            // A look the tables do not know gives item 0.
            EXPECT_EQ(s.model.getPieces(999), 0);
        }
    }
}

TEST_F(StageModelTest, TheLookInUseFiresOnlyOnAChange) {
    for (const Subject& s : subjects()) {
        SCOPED_TRACE(s.feature.ctrlName);
        smallTables(s.feature);
        // The first record counts as a change, the move to 101 is the second, and the repeated 101
        // fires nothing, which makes two events.
        record(s.feature, R"({"stage": 3, "res_stage": 3})");
        record(s.feature, R"({"stage": 3, "res_stage": 101})");
        record(s.feature, R"({"stage": 3, "res_stage": 101})");
        EXPECT_EQ(eventsNamed(s.feature.events.HALO_SURFACE).size(), 2u);
        EXPECT_EQ(s.model.getUseStage(), 101);
        // A look picked by hand shows in getUseRes at once, without a new record from the server.
        s.model.setSelectSurface(102);
        EXPECT_EQ(s.model.getUseRes(), 102);
    }
}

// A record's lists as one frame can carry them: the client holds the skills and looks their
// one-byte ids number, whether the design has their rows or not, and a piece a slot, the first
// ones.
TEST_F(StageModelTest, ARecordHoldsTheSkillsAndLooksItsIdsNumberAndAPieceASlot) {
    // Builds a JSON list by calling `entry` with 1 to n, with a comma before every entry but the
    // first.
    const auto list = [](int n, const std::function<std::string(int)>& entry) {
        std::string out = "[";
        for (int i = 1; i <= n; ++i)
            out += (i > 1 ? "," : "") + entry(i);
        return out + "]";
    };
    // Looks and stars share the ids 101 to 5100, and the 2000 items have different ids but the
    // same bid, so the lists are far longer than what may be kept.
    const std::string fields =
        R"({"stage": 2, "skill_list": )" +
        list(5000, [](int i) { return R"({"skill_bid": )" + std::to_string(i) + "}"; }) +
        R"(, "surface_list": )" +
        list(5000,
             [](int i) {
                 return R"({"surface_id": )" + std::to_string(100 + i) + R"(, "surface_time": 0})";
             }) +
        R"(, "surface_star": )" +
        list(5000,
             [](int i) {
                 return R"({"surface_id": )" + std::to_string(100 + i) + R"(, "star": 1})";
             }) +
        R"(, "items": )" +
        list(2000,
             [](int i) {
                 return R"({"id": )" + std::to_string(i) + R"(, "bid": 26641, "quantity": 1})";
             }) +
        "}";
    for (const Subject& s : subjects()) {
        SCOPED_TRACE(s.feature.ctrlName);
        smallTables(s.feature);  // four stages, three looks
        record(s.feature, fields);
        const game::StageRecord* held = s.model.getHaloData();
        ASSERT_TRUE(held);
        // The 255 ids that one byte can number from 1 up, which is the limit for skills, looks and
        // stars. Items are limited by the feature's slots instead.
        constexpr size_t kIds = 255;
        EXPECT_EQ(held->skill_list.size(), kIds);
        EXPECT_EQ(held->items.size(), s.feature.equip.slots.size());
        EXPECT_EQ(held->surface_list.size(), kIds);
        EXPECT_EQ(s.model.getActiveFashionList().size(), kIds);
        EXPECT_EQ(s.model.getStarList().size(), kIds);
        EXPECT_TRUE(s.model.isActiveFashion(101)) << "the first entries are kept";
        // Look 108 is the eighth entry, one more than the four stages and three looks of the
        // tables, so the limit does not come from the design.
        EXPECT_TRUE(s.model.isActiveFashion(108)) << "past the design's seven";
        // 100 + 255 + 1 = 356 is the 256th entry, the first one to be dropped.
        EXPECT_FALSE(s.model.isActiveFashion(100 + kIds + 1));
        EXPECT_EQ(s.model.getOwnState(), 2) << "the rest of the record is taken";
    }
}

}  // namespace
