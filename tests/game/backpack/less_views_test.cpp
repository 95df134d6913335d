/*
 * Checks two popups by tapping their nodes and reading back their state: one asks for a payment in
 * place of missing items, the other lists the ways to get an asset. The fixture pins the server
 * clock, the role level and the item rows, then clears the remembered day-box ticks, because those
 * ticks decide whether the payment popup shows. A silenced request comes back as a null pointer,
 * while an open popup keeps itself alive until it closes. Confirmations are counted in the
 * fixture, and calls into other features are recorded as text in `calls`.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/path_tool.h"
#include "common/radio_button.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "game/backpack/source_fixture.h"
#include "game/backpack/tips/assets_less_view.h"
#include "game/backpack/tips/goods_less_view.h"
#include "game/role/role_ctrl.h"
#include "services/game_net.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::AssetsLessView;
using game::GoodsLessView;
using testing_support::record;

constexpr double kNoon = 1798372800;  // a midday, whatever the device's zone

// Builds the list of missing items as an array with one row, so a popup given it shows exactly one
// item cell.
Value missing(int64_t bid, int64_t count) {
    return Value::array({record({{"item_bid", Value(bid)}, {"count", Value(count)}})});
}

class LessViewsTest : public backpack_testing::SourceTest {
  protected:
    void SetUp() override {
        SourceTest::SetUp();
        net.setServerTime(kNoon);
        // The remembered ticks are reached through a static accessor and can outlive a test. They
        // are cleared here and again in TearDown, otherwise a tick under "renamecardtishi" could
        // make another test's popup come back null.
        common::CommonAlert::SaveLocalTime().clear();
        addItem(25301, {{"name", Value("山水图")}, {"quality", Value(3)}});
        role(30);
    }
    void TearDown() override {
        common::CommonAlert::SaveLocalTime().clear();
        SourceTest::TearDown();
    }
    // Passes the same price twice, once as the value to display and once as the plain number, so
    // the two agree in every test using this helper. The callback captures the fixture, so the
    // popup must not be confirmed after the test ends. The result is null when the key is silenced
    // for this payment.
    std::shared_ptr<GoodsLessView> show(const std::string& key, const Value& extra = {},
                                        int64_t price = 50) {
        return GoodsLessView::show(
            missing(25301, 2), Value(price), "gold", [this] { ++confirmed; }, key, price, extra);
    }
    // Sets how much of an asset the role owns, which is what the price on the confirm button is
    // measured against.
    static void hold(const char* key, int64_t amount) {
        game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute(key, Value(amount));
    }
    // Falls back to an empty string when the button has no rich label, so a search in it fails as
    // an ordinary expectation instead of dereferencing null.
    static std::string buttonMarkup(const GoodsLessView& v) {
        return v.confirm_btn->getRichLabel() ? v.confirm_btn->getRichLabel()->getString() : "";
    }
    int confirmed = 0;
};

TEST_F(LessViewsTest, TheDayBoxSilencesItsKeyUntilTheNextDay) {
    auto first = show("renamecardtishi");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->check_box->isSelected()) << "every popup starts unticked";
    tapNode(first->check_box);
    EXPECT_TRUE(first->check_box->isSelected());
    // Closing without confirming keeps the tick.
    tapNode(first->close_btn);
    EXPECT_FALSE(first->isOpen());
    EXPECT_EQ(confirmed, 0);

    EXPECT_FALSE(show("renamecardtishi")) << "same key, same day: nothing shown";
    EXPECT_FALSE(show("renamecardtishi", {}, 40)) << "a lower price is silenced too";
    auto dearer = show("renamecardtishi", {}, 51);
    ASSERT_TRUE(dearer) << "a higher price than the one ticked asks again";
    // Closed without a tick, so the remembered price stays at 50 and is not raised to 51.
    dearer->close();
    EXPECT_FALSE(show("renamecardtishi")) << "the tick at 50 still holds";
    auto other = show("equip_cost_less_view");
    ASSERT_TRUE(other) << "another key is not silenced";
    // Unticking lets the key show again.
    tapNode(other->check_box);
    // The second tap takes back the first, leaving nothing remembered for this key when the popup
    // closes.
    tapNode(other->check_box);
    other->close();
    EXPECT_TRUE(show("equip_cost_less_view"));

    // One day is 86400 seconds. Only the clock moves here: the tick is still stored, so the popup
    // returns because the tick has aged out.
    net.setServerTime(kNoon + 86400);
    EXPECT_TRUE(show("renamecardtishi")) << "the next day it shows again";
}

// The box keeps the payment the window shows, its asset with its amount (and the extra costs):
// a tick in copper silences no price in ingots, however low.
TEST_F(LessViewsTest, TheDayBoxHoldsOnlyForTheAssetItShowed) {
    // Keeps the key fixed and varies only the payment, so any difference in silencing comes from
    // the asset, the amount or the extra cost.
    const auto showIn = [this](const std::string& asset, int64_t price, const Value& extra = {}) {
        return GoodsLessView::show(
            missing(25301, 2), Value(price), asset, [this] { ++confirmed; }, "renamecardtishi",
            price, extra);
    };
    auto copper = showIn("coin", 5000);
    ASSERT_TRUE(copper);
    tapNode(copper->check_box);
    tapNode(copper->close_btn);
    EXPECT_FALSE(showIn("coin", 5000)) << "the copper ticked is silenced";
    // 500 is below the ticked 5000, so comparing bare numbers would silence this request. It must
    // show because the asset differs.
    auto ingots = showIn("gold", 500);
    ASSERT_TRUE(ingots) << "ticked at 5000 copper, 500 ingots asks";
    ingots->close();

    // Ticked with an extra cost: the same shows nothing, a dearer extra cost asks.
    const auto extraOf = [](int64_t val) {
        return Value::array({record({{"assets_code", Value(2)}, {"val", Value(val)}})});
    };
    auto both = showIn("gold", 50, extraOf(100));
    ASSERT_TRUE(both);
    tapNode(both->check_box);
    tapNode(both->close_btn);
    EXPECT_FALSE(showIn("gold", 50, extraOf(100)));
    // The main price is still 50 and only the extra cost rises, from 100 to 101, so each part of
    // the payment has to be compared by itself.
    auto dearer = showIn("gold", 50, extraOf(101));
    ASSERT_TRUE(dearer) << "more of the extra asset than ticked asks";
    dearer->close();
    EXPECT_EQ(confirmed, 0);
}

TEST_F(LessViewsTest, ConfirmRunsTheCallbackAndThePriceTurnsRedWhenShort) {
    // One below the price of 50, the nearest amount that is still too little.
    hold("gold", 49);
    auto view = show("k");
    ASSERT_TRUE(view);
    const std::string red = config::ConfigColor::tranformC3bTostr(311);
    // Searching for the colour, the amount and the start of the icon as one string proves that the
    // colour belongs to this number and that the icon follows it directly.
    EXPECT_NE(buttonMarkup(*view).find("fontcolor=" + red + ">50<img"), std::string::npos)
        << buttonMarkup(*view);
    EXPECT_EQ(view->item_cells.size(), 1u);
    tapNode(view->confirm_btn->getRoot());
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(view->isOpen());

    // Holding exactly the price is enough: 50 against 50 keeps the normal colour.
    hold("gold", 50);
    auto equal = show("k");
    const std::string normal = config::ConfigColor::tranformC3bTostr(304);
    EXPECT_NE(buttonMarkup(*equal).find("fontcolor=" + normal + ">50"), std::string::npos);
    // Two popups stack, the later on top.
    auto later = show("k");
    EXPECT_GT(later->root_wnd->getLocalZOrder(), equal->root_wnd->getLocalZOrder());
}

TEST_F(LessViewsTest, APopupWhoseCallerDropsItStaysOpenAndConfirms) {
    // The returned shared pointer is a temporary that dies at the end of this statement, so from
    // here on only the popup's own reference can keep it alive.
    std::weak_ptr<GoodsLessView> weak = show("k");
    ASSERT_FALSE(weak.expired()) << "the open popup keeps itself";
    step(0.1);
    auto view = weak.lock();
    ASSERT_TRUE(view && view->isOpen());
    auto button = view->confirm_btn->getRoot();
    // Drops the test's strong reference before the tap. Otherwise the confirm would work even if
    // the popup did not hold itself, and the expiry check below would fail.
    view.reset();
    tapNode(button);
    EXPECT_EQ(confirmed, 1);
    step(0.1);
    EXPECT_TRUE(weak.expired()) << "a closed popup is released";
}

TEST_F(LessViewsTest, ExtraCostsListEveryAmountAndLeaveTheCallersListAlone) {
    const Value extra = Value::array({record({{"assets_code", Value(2)}, {"val", Value(100)}})});
    auto view = show("k", extra);
    ASSERT_TRUE(view && view->cost_label);
    // Icon paths depend on the images shipped; the markup around them does not.
    const std::string line =
        std::regex_replace(view->cost_label->getString(), std::regex("src='[^']*'"), "src=''");
    const std::string amount = config::ConfigColor::tranformC3bTostr(309);
    // The extra cost comes first and the main price last, joined in one line: 100 of asset 2, then
    // 50 gold.
    const std::string expected = "还需要消耗 <div fontcolor=" + amount +
                                 ">100</div><img src='' scale=0.35 /> 和 <div fontcolor=" + amount +
                                 ">50</div><img src='' scale=0.35 />";
    EXPECT_EQ(line, expected);
    // The line names two amounts, yet the caller's list must still have one row: the main price
    // may not be appended to it.
    EXPECT_EQ(extra.size(), 1);
    EXPECT_EQ(view->check_box->getPosition().y, 125);

    auto empty = GoodsLessView::show(Value::table(), Value(5), "gold", {}, "k2", 5);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->item_cells.empty());
    tapNode(empty->confirm_btn->getRoot());
    EXPECT_FALSE(empty->isOpen()) << "no callback: it only closes";
}

TEST_F(LessViewsTest, AssetWaysRowOfCellsWithLocksAndTheRegionalList) {
    // Way 60 needs level 45 while the role is 30, so it is the locked one. The other two have no
    // limit, and 77, named by the item below, is left out on purpose.
    patch("config/config_source_data", R"({"SourceData": {
        "52": {"name": "摆摊", "source": "npc_shop", "args": [], "biaoqian": 1},
        "60": {"name": "挂机", "source": "guaji", "args": [1001], "limit": {"lev": 45}},
        "110": {"name": "活动", "source": "chongzhi", "args": []}}})");
    recordLinks({"ShopCtrl.openView"});
    addItem(36114, {{"source", Value::array({Value(52), Value(60), Value(110), Value(77)})}});
    addItem(36090, {{"source", Value::array({Value(52)})}});

    // Ingots have no representative item: an empty frame.
    auto ingots = AssetsLessView::show(1);
    EXPECT_FALSE(ingots->title_label);
    EXPECT_TRUE(ingots->way_cells.empty());
    // A touch outside the panel closes it.
    engine::EventDispatcher::getInstance().tap({10, 10});
    EXPECT_FALSE(ingots->isOpen());

    auto view = AssetsLessView::show(37);
    EXPECT_EQ(view->source_ids, (std::vector<int64_t>{52, 60, 110})) << "77 has no row";
    EXPECT_TRUE(view->way_cells[0]->root->getChildByName("ribbon"));
    // Neighbouring cells stand 132 apart, the same step used in the centring sum further down.
    EXPECT_EQ(view->way_cells[1]->getPosition().x - view->way_cells[0]->getPosition().x, 132);
    // A locked way says so and keeps the popup.
    tapNode(view->way_cells[1]->root);
    EXPECT_EQ(lastToast(), "45级开放，敬请期待");
    EXPECT_TRUE(view->isOpen());
    tapNode(view->way_cells[0]->root);
    EXPECT_EQ(calls, (std::vector<std::string>{"ShopCtrl.openView(NPC, nil, nil)"}));
    EXPECT_FALSE(view->isOpen());

    // The guide is told once, with the last way it wants to point at.
    answerLink("GuiderCtrl.isAssetsOpen", Value(true));
    recordLinks({"GuiderCtrl.analyseAssetsSource"});
    // Forgets the shop call recorded above, so the count of one below covers the guide alone.
    calls.clear();
    auto guided = AssetsLessView::show(37);
    ASSERT_EQ(calls.size(), 1u);
    // A match at position 0 is a prefix test: the asset id is fixed, while the argument after it
    // is left open.
    EXPECT_EQ(calls[0].rfind("GuiderCtrl.analyseAssetsSource(37, ", 0), 0u) << calls[0];
    guided->close();

    backpack_testing::underRegionalLimit();
    auto limited = AssetsLessView::show(37);
    EXPECT_EQ(limited->source_ids, (std::vector<int64_t>{52, 60}));
    // With two ways left the row starts at (652 - 264 + 30) / 2 = 209, so the start depends on how
    // many ways survive the filter.
    EXPECT_EQ(limited->way_cells[0]->getPosition().x, (652 - 132 * 2 + 30) / 2);
}

// The gradient runs along the panel's top edge and, mirrored, along its bottom edge: both strips
// lie inside the panel, their bright edges on the panel's edges.
TEST_F(LessViewsTest, AssetWaysPanelCarriesItsGradientAlongTopAndBottom) {
    auto view = AssetsLessView::show(37);
    ASSERT_TRUE(view->panel);
    const engine::Node& panel = *view->panel;
    // Goes from the strip to world space and back into the panel, so the strip's anchor, scale and
    // mirroring all count in the result, which its position alone would not show.
    const auto toPanel = [&panel](const engine::Node& strip, engine::Vec2 p) {
        return panel.getWorldToNodeTransform().apply(strip.getNodeToWorldTransform().apply(p));
    };
    struct Case {
        const char* name;
        double brightEdgeY;  // where the strip's top edge (its bright side) lies in the panel
        double farEdgeY;
    };
    for (const Case& c : {Case{"top_gradient", 270, 210}, Case{"bottom_gradient", 0, 60}}) {
        SCOPED_TRACE(c.name);
        const engine::Node* strip = panel.getChildByName(c.name).get();
        ASSERT_NE(strip, nullptr);
        const engine::Size size = strip->getContentSize();
        EXPECT_EQ(size, (engine::Size{652, 60}));
        // The strip's local top edge, y = 60, is the bright one. It lands at 270 for the upper
        // strip and, being mirrored, at 0 for the lower one.
        const engine::Vec2 bright = toPanel(*strip, {0, size.height});
        const engine::Vec2 far = toPanel(*strip, {size.width, 0});
        EXPECT_DOUBLE_EQ(bright.y, c.brightEdgeY);
        EXPECT_DOUBLE_EQ(far.y, c.farEdgeY);
        EXPECT_DOUBLE_EQ(bright.x, 0);
        EXPECT_DOUBLE_EQ(far.x, 652);
    }
}

TEST_F(LessViewsTest, TheCoinHighlightShowsOncePerDeviceForLevels31To40) {
    patch("config/config_source_data",
          R"({"SourceData": {"52": {"name": "摆摊", "source": "npc_shop", "args": []}}})");
    addItem(36090, {{"source", Value::array({Value(52)})}});
    // Requires exactly one cell before indexing, so an empty list reads as not highlighted instead
    // of going out of bounds.
    auto highlighted = [](const std::shared_ptr<AssetsLessView>& v) {
        return v->way_cells.size() == 1 && v->way_cells[0]->root->getChildByName("highlight");
    };
    // The levels just outside the range, 30 and 41, come first. They also prove that a popup
    // without the highlight does not use up the single showing, since level 31 must still get it.
    role(30);
    EXPECT_FALSE(highlighted(AssetsLessView::show(2)));
    role(41);
    EXPECT_FALSE(highlighted(AssetsLessView::show(2)));
    role(31);
    EXPECT_TRUE(highlighted(AssetsLessView::show(2)));
    EXPECT_FALSE(highlighted(AssetsLessView::show(2))) << "once per device";
}

}  // namespace
