#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/grids_cell.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_help.h"
#include "config/config_color.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/button.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/ui_loader.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/inlay_fixture.h"
#include "game/equip/ui/equip_lev_view.h"
#include "game/equip/ui/equip_panel.h"
#include "game/equip/ui/inlay/inlay_pack_grids.h"
#include "game/equip/ui/inlay/inlay_pack_view.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/view_manager.h"
#include "support/screen_box.h"
#include "support/skeleton_files.h"

namespace equip_testing {
namespace {

using engine::Value;
using game::InlayPackView;

class JewelBagTest : public JewelTest {
  protected:
    void SetUp() override {
        JewelTest::SetUp();
        // The title strip's pictures, so that the tree shows where they stand.
        testing_support::writePng(writableDir() / "resource" / "bg" / "bg_jianbian9.png");
        testing_support::writePng(writableDir() / "resource" / "bg" / "bg_20.png");
        bag = InlayPackView::New(&game::EquipCtrl::getInstance(), host, "xiangqian");
    }
    void TearDown() override {
        checkScreensLeftOpen();
        bag->DeleteMe();
        JewelTest::TearDown();
    }
    game::InlayPackGrids& grid() { return *bag->jewel_pack; }
    // The bids of the shown cells, in cell order.
    std::vector<int64_t> shown() {
        std::vector<int64_t> out;
        for (int i = 1;; ++i) {
            const auto* record = grid().cellRecord(i);
            if (record == nullptr) break;
            if (record->cell->isVisible()) out.push_back(record->cell->getItemBid());
        }
        return out;
    }
    const game::InlayPackGrids::CellRecord& cellOf(int64_t bid) {
        for (int i = 1;; ++i) {
            const auto* record = grid().cellRecord(i);
            if (record == nullptr) break;
            if (record->cell->getItemBid() == bid) return *record;
        }
        ADD_FAILURE() << "no cell shows " << bid;
        return *grid().cellRecord(1);
    }
    std::string actionLabel() {
        auto* label = bag->up_btn->getLabel();
        return label ? label->getString() : "";
    }
    void tapAction() { tapNode(bag->up_btn->getButton()); }
    // Answers every price request waiting, as the server does, with these {id, type, num} in
    // this order.
    void answerPrices(const std::string& args) {
        play(R"([{"expect": 10560}])");
        while (game::EquipCtrl::getInstance().pendingPriceQuotes() > 0)
            play(R"([{"send": 10560, "fields": {"args": )" + args + "}}]");
    }
    // Answers every gold quote waiting with this value.
    void answerQuotes(int64_t val) {
        play(R"([{"expect": 10532}])");
        while (game::EquipCtrl::getInstance().pendingGoldQuotes() > 0)
            play(R"([{"send": 10532, "fields": {"val": )" + std::to_string(val) +
                 R"(, "assets_list": []}}])");
    }
    // The price answer: every other jewel at 1, the first (37561) at 2000 gold.
    void answerPricesOfOne() {
        answerPrices(R"([{"id": 37521, "type": 2, "num": 1}, {"id": 37701, "type": 2, "num": 1},
                         {"id": 37681, "type": 2, "num": 1}, {"id": 37621, "type": 2, "num": 1},
                         {"id": 37601, "type": 2, "num": 1}, {"id": 37581, "type": 2, "num": 1},
                         {"id": 37561, "type": 1, "num": 2000}])");
    }
    // Partner 55's first jewel, not held, chosen and its inlay tapped, quoted at 500: the
    // shortage view asks.
    void askToInlayTheFirstJewel() {
        wear(55, 10055, R"([{"bid": 37541, "pos": 1}])");
        bag->setDataVo(worn(55));
        settle();
        tapNode(cellOf(37561).cell->getRootWnd());
        answerPricesOfOne();
        answerQuotes(500);
        tapAction();
    }
    // Every button of the open shortage view but its close button.
    static engine::Button* lessConfirm() {
        const auto scene = services::ViewManager::getInstance().getMainScene();
        const auto box = engine::UiLoader::findChildByName(scene, "check_box");
        if (!box || !box->getParent()) return nullptr;
        engine::Button* found = nullptr;
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
            for (const auto& child : node.getChildren()) {
                if (auto* b = dynamic_cast<engine::Button*>(child.get());
                    b && b->getName() != "close_btn")
                    found = b;
                walk(*child);
            }
        };
        walk(*box->getParent());
        return found;
    }

