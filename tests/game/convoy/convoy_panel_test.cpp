/*
 * Drives the convoy window and its overlay against a scripted server: play() takes JSON steps that
 * expect a request or send an answer, advance() moves the clock, and the widgets are then read
 * back. openWith() opens the window and answers its 12431 request, so the window tests start from
 * a chosen quality, free refresh count and number of escorts left. A refresh goes out as 12430,
 * with type 0 when it is free and type 2 when it costs gold, and its answer moves the selection
 * light. Role values and item rows that a test depends on are set before the step that reads them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/director.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "game/convoy/convoy_fixture.h"
#include "game/convoy/view/convoy_alert.h"
#include "game/convoy/view/convoy_item.h"
#include "game/convoy/view/convoy_panel.h"
#include "game/convoy/view/convoy_view.h"

namespace convoy_testing {
namespace {

using engine::Value;

class ConvoyPanelTest : public ConvoyTest {
  protected:
    // Opening the window sends 12431, so the script expects that request first and answers it
    // afterwards. The three arguments become cur_quantity, free_refresh_times and times; bonus
    // rows are given for qualities 1 and 4 alone.
    std::shared_ptr<game::ConvoyView> openWith(int64_t quality, int64_t free, int64_t times) {
        convoy().openMainPanel();
        play(R"([{"expect": 12431}, {"send": 12431, "fields": {"bonus": [
                   {"quantity": 1, "coin": 11, "exp": 12, "hero_exp": 13},
                   {"quantity": 4, "coin": 41, "exp": 42, "hero_exp": 43}],
                 "cur_quantity": )" +
             std::to_string(quality) + R"(, "free_refresh_times": )" + std::to_string(free) +
             R"(, "times": )" + std::to_string(times) + "}}]");
        return convoy().getMainPanel()->getView();
    }
    // The visible button labelled `word` drawn last (the question on top), or null.
    static const engine::Node* button(const std::string& word) {
        // Overwritten at each match instead of returning at the first. A parent is visited before
        // its children and siblings go in order, so the last match stands and a question's button
        // wins over one with the same word beneath it.
        const engine::Node* found = nullptr;
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
            // A hidden node ends the walk for its whole subtree, because a label inside a hidden
            // parent can still report itself as visible.
            if (!n.isVisible()) return;
            const auto* label = dynamic_cast<const engine::Label*>(&n);
            // Two layouts are recognised. Here the word is a label standing next to the button
            // under one parent, and the last Button among the siblings is taken; the next check
            // covers a label that is a direct child of the button. The root has no parent, hence
            // the test for one.
            if (label && label->getString() == word && n.getParent())
                for (const auto& sibling : n.getParent()->getChildren())
                    if (dynamic_cast<const engine::Button*>(sibling.get())) found = sibling.get();
            if (dynamic_cast<const engine::Button*>(&n))
                for (const auto& child : n.getChildren())
                    if (const auto* l = dynamic_cast<const engine::Label*>(child.get()))
                        if (l->getString() == word) found = &n;
            for (const auto& child : n.getChildren())
                walk(*child);
        };
        // The result points into the running scene's tree, which owns the node, so look the button
        // up again after a window or question has changed instead of keeping the pointer.
        walk(*engine::Director::getInstance().getRunningScene());
        return found;
    }
    // Walks the cards in rising quality, so the expected lists must be in that order too. An empty
    // result means that no card is lit, as in the moment before the light's first move.
    std::vector<int64_t> selected(const std::shared_ptr<game::ConvoyView>& view) {
        std::vector<int64_t> out;
        for (int64_t q = 1; q <= 4; ++q)
            if (view->card(q)->isSelected()) out.push_back(q);
        return out;
    }
};

// The first fill selects the card at once; a refresh runs the light card by card from the one
// after it, and a refresh to the same quality goes once around.
TEST_F(ConvoyPanelTest, TheRunningLightAfterARefresh) {
    auto view = openWith(2, 3, 3);
    ASSERT_TRUE(view);
    EXPECT_EQ(selected(view), (std::vector<int64_t>{2}));
    EXPECT_FALSE(view->helpBtn()->isVisible());
    view->onRefresh();
    // Type 0 is expected because three free refreshes are left. The answer brings quality 4 while
    // card 2 was selected, so the light has to pass card 3 before it stops.
    play(R"([{"expect": 12430, "fields": {"type": 0}},
             {"send": 12430, "fields": {"code": 1, "quantity": 4, "msg": ""}}])");
    EXPECT_TRUE(view->helpBtn()->isVisible()) << "at once, not after the light";
    EXPECT_TRUE(selected(view).empty());
    // The light moves about every 0.1 s. Going slightly past the first move keeps the check away
    // from the boundary, and the next 0.1 s then holds exactly one more move.
    advance(0.11);
    EXPECT_EQ(selected(view), (std::vector<int64_t>{3}));
    advance(0.1);
    EXPECT_EQ(selected(view), (std::vector<int64_t>{4}));
    // Half a second would be enough for five more moves, so card 4 still being lit shows that the
    // light has ended and not merely paused there.
    advance(0.5);
    EXPECT_EQ(selected(view), (std::vector<int64_t>{4})) << "the light stops on the quality";
    EXPECT_EQ(view->refreshLabel(), "免费刷新*2");

    // Quality 4 after quality 4 lights 1, 2, 3 and 4 at about 0.1, 0.2, 0.3 and 0.4 s. At 0.35 s
    // card 3 is therefore lit, and at 0.45 s the light is back on 4.
    play(R"([{"send": 12430, "fields": {"code": 1, "quantity": 4, "msg": ""}}])");
    advance(0.35);
    EXPECT_EQ(selected(view), (std::vector<int64_t>{3}));
    advance(0.1);
    EXPECT_EQ(selected(view), (std::vector<int64_t>{4})) << "once around";
}

TEST_F(ConvoyPanelTest, TheRefreshKindAndTheButtonsWithoutEscortsLeft) {
    setRole("gold", Value(5));
    // No free refresh is left, so the label falls back to the gold price of 20, which the role's 5
    // gold cannot pay.
    auto view = openWith(1, 0, 0);
    ASSERT_TRUE(view);
    EXPECT_NE(view->refreshLabel().find("刷新20"), std::string::npos) << "the gold price";
    EXPECT_FALSE(view->convoyBtn()->getButton()->isTouchEnabled()) << "no escorts left";
    EXPECT_FALSE(view->refreshBtn()->getButton()->isTouchEnabled());
    // Dropping what the peer has received so far makes the emptiness check below speak of this
    // refresh alone.
    peer.clearReceived();
    view->onRefresh();
    EXPECT_TRUE(requests(12430).empty()) << "too little gold sends nothing";
    setRole("gold", Value(500));
    // The handler is called directly because the button takes no touches without escorts. With 500
    // gold the price of 20 can be paid, so a question appears and its confirm button sends type 2.
    view->onRefresh();
    tap(button("确定"));
    play(R"([{"expect": 12430, "fields": {"type": 2}}])");
    // No answer to the refresh has been played, so the selection must still be on the first card.
    EXPECT_EQ(convoy().getMainPanel()->getView()->card(1)->isSelected(), true);
}

// After every fill the labels of the refresh and one-click orange buttons read in palette 302,
// with escorts left and with none.
TEST_F(ConvoyPanelTest, TheRefreshLabelsTakeTheirColourAfterEveryFill) {
    auto view = openWith(2, 3, 3);
    ASSERT_TRUE(view);
    const engine::Color4B colour = config::ConfigColor::color4(302).value();
    // A button without a label yields a default colour, so the comparison reports the failure
    // where a null label would have ended the test run.
    const auto labelColour = [](const std::shared_ptr<common::CustomButton>& b) {
        return b->getLabel() ? b->getLabel()->getTextColor() : engine::Color4B{};
    };
    EXPECT_EQ(labelColour(view->refreshBtn()), colour);
    EXPECT_EQ(labelColour(view->orangeBtn()), colour);
    // A second fill with times 0 disables the refresh button. The colour is checked again
    // afterwards because both the fill and the change of state could have reset the label.
    play(R"([{"send": 12431, "fields": {"bonus": [{"quantity": 1, "coin": 11, "exp": 12,
               "hero_exp": 13}], "cur_quantity": 2, "free_refresh_times": 3, "times": 0}}])");
    EXPECT_FALSE(view->refreshBtn()->getButton()->isTouchEnabled());
    EXPECT_EQ(labelColour(view->refreshBtn()), colour);
    EXPECT_EQ(labelColour(view->orangeBtn()), colour);
}

// A gold refresh asks its price first and pays it only from the question's tap; a free refresh
// got while the question shows is not paid for in gold.
TEST_F(ConvoyPanelTest, AGoldRefreshIsPaidOnlyFromTheQuestionThatShowedItsPrice) {
    setRole("gold", Value(500));
    auto view = openWith(1, 0, 3);
    ASSERT_TRUE(view);
    peer.clearReceived();
    tap(view->refreshBtn()->getButton());
    // Let pending traffic run before checking for absence; otherwise an empty list could just mean
    // that the request had not arrived yet.
    drain();
    EXPECT_TRUE(requests(12430).empty()) << "asked, not yet paid";
    ASSERT_TRUE(button("确定"));
    tap(button("确定"));
    play(R"([{"expect": 12430, "fields": {"type": 2}},
             {"send": 12430, "fields": {"code": 1, "quantity": 2, "msg": ""}}])");

    tap(view->refreshBtn()->getButton());
    // This fill arrives while the second question is still open and raises the free count from 0
    // to 1, so the question's price is out of date when it is confirmed.
    play(R"([{"send": 12431, "fields": {"bonus": [], "cur_quantity": 2,
              "free_refresh_times": 1, "times": 3}}])");
    tap(button("确定"));
    drain();
    // The one request counted is the paid refresh from the first question, as the log was last
    // cleared before it. A second entry would mean that the outdated question had spent gold.
    EXPECT_EQ(requests(12430).size(), 1u) << "the free refresh came first: no gold spent";
    tap(view->refreshBtn()->getButton());
    play(R"([{"expect": 12430, "fields": {"type": 0}}])");
}

// The refresh cost names the escort item in its quality's colour.
TEST_F(ConvoyPanelTest, TheRefreshCostNamesTheItem) {
    // Item rows are tables with columns counted from 1. All columns are filled with zeros first so
    // that the row has its full length, then the id, the name and the quality are set in columns
    // 1, 2 and 6.
    Value row = Value::table();
    for (int c = 1; c <= config::ItemTable::kRowColumns; ++c)
        row.append(Value(0));
    row.set(1, Value(10450));
    row.set(2, Value("护送令"));
    row.set(6, Value(4));
    base::Config::get("ItemData").set(10450, row);
    auto view = openWith(1, 3, 3);
    ASSERT_TRUE(view);
    const auto cost =
        std::dynamic_pointer_cast<common::RichLabel>(view->getRoot()->getChildByName("cost"));
    ASSERT_TRUE(cost);
    // The search includes the end of the opening tag and the closing tag, so the name and the
    // count must be the whole text of one coloured span.
    EXPECT_NE(cost->getString().find(">护送令*2</div>"), std::string::npos) << cost->getString();
    const auto purple = config::ConfigColor::qualityColor(4);
    ASSERT_TRUE(purple);
    EXPECT_NE(cost->getString().find(config::ConfigColor::colorText(*purple)), std::string::npos);
}

// Each card's selection frame covers the card; the rules stand in a bouncing scroll view of
// 440 x 144 whose content is the text's height and a margin, never less than the view.
TEST_F(ConvoyPanelTest, TheSelectionFramesCoverTheCardsAndTheRulesScroll) {
    auto view = openWith(2, 3, 3);
    ASSERT_TRUE(view);
    for (int64_t q = 1; q <= 4; ++q) {
        const auto frame = view->card(q)->getChildByName("selected");
        ASSERT_TRUE(frame) << q;
        EXPECT_EQ(frame->getContentSize().width, game::ConvoyItem::kWidth) << q;
        EXPECT_EQ(frame->getContentSize().height, game::ConvoyItem::kHeight) << q;
    }
    EXPECT_TRUE(view->card(2)->getChildByName("selected")->isVisible());
    const auto scroll = std::dynamic_pointer_cast<engine::ScrollView>(
        view->getRoot()->getChildByName("rules_view"));
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->getContentSize().width, 440);
    EXPECT_EQ(scroll->getContentSize().height, 144);
    EXPECT_EQ(scroll->getDirection(), engine::ScrollView::Direction::VERTICAL);
    EXPECT_TRUE(scroll->isBounceEnabled());
    const auto rules = std::dynamic_pointer_cast<common::RichLabel>(
        scroll->getInnerContainer()->getChildByName("rules"));
    ASSERT_TRUE(rules);
    // Text 100 high gives max(120, 144) = 144 and so fills the view exactly, while text 300 high
    // gives 320 and can scroll.
    EXPECT_EQ(scroll->getInnerContainerSize().height,
              std::max(rules->getContentSize().height + 20, 144.0));
    // The upper left corner of the scroll view goes through world space into the root's space
    // before its height is compared with the card's. Y grows upwards, so under means a smaller y.
    const engine::Vec2 top = view->getRoot()->convertToNodeSpace(
        scroll->convertToWorldSpace({0, scroll->getContentSize().height}));
    EXPECT_LE(top.y, view->card(1)->getPosition().y) << "the rules stay under the cards";
    // The help and escort buttons stand under the rules, inside the window.
    const engine::Rect rulesBox = scroll->getBoundingBox();
    for (const char* name : {"help_btn", "convoy_btn"}) {
        // These buttons and the scroll view are children of the same root, so their bounding boxes
        // share one coordinate space and compare directly.
        const auto btn = view->getRoot()->getChildByName(name);
        ASSERT_TRUE(btn) << name;
        const engine::Rect box = btn->getBoundingBox();
        EXPECT_GE(box.getMinY(), 0) << name;
        EXPECT_LE(box.getMaxY(), rulesBox.getMinY()) << name;
    }
}

TEST_F(ConvoyPanelTest, HelpHasACooldownThatEndsWithTheWindow) {
    auto view = openWith(4, 3, 3);
    ASSERT_TRUE(view->helpBtn()->isVisible());
    // A team id of 0 means no team, so asking for help has to create one with 13201 before the
    // call for help goes out as 12434.
    play(R"([{"send": 13200, "fields": {"team_id": 0, "team_member_list": []}}])");
    view->onHelp();
    play(R"([{"expect": 13201}, {"expect": 12434}])");
    view->onHelp();
    EXPECT_EQ(lastToast(), "求助冷却中！");
    convoy().closeMainPanel();
    advance(0.1);
    // Reopening asks for 12431 again and gives a new view; the old pointer is replaced so that the
    // cooldown is read from the new window.
    view = openWith(4, 3, 3);
    EXPECT_FALSE(view->isHelping()) << "a new window starts without the cooldown";
}

}  // namespace
}  // namespace convoy_testing

namespace convoy_testing {
namespace {

class ConvoyAlertTest : public ConvoyTest {};

// An overlay opened before any info asks for it and fills itself when it arrives; folding
// leaves the button strip and the title bar.
TEST_F(ConvoyAlertTest, TheOverlayFillsOnTheInfoAndFolds) {
    enterMap(1001);
    missionUpdate(0);
    // The overlay opens one second after the mission starts, so the clock goes just past that. The
    // description can be read only after the 12431 answer below has filled it.
    advance(1.1);
    auto alert = convoy().getConvoyAlert();
    ASSERT_TRUE(alert->isOpen());
    play(R"([{"expect": 12431}, {"send": 12431, "fields": {"bonus": [
               {"quantity": 1, "coin": 11, "exp": 12, "hero_exp": 13}],
             "cur_quantity": 0, "free_refresh_times": 3, "times": 3}}])");
    const std::string text = alert->description()->getString();
    EXPECT_NE(text.find("仙女1"), std::string::npos) << "quality 0 shows as 1";
    EXPECT_NE(text.find("月老"), std::string::npos);
    EXPECT_NE(text.find("天庭"), std::string::npos);
    const double open = alert->panelHeight();
    alert->onFold();
    // The folded height is the fixed sum 126, whatever the length of the description. Comparing it
    // with the height taken before folding shows that the fold really removed something.
    EXPECT_DOUBLE_EQ(alert->panelHeight(), 70 + 18 + 34 + 4);
    EXPECT_LT(alert->panelHeight(), open);
}

}  // namespace
}  // namespace convoy_testing
