#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "game/artifact/artifact_fixture.h"
#include "game/artifact/artifact_model.h"
#include "game/artifact/artifact_path_ui.h"
#include "game/artifact/artifact_ui.h"
#include "game/window_stand_in.h"
#include "services/view_manager.h"
#include "support/log_capture.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace {

using artifact_testing::findPath;
using artifact_testing::nodeText;
using artifact_testing::shown;
using engine::Value;
using game::ArtifactUI;

// Owns the page and its window for one test. The config rows in SetUp are the ones the activation
// and upgrade tests rely on, and TearDown closes whatever page the test left open.
class ArtifactUITest : public artifact_testing::ArtifactTest {
  protected:
    void SetUp() override {
        ArtifactTest::SetUp();
        // Source 501 carries a level limit of 60, which the activation test sees in its toast.
        // Source 502 has no limit.
        replaceTable("SourceData", json(R"({"501": {"name": "首充", "source": "first_charge",
                                                    "limit": {"lev": 60}, "args": []},
                                            "502": {"name": "商城", "source": "mall",
                                                    "args": []}})"));
        // The two items are added to the rows already there, so that whatever else reads ItemData
        // still finds its own. An empty table stands in when the config has none.
        Value items = base::Config::get("ItemData");
        if (!items.isTable()) items = Value::table();
        items.set(30002, json(R"({"bid": 30002, "name": "注灵石", "quality": 2})"));
        items.set(30001, json(R"({"bid": 30001, "name": "剑魂", "quality": 3})"));
        replaceTable("ItemData", items);
    }
    void TearDown() override {
        // This check comes before close(), while the test's page and window are still in the
        // scene.
        checkScreensLeftOpen();
        close();
        ArtifactTest::TearDown();
    }
    // The page as the role window hosts it: made, added, then its first selection.
    void open(std::optional<int64_t> id = {}, bool flag = false) {
        // Closing first lets a test call open() in a loop: each turn gets a fresh page with no
        // selection carried over.
        close();
        page = ArtifactUI::create();
        window = game_testing::standInWindow(services::ViewMgrTag::UI_TAG);
        testing_support::windowPageHost(window)->addChild(page);
        page->openCustomTag(id, flag);
        frame();
    }
    // Does nothing when no page is open, so TearDown can call it after any test. DeleteMe comes
    // first, while the page is still in its window, then the page leaves its parent, and the
    // window goes last.
    void close() {
        if (!page) return;
        page->DeleteMe();
        page->removeFromParent();
        page.reset();
        window->removeFromParent();
        window.reset();
    }
    // Looks the path up anew on each call. Tests should ask again after a redraw and not keep the
    // pointer, since a redraw may replace the node.
    engine::Node* at(const std::string& path) const { return findPath(page.get(), path); }
    std::string text(const std::string& path) const { return nodeText(at(path)); }
    // False both for a node that is hidden and for one that does not exist. A test that must tell
    // the two apart uses at().
    bool visible(const std::string& path) const {
        const engine::Node* n = at(path);
        return n && shown(n);
    }
    // A missing or hidden node fails the test here. The ASSERTs leave only this helper, so the
    // test itself runs on to its next line after such a failure.
    void tapPath(const std::string& path) {
        engine::Node* n = at(path);
        ASSERT_TRUE(n) << path;
        ASSERT_TRUE(shown(n)) << path;
        tap(n);
    }
    void tapRow(int64_t id) { tapPath("tab_list/row_" + std::to_string(id)); }
    // The button of the dialog whose label reads `word` (the last drawn: the dialog on top).
    void tapDialogButton(const std::string& word) {
        // Two walks work together: the outer one finds the labels, and buttonIn looks from a
        // label's parent downwards for the first button, starting with the parent itself. Both are
        // std::function because each calls itself by name.
        const engine::Node* found = nullptr;
        std::function<const engine::Node*(const engine::Node&)> buttonIn =
            [&](const engine::Node& n) -> const engine::Node* {
            if (dynamic_cast<const engine::Button*>(&n)) return &n;
            for (const auto& child : n.getChildren())
                if (const engine::Node* b = buttonIn(*child)) return b;
            return nullptr;
        };
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
            // A hidden node ends its whole branch, so labels inside a closed or hidden dialog are
            // not considered.
            if (!n.isVisible()) return;
            // Each later match overwrites the earlier one. Children are walked in order, so the
            // match drawn on top is the one left in `found`.
            if (nodeText(&n) == word && n.getParent())
                if (const engine::Node* b = buttonIn(*n.getParent())) found = b;
            for (const auto& child : n.getChildren())
                walk(*child);
        };
        walk(*engine::Director::getInstance().getRunningScene());
        ASSERT_TRUE(found) << word;
        tap(found);
    }
    // The last visible node of the running scene whose text reads `word`.
    void tapText(const std::string& word) {
        // Unlike tapDialogButton, this taps the text node itself and needs no button near it,
        // which suits a tick or a plain line of text.
        const engine::Node* found = nullptr;
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
            if (!n.isVisible()) return;
            if (nodeText(&n) == word) found = &n;
            for (const auto& child : n.getChildren())
                walk(*child);
        };
        walk(*engine::Director::getInstance().getRunningScene());
        ASSERT_TRUE(found) << word;
        tap(found);
    }
    // 30002 is the item an upgrade consumes, so this sets what one missing piece costs in ingots.
    void price(int64_t ingots) { sellForIngots(30002, ingots); }
    // Set together in open() and cleared together in close(), which tests only `page` to decide
    // whether there is anything to take down.
    std::shared_ptr<ArtifactUI> page;
    engine::LayoutPtr window;
};

