/*
 * Drives the cost strip through its artifact tabs: inheritance, resolve, advance, strengthen and
 * breach. SetUp replaces the config tables with small hand-made rows and builds the view on a host
 * whose compound list is the placed member, so a test controls both the costs and the pair of
 * artifacts. A test then shows an artifact on a tab, reads the cells back, presses make and checks
 * the outcome as a request number, toast, tips window, feature link or dialog. Sent requests add
 * up within a test, so a refused second press is proved by an unchanged count.
 */
#include <gtest/gtest.h>

#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "game/backpack/back_pack_const.h"
#include "game/equipforge/equipforge_const.h"
#include "game/equipforge/forge_cost_fixture.h"
#include "game/role/role_ctrl.h"
#include "services/game_net.h"
#include "support/log_capture.h"

namespace {

using engine::Value;
using forge_cost_testing::ForgeCostTest;
namespace Bag_Code = game::BackPackConst::Bag_Code;
namespace Hero = game::HERO_EQUIP_OPEN_TYPE;
using common::GoodsVo;

constexpr int64_t kArtifact = 20401;
constexpr int64_t kOtherArtifact = 20402;
constexpr int64_t kMaterial = 25001;

// The partner-artifact window's strip: its own host with the artifacts placed.
class ForgeCostArtifactTest : public ForgeCostTest {
  protected:
    // The base SetUp comes first because it makes the role whose points are set below and the host
    // node the view is built on.
    void SetUp() override {
        ForgeCostTest::SetUp();
        for (int64_t bid : {kArtifact, kOtherArtifact})
            itemRow(bid, {{"type", Value(204)}, {"quality", Value(4)}});
        itemRow(kMaterial, {{"type", Value(25)}});
        // Only level 3 has a row, costing 100 points and two of kMaterial. An artifact at level 5
        // therefore finds no inheritance cost at all.
        Value levels = Value::table();
        levels.set(3, row({{"trans_assets", list({list({Value(37), Value(100)})})},
                           {"trans_items", list({list({Value(kMaterial), Value(2)})})}}));
        replaceTable("PartnerShenqi", levels);
        // Stage 0 serves two tabs: advancing costs 50000 and one kOtherArtifact, while resolving
        // gives back 30 and four of kMaterial.
        Value stages = Value::table();
        stages.set(0, row({{"upstage_cost", list({list({Value(3), Value(50000)}),
                                                  list({Value(kOtherArtifact), Value(1)})})},
                           {"decompose_assets", list({list({Value(37), Value(30)})})},
                           {"decompose_items", list({list({Value(kMaterial), Value(4)})})}}));
        Value upStage = Value::table();
        upStage.set(kArtifact, stages);
        replaceTable("UpStage", upStage);
        // With both del limits at 0, an owned artifact of intensify level 2 is over the limit and
        // does not count as advance material.
        replaceTable("PartnerShenqiConst", row({{"del_intensify_lev", Value(0)},
                                                {"del_stage", Value(0)},
                                                {"partner_intensify_lev", Value(20)}}));
        // 500 points cover the inheritance cost of 100, so the first cell keeps colour 302 unless
        // a test lowers them.
        game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("partner_shenqi_point",
                                                                    Value(500));
        game::EquipForgeCostView::Host artifactHost;
        // The lambda reads placed at each call, so a test may change the pair after the view is
        // built.
        artifactHost.getCompoundList = [this] { return placed; };
        // Setting view here keeps strip() from building one with forgeHost(), which it does only
        // while view is null. The base TearDown deletes it.
        view = game::EquipForgeCostView::New(artifactHost, host);
    }
    // A heroBid of 0 means not worn. It also decides the bag named in requests: HERO_EQUIP for a
    // worn artifact, PARTNER_ARTIFACT otherwise.
    static common::GoodsVoPtr artifact(int64_t id, int64_t lev, int64_t heroBid) {
        auto vo = GoodsVo::New();
        vo->id = id;
        vo->bid = kArtifact;
        vo->intensify_lev = lev;
        vo->hero_bid = heroBid;
        return vo;
    }
    void showArtifact(const common::GoodsVoPtr& vo, const std::string& tab) {
        strip().setDataVo(vo, tab);
        drain();
    }
    // GoodsVo objects wrapped in Values, in placing order. The order matters when both levels are
    // equal.
    Value placed;
};

// Both artifacts are at level 3, so the levels cannot pick a source. The second placed, 31, goes
// out as id1 and the first, 30, as id2, each with its own bag code.
TEST_F(ForgeCostArtifactTest, InheritanceOfATieTakesTheSecondAsTheSourceInEachOnesBag) {
    const auto source = artifact(31, 3, 0);
    showArtifact(artifact(30, 3, 5), Hero::ARTIFACT_EXTENDS);
    EXPECT_EQ(strip().make_btn->getLabel()->getString(), "继承");
    EXPECT_EQ(count(1), "100");
    EXPECT_EQ(countColour(1), 302);
    EXPECT_EQ(count(2), "0/2");

    placed = list({Value::object(artifact(30, 3, 5)), Value::object(source)});
    // The material is short, so the make step opens its tips and sends nothing.
    make();
    EXPECT_EQ(newestTips(), "物品25001");
    // Two pieces meet the need of two, so the next press gets as far as the confirm dialog.
    fillBag(Bag_Code::PARTNER_ARTIFACT, {stack(601, kMaterial, 2)});
    showArtifact(artifact(30, 3, 5), Hero::ARTIFACT_EXTENDS);
    make();
    EXPECT_TRUE(dialogShows("的强化等级将升为3")) << screenText();
    tapDialogButton("确定");
    // ASSERT rather than EXPECT, since the next line indexes the first request.
    ASSERT_EQ(sent(17716).size(), 1u);
    const Value req = sent(17716)[0];
    EXPECT_EQ(req["bag_code1"].toInt(), Bag_Code::PARTNER_ARTIFACT);
    EXPECT_EQ(req["id1"].toInt(), 31);
    EXPECT_EQ(req["bag_code2"].toInt(), Bag_Code::HERO_EQUIP);
    EXPECT_EQ(req["id2"].toInt(), 30);

    // With a single artifact placed the press ends in a toast, and the request count stays at the
    // one sent above.
    placed = list({Value::object(source)});
    make();
    EXPECT_EQ(lastToast(), "需要放入两件伙伴神器方可继承强化等级!");
    EXPECT_EQ(sent(17716).size(), 1u);
}

TEST_F(ForgeCostArtifactTest, TooFewArtifactPointsShowRedAndStopTheInheritance) {
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("partner_shenqi_point", Value(50));
    fillBag(Bag_Code::PARTNER_ARTIFACT, {stack(601, kMaterial, 2)});
    // The pair itself is valid and the material is in stock, which leaves the points as the only
    // thing that can stop the press.
    placed = list({Value::object(artifact(30, 5, 0)), Value::object(artifact(31, 3, 0))});
    showArtifact(artifact(30, 5, 0), Hero::ARTIFACT_EXTENDS);
    // No row for level 5: nothing to show, nothing to check but the placed pair.
    EXPECT_EQ(visibleCells(), 0);
    // Level 3 has a row asking for 100 points against the 50 held, hence colour 311.
    showArtifact(artifact(31, 3, 0), Hero::ARTIFACT_EXTENDS);
    EXPECT_EQ(countColour(1), 311);
    make();
    EXPECT_TRUE(sent(17716).empty());
    // No dialog either: the shortage is caught before the player is asked to confirm.
    EXPECT_FALSE(dialogShows("确定进行继承吗"));
}

TEST_F(ForgeCostArtifactTest, ResolveShowsWhatComesBackAndAsksOncePerDay) {
    showArtifact(artifact(30, 0, 0), Hero::ARTIFACT_RESOLVE);
    EXPECT_EQ(strip().titleLabel->getString(), "返还材料");
    EXPECT_EQ(strip().make_btn->getLabel()->getString(), "分解");
    // Returned goods show the bare amount, not owned/need, and keep colour 302 although the bag
    // holds none of them.
    EXPECT_EQ(count(1), "30");
    EXPECT_EQ(count(2), "4");
    EXPECT_EQ(countColour(2), 302);
    EXPECT_EQ(strip().lev_less.size(), 0);
    EXPECT_TRUE(sent(10560).empty());

    make();
    EXPECT_TRUE(dialogShows("确定要分解")) << screenText();
    tapDialogButton("取消");
    EXPECT_TRUE(sent(17715).empty());
    // Stamping the saved entry with the current game time stands for having been asked today, so
    // the next press sends 17715 without a dialog.
    common::CommonAlert::SaveLocalTime()["artifactResolveTishi"] =
        services::GameNet::getInstance().getTime();
    showArtifact(artifact(30, 0, 0), Hero::ARTIFACT_RESOLVE);
    make();
    ASSERT_EQ(sent(17715).size(), 1u);
    EXPECT_EQ(sent(17715)[0]["bag_code"].toInt(), Bag_Code::PARTNER_ARTIFACT);
    EXPECT_EQ(sent(17715)[0]["id"].toInt(), 30);
}

// The strip has four cells: a design row asking for more is drawn in its first four, in order,
// with the cut logged.
TEST_F(ForgeCostArtifactTest, ARowOfMoreThanFourCellsDrawsItsFirstFourAndLogsTheCut) {
    // The advance row has five entries. The fourth needs three pieces, so cell 4 reads 0/3 and the
    // entry needing four is cut. The resolve row reaches five by two assets plus three items.
    Value stages = Value::table();
    stages.set(
        0,
        row({{"upstage_cost",
              list({list({Value(3), Value(50000)}), list({Value(kMaterial), Value(1)}),
                    list({Value(kMaterial), Value(2)}), list({Value(kMaterial), Value(3)}),
                    list({Value(kMaterial), Value(4)})})},
             {"decompose_assets", list({list({Value(37), Value(30)}), list({Value(3), Value(7)})})},
             {"decompose_items",
              list({list({Value(kMaterial), Value(4)}), list({Value(kMaterial), Value(5)}),
                    list({Value(kMaterial), Value(6)})})}}));
    Value upStage = Value::table();
    upStage.set(kArtifact, stages);
    replaceTable("UpStage", upStage);
    // The capture has to exist before the first show, because the cut is logged while the cells
    // are filled.
    testing_support::LogCapture log;
    showArtifact(artifact(30, 0, 5), Hero::UPDATELEV);
    EXPECT_EQ(visibleCells(), 4);
    EXPECT_EQ(count(4), "0/3");
    EXPECT_EQ(strip().hero_updateLev_matrials.size(), 4);
    EXPECT_TRUE(log.contains(
        "forge cost: the advance row of artifact 20401 at 0 asks for 5 cells, the strip draws 4"));
    // Assets are laid out before items: 30, 7, 4, 5. The item entry of 6 falls off the end.
    showArtifact(artifact(30, 0, 0), Hero::ARTIFACT_RESOLVE);
    EXPECT_EQ(visibleCells(), 4);
    EXPECT_EQ(count(1), "30");
    EXPECT_EQ(count(2), "7");
    EXPECT_EQ(count(4), "5");
    EXPECT_TRUE(log.contains(
        "forge cost: the resolve row of artifact 20401 at 0 asks for 5 cells, the strip draws 4"));
}

TEST_F(ForgeCostArtifactTest, AdvanceCountsOnlyArtifactsWithinTheMaterialLimits) {
    // The owned artifact was strengthened: it is no material.
    Value strong = stack(602, kOtherArtifact, 1);
    // stack() writes no intensify_lev, so the level that rules this artifact out is added by hand.
    strong.set("intensify_lev", Value(2));
    fillBag(Bag_Code::PARTNER_ARTIFACT, {strong});
    showArtifact(artifact(30, 0, 5), Hero::UPDATELEV);
    EXPECT_EQ(strip().make_btn->getLabel()->getString(), "升阶");
    EXPECT_EQ(count(1), "50000");
    EXPECT_EQ(count(2), "0/1");
    EXPECT_EQ(countColour(2), 311);
    make();
    EXPECT_EQ(lastCall(), "RoleEquipTips.openByBid(20402)");  // artifacts have equipment tips
    EXPECT_TRUE(sent(17712).empty());

    // This one carries no intensify level, so it counts and the cell turns to 1/1.
    fillBag(Bag_Code::PARTNER_ARTIFACT, {stack(603, kOtherArtifact, 1)});
    showArtifact(artifact(30, 0, 5), Hero::UPDATELEV);
    EXPECT_EQ(count(2), "1/1");
    make();
    ASSERT_EQ(sent(17712).size(), 1u);
    EXPECT_EQ(sent(17712)[0]["bag_code"].toInt(), Bag_Code::HERO_EQUIP);

    // The material is still enough here, so the refusal comes from hero_bid 0 alone.
    showArtifact(artifact(30, 0, 0), Hero::UPDATELEV);  // not worn
    make();
    EXPECT_EQ(lastToast(), "神器穿戴后才可进行升阶！");
    EXPECT_EQ(sent(17712).size(), 1u);
}

TEST_F(ForgeCostArtifactTest, StrengthenOfAnArtifactNotWornSaysSoAlsoWhenItsStoneIsShort) {
    Value levels = Value::table();
    // The row sits at 1 while the artifact is at level 0: strengthening reads the cost of the
    // level to be reached.
    levels.set(1, row({{"coin", Value(100)}, {"stone", list({Value(36001), Value(2)})}}));
    replaceTable("PartnerShenqi", levels);
    showArtifact(artifact(30, 0, 0), Hero::STRENGTH);
    EXPECT_EQ(count(2), "0/2");
    // Showing the tab asks for neither prices (10560) nor gold (10532), even with the stone short.
    EXPECT_TRUE(sent(10560).empty());
    EXPECT_TRUE(sent(10532).empty());
    make();
    // The check for being worn wins over the missing stone, which is at 0/2.
    EXPECT_EQ(lastToast(), "神器穿戴后才可进行强化！");
    EXPECT_TRUE(sent(17700).empty());
}

// Breach level 0 shows the cost of stage 1. Level 2 has no stage 3 to show, so the cost of stage 2
// stays on view.
TEST_F(ForgeCostArtifactTest, BreachAfterTheLastStageShowsItAgainCountedInTheArtifactBag) {
    const auto stage = [](int64_t coin, int64_t pieces) {
        return row({{"assets_cost", list({list({Value(2), Value(coin)})})},
                    {"item_cost", list({list({Value(kMaterial), Value(pieces)})})}});
    };
    Value stages = Value::table();
    stages.set(1, stage(100, 1));
    stages.set(2, stage(5000, 3));
    Value breaks = Value::table();
    breaks.set(kArtifact, stages);
    replaceTable("PartnerShenqiBreak", breaks);
    // The same material lies in both bags. Only the artifact bag is counted, giving 3/3, where a
    // sum of both would read 4/3.
    fillBag(Bag_Code::PARTNER_ARTIFACT, {stack(601, kMaterial, 3)});
    fillBag(Bag_Code::BACKPACK, {stack(602, kMaterial, 1)});
    // 1000 coins fall short of stage 2 at 5000 but cover stage 1 at 100.
    assets(1000);

    auto done = artifact(30, 0, 0);
    done->setAttrExtByCode(GoodsVo::AttrExt::artifact_breach_lev, 2);
    showArtifact(done, Hero::ARTIFACT_BREACH);
    EXPECT_EQ(strip().make_btn->getLabel()->getString(), "突破");
    EXPECT_EQ(count(1), "5000");
    EXPECT_EQ(countColour(1), 311);
    EXPECT_EQ(count(2), "3/3");
    EXPECT_EQ(countColour(2), 302);
    EXPECT_EQ(price(2), "");

    auto next = artifact(30, 0, 0);
    next->setAttrExtByCode(GoodsVo::AttrExt::artifact_breach_lev, 0);
    showArtifact(next, Hero::ARTIFACT_BREACH);
    EXPECT_EQ(count(1), "100");
    make();
    EXPECT_EQ(lastToast(), "神器穿戴后才可进行突破！");
    // The artifact is now worn, so the same press that gave the toast sends 17711 with the
    // HERO_EQUIP bag.
    next->hero_bid = 5;
    showArtifact(next, Hero::ARTIFACT_BREACH);
    make();
    ASSERT_EQ(sent(17711).size(), 1u);
    EXPECT_EQ(sent(17711)[0]["bag_code"].toInt(), Bag_Code::HERO_EQUIP);
    EXPECT_EQ(sent(17711)[0]["id"].toInt(), 30);
}

}  // namespace