    std::shared_ptr<InlayPackView> bag;
};

TEST_F(JewelBagTest, InlayModeHidesInlaidKindsAndPagesTheRest) {
    hold({{37541, 1}});
    wear(55, 10055, R"([{"bid": 37521, "pos": 1}, {"bid": 37561, "pos": 2}])");
    bag->setDataVo(worn(55));
    EXPECT_EQ(shown(), (std::vector<int64_t>{37541, 37581, 37601, 37621, 37681, 37701}));
    EXPECT_EQ(grid().pagesNum(), 2);
    EXPECT_TRUE(grid().right_btn->isVisible());
    EXPECT_EQ(bag->pre_select_info["bid"].toInt(), 37541) << "career 2 takes 37541 first";
    EXPECT_EQ(bag->jewel_pack->pre_click->getItemBid(), 37541);
    EXPECT_EQ(actionLabel(), "镶嵌");
    EXPECT_EQ(text(cellOf(37541).cell->num_label.get()), "1/1");
    EXPECT_EQ(text(cellOf(37541).attr.get()), "物攻  +20");
    EXPECT_FALSE(bag->getRemoveButton()->getRoot()->isVisible());

    wear(75, 10075, R"([{"bid": 37521, "pos": 1}, {"bid": 37561, "pos": 2},
                        {"bid": 37581, "pos": 3}, {"bid": 37601, "pos": 4}])");
    bag->setDataVo(worn(75));
    EXPECT_EQ(shown().size(), 4u);
    EXPECT_EQ(grid().pagesNum(), 1);
    EXPECT_FALSE(grid().right_btn->isVisible());
    EXPECT_FALSE(grid().page_view->isTouchEnabled());
}

TEST_F(JewelBagTest, ACareerTwoRoleSeesItsDeferredJewelLast) {
    wear(20, 10020);
    bag->setDataVo(worn(20));
    const auto order = shown();
    ASSERT_EQ(order.size(), 8u);
    EXPECT_EQ(order.back(), 37521);
    EXPECT_EQ(order.front(), 37541);
    EXPECT_EQ(text(bag->getTitle()), "可嵌宝石");
}

// The title strip: the gradient stretched over 210 x 30 under its plate, and the mode's title.
TEST_F(JewelBagTest, TheTitleStandsOnItsStretchedGradient) {
    engine::Node* strip = bag->getTitle()->getParent();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getContentSize(), (engine::Size{210, 30}));
    bool gradient = false, plate = false;
    for (const auto& child : strip->getChildren()) {
        const std::string dump = engine::dumpScreenTree(*child);
        if (dump.find("resource/bg/bg_jianbian9.png") != std::string::npos) {
            gradient = true;
            EXPECT_EQ(child->getContentSize(), (engine::Size{210, 30}));
        }
        plate = plate || dump.find("resource/bg/bg_20.png") != std::string::npos;
    }
    EXPECT_TRUE(gradient) << engine::dumpScreenTree(*strip);
    EXPECT_TRUE(plate);
    wear(20, 10020);
    bag->setDataVo(worn(20));
    EXPECT_EQ(text(bag->getTitle()), "可嵌宝石");
    bag->pickInlayVo(nullptr);
    EXPECT_EQ(text(bag->getTitle()), "说明");
}