TEST_F(ArtifactUITest, StarNamesComeFromTheFirstLayer) {
    open();
    EXPECT_EQ(page->starNames(),
              (std::vector<std::string>{"命", "攻", "物", "法", "暴", "韧", "破"}));
    EXPECT_EQ(page->starFullNames(),
              (std::vector<std::string>{"生命", "攻击", "物防", "法防", "暴击", "抗暴", "破甲"}));
}

TEST_F(ArtifactUITest, PageOpenedBeforeTheListRefreshesItsButtonsWhenTheListComes) {
    open();
    // With no list and no id asked for, the first artifact is selected, and its activation view
    // shows.
    ASSERT_EQ(page->selectedId(), 1001);
    for (const int64_t id : {1001, 1002})
        EXPECT_EQ(text("tab_list/row_" + std::to_string(id) + "/layer"), "(未激活)");
    EXPECT_TRUE(visible("acti_view"));
    EXPECT_FALSE(visible("zn_view"));
    EXPECT_EQ(page->activationLabel(), "激活");
    EXPECT_FALSE(visible("keyin"));
    EXPECT_EQ(text("acti_view/desc"), "剑之描述");
    EXPECT_EQ(text("attr_list/attr_hp_max"), "<div fontcolor='#ffffff'>100 </div>");
    // The current power is that of the selected artifact even before it is activated. The total is
    // 0 because no record has arrived yet.
    EXPECT_EQ(text("cur_power_num"), "37");
    EXPECT_EQ(text("total_power_num"), "0");

    // The list arrives while the page is open. It must refresh the buttons, the row labels and the
    // mark count without making a new selection.
    list(R"([{"id": 1001, "lev": 2, "star": 3, "status": 1, "mark": 2},
             {"id": 1002, "lev": 1, "star": 0, "status": 0}])");
    EXPECT_EQ(page->activationLabel(), "注能");
    EXPECT_EQ(text("tab_list/row_1001/layer"), "(2层)");
    EXPECT_EQ(text("tab_list/row_1002/layer"), "(未激活)");
    EXPECT_EQ(text("keyin/keyin_num"), "2");
    EXPECT_TRUE(visible("keyin"));
    EXPECT_TRUE(visible("put_on"));
    // The view stays; the attributes wait for the next selection or answer.
    EXPECT_TRUE(visible("acti_view"));
    EXPECT_EQ(text("cur_power_num"), "37");

    // The marks tips read the cap at layer 2 star 3 (none in the table) plus the fly-up bonus.
    base::FeatureLinks::fill("FlyUpCtrl.getFlyUpLev", [](const auto&) { return Value(1); });
    // The first 2 in the tip is the mark count from the record, the second is the cap. The fly-up
    // link has to be filled before this tap, because the tip is built when it is tapped.
    tapPath("keyin");
    EXPECT_TRUE(sceneText("当前刻印次数：<div fontcolor=#00ff00>2/2</div>"));
}

