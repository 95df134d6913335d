/*
 * Plays the card pages of the event window against a scripted server and a recording store.
 * CardPageTest prepares a role, an item row and the fake store, and open() then answers the
 * window's two requests so that the page builds its cards from the goals a test wrote as JSON. The
 * tests tap cards by node name and judge the outcome by the 16604 claims sent, the amounts in paid
 * and the texts found in the running scene. Alert silences, the edition flag and the installed
 * store are global, so TearDown puts them back. Within a test, a window has to be opened before
 * its page is read and closed before the next case opens another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/radio_button.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/store_payment.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/view/action_new_buy_view.h"
#include "game/action/view/action_panel.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/global_event.h"
#include "support/finger.h"
#include "support/skeleton_files.h"

namespace {

using action_testing::ActionTest;
using engine::Value;

using action_testing::findNode;
using action_testing::named;
using action_testing::text;
// Matches a part of a node's text and gives null when no node has it, so tests use it for absence
// as well. The match is loose: a search for 40 would also accept 140 or 400, which is why the
// price checks look for ">40<" with its brackets.
engine::NodePtr showing(const std::string& part) {
    return findNode(engine::Director::getInstance().getRunningScene(),
                    [&part](const auto& n) { return text(n).find(part) != std::string::npos; });
}
using action_testing::tapNode;

// The store of the device, played by the test: it records the amounts it was asked to take.
class FakeStore : public engine::StorePayment {
  public:
    // The vector stays the caller's and has to outlive the installed store, which writes to it on
    // each payment.
    explicit FakeStore(std::vector<double>* paid) : paid(paid) {}
    void sdkPayMoney(double amount, const std::string&, int) override { paid->push_back(amount); }
    std::vector<double>* paid;
};

// Builds one goal of an aim_list. args goes in unquoted, so it has to be a complete JSON array
// such as the one priced() returns. The aim is also appended to the caption: aim 2 gives "抢购2".
std::string cardGoal(int64_t aim, const std::string& args, int64_t status = 1) {
    return R"({"aim": )" + std::to_string(aim) + R"(, "aim_str": "抢购)" + std::to_string(aim) +
           R"(", "status": )" + std::to_string(status) +
           R"(, "item_list": [{"bid": 10001, "num": 1}], "int_args": )" + args + "}";
}
// Key 1 carries the price to pay and key 2 the list price: priced(30, 50) shows 30 in the new row
// and 50 in the old one. The paid cards read the same values as hundredths, so 600 is shown and
// charged as 6.
std::string priced(int64_t now, int64_t list = 20) {
    return R"([{"key": 1, "val": )" + std::to_string(now) + R"(}, {"key": 2, "val": )" +
           std::to_string(list) + R"(}, {"key": 3, "val": 5}])";
}

class CardPageTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        // The store holds a pointer to paid, a member of this fixture, so it may stay installed
        // only until TearDown removes it.
        engine::StorePayment::install(std::make_unique<FakeStore>(&paid));
        Value role = Value::table();
        role.set("rid", Value(7));
        role.set("srv_id", Value("s1"));
        role.set("lev", Value(50));
        // The role object is read from RoleCtrl only after this message, which supplies its
        // identity; the check below guards the writes through vo that follow.
        net.deliver(10301, role);
        vo = game::RoleCtrl::getInstance().getRoleVo();
        ASSERT_NE(vo, nullptr);
        // More than any gold price used here (the highest is 45), so a purchase that does not go
        // out is never down to a lack of gold.
        vo->setRoleAttribute("gold", Value(1000));
        // The item the cards sell has a design row (the table stays patched for this test).
        Value item = Value::table();
        item.set("bid", Value(10001));
        item.set("name", Value("灵石"));
        item.set("quality", Value(2));
        // The item is added to the rows already in the table; an empty table is the start only
        // when there is none to extend.
        Value items = base::Config::get("ItemData");
        if (!items.isTable()) items = Value::table();
        items.set(10001, item);
        replaceTable("ItemData", items);
    }
    void TearDown() override {
        // These stores are static and outlast the test. A silence left in SaveLocalTime would let
        // a gold card of a later test buy without its question.
        common::CommonAlert::clearLast();
        common::CommonAlert::SaveLocalTime().clear();
        common::CommonBackground::view_tag_list().clear();
        // The edition and the store stay what the test played under until the screen checks
        // at the fixture's end have judged the cards.
        ActionTest::TearDown();
        common::GlobalConstants::getInstance().IS_TW = false;
        // Removed while paid still exists, as the store's pointer would dangle once the fixture is
        // destroyed.
        engine::StorePayment::install(nullptr);
    }
    // Opens the window on a single holiday, 5400, whose panel_type picks the page class: the tests
    // use 7 for ActionNewBuyView and 8 for ActionMoneyBuyView. aims is the whole JSON array,
    // brackets included. The result is null when the page built is not a Page, and it is a plain
    // pointer to the window's page, so each case fetches its own after reopening.
    template <class Page>
    Page* open(int64_t type, const std::string& aims) {
        // Comes before the script, whose first step already expects the list request that opening
        // sends.
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 5400, "panel_type": )" +
             std::to_string(type) + R"(}]}},
                 {"expect": 16603, "fields": {"bid": 5400}},
                 {"send": 16603, "fields": {"bid": 5400, "aim_list": )" +
             aims + "}}]");
        return dynamic_cast<Page*>(ctrl().getMainPanel()->currentPage());
    }
    // A touch outside the question closes it.
    void dismiss() {
        // The corner point (5, 5) lies outside the question. The waits afterwards let the scene
        // run on, so the next lookup does not find the closing nodes.
        engine::EventDispatcher::getInstance().tap({5, 5});
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
    void closeWindow() {
        ctrl().closePanel();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
    // Filled by FakeStore in the order of payment; empty means that no tap has reached the store.
    std::vector<double> paid;
    game::RoleVo* vo = nullptr;
};

// Up to three cards fit the screen and are placed by their number; from three on they stand 255
// apart, starting at 37. That gives 37, 292 and 547, and the same step puts a fourth at 802, which
// is also the inner width measured for three.
TEST_F(CardPageTest, CardsStandInOneRowThreeAScreen) {
    struct Case {
        int goals;
        std::vector<double> xs;
    };
    for (const Case& c : {Case{1, {291}}, Case{2, {151.25, 429.75}}, Case{3, {37, 292, 547}}}) {
        SCOPED_TRACE(c.goals);
        std::string aims = "[";
        // Goals are numbered from 1 with a comma before each but the first, so the array stays
        // valid JSON for any count.
        for (int i = 1; i <= c.goals; ++i)
            aims += (i > 1 ? "," : "") + cardGoal(i, priced(18));
        auto* page = open<game::ActionNewBuyView>(7, aims + "]");
        ASSERT_NE(page, nullptr);
        // item_list is keyed from 1 while xs is indexed from 0, hence the k + 1.
        for (size_t k = 0; k < c.xs.size(); ++k)
            EXPECT_DOUBLE_EQ(page->item_list.at(static_cast<int64_t>(k + 1))->getPosition().x,
                             c.xs[k]);
        EXPECT_FALSE(page->left_arrow->isVisible());
        if (c.goals == 3) {
            EXPECT_DOUBLE_EQ(page->scroll_view->getInnerContainerSize().width, 802);
        }
        // The next case opens the window anew and expects its requests again, so this one has to
        // be gone first.
        closeWindow();
    }
    std::string four = "[";
    for (int i = 1; i <= 4; ++i)
        four += (i > 1 ? "," : "") + cardGoal(i, priced(18));
    auto* page = open<game::ActionNewBuyView>(7, four + "]");
    EXPECT_TRUE(page->right_arrow->isVisible());
    // Four goals arrived but only three cards exist: the fourth is built when scrolling brings it
    // near, so code that reads item_list cannot count on a card for every goal.
    EXPECT_EQ(page->item_list.size(), 3u);
    testing_support::dragToEnd(*page->scroll_view, {-500, 0});
    // Has to hold before the next line, where at(4) needs the card that the drag brought into
    // being.
    ASSERT_EQ(page->item_list.size(), 4u);
    EXPECT_DOUBLE_EQ(page->item_list.at(4)->getPosition().x, 802);
}

// Goal arguments 4 and 5 carry the two ends of the VIP range. Each case opens a card with that
// range, taps it and checks that the refusal text appears exactly when the role may not buy.
TEST_F(CardPageTest, AVipRangeGatesTheCard) {
    struct Case {
        int64_t low, high, vip;
        bool may;
    };
    // Only the lower end shuts a role out: with 3-5, level 2 is refused while 7, above the range,
    // still buys. The ends may come reversed, as 5-3 lets level 3 in and keeps 2 out. A second end
    // of 0 means no gate at all, so 5-0 is open to level 0.
    for (const Case& c :
         {Case{3, 5, 2, false}, Case{3, 5, 3, true}, Case{3, 5, 5, true}, Case{3, 5, 7, true},
          Case{5, 3, 3, true}, Case{5, 3, 2, false}, Case{5, 0, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.low) + "-" + std::to_string(c.high) + " vip " +
                     std::to_string(c.vip));
        // Set before the window opens, so that the card is built with the level of this case.
        vo->setRoleAttribute("vip_lev", Value(c.vip));
        auto* page = open<game::ActionNewBuyView>(
            7,
            "[" +
                cardGoal(1, R"([{"key": 1, "val": 18}, {"key": 2, "val": 20}, {"key": 3, "val": 5},
                              {"key": 4, "val": )" +
                                std::to_string(c.low) + R"(}, {"key": 5, "val": )" +
                                std::to_string(c.high) + "}]") +
                "]");
        auto& card = *page->item_list.at(1);
        // is_can_buy counts only when the card has a range; with max_vip at 0 the card is open
        // whatever that flag says.
        EXPECT_EQ(card.max_vip <= 0 || card.is_can_buy, c.may);
        tapNode(named(card.getRoot(), "card_btn"));
        EXPECT_EQ(showing("可免费领取") != nullptr, !c.may);
        // Needed in both outcomes: a refused card shows the VIP question and an allowed one,
        // priced at 18, the gold question.
        dismiss();
        closeWindow();
    }
}

// Below the card's VIP range the question leads to the VIP rights of the lowest level that may
// take it, in place of the event window.
TEST_F(CardPageTest, AVipGatedCardLeadsToTheVipRightsOfItsLevel) {
    vo->setRoleAttribute("vip_lev", Value(1));
    auto* page = open<game::ActionNewBuyView>(
        7, "[" + cardGoal(1, R"([{"key": 1, "val": 18}, {"key": 2, "val": 20}, {"key": 3, "val": 5},
                                 {"key": 4, "val": 3}, {"key": 5, "val": 5}])") +
               "]");
    ASSERT_NE(page, nullptr);
    tapNode(named(page->item_list.at(1)->getRoot(), "card_btn"));
    // The button stands in the question that the tap opened, so a missing one means that the card
    // did not refuse level 1.
    const auto go = showing("前往");
    ASSERT_NE(go, nullptr);
    tapNode(go);
    play(R"([{"expect": 16701, "fields": {"vip_lev": 1}}, {"expect": 13906, "fields": {"label": 4}},
             {"wait": 0.05}, {"wait": 0.05}])");
    EXPECT_NE(showing("V3特权"), nullptr) << "the rights of the card's lowest level";
    // The panel object is still there after the jump, so the test asks whether it is open rather
    // than whether it exists.
    EXPECT_FALSE(ctrl().getMainPanel()->isOpen());
    EXPECT_EQ(sentField(16604, "aim").size(), 0u) << "nothing claimed";
}

TEST_F(CardPageTest, ADiscountCardBuildsItsPriceRowsOfCaptionValueAndGold) {
    testing_support::writePng(writableDir() / "resource" / "common" / "gold.png");
    // Forgets earlier file lookups, so that a search made before the image was written does not
    // keep the icon from being found.
    engine::FileUtils::getInstance().purgeCachedEntries();
    auto* page = open<game::ActionNewBuyView>(7, "[" + cardGoal(1, priced(30, 50)) + "]");
    ASSERT_NE(page, nullptr);
    auto& card = *page->item_list.at(1);
    // The goal is priced(30, 50), so the old row has to show 50 and the new row 30, each with its
    // own caption colour.
    const struct {
        const char* row;
        const char* value;
        int64_t colour;
    } rows[] = {{"old_row", "50", 301}, {"new_row", "30", 309}};
    for (const auto& r : rows) {
        const auto row = named(card.getRoot(), r.row);
        ASSERT_NE(row, nullptr) << r.row;
        EXPECT_EQ(row->getContentSize().width, 175) << r.row;
        EXPECT_EQ(row->getContentSize().height, 28) << r.row;
        const auto caption = std::dynamic_pointer_cast<engine::Label>(named(row, "caption"));
        ASSERT_NE(caption, nullptr) << r.row;
        EXPECT_EQ(caption->getFontSize(), 22) << r.row;
        EXPECT_EQ(caption->getTextColor(), config::ConfigColor::color4(r.colour)) << r.row;
        // The value label is found by its text among the row's children, since only the caption is
        // looked up by name.
        engine::NodePtr value;
        for (const auto& c : row->getChildren())
            if (text(c) == r.value) value = c;
        ASSERT_NE(value, nullptr) << r.row;
        EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(value)->getFontSize(), 22) << r.row;
        // The value starts 15 after the measured end of the caption, so its place follows the
        // caption's width and is not a fixed number.
        EXPECT_DOUBLE_EQ(value->getPositionX(), caption->getContentSize().width + 15) << r.row;
        // Path and scale have to match on the same child; a gold image at another size does not
        // count.
        bool gold = false;
        for (const auto& c : row->getChildren())
            gold = gold || (c->describe().find("common/gold") != std::string::npos &&
                            c->getScale() == 0.35);
        EXPECT_TRUE(gold) << r.row;
    }
}

TEST_F(CardPageTest, AFreeCardClaimsAtOnceAndAGoldCardAsksUnlessSilencedToday) {
    // Kept for reuse: the record pushed later has to list both goals again, with only the second
    // one's price changed.
    const std::string free = cardGoal(1, priced(0));
    auto* page = open<game::ActionNewBuyView>(7, "[" + free + "," + cardGoal(2, priced(30)) + "]");
    auto& freeCard = *page->item_list.at(1);
    EXPECT_EQ(text(named(freeCard.getRoot(), "new_price")), "免费");
    EXPECT_FALSE(freeCard.new_icon->isVisible());
    tapNode(named(freeCard.getRoot(), "card_btn"));
    // The claim is answered here, so nothing is left waiting when the gold card is tried.
    play(R"([{"expect": 16604, "fields": {"bid": 5400, "aim": 1, "arg": 1}},
             {"send": 16604, "fields": {"code": 1, "msg": ""}}])");
    auto& gold = *page->item_list.at(2);
    tapNode(named(gold.getRoot(), "card_btn"));
    ASSERT_NE(showing("是否花费"), nullptr);
    // Still the free card's claim alone: showing the question sends nothing.
    EXPECT_EQ(sentField(16604, "aim").size(), 1u);
    dismiss();
    // Ticked "今日不再提示" at 30, then confirmed.
    tapNode(named(gold.getRoot(), "card_btn"));
    // Found by type, as the tick box has no text to search for.
    const auto box = findNode(engine::Director::getInstance().getRunningScene(), [](const auto& n) {
        return dynamic_cast<const common::RadioButton*>(n.get()) != nullptr;
    });
    ASSERT_NE(box, nullptr);
    // The tick has to come before the confirmation, which is the step that buys and records the
    // silence.
    tapNode(box);
    tapNode(findNode(engine::Director::getInstance().getRunningScene(),
                     [](const auto& n) { return text(n) == "确定"; }));
    play(R"([{"expect": 16604, "fields": {"bid": 5400, "aim": 2, "arg": 1}},
             {"send": 16604, "fields": {"code": 1, "msg": ""}}])");
    // Silenced today at 30: the card buys at once.
    tapNode(named(gold.getRoot(), "card_btn"));
    // The request follows the tap directly, with no confirmation between them.
    play(R"([{"expect": 16604, "fields": {"bid": 5400, "aim": 2, "arg": 1}},
             {"send": 16604, "fields": {"code": 1, "msg": ""}}])");
    // One free claim and two gold purchases, the asked one and the silenced one.
    EXPECT_EQ(sentField(16604, "aim").size(), 3u);
    // A pushed record raises the price: the silence of 30 does not buy at 40.
    play(R"([{"send": 16603, "fields": {"bid": 5400, "aim_list": [)" + free + "," +
         cardGoal(2, priced(40)) + "]}}]");
    tapNode(named(gold.getRoot(), "card_btn"));
    // Lets pending work run first, so a claim sent by mistake would be in the count below.
    drain();
    EXPECT_EQ(sentField(16604, "aim").size(), 3u) << "nothing bought unasked";
    ASSERT_NE(showing("是否花费"), nullptr) << "the higher price is asked";
    EXPECT_NE(showing(">40<"), nullptr);
}

// A free claim waits for its own card only: another card's claim goes while it waits.
TEST_F(CardPageTest, AFreeCardsClaimWaitsOnlyForItsOwnCard) {
    auto* page = open<game::ActionNewBuyView>(
        7, "[" + cardGoal(1, priced(0)) + "," + cardGoal(2, priced(0)) + "]");
    tapNode(named(page->item_list.at(1)->getRoot(), "card_btn"));
    // The claim is deliberately left without an answer, so card 1 is still waiting when card 2 is
    // tapped.
    play(R"([{"expect": 16604, "fields": {"bid": 5400, "aim": 1, "arg": 1}}])");
    tapNode(named(page->item_list.at(2)->getRoot(), "card_btn"));
    play(R"([{"expect": 16604, "fields": {"bid": 5400, "aim": 2, "arg": 1}}])");
    // Time alone does not end the wait: after 0.3 without an answer the first card still holds
    // back its second claim.
    play(R"([{"wait": 0.3}])");
    tapNode(named(page->item_list.at(1)->getRoot(), "card_btn"));
    drain();
    EXPECT_EQ(sentField(16604, "aim"), (std::vector<int64_t>{1, 2}))
        << "the first card's claim still waits";
}

// The price moves between the question and its tap: the tap buys nothing and asks again.
TEST_F(CardPageTest, AGoldCardBuysOnlyAtThePriceItsQuestionShowed) {
    auto* page = open<game::ActionNewBuyView>(7, "[" + cardGoal(1, priced(30)) + "]");
    auto& gold = *page->item_list.at(1);
    tapNode(named(gold.getRoot(), "card_btn"));
    ASSERT_NE(showing(">30<"), nullptr);
    // The new record arrives while the question for 30 is still open, so the confirmation below
    // acts on an outdated price.
    play(R"([{"send": 16603, "fields": {"bid": 5400, "aim_list": [)" + cardGoal(1, priced(45)) +
         "]}}]");
    // Compares the whole text, so that only the button matches and not a sentence containing the
    // word.
    tapNode(findNode(engine::Director::getInstance().getRunningScene(),
                     [](const auto& n) { return text(n) == "确定"; }));
    drain();
    EXPECT_TRUE(sentField(16604, "aim").empty()) << "not bought at the pushed price";
    ASSERT_NE(showing(">45<"), nullptr) << "asked again at the new price";
    tapNode(findNode(engine::Director::getInstance().getRunningScene(),
                     [](const auto& n) { return text(n) == "确定"; }));
    // The second question showed 45 and the price has not moved since, so this confirmation does
    // buy.
    play(R"([{"expect": 16604, "fields": {"bid": 5400, "aim": 1, "arg": 1}}])");
}

TEST_F(CardPageTest, APaidCardAlwaysAsksAndPaysItsPriceThroughTheStore) {
    // The day silence of the gold cards is on: a payment asks all the same.
    common::CommonAlert::SaveLocalTime()[game::ActionNewBuyItem::kSilenceKey] = net.getTime();
    auto* page = open<game::ActionMoneyBuyView>(
        8, "[" + cardGoal(1, priced(600, 1200)) + "," + cardGoal(2, priced(0)) + "]");
    ASSERT_NE(page, nullptr);
    auto& card = *page->item_list.at(1);
    // The list price 1200 appears as ￥12 and the price 600 becomes 6: both are divided by 100
    // before display and payment.
    EXPECT_EQ(text(named(card.getRoot(), "old_price")), "￥12");
    EXPECT_EQ(card.new_price_val, 6);
    tapNode(named(card.getRoot(), "card_btn"));
    ASSERT_NE(showing("是否充值"), nullptr);
    EXPECT_TRUE(paid.empty());
    // A touch outside pays nothing.
    dismiss();
    EXPECT_TRUE(paid.empty());
    tapNode(named(card.getRoot(), "card_btn"));
    tapNode(findNode(engine::Director::getInstance().getRunningScene(),
                     [](const auto& n) { return text(n) == "确定"; }));
    // Exactly one payment, of 6 and not 600; the question dismissed earlier added none.
    EXPECT_EQ(paid, std::vector<double>{6});
    EXPECT_TRUE(sentField(16604, "aim").empty()) << "no claim for a paid card";
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    EXPECT_FALSE(ctrl().getMainPanel()->isOpen()) << "the windows step aside for the payment";
}

TEST_F(CardPageTest, APaidCardShowsItsPriceOnTheButtonInTheTaiwanEdition) {
    // Set before the page opens, because the cards are built for the edition in force; TearDown
    // switches it off again.
    common::GlobalConstants::getInstance().IS_TW = true;
    auto* page = open<game::ActionMoneyBuyView>(8, "[" + cardGoal(1, priced(1999, 2500)) + "]");
    auto& card = *page->item_list.at(1);
    // 1999 becomes 19.99 with its decimals kept, and the price stands before the caption on the
    // button itself.
    EXPECT_EQ(card.btn->getLabel()->getString(), "￥19.99抢购");
    EXPECT_FALSE(named(card.getRoot(), "old_price")->isVisible());
}

}  // namespace