TEST_F(JewelBagTest, LevelUpModeShowsTheMaterialAndTheGain) {
    hold({{37521, 1}});
    wear(55, 10055, R"([{"bid": 37522, "pos": 1}])");
    const Value jewel = worn(55)->getJewelbyPos(1);
    bag->canPickInlayVo(worn(55), jewel);
    EXPECT_EQ(shown(), std::vector<int64_t>{37521});
    const auto& cell = cellOf(37521);
    EXPECT_EQ(text(cell.cell->num_label.get()), "1/3");
    EXPECT_EQ(dynamic_cast<base::SizedLabel*>(cell.cell->num_label.get())->getTextColor(),
              config::ConfigColor::labelColor(311));
    EXPECT_EQ(text(cell.attr.get()), "物攻  +20") << "37523 has 45, 37522 has 25";
    EXPECT_TRUE(bag->getRemoveButton()->getRoot()->isVisible());
    tapNode(bag->getRemoveButton()->getButton());
    play(R"([{"expect": 10522}])");
    EXPECT_EQ(sent(10522)[0]["pos"].toInt(), 1);
    EXPECT_EQ(sent(10522)[0]["eqm_item_id"].toInt(), 55);
}

TEST_F(JewelBagTest, TheGainComparesAttributesByKeyWhateverTheirForm) {
    hold({{37521, 1}});
    wear(55, 10055, R"([{"bid": 37522, "pos": 1}])");
    // The current jewel's attributes as pairs by key or by id: the gain is still 45 - 25.
    for (const char* attr : {R"([["atk_s", 25]])", R"([[105, 25]])"}) {
        itemRow(37522, {{"type", Value(101)}, {"lev", Value(2)}, {"attr", parse(attr)}});
        bag->canPickInlayVo(worn(55), worn(55)->getJewelbyPos(1));
        EXPECT_EQ(text(cellOf(37521).attr.get()), "物攻  +20") << attr;
    }
}

TEST_F(JewelBagTest, LevelUpsSayWhetherTheMaterialIsShort) {
    hold({{37521, 3}});
    wear(55, 10055, R"([{"bid": 37522, "pos": 2}])");
    bag->canPickInlayVo(worn(55), worn(55)->getJewelbyPos(2));
    EXPECT_EQ(actionLabel(), "升级");
    tapAction();
    play(R"([{"expect": 10530}, {"send": 10530, "fields": {"code": 0, "msg": ""}}])");
    // Short of one: the bag asks its price first and sends with state 1 once it is shown.
    hold({{37521, 2}});
    bag->canPickInlayVo(worn(55), worn(55)->getJewelbyPos(2));
    answerPrices(R"([{"id": 37521, "type": 2, "num": 5}])");
    tapAction();
    play(R"([{"expect": 10530}])");
    const auto requests = sent(10530);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["jewel_pos"].toInt(), 2);
    EXPECT_EQ(requests[0]["bag_code"].toInt(), 2);
    EXPECT_EQ(requests[0]["state"].toInt(), 0);
    EXPECT_EQ(requests[1]["state"].toInt(), 1);
}

// The level-up sends from the count it was priced at: picked with the material full, then one
// taken, the tap buys nothing, says so and counts and prices again; the next tap lets the server
// buy the one short. Picked short, then the material filled, it goes buying nothing.
TEST_F(JewelBagTest, ALevelUpSendsFromTheCountItWasPricedAt) {
    hold({{37521, 3}});
    wear(55, 10055, R"([{"bid": 37522, "pos": 2}])");
    bag->canPickInlayVo(worn(55), worn(55)->getJewelbyPos(2));
    hold({{37521, 2}});  // a push takes one
    tapAction();
    drain();
    EXPECT_EQ(lastToast(), "宝石数量已变化，请重新确认");
    EXPECT_TRUE(sent(10530).empty()) << "no question priced the one short";
    step(0.35);
    tapAction();
    drain();
    EXPECT_EQ(lastToast(), "请求处理中，请稍候") << "its price is asked first";
    EXPECT_TRUE(sent(10530).empty());
    answerPrices(R"([{"id": 37521, "type": 2, "num": 5}])");
    step(0.35);
    tapAction();
    play(R"([{"expect": 10530}, {"send": 10530, "fields": {"code": 0, "msg": ""}}])");
    ASSERT_EQ(sent(10530).size(), 1u);
    EXPECT_EQ(sent(10530)[0]["state"].toInt(), 1);

    // Short at the pick, full at the tap: counted again, then sent buying nothing.
    hold({{37521, 3}});
    step(0.35);
    tapAction();
    drain();
    EXPECT_EQ(lastToast(), "宝石数量已变化，请重新确认");
    ASSERT_EQ(sent(10530).size(), 1u);
    step(0.35);
    tapAction();
    play(R"([{"expect": 10530}])");
    ASSERT_EQ(sent(10530).size(), 2u);
    EXPECT_EQ(sent(10530)[1]["state"].toInt(), 0);
}