TEST_F(ArtifactUITest, SelectionShowsTheViewOfTheArtifactsState) {
    // The list is in place before the page opens, so the first selection already finds an active
    // artifact and shows the upgrade view.
    list(R"([{"id": 1001, "lev": 2, "star": 2, "status": 1}])");
    open();
    EXPECT_TRUE(visible("zn_view"));
    EXPECT_EQ(text("attr_list/attr_hp_max"),
              "<div fontcolor='#ffffff'>121 </div><div fontcolor='#00ff00'> +21 </div>");
    EXPECT_EQ(text("attr_list/attr_red_def"),
              "<div fontcolor='#ffffff'>24 </div><div fontcolor='#00ff00'> +17 </div>");
    // An attribute that has neither a value nor a gain still gets its line, reading 0 and without
    // the green part.
    EXPECT_EQ(text("attr_list/attr_atk_p"), "<div fontcolor='#ffffff'>0 </div>");
    EXPECT_EQ(text("cur_power_num"), "137");
    // Only 1001 has a record, so the total equals its own power. 1002 adds nothing until a record
    // for it exists.
    EXPECT_EQ(text("total_power_num"), "137");
    ASSERT_TRUE(page->pathView());
    EXPECT_TRUE(page->pathView()->callout());

    tapRow(1002);
    EXPECT_EQ(page->selectedId(), 1002);
    EXPECT_TRUE(visible("acti_view"));
    EXPECT_FALSE(visible("zn_view"));
    EXPECT_EQ(text("acti_view/desc"), "镜之描述");
    EXPECT_EQ(text("cur_power_num"), "12");
    // The selected row hides its normal background and gains a highlight node, while the other
    // rows keep theirs.
    EXPECT_TRUE(visible("tab_list/row_1001/bg"));
    EXPECT_FALSE(visible("tab_list/row_1002/bg"));
    EXPECT_TRUE(at("tab_list/row_1002/select_highlight"));
    // The row of an artifact not released yet takes no touch.
    tapRow(1003);
    EXPECT_EQ(page->selectedId(), 1002);
    tapRow(1001);
    EXPECT_TRUE(visible("zn_view"));
    EXPECT_EQ(page->selectedId(), 1001);
}

TEST_F(ArtifactUITest, TheTotalPowerCountsTheArtifactsNotYetActivated) {
    // Here 1002 has a record with status 0, and that is enough for it to count: 137 + 12 = 149.
    // Selecting the other row changes the current power but not the total.
    list(R"([{"id": 1001, "lev": 2, "star": 2, "status": 1},
             {"id": 1002, "lev": 0, "star": 0, "status": 0}])");
    open();
    EXPECT_EQ(text("cur_power_num"), "137");
    EXPECT_EQ(text("total_power_num"), "149");
    tapRow(1002);
    EXPECT_EQ(text("cur_power_num"), "12");
    EXPECT_EQ(text("total_power_num"), "149");
}

