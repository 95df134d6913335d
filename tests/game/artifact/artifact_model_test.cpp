/*
 * Checks the artifact model's rules against the fixture's tables: star steps, attributes and
 * power, medals, lists by career, mark caps, tip texts and the upgrade reminder. Some tests pass
 * hand-made records straight to the model; others send a record list through the fixture and read
 * the state the model keeps from it. As the fixture's row values encode layer and position, an
 * expected number shows which row was used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "game/artifact/artifact_fixture.h"
#include "game/artifact/artifact_model.h"

namespace {

using engine::Value;
using game::ArtifactModel;
using game::ArtifactRecord;

class ArtifactModelTest : public artifact_testing::ArtifactTest {
  protected:
    ArtifactModel& model() { return ArtifactModel::getInstance(); }
};

// The next step is the following star on the same layer, and after star 7 the first star one layer
// up: 2/7 leads to 3/1. At 3/7 there is no layer above, so the step stays on layer 3 and the
// artifact is full. The shown layer moves up as soon as a layer is complete, so 2/7 shows 3, but
// it stops at the highest layer. A fresh 0/0 shows 0 although its next step is on layer 1.
TEST_F(ArtifactModelTest, StepsFullnessAndShownLayerFollowTheStarRule) {
    EXPECT_EQ(model().getStarNum(), 7);
    EXPECT_EQ(model().getStarMaxLev(), 3);
    struct Case {
        int64_t lev, star;
        int64_t layer, pos;
        bool full;
        int64_t shown;
    };
    for (const Case c : std::vector<Case>{{2, 2, 2, 3, false, 2},
                                          {2, 7, 3, 1, false, 3},
                                          {0, 0, 1, 1, false, 0},
                                          {1, 0, 1, 1, false, 1},
                                          {3, 6, 3, 7, false, 3},
                                          {3, 7, 3, 1, true, 3}}) {
        const ArtifactRecord rec{1001, c.lev, c.star, 1, 0};
        const auto step = model().nextStep(rec);
        EXPECT_EQ(step.layer, c.layer) << c.lev << "/" << c.star;
        EXPECT_EQ(step.pos, c.pos) << c.lev << "/" << c.star;
        EXPECT_EQ(model().isFull(rec), c.full) << c.lev << "/" << c.star;
        EXPECT_EQ(model().shownLayer(rec), c.shown) << c.lev << "/" << c.star;
    }
}

// Power weights: hp_max 24, atk_s 106, def 33, red_def 33, crit and tenacity 183; power is
// floor(sum x weight / 100 + 0.5).
TEST_F(ArtifactModelTest, AttributesPutLitStarsAtTheirLayerAndTheRestOneBelow) {
    const auto rows = model().getShenQiList(1);
    ASSERT_EQ(rows.size(), 3u);
    const Value sword = rows[0];
    const ArtifactRecord rec{1001, 2, 2, 1, 0};
    const auto a = model().calculateAttr(sword, &rec);
    // hp_max atk_s atk_p def_s def_p crit tenacity red_def hit dodge atk_speed
    const std::array<double, 11> base = {100, 10, 0, 0, 0, 0, 0, 7, 0, 0, 0};
    // Two stars are lit at layer 2, so positions 1 and 2 read 21 and 22. Positions 3 to 7 still
    // read layer 1, which gives 13 to 17.
    const std::array<double, 11> star = {21, 22, 0, 13, 14, 15, 16, 17, 0, 0, 0};
    EXPECT_EQ(a.base, base);
    EXPECT_EQ(a.star, star);
    // Base and star values are added before weighting: 121 x 24 + 32 x 106 + 27 x 33 + 31 x 183 +
    // 24 x 33 = 13652, which is 136.52 and rounds to 137.
    EXPECT_EQ(a.power, 137);
    // Without a record: the row's base attributes as a preview; layer 0 has no rows either.
    EXPECT_EQ(model().calculateAttr(sword, nullptr).power, 37);
    const ArtifactRecord fresh{1001, 0, 0, 1, 0};
    EXPECT_EQ(model().calculateAttr(sword, &fresh).power, 37);
}

// Each part is rounded by itself and then added. Lighting star 3 at layer 2 raises def_s from 13
// to 23, which takes 136.52 to 139.82, so 140 before the medal's 12. Artifact 1002 gives 50 x 24 /
// 100 = 12 and has no medal yet at layer 0.
TEST_F(ArtifactModelTest, TotalPowerCountsEveryListedArtifactWithMarksAndMedals) {
    struct Case {
        const char* what;
        const char* records;
        int64_t power;
    };
    // One mark: hp_max 2 and atk_s 1 give 1.54 -> 2; three marks give 6, not the 5 of the
    // tripled attributes. Medal 1 (hp_max 50) adds 12 from layer 2 star 3 on. An artifact not
    // activated counts as it stands.
    for (const Case& c : std::vector<Case>{
             {"fresh", R"([{"id": 1001, "status": 1}])", 37},
             {"three marks", R"([{"id": 1001, "lev": 2, "star": 2, "status": 1, "mark": 3}])",
              137 + 6},
             {"medal earned", R"([{"id": 1001, "lev": 2, "star": 3, "status": 1}])", 140 + 12},
             {"not activated", R"([{"id": 1001, "lev": 2, "star": 3, "status": 0, "mark": 2}])",
              140 + 12 + 4},
             {"no row", R"([{"id": 9999, "lev": 1, "status": 1}])", 0},
             {"two", R"([{"id": 1001, "status": 1}, {"id": 1002, "status": 1}])", 37 + 12},
         }) {
        list(c.records);
        EXPECT_EQ(model().getTotalPower(), c.power) << c.what;
        // The named link has to give the same total as the direct call. The fallback of -1 keeps a
        // missing result apart from the real 0 of the "no row" case.
        EXPECT_EQ(base::FeatureLinks::call("ArtifactModel.getTotalPower").toInt(-1), c.power)
            << c.what;
    }
}

// The layer decides first and the star counts only on the required layer itself. So 3/0 earns the
// medal with no star lit, while 1/7 does not.
TEST_F(ArtifactModelTest, MedalIsEarnedFromItsLayerAndStar) {
    const Value sword = model().getShenQiList(1)[0];  // condition {2, 3}
    for (const auto& [lev, star, earned] : std::vector<std::tuple<int64_t, int64_t, bool>>{
             {2, 3, true}, {2, 2, false}, {3, 0, true}, {1, 7, false}}) {
        EXPECT_EQ(ArtifactModel::medalEarned(sword, {1001, lev, star, 1, 0}), earned)
            << lev << "/" << star;
    }
}

// The table lists 1003 first, but it is not released and moves behind 1001 and 1002; 9999 has no
// row and is dropped. A career without a list gives an empty result.
TEST_F(ArtifactModelTest, ListsOrderReleasedFirstAndMatchAcrossCareers) {
    std::vector<int64_t> ids;
    for (const Value& row : model().getShenQiList(1))
        ids.push_back(row["id"].toInt());
    EXPECT_EQ(ids, (std::vector<int64_t>{1001, 1002, 1003}));
    EXPECT_TRUE(model().getShenQiList(4).empty());
    // The match goes by position in the unsorted career lists: 1001 is second for career 1, and
    // second for career 2 is 2002. An id without a counterpart, or one found in no list, comes
    // back unchanged.
    EXPECT_EQ(model().getOwnSimilar(1001, 2), 2002);
    EXPECT_EQ(model().getOwnSimilar(2002), 1001);     // own career 1
    EXPECT_EQ(model().getOwnSimilar(9999, 2), 9999);  // nothing at position 4
    EXPECT_EQ(model().getOwnSimilar(5), 5);
    EXPECT_EQ(model().getShenQiInfo(2)[1].toText(), "W2001");
    EXPECT_TRUE(model().getShenQiInfo(4).isNil());
}

// The base cap for layer 1, star 7 is 2, and the fly-up row adds 2 more. The bonus needs a mark
// row for the layer to be added to, so a missing layer or artifact stays at 0.
TEST_F(ArtifactModelTest, MarkCapsAddTheFlyUpBonus) {
    EXPECT_EQ(ArtifactModel::getKYCount(1001, 1, 7, 0), 2);
    EXPECT_EQ(ArtifactModel::getKYCount(1001, 1, 7, 1), 4);
    EXPECT_EQ(ArtifactModel::getKYCount(1001, 1, 5, 1), 2);  // no star entry: the bonus
    EXPECT_EQ(ArtifactModel::getKYCount(1001, 3, 1, 1), 0);  // no layer
    EXPECT_EQ(ArtifactModel::getKYCount(1002, 1, 1, 1), 0);
    EXPECT_EQ(ArtifactModel::getSqMaxCeng(1001, 0), 3);
    EXPECT_EQ(ArtifactModel::getSqMaxCeng(1001, 1), 5);
    EXPECT_EQ(ArtifactModel::getSqMaxCeng(1002, 1), 0);
}

TEST_F(ArtifactModelTest, TipsTexts) {
    const std::string earned = model().badgeTipsText(1, 1, true);
    // The layer named in the text is the medal_condition of 1001, the career's artifact that
    // carries medal 1. The reduce value 55 is shown as 5%, a tenth of it without the fraction.
    EXPECT_EQ(earned,
              "<div fontcolor=##ffc602>神威\n</div><div><div fontcolor=##ffc602>\n轩辕剑</div>"
              "提升至<div fontcolor=##ffc602>2层</div>时可激活该徽章，获得额外属性加成：\n</div>"
              "<div fontcolor=#00ff00>\n生命 +50</div><div fontcolor=#00ff00>\n免伤 +5%</div>");
    const std::string locked = model().badgeTipsText(2, 2, false);
    EXPECT_NE(locked.find("<div fontcolor=#ff0000>未激活\n</div>"), std::string::npos);
    EXPECT_NE(locked.find("二二"), std::string::npos);
    EXPECT_NE(locked.find("#666666"), std::string::npos);
    // Medal 7 has no row, which gives an empty text.
    EXPECT_EQ(model().badgeTipsText(7, 1, true), "");

    // A record without a lit star reads the cap at star 1: 1 + the bonus 2.
    const std::string marks = ArtifactModel::keYinTipsText(1001, 1, 0, 2, 1);
    EXPECT_NE(marks.find("<div fontcolor=#00ff00>2/3</div>"), std::string::npos);
    EXPECT_NE(marks.find("每把神器最高可刻印5次"), std::string::npos);
    // hp_max first, then atk_s, each times the marks.
    EXPECT_NE(marks.find("<div fontcolor=#00ff00>生命+4\n</div><div fontcolor=#00ff00>物攻+2\n"
                         "</div>\n<div >神器刻印石"),
              std::string::npos);
}

// Only one of the four records can lead to a reminder: 1002 is complete at 3/7, 1003 is not
// released, and the first 1001 is not activated. The last one is at 2/7, so its next step is layer
// 3, star 1, for 3 of item 30002 and 300 coins.
TEST_F(ArtifactModelTest, UpgradeReminderNamesAnArtifactThePlayerCanPay) {
    EXPECT_FALSE(model().analyseIsUpgrade());
    list(R"([{"id": 1002, "lev": 3, "star": 7, "status": 1},
             {"id": 1003, "lev": 1, "status": 1},
             {"id": 1001, "lev": 2, "star": 7, "status": 0},
             {"id": 1001, "lev": 2, "star": 7, "status": 1}])");
    EXPECT_FALSE(model().analyseIsUpgrade());  // layer 3 costs 3 of item 30002
    bag(30002, 3);
    EXPECT_EQ(model().analyseIsUpgrade(), 1001);
    // One coin below the price of 300 is enough to withdraw the reminder, although the items are
    // still in the bag.
    role("coin", Value(299));
    EXPECT_FALSE(model().analyseIsUpgrade());
}

// Before a list has arrived there is nothing to update, so neither call changes the state or
// raises an event.
TEST_F(ArtifactModelTest, UpdatesWithoutAListOrRecordChangeNothing) {
    model().setMyUseId(1001);
    model().setStarInfo(
        json(R"({"result": 1, "msg": "", "id": 1001, "new_lev": 1, "new_star": 1})"));
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(model().getMyUseId(), 0);
    EXPECT_FALSE(model().isGain(1001));
    EXPECT_EQ(model().getTotalPower(), 0);
    list(R"([{"id": 1001, "lev": 1, "star": 1, "status": 1}])", 1001);
    model().setStarInfo(
        json(R"({"result": 1, "msg": "", "id": 1002, "new_lev": 2, "new_star": 2})"));
    // The single event comes from the list itself. The star result for 1002, which that list does
    // not hold, adds none and leaves 1001 as it was.
    EXPECT_EQ(take(), (std::vector<std::string>{"MY_INFO_CHANGE"}));
    EXPECT_EQ(model().getShenQiById(1001)->lev, 1);
}

}  // namespace