// 300 gold is shown for the one jewel short, a price the role cannot pay in coin. The bag changes
// while the question is open (a push takes one more, a relogin brings the bags again): a tap on
// a question whose count changed buys nothing, says so and asks again at the new count's price;
// one whose count held buys what it showed.
TEST_F(JewelBagTest, ALevelUpQuestionBuysOnlyTheCountItPriced) {
    struct Case {
        const char* name;
        std::function<void()> between;  // with the question open
        bool changed;
    };
    // The level-up asks its quote, then the prices of its material.
    const auto quoteAndPrices = [this](int64_t gold) {
        answerQuotes(gold);
        answerPrices(R"([{"id": 37521, "type": 2, "num": 2000}])");
    };
    const auto shows = [](engine::Button* confirm, int64_t gold) {
        ASSERT_NE(confirm, nullptr) << "the shortage view asks";
        const std::string view =
            engine::dumpScreenTree(*services::ViewManager::getInstance().getMainScene());
        EXPECT_NE(view.find(">" + std::to_string(gold) + "<img"), std::string::npos) << view;
    };
    for (const Case& k : {Case{"a push takes one more",
                               [&] {
                                   hold({{37521, 1}});
                               },
                               true},
                          Case{"a relogin brings one fewer",
                               [&] {
                                   reconnect(true);
                                   hold({{37521, 1}});
                               },
                               true},
                          Case{"a relogin brings the same bag",
                               [&] {
                                   reconnect(true);
                                   hold({{37521, 2}});
                               },
                               false}}) {
        SCOPED_TRACE(k.name);
        wear(55, 10055, R"([{"bid": 37522, "pos": 2}])");  // a relogin brings the bags again
        hold({{37521, 2}});                                // 3 make the level-up: 1 short
        bag->canPickInlayVo(worn(55), worn(55)->getJewelbyPos(2));
        quoteAndPrices(300);
        step(0.35);
        tapAction();
        engine::Button* confirm = lessConfirm();
        shows(confirm, 300);
        peer.clearReceived();
        k.between();
        tapNode(confirm);
        drain();
        if (!k.changed) {
            ASSERT_EQ(sent(10530).size(), 1u) << "the count it priced";
            EXPECT_EQ(sent(10530)[0]["state"].toInt(), 1);
            play(R"([{"send": 10530, "fields": {"code": 0, "msg": ""}}])");
            continue;
        }
        EXPECT_TRUE(sent(10530).empty()) << "2 are short now; 300 priced 1";
        EXPECT_EQ(lastToast(), "宝石数量已变化，请重新确认");
        EXPECT_EQ(lessConfirm(), nullptr) << "no question before the new price came";
        // The new count's price is asked and the question comes again with it.
        quoteAndPrices(600);
        confirm = lessConfirm();
        shows(confirm, 600);
        tapNode(confirm);
        drain();
        ASSERT_EQ(sent(10530).size(), 1u);
        EXPECT_EQ(sent(10530)[0]["state"].toInt(), 1);
        EXPECT_EQ(sent(10530)[0]["jewel_pos"].toInt(), 2);
        play(R"([{"send": 10530, "fields": {"code": 0, "msg": ""}}])");
    }
}