TEST_F(ArtifactUITest, UpgradeViewShowsTheNextStarsCost) {
    struct Case {
        const char* what;
        const char* record;
        std::string row, floor, state;
        bool cost;
        std::string item, coin, rate;
    };
    // Two pieces are held in all cases, so the left number of the cost stays 2 while the needed
    // one varies.
    bag(30002, 2);
    // Star 7 closes a layer. At layer 2 star 7 the row and the floor already read 3, and the cost
    // is that of the next layer: 3 pieces, 300 coins and a rate of 70%. The full case must stay
    // last, because the tap after the loop uses the page it leaves open.
    for (const Case& c : std::vector<Case>{
             {"middle", R"({"id": 1001, "lev": 2, "star": 2, "status": 1})", "(2层)", "2", "", true,
              "2/2", "200", "80%"},
             {"layer done", R"({"id": 1001, "lev": 2, "star": 7, "status": 1})", "(3层)", "3", "",
              true, "2/3", "300", "70%"},
             {"layer 0", R"({"id": 1001, "lev": 0, "star": 0, "status": 1})", "(0层)", "0", "",
              true, "2/1", "100", "90%"},
             {"full", R"({"id": 1001, "lev": 3, "star": 7, "status": 1})", "(3层)", "3",
              "您的神器已经达到最高星数", false, "", "", ""},
         }) {
        list(std::string("[") + c.record + "]");
        open();
        ASSERT_TRUE(visible("zn_view")) << c.what;
        EXPECT_EQ(text("tab_list/row_1001/layer"), c.row) << c.what;
        EXPECT_EQ(text("zn_view/floor_num"), c.floor) << c.what;
        EXPECT_EQ(text("zn_view/state_msg"), c.state) << c.what;
        EXPECT_EQ(visible("zn_view/cost"), c.cost) << c.what;
        // A full artifact has no cost block, so there are no amounts to read.
        if (!c.cost) continue;
        // The amount is wrapped in colour markup. Searching with the closing and opening brackets
        // matches the whole number, so that 2/2 is not found inside 12/20.
        EXPECT_NE(text("zn_view/cost/cost_item/amount").find(">" + c.item + "<"), std::string::npos)
            << c.what << " " << text("zn_view/cost/cost_item/amount");
        EXPECT_NE(text("zn_view/cost/cost_coin/amount").find(">" + c.coin + "<"), std::string::npos)
            << c.what;
        EXPECT_EQ(text("zn_view/cost/rate"), c.rate) << c.what;
    }
    tapPath("zn_view/zn_btn");
    EXPECT_EQ(lastToast(), "该神器已经注满，无法继续注能");
    // The refusal happens on the client: the toast appears and no upgrade request leaves.
    EXPECT_TRUE(sent(15703).empty());
}

// Five pieces cover the two needed, so the request goes out at once with no question. The answer
// then updates the power, the path and the medal, while the put-on button waits for the next list.
TEST_F(ArtifactUITest, UpgradeWithTheItemHeldSendsAndTheAnswersRedraw) {
    bag(30002, 5);
    list(R"([{"id": 1001, "lev": 2, "star": 2, "status": 1}])");
    open();
    tapPath("zn_view/zn_btn");
    play(R"([{"expect": 15703, "fields": {"id": 1001}},
             {"send": 15703, "fields": {"result": 1, "msg": "注能成功", "id": 1001,
                                        "new_lev": 2, "new_star": 3}}])");
    EXPECT_EQ(lastToast(), "注能成功");
    EXPECT_EQ(text("cur_power_num"), "140");
    // Circle 3 is the star just gained, the new_star of the answer.
    EXPECT_EQ(page->pathView()->circleAt(3)->floorRes(), "green");
    EXPECT_TRUE(page->badgeEarned(1));  // medal 1 from layer 2 star 3
    // The next list redraws the buttons: the artifact is now in use.
    list(R"([{"id": 1001, "lev": 2, "star": 3, "status": 1}])", 1001);
    EXPECT_FALSE(visible("put_on"));
    EXPECT_TRUE(at("tab_list/row_1001/dress_on"));
}

TEST_F(ArtifactUITest, UpgradeShortOfItemsAsksToBuyWithIngots) {
    bag(30002, 1);
    list(R"([{"id": 1001, "lev": 2, "star": 2, "status": 1}])");
    open();
    {
        // No shop price: nothing can be bought, nothing is asked or sent.
        testing_support::LogCapture log;
        tapPath("zn_view/zn_btn");
        EXPECT_TRUE(log.contains("no shop price"));
    }
    price(20);
    tapPath("zn_view/zn_btn");
    // One piece is held and two are needed, so one is missing: 1 × 20 = 20 ingots.
    EXPECT_EQ(page->needPrice(), 20);
    EXPECT_TRUE(
        sceneText("你的<div fontcolor=#ffc602>注灵石</div>不足，是否使用<div "
                  "fontcolor=#00ff00>20元宝</div>购买并消耗？"));
    // A tap outside the dialog closes it without buying. The drain lets any message on its way
    // arrive before the count is checked.
    tapAt({5, 5});  // dismissed
    drain();
    EXPECT_TRUE(sent(15703).empty());
    tapPath("zn_view/zn_btn");
    tapDialogButton("确定");
    play(R"([{"expect": 15703, "fields": {"id": 1001}}])");
    // Gold short of the price: the shortage path, nothing sent.
    play(R"([{"send": 15703, "fields": {"result": 0, "msg": "", "id": 1001}}])");
    // 10 ingots are held against a price of 20. The dialog is still shown, and the shortage is
    // only reported after the confirmation.
    assets(1000, 10);
    tapPath("zn_view/zn_btn");
    tapDialogButton("确定");
    drain();
    // The one request is the earlier confirmed purchase; the attempt without enough ingots added
    // none.
    EXPECT_EQ(sent(15703).size(), 1u);
    EXPECT_EQ(lastToast(), "您的元宝不足");
}

