/*
 * Plays the recharge window against a scripted server and real taps, then checks what the player
 * sees and what reaches the store. SetUp puts a recording store in place, so a payment ends up as
 * a line in `paid` and an exchange as a 13907 message at the peer. A test sets its switches,
 * tables and constants first, then opens the window, either through openWith, which answers 13901,
 * or by playing the 13906 answer itself. After that it taps cells by their number and reads named
 * nodes, toasts and message counts. The baseline counts matter because opening the window already
 * sends requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/store_payment.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/chongzhi_model.h"
#include "game/chongzhi/new_ui/chongzhi_recharge_view.h"
#include "game/chongzhi/recharge/chongzhi_panel.h"
#include "game/chongzhi/recharge/chongzhi_view.h"
#include "game/chongzhi/recharge/cz_cell.h"
#include "game/chongzhi/recharge_fixture.h"
#include "game/chongzhi/recharge_switches.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/vip/vip_bar_ui.h"
#include "support/geometry_printers.h"
#include "support/picture_size.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::ChongzhiCtrl;
using recharge_testing::RechargeTest;

// The device's store as the test plays it: the amounts it was asked to take.
class FakeStore : public engine::StorePayment {
  public:
    // Keeps only a pointer to the caller's list, so the list must outlive the store. The fixture's
    // TearDown installs another store before its members are destroyed.
    explicit FakeStore(std::vector<std::string>* calls) : calls(calls) {}
    void sdkPayMoney(double amount, const std::string& text, int kind) override {
        // A plain payment is recorded as its amount alone, such as 12.99. A kind other than 0 adds
        // the quoted text and the kind, so amount 0 with an empty text and kind 1 becomes 0 "" 1.
        // RechargeTest::pays() writes the same form.
        std::string line = Value(amount).toText();
        if (kind != 0) line += " \"" + text + "\" " + std::to_string(kind);
        calls->push_back(line);
    }
    std::vector<std::string>* calls;
};

class ChongzhiViewTest : public RechargeTest {
  protected:
    void SetUp() override {
        // The base class comes first: its SetUp installs a null store, which would replace the
        // recording one if the order were turned round.
        RechargeTest::SetUp();
        engine::StorePayment::install(std::make_unique<FakeStore>(&paid));
    }
    static game::ChongzhiPanel& panel() { return *ChongzhiCtrl::getInstance().getChongzhiPanel(); }
    // Null while no product page exists, for example when the panel has gone straight to another
    // page, so callers check it or go through cell().
    static game::ChongzhiView* view() { return ChongzhiCtrl::getInstance().getView(); }
    // Cells are numbered from 1 in the order of the list. Without a product view the result is
    // null, which tapNode reports as a failure.
    static engine::NodePtr cell(int i) {
        return view() ? findByName(view()->getRoot(), "cz_cell_" + std::to_string(i)) : nullptr;
    }
    static bool hasHint(int i) { return findByName(cell(i), "hint") != nullptr; }
    // Puts images ("folder/name") where the resource lookups find them.
    void placeImages(std::initializer_list<const char*> images) const {
        for (const char* image : images)
            testing_support::writePng(writableDir() / "resource" / (std::string(image) + ".png"));
        // The files were written behind the engine's back, so remembered lookups are dropped;
        // otherwise an earlier miss could still hide a new picture.
        engine::FileUtils::getInstance().purgeCachedEntries();
    }
    // Searches all the toasts, not just the last, so a message that was shown and then followed by
    // another is still found.
    static bool toasted(const std::string& text) {
        const auto all = toasts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    std::vector<std::string> paid;
};

TEST_F(ChongzhiViewTest, APurchaseOverTheSocketReachesTheStoreOnceWithItsAmount) {
    // Prices are in hundredths: 1299 has to reach the store as 12.99.
    openWith("[" + product(600, 60) + ", " + product(1299, 888) + "]");
    ASSERT_TRUE(panel().isOpen());
    ASSERT_NE(cell(2), nullptr);
    tapNode(cell(2));
    EXPECT_TRUE(paid.empty());  // the first tap only selects
    EXPECT_TRUE(hasHint(2));
    tapNode(cell(2));
    EXPECT_EQ(paid, (std::vector<std::string>{"12.99"}));
    EXPECT_FALSE(hasHint(2));
    // The server reports the payment unasked and the list is asked again.
    const size_t asked = count(13901);
    play(R"([{"send": 13902, "fields": {"code": 1, "msg": "充值成功"}}, {"expect": 13901}])");
    EXPECT_EQ(count(13901), asked + 1);
    EXPECT_EQ(paid.size(), 1u);
}

// While the double-money event runs, an ingot product its goals name shows the ingots it adds.
TEST_F(ChongzhiViewTest, TheDoubleMoneyEventBadgesTheProductsItDoubles) {
    // The event has to run and its goals have to be known before the window draws its cells. The
    // end time is 3600 seconds after the server time set in the fixture. The goal's value 60
    // equals the ingots of the first product, which gets the badge; 888 matches no goal.
    play(R"([{"send": 10925, "fields": {"id": 62, "status": 1, "int_args": [{"val": 1700003600}]}},
             {"expect": 16603, "fields": {"bid": 1017}},
             {"send": 16603, "fields": {"bid": 1017, "aim_list": [
               {"aim": 60, "status": 0, "int_args": [{"key": 1, "val": 1}, {"key": 2, "val": 60}]}]}}])");
    openWith("[" + product(600, 60) + ", " + product(1299, 888) + "]");
    ASSERT_NE(cell(1), nullptr);
    EXPECT_EQ(textOf(cell(1), "badge_num"), "60");
    EXPECT_EQ(findByName(cell(2), "badge"), nullptr) << "no goal names 888 ingots";
}

TEST_F(ChongzhiViewTest, SelectionMovesAndEveryOtherTapBuys) {
    openWith(prices({6, 30, 98}));
    tapNode(cell(1));
    tapNode(cell(2));
    EXPECT_FALSE(hasHint(1));
    EXPECT_TRUE(hasHint(2));
    EXPECT_TRUE(paid.empty());
    // With cell 2 already selected, the three taps buy, select and buy again: two payments of 30,
    // and no hint left after the last one.
    for (int i = 0; i < 3; ++i)
        tapNode(cell(2));
    EXPECT_EQ(paid, (std::vector<std::string>{"30", "30"}));
    EXPECT_FALSE(hasHint(2));
}

// The hint's box holds its text: the picture is drawn around the whole line.
TEST_F(ChongzhiViewTest, TheHintsBoxHoldsItsText) {
    testing_support::writeSmallPictures(writableDir(), {"bg/bg_29"});
    engine::FileUtils::getInstance().purgeCachedEntries();
    openWith(prices({6, 30}));
    tapNode(cell(1));
    const auto hint = findByName(cell(1), "hint");
    ASSERT_NE(hint, nullptr);
    engine::NodePtr box, text;
    // The hint's children are told apart by what they are: the box by the picture named in its
    // description, the text by its type.
    for (const auto& c : hint->getChildren()) {
        if (c->describe().find("bg_29") != std::string::npos) box = c;
        if (std::dynamic_pointer_cast<engine::Label>(c)) text = c;
    }
    ASSERT_TRUE(box && text) << testing_support::shownTree(*hint);
    const engine::Size drawn = testing_support::drawnSize(*box);
    const engine::Size words = base::shownSize(*text);
    EXPECT_GT(drawn.width, words.width);
    EXPECT_GT(drawn.height, words.height);
    // Being larger is not enough, since a large box could still stand beside its text, so the two
    // positions must also agree to within half a unit.
    EXPECT_NEAR(box->getPositionX(), text->getPositionX(), 0.5);
    EXPECT_NEAR(box->getPositionY(), text->getPositionY(), 0.5);
}

TEST_F(ChongzhiViewTest, RowsAndTheDownArrow) {
    // Eight products fill two rows of four and need no scrolling; the ninth opens a third row,
    // which brings the arrow and the bounce.
    for (const auto& [n, arrow] : {std::pair{8, false}, std::pair{9, true}}) {
        SCOPED_TRACE(n);
        std::vector<int64_t> units(static_cast<size_t>(n), 6);
        openWith(prices(units));
        EXPECT_EQ(view()->cells().size(), static_cast<size_t>(n));
        EXPECT_EQ(view()->getArrow()->isVisible(), arrow);
        EXPECT_EQ(view()->getArrow()->getRotation(), -90) << "the arrow points down";
        EXPECT_EQ(view()->getScroll()->isBounceEnabled(), arrow);
        // Four a row: the fifth starts the second row under the first.
        const auto first = cell(1)->getPosition(), fifth = cell(5)->getPosition();
        EXPECT_EQ(fifth.x, first.x);
        EXPECT_LT(fifth.y, first.y);
        // The next count must open a new window rather than find this one still standing.
        closeWindow();
    }
}

// The point card pays at its confirming tap, once per confirmation; selecting it pays nothing.
TEST_F(ChongzhiViewTest, ThePointCardPaysAtItsConfirmingTapOnly) {
    // Set before opening, because the switch adds the point card as a cell of its own after the
    // products: one product gives two cells. The fixture resets the switches after the test.
    game::RechargeSwitches::get().IS_VEK = true;
    openWith("[" + product(600, 60) + "]");
    ASSERT_EQ(view()->cells().size(), 2u);
    EXPECT_EQ(textOf(cell(2), "title"), "点卡充值");
    tapNode(cell(2));
    EXPECT_TRUE(paid.empty());
    // Away to another product and back: still only selected.
    tapNode(cell(1));
    tapNode(cell(2));
    EXPECT_TRUE(paid.empty());
    tapNode(cell(2));
    // The point card carries no amount: it goes out as 0 with an empty text, and kind 1 sets it
    // apart from a product's payment.
    EXPECT_EQ(paid, (std::vector<std::string>{"0 \"\" 1"}));
    // The tap after a confirmation selects again.
    tapNode(cell(2));
    EXPECT_EQ(paid, (std::vector<std::string>{"0 \"\" 1"}));
}

TEST_F(ChongzhiViewTest, ARefusedPurchaseIsNotAnnouncedAsSent) {
    // The platform and the limits are in place before any tap. With 0 purchases left for 6 and 2
    // for 30, the same two taps are refused on the first cell and paid on the second.
    common::GlobalConstants::getInstance().PLATFORM = "iphone";
    auto& s = game::RechargeSwitches::get();
    s.LIMIT_SIX_TIME = 0;
    s.LIMIT_THIRTY_TIME = 2;
    openWith(prices({6, 30}));
    tapNode(cell(1));
    tapNode(cell(1));
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(lastToast(), "今日充值6元额度次数已用完");
    // Looks through every toast so far, so a "sent" message shown before the refusal would be
    // caught too.
    EXPECT_FALSE(toasted("充值请求已发送，请稍后"));
    tapNode(cell(2));
    tapNode(cell(2));
    EXPECT_EQ(paid, (std::vector<std::string>{"30"}));
    EXPECT_EQ(lastToast(), "充值请求已发送，请稍后");
}

TEST_F(ChongzhiViewTest, TheMonthCardRunsAndRefusesATap) {
    const auto now = static_cast<int64_t>(net.getTime());
    // Five and a half days ahead. The label counts whole days and shows 5, and the spare half day
    // keeps the seconds the test takes from turning it into 4.
    const int64_t out = now + 86400 * 5 + 43200;
    // The card's end time travels beside the product list in the same answer, hence the leading
    // comma in the extra text. The second product has its first-purchase flag set and an added
    // value of 0, so the 60 checked below cannot come from the message.
    openWith("[" + product(2500, 250) + ", " + product(600, 60, 0, 0, 1, 1) + "]",
             ", \"month_card_timeout\": " + std::to_string(out));
    EXPECT_EQ(textOf(cell(1), "price"), "剩余：5天");
    EXPECT_EQ(textOf(cell(1), "title"), "月 卡 礼 包");
    tapNode(cell(1));
    EXPECT_EQ(lastToast(), "月卡已激活，不能重复激活月卡!");
    EXPECT_FALSE(hasHint(1));
    // The first offer of 6 shows the table's bonus and the first-charge label.
    EXPECT_EQ(textOf(cell(2), "bonus_num"), "60");
    EXPECT_EQ(textOf(cell(2), "form_text"), "首充");
    EXPECT_EQ(textOf(cell(2), "price"), "￥6");
}

// A bonus and each card's daily line name their currency with its icon.
TEST_F(ChongzhiViewTest, TheBonusAndTheCardsDailyLinesShowTheirCurrencyIcon) {
    // The icon file has to exist before the cells are drawn.
    placeImages({"money/icon_1"});
    // The first two products are the cards with a daily line; the third is an ordinary product
    // whose added value of 30 becomes its bonus.
    openWith("[" + product(2500, 250) + ", " + product(12800, 1280) + ", " +
             product(3000, 300, 30) + "]");
    const std::string ingot = common::PathTool::getMoneyIconRes(1);
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        const auto line = findByName(cell(i), "daily");
        const auto icon =
            std::dynamic_pointer_cast<engine::ImageView>(findByName(cell(i), "daily_icon"));
        ASSERT_NE(line, nullptr);
        ASSERT_NE(icon, nullptr);
        // rfind with position 0 matches at the start only, so the description must begin with the
        // icon's path.
        EXPECT_EQ(icon->describe().rfind(ingot, 0), 0u) << icon->describe();
        // The icon has to start beyond the line's right half, measured by its displayed width, and
        // so sit after the text at the same height.
        EXPECT_GT(icon->getPositionX(),
                  line->getPositionX() + base::displayedContentSize(*line).width / 2);
        EXPECT_EQ(icon->getPositionY(), line->getPositionY());
    }
    EXPECT_EQ(textOf(cell(3), "bonus_num"), "30");
    const auto bonus = findByName(cell(3), "bonus");
    EXPECT_NE(testing_support::shownTree(*bonus).find(ingot), std::string::npos)
        << testing_support::shownTree(*bonus);
}

TEST_F(ChongzhiViewTest, VipStepUpRow) {
    Value vip = Value::table();
    Value normal = Value::table();
    // The thresholds of the step-up, in order. The role is at level 1 with 900 accumulated. The
    // first product brings 960, still short of 1000, so it shows no row. The second brings 1200,
    // which passes 1000 and 1100 but not 1300, so its row names the third entry. The table and the
    // role must be set before the cells are built.
    for (int64_t gold : {100, 1000, 1100, 1300})
        normal.append(testing_support::record({{"gold", Value(gold)}}));
    vip.set("normal", normal);
    replaceTable("VipData", vip);
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("vip_lev", Value(1));
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold_acc", Value(900));
    openWith("[" + product(600, 60) + ", " + product(3000, 300) + "]");
    EXPECT_EQ(findByName(cell(1), "vip_row"), nullptr);
    const auto row = findByName(cell(2), "vip_row");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isVisible());
    EXPECT_NE(findByName(row, "vip_to_3"), nullptr);  // 1100 <= 1200 < 1300
}

TEST_F(ChongzhiViewTest, ACopperPurchaseBeyondTheIngotsSendsAndTurnsToIngots) {
    // Copper has its own list under 13906, so the test opens this page and answers for it itself;
    // openWith would serve the ingot list.
    ChongzhiCtrl::getInstance().openView(Value(game::ChongZhiConst::TONG));
    play(R"([{"expect": 13906, "fields": {"label": 2}},
             {"send": 13906, "fields": {"label": 2, "val_list": [{"use_val": 900, "get_val": 90000},
                                                                {"use_val": 100, "get_val": 10000}]}}])");
    ASSERT_EQ(view()->cells().size(), 2u);
    const auto price = std::dynamic_pointer_cast<engine::Label>(findByName(cell(1), "price"));
    ASSERT_NE(price, nullptr);
    // The later check needs a baseline, since only a request made after the purchase shows the
    // turn to ingots.
    const size_t ingotAsks = count(13901);
    tapNode(cell(1));
    // The second tap asks to exchange 900 while the role holds 500 ingots. The request still goes
    // out once, and the page then asks for the ingot list without touching the store.
    tapNode(cell(1));
    play(R"([{"expect": 13907, "fields": {"label": 2, "rmb": 900}}, {"expect": 13901}])");
    EXPECT_EQ(count(13907), 1u);
    EXPECT_GT(count(13901), ingotAsks);
    EXPECT_TRUE(paid.empty());
}

TEST_F(ChongzhiViewTest, AnExchangeGoesOncePerAnswerAndNeverWithoutItsPrice) {
    ChongzhiCtrl::getInstance().openView(Value(game::ChongZhiConst::YINBI));
    play(R"([{"expect": 13906, "fields": {"label": 3}},
             {"send": 13906, "fields": {"label": 3, "val_list": [{"use_val": 100, "get_val": 10000},
                                                                {"use_val": 0, "get_val": 500}]}}])");
    // Two rounds of select and confirm with no answer in between: the first confirmation sends
    // 13907 and the second must wait for its answer.
    for (int i = 0; i < 4; ++i)
        tapNode(cell(1));
    drain();
    EXPECT_EQ(count(13907), 1u);
    // The answer frees the next exchange, so the following two taps on cell 1 send the second
    // request. Cell 2 has a price of 0, and its confirming tap sends nothing, which leaves the
    // total at 2.
    play(R"([{"send": 13907, "fields": {"code": 1, "msg": "兑换成功"}}])");
    tapNode(cell(1));
    tapNode(cell(1));
    tapNode(cell(2));
    tapNode(cell(2));
    play(R"([{"expect": 13907, "fields": {"label": 3, "rmb": 100}}])");
    // Lets outstanding traffic through before counting; a surplus request still on its way would
    // otherwise go unnoticed.
    drain();
    EXPECT_EQ(count(13907), 2u);
}

TEST_F(ChongzhiViewTest, PagesAreRoutedByName) {
    // A tier key for the accumulated-recharge page never becomes a product kind.
    const size_t tiers = count(16900);
    ChongzhiCtrl::getInstance().openChongzhiPanel(Value("recharge"), Value(1000));
    play(R"([{"expect": 16900}, {"wait": 0.05}])");
    EXPECT_EQ(count(16900), tiers + 2);  // the opening and the switch
    // Had 1000 been taken for a product kind, the product page would have asked for its list with
    // 13906.
    EXPECT_EQ(count(13906), 0u);
    EXPECT_NE(dynamic_cast<game::ChongzhiRechargeView*>(panel().shownPage()), nullptr);
    EXPECT_EQ(panel().getProductView(), nullptr);
    // The VIP request asks the rewards' state and shows the rights of the level given.
    ChongzhiCtrl::getInstance().openChongzhiPanel(Value("chongzhi"), Value("VIP"), Value(3));
    play(
        R"([{"expect": 16701, "fields": {"vip_lev": 1}}, {"expect": 13906, "fields": {"label": 4}}])");
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->is_vip_type);
    EXPECT_EQ(textOf(view()->getRoot(), "vip_right_title"), "V3特权");
    // An unknown name shows the first tab.
    ChongzhiCtrl::getInstance().openChongzhiPanel(Value("nowhere"), Value("YUANBAO"));
    EXPECT_EQ(panel().shownPage(), view());
    // The step before left the page in its VIP state, so this checks that routing to ingots clears
    // it.
    EXPECT_FALSE(view()->is_vip_type);
    // Super VIP hands over and closes the window.
    ChongzhiCtrl::getInstance().openChongzhiPanel(Value("superVip"));
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    EXPECT_FALSE(panel().isOpen());
}

// The window's frame is the recharge one: its own images, both strips 920 wide, a 910 x 590
// page area.
TEST_F(ChongzhiViewTest, TheWindowWearsTheRechargeFrame) {
    // Both the general and the recharge pictures are placed. A wrong frame would therefore show
    // its own path in the tree, and the choice cannot be put down to a missing file.
    placeImages({"bg/bg", "bg/bg_3", "bg/bg_14", "bg/bg_15", "btn/close", "chongzhi_new/bg",
                 "chongzhi_new/bg_3", "chongzhi_new/bg_14", "chongzhi_new/bg_15",
                 "chongzhi_new/close"});
    openWith(prices({6}));
    const auto root = panel().getRootPanel();
    ASSERT_NE(root, nullptr);
    const std::string tree = testing_support::shownTree(*root);
    using common::PathTool;
    for (const char* res : {"bg", "bg_3", "bg_14", "bg_15"}) {
        // The leading space ties the match to the start of a path, so the name cannot be found in
        // the middle of another one.
        EXPECT_NE(tree.find(" " + PathTool::getChongzhiNewRes(res)), std::string::npos) << res;
        EXPECT_EQ(tree.find(" " + PathTool::getBgRes(res)), std::string::npos) << res;
    }
    // The strips share their width and differ in height: 53 for bg_14 and 17 for bg_15. They are
    // looked for among the root's direct children by the path that begins their description.
    for (const auto& [res, height] : {std::pair{"bg_14", 53.0}, std::pair{"bg_15", 17.0}}) {
        SCOPED_TRACE(res);
        engine::NodePtr strip;
        for (const auto& c : root->getChildren())
            if (c->describe().rfind(PathTool::getChongzhiNewRes(res), 0) == 0) strip = c;
        ASSERT_NE(strip, nullptr) << tree;
        EXPECT_EQ(strip->getContentSize().width, 920);
        EXPECT_EQ(strip->getContentSize().height, height);
    }
    // The close button is checked by its own description, which lists the picture of each state;
    // the normal one must be the recharge picture.
    EXPECT_EQ(panel().getCloseBtn()->getButton()->describe().find(PathTool::getBtnRes("close")),
              std::string::npos);
    EXPECT_NE(panel().getCloseBtn()->getButton()->describe().find(
                  "normal=" + PathTool::getChongzhiNewRes("close")),
              std::string::npos);
    const auto area = panel().getPanelContainer();
    EXPECT_EQ(area->getContentSize().width, 910);
    EXPECT_EQ(area->getContentSize().height, 590);
    EXPECT_EQ(area->getPosition(), (engine::Vec2{10, 10}));
}

TEST_F(ChongzhiViewTest, TheTabBarShowsOnlyForAReachedSuperVip) {
    struct Case {
        bool record;
        int64_t open, reach, level;
        bool review;
        bool shown;
    };
    // In turn: no record at all, a record that is not open, level 5 below the required 6, level 5
    // exactly at the required 5, and the same under review. Only the fourth shows the bar, so
    // reaching the level is enough and review overrides it.
    for (const Case& c : {Case{false, 1, 0, 5, false, false}, Case{true, 0, 0, 5, false, false},
                          Case{true, 1, 6, 5, false, false}, Case{true, 1, 5, 5, false, true},
                          Case{true, 1, 5, 5, true, false}}) {
        SCOPED_TRACE(std::to_string(c.open) + " " + std::to_string(c.reach) + " " +
                     std::to_string(c.review));
        replaceTable("VipSuperData", c.record
                                         ? testing_support::record({{"is_open", Value(c.open)},
                                                                    {"reach_lev", Value(c.reach)}})
                                         : Value());
        // Level, review flag and name are set before openView, and closing the window after each
        // case makes the next one open under its own values.
        game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("vip_lev", Value(c.level));
        common::GlobalConstants::getInstance().IS_SHENHE = c.review;
        common::GlobalConstants::getInstance().GVIP1 = c.review ? "至尊" : "vip";
        ChongzhiCtrl::getInstance().openView();
        ASSERT_TRUE(panel().tabBar);
        EXPECT_EQ(panel().tabBar->getRoot()->isVisible(), c.shown);
        // The label is checked even where the bar is hidden: it is built from GVIP1 and so changes
        // with the constant.
        EXPECT_EQ(panel().tabBar->getBtnByIndex(2)->getLabel()->getString(),
                  c.review ? "超级至尊" : "超级vip");
        closeWindow();
    }
}

// At 4:3 and 20:9 the window stands with its tab column on the screen, also 30 to the right
// while the rebate runs: a finger on "充值" shows the products, one on the super VIP tab hands
// over to the super VIP window and closes this one.
TEST_F(ChongzhiViewTest, OnANarrowAndAWideScreenAFingerReachesEveryTab) {
    // A required level of 0 is met by any role, so the bar with both tabs is shown throughout.
    replaceTable("VipSuperData",
                 testing_support::record({{"is_open", Value(1)}, {"reach_lev", Value(0)}}));
    // The round without the rebate has to come first: once its message is played, nothing in this
    // test ends the rebate again.
    for (const bool rebate : {false, true}) {
        if (rebate)
            play(R"([{"send": 10925, "fields": {"id": 115, "status": 1, "int_args": [{"val": )" +
                 std::to_string(static_cast<int64_t>(net.getTime()) + 3600) + "}]}}]");
        // At a height of 720 these widths are 4:3 and 20:9.
        for (const double width : {960.0, 1600.0}) {
            SCOPED_TRACE(::testing::Message() << width << (rebate ? " rebate" : ""));
            // Set before the window opens, so that it is laid out for this width, and held until
            // the end of the pass, after the window has closed.
            testing_support::ScreenWidth screen(width);
            ChongzhiCtrl::getInstance().openView();
            ASSERT_TRUE(panel().isOpen() && panel().tabBar);
            for (const int tab : {1, 2}) {
                const engine::Rect box =
                    testing_support::screenBox(*panel().tabBar->getBtnByIndex(tab)->getRoot());
                EXPECT_TRUE(testing_support::inside(box, testing_support::visibleArea()))
                    << tab << " " << ::testing::PrintToString(box);
            }
            testing_support::fingerOnScreen(*panel().tabBar->getBtnByIndex(1)->getRoot());
            EXPECT_EQ(panel().shownPage(), view());
            testing_support::fingerOnScreen(*panel().tabBar->getBtnByIndex(2)->getRoot());
            play(R"([{"wait": 0.05}, {"wait": 0.05}])");
            EXPECT_FALSE(panel().isOpen());
            // The expectation above does not stop the test, so a window left open is closed here
            // and cannot disturb the next width.
            if (panel().isOpen()) closeWindow();
        }
    }
}

}  // namespace