// Short of material and payable at its listed price, the level-up goes with state 1 and the
// server buys: the next one waits for its answer and says why, and goes once answered.
TEST_F(JewelBagTest, ALevelUpThatBuysItsMaterialWaitsForItsAnswer) {
    hold({{37521, 2}});
    wear(55, 10055, R"([{"bid": 37522, "pos": 2}])");
    bag->canPickInlayVo(worn(55), worn(55)->getJewelbyPos(2));
    answerPrices(R"([{"id": 37521, "type": 2, "num": 5}])");
    tapAction();
    step(0.35);
    tapAction();
    drain();
    EXPECT_EQ(lastToast(), "请求处理中，请稍候");
    ASSERT_EQ(sent(10530).size(), 1u);
    play(R"([{"send": 10530, "fields": {"code": 0, "msg": ""}}])");
    step(0.35);
    tapAction();
    drain();
    const auto requests = sent(10530);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1]["state"].toInt(), 1);
}

// With the material owned nothing is bought: a second level-up goes before the first's answer.
TEST_F(JewelBagTest, LevelUpsWithTheMaterialOwnedGoAgainBeforeTheirAnswers) {
    hold({{37521, 9}});
    wear(55, 10055, R"([{"bid": 37522, "pos": 2}])");
    bag->canPickInlayVo(worn(55), worn(55)->getJewelbyPos(2));
    tapAction();
    step(0.35);
    tapAction();
    drain();
    const auto requests = sent(10530);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1]["state"].toInt(), 0);
    EXPECT_EQ(requests[1]["jewel_pos"].toInt(), 2);
}

TEST_F(JewelBagTest, AJewelAtTheLimitCannotBeLevelled) {
    wear(55, 10055, R"([{"bid": 37523, "pos": 1}])");
    itemRow(10055, {{"type", Value(1)}, {"lev", Value(30)}});  // jewels up to level 3
    bag->canPickInlayVo(worn(55), worn(55)->getJewelbyPos(1));
    const auto& cell = cellOf(37521);
    EXPECT_EQ(text(cell.cell->num_label.get()), "最高级");
    EXPECT_EQ(text(cell.attr.get()), "");
    tapAction();
    EXPECT_EQ(lastToast(), "已达到当前的最大等级限制！");

    bag->pickInlayVo();
    EXPECT_EQ(text(bag->getTitle()), "说明");
    EXPECT_TRUE(bag->getRulesLabel()->isVisible());
    EXPECT_FALSE(bag->jewel_pack->root_wnd->isVisible());
}

TEST_F(JewelBagTest, AJewelOfAnUnlistedKindHidesAllButStillReportsTheFirst) {
    itemRow(37999, {{"type", Value(999)}, {"lev", Value(1)}});
    wear(55, 10055, R"([{"bid": 37999, "pos": 1}])");
    bag->canPickInlayVo(worn(55), worn(55)->getJewelbyPos(1));
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(grid().pagesNum(), 0);
    EXPECT_FALSE(grid().left_btn->isVisible());
    EXPECT_FALSE(grid().right_btn->isVisible());
    EXPECT_EQ(bag->pre_select_info["bid"].toInt(), 37541) << "the first entry, career 2";
}

TEST_F(JewelBagTest, AJewelNotHeldIsQuotedAndItsPriceShown) {
    wear(55, 10055, R"([{"bid": 37541, "pos": 1}])");
    bag->setDataVo(worn(55));
    // The cost list is [37561 ... 37701, 37521]; the server answers in reverse order.
    answerPrices(R"([{"id": 37521, "type": 2, "num": 7}, {"id": 37701, "type": 2, "num": 6},
                     {"id": 37681, "type": 2, "num": 5}, {"id": 37621, "type": 2, "num": 4},
                     {"id": 37601, "type": 2, "num": 3}, {"id": 37581, "type": 2, "num": 2},
                     {"id": 37561, "type": 1, "num": 2000}])");
    EXPECT_NE(cellOf(37581).price->describe().find(">2<img"), std::string::npos);
    EXPECT_NE(cellOf(37521).price->describe().find(">7<img"), std::string::npos);
    const auto* shortage = grid().getLessPriceList();
    ASSERT_NE(shortage, nullptr);
    EXPECT_TRUE(shortage->contains(37561)) << "2000 gold against 1000";
    EXPECT_FALSE(shortage->contains(37581));

    settle();
    tapNode(cellOf(37581).cell->getRootWnd());
    EXPECT_EQ(bag->pre_select_info["bid"].toInt(), 37581);
    // The default jewel (37561, not held either) was quoted first, before the prices were
    // asked; its answer sets nothing.
    play(R"([{"expect": 10532},
             {"send": 10532, "fields": {"val": 30, "assets_list": []}}])");
    EXPECT_EQ(sent(10532)[1]["item_id"].toInt(), 37581);
    EXPECT_EQ(actionLabel(), "");
    play(R"([{"send": 10532, "fields": {"val": 30, "assets_list": []}}])");
    EXPECT_EQ(actionLabel(), "镶嵌");

    // The role pays 37581 in coin: the inlay goes out at once.
    tapAction();
    play(R"([{"expect": 10521}])");
    EXPECT_EQ(sent(10521)[0]["jewel_item_id"].toInt(), 37581);
    EXPECT_EQ(sent(10521)[0]["bag_code"].toInt(), 2);
}