TEST_F(ArtifactUITest, AnUpgradePriceThatMovedIsAskedAgainAndTheDaysTickHoldsOnlyItsPrice) {
    bag(30002, 1);
    list(R"([{"id": 1001, "lev": 2, "star": 2, "status": 1}])");
    price(20);
    open();
    tapPath("zn_view/zn_btn");
    ASSERT_TRUE(sceneText("20元宝"));
    // The price changes while the dialog still shows 20. The confirmation must compare the price
    // shown with the price now and ask again if they differ.
    price(30);
    tapDialogButton("确定");
    drain();
    EXPECT_TRUE(sent(15703).empty()) << "the question showed 20, the tap would pay 30";
    EXPECT_TRUE(sceneText("30元宝")) << "asked again with the price of the tap";
    // The tick is set in the second dialog, so it holds for 30 and not for the 20 asked first.
    tapText("今日不再提示");
    tapDialogButton("确定");
    play(R"([{"expect": 15703, "fields": {"id": 1001}},
             {"send": 15703, "fields": {"result": 0, "msg": "", "id": 1001}}])");
    // Silenced at 30: the next upgrade buys at once, one at a time.
    tapPath("zn_view/zn_btn");
    tapPath("zn_view/zn_btn");
    drain();
    // One request from the confirmed dialog and one from the two taps. The second tap sends
    // nothing because the first is still unanswered, and the refusal played next clears the way
    // for another upgrade.
    EXPECT_EQ(sent(15703).size(), 2u);
    play(R"([{"send": 15703, "fields": {"result": 0, "msg": "", "id": 1001}}])");
    price(40);
    tapPath("zn_view/zn_btn");
    drain();
    EXPECT_EQ(sent(15703).size(), 2u);
    EXPECT_TRUE(sceneText("40元宝")) << "a higher price is asked";
    // Asking the dearer one left the tick as it was: at 30 the upgrade goes at once again.
    tapDialogButton("取消");
    price(30);
    tapPath("zn_view/zn_btn");
    drain();
    EXPECT_EQ(sent(15703).size(), 3u) << "the tick at 30 still holds";
}

TEST_F(ArtifactUITest, UpgradeOnANotActivatedArtifactGoesBackToActivation) {
    // The looks have skeletons of their own, so each build is a node of its own.
    for (const char* look : {"W1001", "W1002"})
        testing_support::writeSkeleton(files().getWritablePath(), look, {{"show", 1, {}}}, "show");
    list(R"([{"id": 1001, "lev": 1, "star": 0, "status": 0}])");
    open({}, false);
    ASSERT_TRUE(visible("acti_view"));
    ASSERT_TRUE(at("acti_view/weapon"));
    // Held, so that a new skeleton cannot take its address.
    const engine::NodePtr weapon = at("acti_view/weapon")->shared_from_this();
    // The activation answer shows the upgrade view; the state still says not activated.
    play(R"([{"send": 15701, "fields": {"result": 1, "msg": "激活成功"}}])");
    ASSERT_TRUE(visible("zn_view"));
    tapPath("zn_view/zn_btn");
    EXPECT_EQ(lastToast(), "神器还没激活");
    EXPECT_TRUE(visible("acti_view"));
    EXPECT_FALSE(visible("zn_view"));
    // The same look: the skeleton is kept, not built again.
    EXPECT_EQ(at("acti_view/weapon"), weapon.get());
    size_t skeletons = 0;
    // Counts by name because a lookup by path gives a single node and would not show a second
    // skeleton left behind.
    for (const auto& child : at("acti_view")->getChildren())
        skeletons += child->getName() == "weapon" ? 1 : 0;
    EXPECT_EQ(skeletons, 1u);
    // Another look replaces it.
    tapRow(1002);
    EXPECT_EQ(page->selectedId(), 1002);
    EXPECT_NE(at("acti_view/weapon"), weapon.get());
}

TEST_F(ArtifactUITest, ActivationUsesTheItemOrGoesToItsSource) {
    open();
    // No piece of the activation item is held, so the tap leads to the item's source and sends no
    // activation.
    tapPath("acti_view/acti_btn");
    // The source opens at level 60, the role is at 50; it is still opened.
    const auto shown = toasts();
    // Searches all the toasts, since the level notice need not be the last one shown.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "首充60级开启"), shown.end());
    drain();
    EXPECT_TRUE(sent(15701).empty());
    // With the item in the bag, the same button now sends the activation request.
    bag(30001, 2);
    tapPath("acti_view/acti_btn");
    play(R"([{"expect": 15701, "fields": {"id": 1001}}])");
}

TEST_F(ArtifactUITest, PutOnSendsAndTheAnswerMovesTheFlag) {
    list(R"([{"id": 1001, "lev": 1, "status": 1}, {"id": 1002, "lev": 1, "status": 1}])", 1002);
    open();
    EXPECT_EQ(page->selectedId(), 1002);  // the one in use
    EXPECT_FALSE(visible("put_on"));
    EXPECT_TRUE(at("tab_list/row_1002/dress_on"));
    // The put-on button was hidden for the artifact in use. Selecting another active one brings it
    // back.
    tapRow(1001);
    ASSERT_TRUE(visible("put_on"));
    tapPath("put_on");
    play(R"([{"expect": 15702, "fields": {"id": 1001}},
             {"send": 15702, "fields": {"result": 1, "msg": "", "new_use_id": 1001}}])");
    EXPECT_FALSE(visible("put_on"));
    EXPECT_TRUE(at("tab_list/row_1001/dress_on"));
    // The mark of use is removed from the old row, not merely hidden, so at() finds nothing there.
    EXPECT_FALSE(at("tab_list/row_1002/dress_on"));
}

TEST_F(ArtifactUITest, FirstSelectionFallsBackToTheArtifactInUseThenTheFirst) {
    struct Case {
        std::optional<int64_t> id;
        int64_t useId;
        int64_t selected;
    };
    // An id the page lists wins over the one in use, even 1003, whose row takes no touch. 2001 is
    // not selected, so the choice falls to the artifact in use, and with a use id of 0 to the
    // first, 1001.
    for (const Case& c : std::vector<Case>{
             {1003, 1002, 1003}, {2001, 1002, 1002}, {2001, 0, 1001}, {std::nullopt, 0, 1001}}) {
        list(R"([{"id": 1002, "status": 0}])", c.useId);
        open(c.id);
        EXPECT_EQ(page->selectedId(), c.selected) << c.selected;
    }
    // A flag opens the upgrade view when the button reads "注能".
    list(R"([{"id": 1001, "lev": 1, "status": 2}])");
    open(1001, true);
    EXPECT_TRUE(visible("zn_view"));
}

TEST_F(ArtifactUITest, CareerWithoutArtifactsSelectsNothing) {
    // This career has no artifacts in the list. The id passed to open() must then be ignored
    // rather than selected, and the help button must still work.
    role("career", Value(4));
    open(1001);
    EXPECT_TRUE(page->list().empty());
    EXPECT_FALSE(page->selectedId());
    tapPath("help");
    EXPECT_TRUE(sceneText("神器说明"));
}