TEST_F(JewelBagTest, AJewelThatCannotBePaidGoesThroughTheShortageView) {
    wear(55, 10055, R"([{"bid": 37541, "pos": 1}])");
    bag->setDataVo(worn(55));
    settle();
    tapNode(cellOf(37561).cell->getRootWnd());
    // Before its price and quote came, nothing that could spend gold goes out.
    tapAction();
    drain();
    EXPECT_TRUE(sent(10521).empty());
    answerPricesOfOne();
    answerQuotes(1500);
    ASSERT_EQ(lessConfirm(), nullptr);
    tapAction();
    engine::Button* confirm = lessConfirm();
    ASSERT_NE(confirm, nullptr) << "the shortage view opens first";
    drain();
    EXPECT_TRUE(sent(10521).empty());
    tapNode(confirm);
    EXPECT_EQ(lastToast(), "您的元宝不足");
    drain();
    EXPECT_TRUE(sent(10521).empty()) << "1000 gold does not pay a quote of 1500";
}

// A push brings the jewel the inlay question priced while it is open: the tap buys nothing and
// says so, no question comes again, and the next tap inlays the jewel now held.
TEST_F(JewelBagTest, AnInlayQuestionWhoseJewelCameBuysNothingAndTheNextTapInlaysIt) {
    askToInlayTheFirstJewel();
    engine::Button* confirm = lessConfirm();
    ASSERT_NE(confirm, nullptr) << "the shortage view asks";
    hold({{37561, 1}});
    tapNode(confirm);
    drain();
    EXPECT_TRUE(sent(10521).empty()) << "nothing is short now; 500 priced one";
    EXPECT_EQ(lastToast(), "宝石数量已变化，请重新确认");
    EXPECT_EQ(lessConfirm(), nullptr) << "nothing left to price";
    step(0.35);
    tapAction();
    play(R"([{"expect": 10521, "fields": {"jewel_item_id": 37561}}])");
}

TEST_F(JewelBagTest, TheShortageViewsDayTickHoldsOnlyForThePriceItWasTickedAt) {
    askToInlayTheFirstJewel();
    const auto scene = services::ViewManager::getInstance().getMainScene();
    const auto box = engine::UiLoader::findChildByName(scene, "check_box");
    ASSERT_TRUE(box && box->getParent()) << "the shortage view asks first";
    tapNode(box);
    tapNode(engine::UiLoader::findChildByName(box->getParent()->shared_from_this(), "close_btn"));
    ASSERT_EQ(lessConfirm(), nullptr);
    drain();
    EXPECT_TRUE(sent(10521).empty());

    // At 500 the inlay is bought without the question.
    tapAction();
    EXPECT_EQ(lessConfirm(), nullptr);
    play(R"([{"expect": 10521, "fields": {"jewel_item_id": 37561}}])");

    // A new quote of 800 asks again and buys nothing before its answer.
    tapNode(cellOf(37561).cell->getRootWnd());
    answerQuotes(800);
    tapAction();
    EXPECT_NE(lessConfirm(), nullptr) << "a higher price than the one ticked";
    drain();
    EXPECT_EQ(sent(10521).size(), 1u);
}

// A reply that leaves a jewel out prices the others all the same; the one left out buys
// nothing before its price was shown.
TEST_F(JewelBagTest, AJewelTheReplyLeftUnpricedIsNotSent) {
    wear(55, 10055, R"([{"bid": 37541, "pos": 1}])");
    bag->setDataVo(worn(55));
    answerPrices(R"([{"id": 37521, "type": 2, "num": 7}, {"id": 37701, "type": 2, "num": 6},
                     {"id": 37681, "type": 2, "num": 5}, {"id": 37621, "type": 2, "num": 4},
                     {"id": 37601, "type": 2, "num": 3}, {"id": 37581, "type": 2, "num": 2}])");
    EXPECT_TRUE(grid().isPriced(37581));
    EXPECT_FALSE(grid().isPriced(37561));
    EXPECT_NE(cellOf(37581).price->describe().find(">2<img"), std::string::npos);

    settle();
    tapNode(cellOf(37581).cell->getRootWnd());
    // The default jewel's quote went before the prices were asked.
    play(R"([{"expect": 10532, "fields": {"item_id": 37581}},
             {"send": 10532, "fields": {"val": 30, "assets_list": []}},
             {"send": 10532, "fields": {"val": 30, "assets_list": []}}])");
    EXPECT_EQ(actionLabel(), "镶嵌");
    tapAction();
    play(R"([{"expect": 10521, "fields": {"jewel_item_id": 37581}}])");

    settle();
    tapNode(cellOf(37561).cell->getRootWnd());
    play(R"([{"expect": 10532, "fields": {"item_id": 37561}},
             {"send": 10532, "fields": {"val": 1500, "assets_list": []}}])");
    peer.clearReceived();
    tapAction();
    play(R"([{"expect": 10560}])");
    EXPECT_TRUE(sent(10521).empty()) << "what 37561 costs was never shown";
}

TEST_F(JewelBagTest, StaleQuotesAndPricesAreNotUsed) {
    wear(55, 10055, R"([{"bid": 37541, "pos": 1}])");
    bag->setDataVo(worn(55));
    settle();
    tapNode(cellOf(37561).cell->getRootWnd());
    settle();
    tapNode(cellOf(37581).cell->getRootWnd());
    // The quote of 37561 comes while 37581 is selected: it is not 37581's.
    play(R"([{"expect": 10560}, {"expect": 10532}, {"expect": 10532},
             {"send": 10532, "fields": {"val": 5, "assets_list": []}}])");
    EXPECT_EQ(actionLabel(), "");
    // Prices asked for the inlay list answer nothing once the level-up list replaced it.
    bag->canPickInlayVo(worn(55), worn(55)->getJewelbyPos(1));
    play(R"([{"send": 10560, "fields": {"args": [
               {"id": 37521, "type": 2, "num": 1}, {"id": 37701, "type": 2, "num": 1},
               {"id": 37681, "type": 2, "num": 1}, {"id": 37621, "type": 2, "num": 1},
               {"id": 37601, "type": 2, "num": 1}, {"id": 37581, "type": 2, "num": 1},
               {"id": 37561, "type": 2, "num": 1}]}}])");
    EXPECT_FALSE(grid().pricesShown());
}

using testing_support::screenBox;

using testing_support::overlap;