TEST_F(ArtifactUITest, MedalsFollowTheOwnRecords) {
    list(
        R"([{"id": 1001, "lev": 2, "star": 2, "status": 1}, {"id": 1002, "lev": 1, "status": 1}])");
    open();
    // Medal 1 is missing at layer 2 star 2 and is earned as soon as the answer moves the record to
    // star 3. No new list is needed for it.
    EXPECT_FALSE(page->badgeEarned(1));
    EXPECT_TRUE(page->badgeEarned(2));
    play(R"([{"send": 15703, "fields": {"result": 1, "msg": "", "id": 1001, "new_lev": 2,
                                        "new_star": 3}}])");
    EXPECT_TRUE(page->badgeEarned(1));
    tapPath("badge_1");
    EXPECT_TRUE(sceneText("神威"));
}

// The arrow over the next star bobs on through a redraw of the same state: the same answer
// again leaves it where its bob has it.
TEST_F(ArtifactUITest, TheSameAnswerAgainLeavesTheArrowBobbingWhereItIs) {
    list(
        R"([{"id": 1001, "lev": 2, "star": 2, "status": 1}, {"id": 1002, "lev": 1, "status": 1}])");
    open();
    const char* answer = R"([{"send": 15703, "fields": {"result": 1, "msg": "", "id": 1001,
                                                         "new_lev": 2, "new_star": 3}}])";
    play(answer);
    const engine::Node* arrow = page->findDescendantByName("arrow").get();
    ASSERT_NE(arrow, nullptr);
    frame(15);  // a quarter of a second into the bob
    const engine::Vec2 before = arrow->getPosition();
    // The answer repeats the record as it already stands, so this redraw has nothing to change. A
    // redraw that started the bob again would move the arrow and fail the comparison.
    play(answer);
    // Looked up again, because the redraw may have put a new node in place of the old one.
    arrow = page->findDescendantByName("arrow").get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getPosition().x, before.x);
    EXPECT_EQ(arrow->getPosition().y, before.y);
}

TEST_F(ArtifactUITest, CoinAndBagChangesRedrawTheCostLines) {
    list(R"([{"id": 1001, "lev": 2, "star": 2, "status": 1}])");
    open();
    EXPECT_NE(text("zn_view/cost/cost_coin/amount").find("#ffffff"), std::string::npos);
    // The star costs 200 coins. With 100 the amount turns red, through the change of assets alone
    // and without a new selection.
    assets(100, 500);
    EXPECT_NE(text("zn_view/cost/cost_coin/amount").find("#ff0000"), std::string::npos);
    EXPECT_NE(text("zn_view/cost/cost_item/amount").find(">0/2<"), std::string::npos);
    // An item added to the main bag redraws the line.
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [{"id": 77, "bid": 30002,
                                                                  "quantity": 4}]}}])");
    EXPECT_NE(text("zn_view/cost/cost_item/amount").find(">4/2<"), std::string::npos)
        << text("zn_view/cost/cost_item/amount");
}

TEST_F(ArtifactUITest, DeleteMeUnbindsThePage) {
    open();
    // The page stays in the window after DeleteMe, so its texts can still be read; only its
    // reactions to data must stop. TearDown calls DeleteMe once more, so it has to bear a second
    // call.
    page->DeleteMe();
    list(R"([{"id": 1001, "lev": 2, "star": 3, "status": 1, "mark": 2}])");
    play(R"([{"send": 15701, "fields": {"result": 1, "msg": ""}}])");
    // The list carried a mark of 2. The text keeps the 0 it had before, which shows that the list
    // no longer reached the page.
    EXPECT_EQ(text("keyin/keyin_num"), "0");
    EXPECT_TRUE(visible("acti_view"));
}

TEST_F(ArtifactUITest, RoleWindowReachesThePageThroughItsLinks) {
    list(R"([{"id": 1001, "lev": 1, "status": 1}])");
    // The page is made, opened and ended by link names alone and is never put in a window. It is
    // not the fixture's `page`, so close() does not end it and the test has to.
    const Value made = base::FeatureLinks::call("ArtifactUI.new");
    const auto node = made.toObject<engine::Node>();
    ASSERT_TRUE(std::dynamic_pointer_cast<ArtifactUI>(node));
    base::FeatureLinks::call("ArtifactUI.openCustomTag", {made, Value(1001)});
    EXPECT_EQ(std::dynamic_pointer_cast<ArtifactUI>(node)->selectedId(), 1001);
    base::FeatureLinks::call("ArtifactUI.DeleteMe", {made});
}

}  // namespace