TEST_F(JewelBagTest, ThePricesUnderTheGridLeaveTheCareerAdviceAndTheButtonsClear) {
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("lev", Value(60));
    wear(55, 10055, R"([{"bid": 37541, "pos": 1}])");
    const auto window = game::EquipCtrl::getInstance().getMainPanel();
    window->openTabByName("xiangqian", Value(55));
    settle();
    ASSERT_TRUE(window->equipPage() && window->equipPage()->pack_list);
    const auto& pack = window->equipPage()->pack_list;
    answerPrices(R"([{"id": 37521, "type": 2, "num": 7}, {"id": 37701, "type": 2, "num": 6},
                     {"id": 37681, "type": 2, "num": 5}, {"id": 37621, "type": 2, "num": 4},
                     {"id": 37601, "type": 2, "num": 3}, {"id": 37581, "type": 2, "num": 2},
                     {"id": 37561, "type": 1, "num": 2000}])");
    settle();
    const engine::NodePtr advice = pack->getRootWnd()->getChildByName("advice");
    ASSERT_TRUE(advice && advice->isVisible());
    const engine::Rect adviceBox = screenBox(*advice);
    int prices = 0;
    for (int i = 1; i <= 4; ++i) {
        const auto* record = pack->jewel_pack->cellRecord(i);
        ASSERT_NE(record, nullptr);
        if (!record->price->isVisible() || record->price->getString().empty()) continue;
        ++prices;
        const engine::Rect price = screenBox(*record->price);
        EXPECT_FALSE(overlap(price, adviceBox)) << "price " << i;
        EXPECT_FALSE(overlap(price, screenBox(*pack->up_btn->getRoot()))) << "price " << i;
    }
    EXPECT_GT(prices, 0);
    EXPECT_FALSE(overlap(adviceBox, screenBox(*pack->up_btn->getRoot())));
    EXPECT_FALSE(overlap(adviceBox, screenBox(*pack->getRemoveButton()->getRoot())));
    window->close();
    step(0.1);
}

// What shows of a node: its screen box cut by every clipping layout above it.
engine::Rect shownBox(const engine::Node& node) {
    engine::Rect box = screenBox(node);
    for (const engine::Node* up = node.getParent(); up != nullptr; up = up->getParent()) {
        const auto* widget = dynamic_cast<const engine::Widget*>(up);
        if (widget == nullptr || !widget->isClippingEnabled()) continue;
        const engine::Rect clip = screenBox(*up);
        const double left = std::max(box.origin.x, clip.origin.x);
        const double bottom = std::max(box.origin.y, clip.origin.y);
        const double right =
            std::min(box.origin.x + box.size.width, clip.origin.x + clip.size.width);
        const double top =
            std::min(box.origin.y + box.size.height, clip.origin.y + clip.size.height);
        box = {{left, bottom}, {std::max(0.0, right - left), std::max(0.0, top - bottom)}};
    }
    return box;
}

// Each jewel's labels hang under its cell (name, attribute, price); the grid's own strip below
// its panel holds them, and nothing cuts them off.
TEST_F(JewelBagTest, TheLabelsUnderEachJewelShowWhole) {
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("lev", Value(60));
    wear(55, 10055, R"([{"bid": 37541, "pos": 1}])");
    const auto window = game::EquipCtrl::getInstance().getMainPanel();
    window->openTabByName("xiangqian", Value(55));
    settle();
    ASSERT_TRUE(window->equipPage() && window->equipPage()->pack_list);
    const auto& pack = window->equipPage()->pack_list;
    answerPrices(R"([{"id": 37521, "type": 2, "num": 7}, {"id": 37701, "type": 2, "num": 6},
                     {"id": 37681, "type": 2, "num": 5}, {"id": 37621, "type": 2, "num": 4},
                     {"id": 37601, "type": 2, "num": 3}, {"id": 37581, "type": 2, "num": 2},
                     {"id": 37561, "type": 1, "num": 2000}])");
    settle();
    int prices = 0;
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const auto* record = pack->jewel_pack->cellRecord(i);
        ASSERT_NE(record, nullptr);
        if (!record->cell->isVisible()) continue;
        if (!record->price->getString().empty()) ++prices;
        for (const engine::Node* label : {static_cast<const engine::Node*>(record->name.get()),
                                          static_cast<const engine::Node*>(record->attr.get()),
                                          static_cast<const engine::Node*>(record->price.get())}) {
            const engine::Rect whole = screenBox(*label);
            const engine::Rect shows = shownBox(*label);
            EXPECT_NEAR(shows.size.height, whole.size.height, 0.5) << label->describe();
            EXPECT_NEAR(shows.size.width, whole.size.width, 0.5) << label->describe();
        }
    }
    EXPECT_GT(prices, 0);
    window->close();
    step(0.1);
}

}  // namespace
}  // namespace equip_testing
