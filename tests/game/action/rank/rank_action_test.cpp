/*
 * Drives the recharge ranking window, its row widget and three neighbouring ranking screens with
 * scripted messages, then checks what the widgets show. Reward tiers arrive as replies to request
 * 16603 sent through play(), while the ranking itself arrives as a global event built by answer()
 * out of place() records. The window has to be open before either is fed in, and the scripted
 * waits have to run before the selection, texts and rows are read. Nodes are looked up by name and
 * compared either in their own coordinates or as screen boxes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/common_tips_ii.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/custom_scroll_view.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_box.h"
#include "config/config_color.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_const.h"
#include "game/action/action_events.h"
#include "game/action/rank/action_rank_panel.h"
#include "game/action/rank/rank_testing.h"
#include "game/action/rank_action/rank_action_const.h"
#include "game/action/rank_action/rank_action_rank_item.h"
#include "game/action/rank_action/rank_action_recharge.h"
#include "game/action/rank_action/rank_action_reward.h"
#include "game/action/view/action_panel.h"
#include "services/global_event.h"
#include "support/screen_box.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;
using rank_testing::named;
using rank_testing::text;
using rank_testing::tier;

// Builds one ranking record whose other identifying fields follow from the place: place 5 gets rid
// 1005, the number the selection test expects in its follow-up request. A limit of 0 is the
// default, so a test that needs the limit line has to pass one.
Value place(int64_t ord, int64_t val = 100, int64_t limit = 0) {
    Value r = Value::table();
    r.set("ord", Value(ord));
    r.set("rid", Value(1000 + ord));
    r.set("srv_id", Value("s1"));
    r.set("name", Value("玩家" + std::to_string(ord)));
    r.set("sex", Value(ord % 2));
    r.set("career", Value(1));
    r.set("val", Value(val));
    r.set("limit", Value(limit));
    return r;
}

// Builds a whole ranking answer with places 1 to `places` in ascending order. With `places` 0 the
// loop does not run and the list stays an empty table; `myOrd` 0 stands for a player who is not
// ranked. `myOrd` is not checked against the list, so callers keep the two consistent.
Value answer(int64_t places, int64_t myOrd, int64_t needGold = 0, int64_t nextRank = 0) {
    Value list = Value::table();
    for (int64_t i = 1; i <= places; ++i)
        list.append(place(i));
    Value a = Value::table();
    a.set("my_ord", Value(myOrd));
    a.set("need_gold", Value(needGold));
    a.set("next_rank", Value(nextRank));
    a.set("rank_list", list);
    return a;
}

class RankActionTest : public rank_testing::RankTest {
  protected:
    void TearDown() override { RankTest::TearDown(); }
    // Looks the window up in the controller on each call and dereferences it directly, so
    // openRecharge() has to come first.
    static game::RankActionRecharge& window() { return *ctrl().rankActionRecharge(); }
    // The ranking module's answer; the list selects its row once shown.
    void rank(const Value& a) {
        services::GlobalEvent::getInstance().Fire(game::RankEvent::NEW_RECHARGE_DATA, {a});
        // The row is selected only after the list has shown itself, so the waits have to pass
        // before selectData or the description is read.
        play(R"([{"wait": 0.2}, {"wait": 0.2}])");
    }
    // The expected request carries bid 7043 whatever bid is passed in. A first opening with
    // another number would therefore fail here; passing 97043 works only on a window that was
    // already made with 7043.
    void openRecharge(int64_t bid) {
        ctrl().openRankActionRecharge(true, bid);
        play(R"([{"expect": 16603, "fields": {"bid": 7043}}])");
    }
    // Returns the raw string including its div markup, which is why the checks below search for
    // pieces such as ">250</div>".
    static std::string descLine() { return window().rankDescLabel->getString(); }
};

TEST_F(RankActionTest, TheWindowKeepsTheBidItWasMadeForAndTakesEitherNumberingsDetail) {
    openRecharge(7043);
    // Closing does not discard the window's first bid: the reopening below passes 97043 and still
    // has to ask for 7043.
    window().close();
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    openRecharge(97043);  // the window made with 7043 asks for 7043 again
    const std::string three =
        R"([{"bid": 1, "num": 1}, {"bid": 2, "num": 1}, {"bid": 3, "num": 1}])";
    // The reply is numbered 97043 although 7043 was requested, and the window has to fill itself
    // from it all the same. The first tier has three awards and the second two, one on each side
    // of what a row can show.
    play(R"([{"send": 16603, "fields": {"bid": 97043, "remain_sec": 60, "client_reward": "规则",
               "aim_list": [)" +
         tier(1, "第1名", 0, three) + "," +
         tier(2, "第2名", 0, R"([{"bid": 1, "num": 1}, {"bid": 2, "num": 1}])") + "]}}]");
    const auto& tiers = window().rewardList()->getScrollItemList();
    ASSERT_GE(tiers.size(), 2u);
    const auto* first = dynamic_cast<game::RankActionReward*>(tiers[0].get());
    const auto* second = dynamic_cast<game::RankActionReward*>(tiers[1].get());
    // Two cells are the most a row shows here: three awards give two cells, the "more" label and a
    // touchable row, while exactly two awards leave the label hidden and the row untouchable.
    EXPECT_EQ(first->shownCells(), 2u);
    EXPECT_TRUE(named(tiers[0], "more_label")->isVisible());
    EXPECT_TRUE(first->isTouchEnabled());  // the row lists all three in its tips
    EXPECT_FALSE(named(tiers[1], "more_label")->isVisible());
    EXPECT_FALSE(second->isTouchEnabled());
    EXPECT_EQ(window().rule_label->getString(), "规则");
}

TEST_F(RankActionTest, TheOwnPlaceIsSelectedAndTheLineTellsWhatIsStillNeeded) {
    openRecharge(7043);
    // Own place 5 of 100, with 250 still needed to reach place 4; the checks below find each of
    // these numbers in a different widget.
    rank(answer(100, 5, 250, 4));
    EXPECT_EQ(text(window().myRankLbl), "5");
    EXPECT_EQ(window().selectData["ord"].toInt(), 5);
    EXPECT_EQ(text(window().rank_label), "第5名");
    // Selecting the own row asks for that player's details by rid: 1000 + 5 = 1005.
    play(R"([{"expect": 10959, "fields": {"rid": 1005}}])");
    const std::string gold = descLine();
    EXPECT_NE(gold.find("再充值"), std::string::npos);
    EXPECT_NE(gold.find(">250</div>"), std::string::npos);
    EXPECT_NE(gold.find(">4</div>名"), std::string::npos);
    // One page plus two rows for a list of 100.
    EXPECT_LE(window().rankList()->getScrollItemList().size(), 8u);
    // The list scrolls to the own place, below the rows its view shows at the top.
    step(0.2);
    const engine::Rect view = testing_support::screenBox(*window().rankList());
    // Rows stand 85 apart, so the fifth starts 4 * 85 = 340 below the first, beyond the view's
    // height of 333. It can meet the view only if the list has scrolled.
    bool ownShown = false;
    for (const auto& item : window().rankList()->getScrollItemList()) {
        const auto* row = dynamic_cast<const game::RankActionRankItem*>(item.get());
        // The list holds far fewer row items than records, so an item's index says nothing about
        // its place. The row is found by the record it currently carries, and hidden items are
        // passed over.
        if (!row || !row->isVisible() || row->getTargetInfo()["ord"].toInt(0) != 5) continue;
        ownShown = testing_support::screenBox(*row).intersectsRect(view);
    }
    EXPECT_TRUE(ownShown);

    // The colour text is taken from the config rather than written out, so the expected lines
    // follow a change of colour 310.
    const std::string c310 = config::ConfigColor::tranformC3bTostr(310);
    struct Case {
        int64_t places, needGold;
        std::string line;
    };
    // Two ways for the leader to get the plain line: nobody stands behind (one place, 250 given),
    // or there are others but the needed amount is 0. Only with both a follower and an amount, as
    // in the answer after this loop, does the line speak of a lead.
    for (const Case& c : {Case{1, 250, "当前排名第<div fontcolor=" + c310 + ">1</div>，再接再厉"},
                          Case{5, 0, "当前排名第<div fontcolor=" + c310 + ">1</div>，再接再厉"}}) {
        rank(answer(c.places, 1, c.needGold, 2));
        EXPECT_EQ(descLine(), c.line) << c.places;
    }
    rank(answer(5, 1, 250, 2));
    // A result of 0 from rfind with start 0 means the line begins with this text.
    EXPECT_EQ(descLine().rfind("领先第 ", 0), 0u);
    EXPECT_NE(descLine().find(">250</div>，再接再厉"), std::string::npos);

    // Own place 0 gives the "not ranked" text, and the selection rests on the first record since
    // there is no own row to pick.
    rank(answer(5, 0));
    EXPECT_EQ(text(window().myRankLbl), "未上榜");
    EXPECT_EQ(window().selectData["ord"].toInt(), 1);
}

TEST_F(RankActionTest, TheColumnsStandOnTheirBarsPlatesAndDividers) {
    openRecharge(7043);
    rank(answer(3, 2));
    const engine::NodePtr root = window().getRootPanel();
    ASSERT_NE(root, nullptr);
    // Counts nodes of exactly this name in the whole tree under the window's root, hidden ones
    // included, so a part drawn twice fails as surely as a missing one.
    const auto count = [&root](const std::string& name) {
        size_t n = 0;
        // A std::function lets the lambda call itself by name; it captures itself by reference and
        // so must be declared before it runs.
        std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& node) {
            n += node->getName() == name ? 1 : 0;
            for (const auto& c : node->getChildren())
                walk(c);
        };
        walk(root);
        return n;
    };
    // The tier list's title bar, the model's plate, the name plate, the ranking header's bar
    // with a divider between each two titles, and the divider under the ranking.
    EXPECT_EQ(count("title_活动结束后邮件发放"), 1u) << engine::dumpScreenTree(*root);
    EXPECT_EQ(count("plate"), 1u);
    EXPECT_EQ(count("name_plate"), 1u);
    EXPECT_EQ(count("header_bar"), 1u);
    EXPECT_EQ(count("header_divider"), 2u);
    EXPECT_EQ(count("list_divider"), 1u);
    // The name and the find button stand on the name plate.
    const auto plate = named(root, "name_plate");
    // The plate's box and the two positions are compared as the nodes report them, without going
    // through screen coordinates as the other layout checks do.
    const engine::Rect box = plate->getBoundingBox();
    const engine::Vec2 name = window().showName->getPosition(),
                       find = window().findBtn->getRoot()->getPosition();
    EXPECT_TRUE(box.containsPoint(name)) << name.x << "," << name.y;
    EXPECT_TRUE(box.containsPoint(find)) << find.x << "," << find.y;
}

// The tier list shows rows of 275 x 64 in a view of 280 x 425, the ranking rows of 436 x 80 in
// a view of 445 x 333, each row 5 from the next.
TEST_F(RankActionTest, TheListsAndTheirRowsTakeTheirSizesAndStandFiveApart) {
    openRecharge(7043);
    const std::string one = R"([{"bid": 1, "num": 1}])";
    play(R"([{"send": 16603, "fields": {"bid": 7043, "remain_sec": 60, "aim_list": [)" +
         tier(1, "第1名", 0, one) + "," + tier(2, "第2名", 0, one) + "]}}]");
    rank(answer(8, 1));
    const engine::NodePtr root = window().getRootPanel();
    ASSERT_NE(root, nullptr);
    const auto tiers = named(root, "reward_list"), ranks = named(root, "rank_list");
    ASSERT_TRUE(tiers && ranks);
    EXPECT_EQ(tiers->getContentSize(), (engine::Size{280, 425}));
    EXPECT_EQ(ranks->getContentSize(), (engine::Size{445, 333}));
    std::vector<engine::NodePtr> rows;
    std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& node) {
        // Only visible rows are collected, because a hidden row's position would spoil the spacing
        // measured below.
        if (node->getName() == "rank_row" && node->isVisible()) rows.push_back(node);
        for (const auto& c : node->getChildren())
            walk(c);
    };
    walk(ranks);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getContentSize(), (engine::Size{436, 80}));
    std::vector<double> ys;
    for (const auto& r : rows)
        ys.push_back(r->getPositionY());
    // Tree order need not be screen order, so heights are sorted from the top down before
    // neighbours are compared. The gap is 80 of row plus 5 between rows, 85.
    std::sort(ys.begin(), ys.end(), std::greater<>());
    EXPECT_DOUBLE_EQ(ys[0] - ys[1], 85) << "a row and its gap";
    // The tiers stand whole in their view.
    for (const engine::NodePtr& list : {tiers}) {
        const engine::Rect view = testing_support::screenBox(*list);
        size_t whole = 0;
        std::function<void(const engine::NodePtr&)> count = [&](const engine::NodePtr& node) {
            // A hidden node ends the descent, so nothing beneath it is counted even if its own
            // flag says visible.
            if (!node->isVisible()) return;
            if (node->getName() == "rank_row" || node->getName() == "reward_row") {
                const engine::Rect box = testing_support::screenBox(*node);
                // The comparison adds 1 when the row lies between the view's lower and upper
                // edges; width is not considered. Two tiers need 64 + 5 + 64 = 133 of the 425
                // available, so both have to fit.
                whole += box.getMinY() >= view.getMinY() && box.getMaxY() <= view.getMaxY();
                return;
            }
            for (const auto& c : node->getChildren())
                count(c);
        };
        count(list);
        EXPECT_EQ(whole, 2u) << list->getName();
    }
    const auto& tierRows = window().rewardList()->getScrollItemList();
    ASSERT_GE(tierRows.size(), 2u);
    EXPECT_EQ(tierRows[0]->getContentSize(), (engine::Size{275, 64}));
    // The first tier sent stands above the second, with y growing upwards: 64 of row plus 5 of gap
    // make 69.
    EXPECT_DOUBLE_EQ(tierRows[0]->getPositionY() - tierRows[1]->getPositionY(), 69);
}

TEST_F(RankActionTest, AnEmptyRankingShowsNobody) {
    openRecharge(7043);
    // With no records there is nothing to select, so the window has to show its placeholder texts
    // and leave selectData as something other than a table.
    rank(answer(0, 0));
    EXPECT_TRUE(window().noBodyLbl.front()->isVisible());
    EXPECT_EQ(testing_support::columnText(*named(window().getRootPanel(), "model_plate")),
              "虚位以待")
        << "one column down the plate";
    // The empty ranking's text stands 10 above the list's middle; both lists bounce.
    const auto* list =
        dynamic_cast<common::CustomScrollView*>(named(window().getRootPanel(), "rank_list").get());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getTipsLabel(), nullptr);
    EXPECT_EQ(list->getTipsLabel()->getString(), "暂无排行数据");
    EXPECT_DOUBLE_EQ(list->getTipsLabel()->getPositionY(), list->getContentSize().height / 2 + 10);
    EXPECT_TRUE(list->isBounceEnabled());
    const auto* tiers = dynamic_cast<common::CustomScrollView*>(
        named(window().getRootPanel(), "reward_list").get());
    ASSERT_NE(tiers, nullptr);
    EXPECT_TRUE(tiers->isBounceEnabled());
    EXPECT_EQ(text(window().showName), "虚位以待");
    EXPECT_FALSE(window().selectData.isTable());
    // A filled ranking after an empty one has to take the placeholder away again in the same
    // window.
    rank(answer(3, 2));
    EXPECT_FALSE(window().noBodyLbl.front()->isVisible());
}

// Each ranking screen shows the own place right after its caption, whatever the caption's width.
TEST_F(RankActionTest, TheOwnPlaceStandsRightAfterItsCaption) {
    // Gives the caption a picture 90 wide, so that its width is real and the label's place can be
    // measured against it.
    testing_support::writePng(writableDir() / "resource" / "action" / "txt_cn_kaifu_wdpm.png", 90,
                              30);
    const auto record = [this](int64_t bid) {
        play(R"([{"send": 16603, "fields": {"bid": )" + std::to_string(bid) +
             R"(, "finish": 5}}])");
    };
    // `open` brings one screen up and returns its root; `label` is the node name to look for,
    // which differs for the recharge window.
    struct Case {
        const char* screen;
        std::function<engine::NodePtr()> open;
        const char* label;
    };
    // The lambdas run one by one in the loop below, not here, so each screen opens only after the
    // previous one has been closed.
    const std::vector<Case> cases = {
        {"reward-tier ranking",
         [&] {
             ctrl().openMainPanel(game::ActionIDConstants::YunYing);
             answerList(game::ActionIDConstants::YunYing, R"([{"bid": 7035, "panel_type": 61}])");
             record(7035);
             return ctrl().getMainPanel()->getRootPanel();
         },
         "rank_label"},
        {"opening-server ranking",
         [&] {
             ctrl().openMainPanel(game::ActionIDConstants::HeFu);
             answerList(game::ActionIDConstants::HeFu, R"([{"bid": 96001, "panel_type": 60}])");
             return ctrl().getMainPanel()->getRootPanel();
         },
         "rank_label"},
        {"activity ranking window",
         [&] {
             ctrl().openActionRankPanel(game::ActionIDConstants::KaiFu, std::nullopt, 6001);
             answerList(game::ActionIDConstants::KaiFu, R"([{"bid": 6001, "panel_type": 99}])");
             return ctrl().getActionRankPanel()->getRootPanel();
         },
         "rank_label"},
        {"recharge ranking",
         [&] {
             openRecharge(7043);
             return window().getRootPanel();
         },
         "myRankLbl"},
    };
    for (const Case& c : cases) {
        const engine::NodePtr root = c.open();
        ASSERT_NE(root, nullptr) << c.screen;
        const auto caption = named(root, "own_place_caption"), label = named(root, c.label);
        ASSERT_TRUE(caption && label) << c.screen;
        const engine::Rect from = testing_support::screenBox(*caption);
        const engine::Rect place = testing_support::screenBox(*label);
        EXPECT_GT(from.size.width, 50) << c.screen;  // the picture at its own width
        // The label may start from 0 to 6 after the caption's right edge: for a caption ending at
        // 200, between 200 and 206. Overlap fails the first check, a fixed offset that is too wide
        // fails the second.
        EXPECT_GE(place.getMinX(), from.getMaxX()) << c.screen;
        EXPECT_LE(place.getMinX(), from.getMaxX() + 6) << c.screen;
        // Closes whichever of the three screens exists and is open, skipping null pointers, so the
        // next case starts without the last one's window.
        for (const auto& w : std::initializer_list<std::shared_ptr<common::CommonBackground>>{
                 ctrl().getMainPanel(), ctrl().getActionRankPanel(), ctrl().rankActionRecharge()})
            if (w && w->isOpen()) w->close();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
}

// A tips box the reward tips stand in for: where it was put.
struct PlacedBox : common::TipsBox {
    engine::Vec2 at;
    void close() override {}
    void setPosition(double x, double y) override { at = {x, y}; }
    engine::Size getContentSize() const override { return {100, 100}; }
};

// The rules tips and a tier's reward tips open beside the finger that touched them.
TEST_F(RankActionTest, TipsOpenBesideTheTouchPoint) {
    testing_support::writePng(writableDir() / "resource" / "common" / "tanhao2.png", 60, 60);
    std::vector<std::shared_ptr<PlacedBox>> rewardTips;
    // Takes the place of the feature that shows award tips and keeps one box per call, so the
    // vector's size also tells how many taps reached a tier row.
    base::FeatureLinks::fill("CrossAwardTips.showTips", [&rewardTips](const base::Args&) {
        rewardTips.push_back(std::make_shared<PlacedBox>());
        return Value::object(std::static_pointer_cast<common::TipsBox>(rewardTips.back()));
    });
    openRecharge(7043);
    const std::string three =
        R"([{"bid": 1, "num": 1}, {"bid": 2, "num": 1}, {"bid": 3, "num": 1}])";
    // Three awards are needed here: a tier with only two does not take touches, and the taps below
    // would open nothing.
    play(R"([{"send": 16603, "fields": {"bid": 7043, "remain_sec": 60, "aim_list": [)" +
         tier(1, "第1名", 0, three) + "]}}]");
    auto& tips = common::CommonTipsManager::getInstance();
    // Taps at mid height, at a share of the box's width from its left edge. For a box starting at
    // x 100 and 60 wide, shares 0.2 and 0.8 tap at 112 and 148, which is 36 or 0.6 of the width
    // apart.
    const auto tapAt = [](const engine::Rect& box, double share) {
        engine::EventDispatcher::getInstance().tap(
            {box.getMinX() + box.size.width * share, box.getMidY()});
    };
    // Reads the newest tips box, so it has to be called while one is open; a box of another type
    // yields the zero point.
    const auto boxAt = [&tips]() {
        const auto box = std::dynamic_pointer_cast<common::CommonTipsII>(tips.tipsList().back());
        return box ? box->root_wnd->getPosition() : engine::Vec2{};
    };

    const engine::Rect button = testing_support::screenBox(*window().rank_tips->getRoot());
    ASSERT_GT(button.size.width, 40);
    tapAt(button, 0.2);
    ASSERT_FALSE(tips.tipsList().empty());
    const engine::Vec2 first = boxAt();
    tips.hideTips();
    tapAt(button, 0.8);
    ASSERT_FALSE(tips.tipsList().empty());
    // Comparing two openings cancels any constant offset between finger and box; what is left is
    // how far the finger moved, 0.8 - 0.2 of the width.
    EXPECT_NEAR(boxAt().x - first.x, button.size.width * 0.6, 1);
    tips.hideTips();

    const auto& rows = window().rewardList()->getScrollItemList();
    ASSERT_FALSE(rows.empty());
    const engine::Rect row = testing_support::screenBox(*rows.front());
    tapAt(row, 0.1);
    tapAt(row, 0.4);
    // One box per tap, in tap order, so the entries can be compared directly: 0.4 - 0.1 gives 0.3
    // of the row's width.
    ASSERT_EQ(rewardTips.size(), 2u);
    EXPECT_NEAR(rewardTips[1]->at.x - rewardTips[0]->at.x, row.size.width * 0.3, 1);
    tips.hideTips();
}

// A reused row is filled again in full.
TEST_F(RankActionTest, ARankingRowShowsItsPlaceWhateverItShowedBefore) {
    auto row = game::RankActionRankItem::New();
    // The three nodes are fetched once and checked after every update, so the same widgets have to
    // be switched both ways as the row takes new records.
    const auto medal = named(row, "medal");
    const auto number = named(row, "rank_num");
    const auto limit = std::dynamic_pointer_cast<engine::Label>(named(row, "limit_label"));
    // A record with value 90 under a limit of 100 and a title type: the medal replaces the number,
    // and the limit line appears with the limit, not the value.
    Value second = place(2, 90, 100);
    second.set("titleType", Value(1));
    row->updateTargetInfo(second);
    EXPECT_TRUE(medal->isVisible());
    EXPECT_FALSE(number->isVisible());
    EXPECT_TRUE(limit->isVisible());
    EXPECT_EQ(limit->getString(), "最低充值元宝: 100");
    EXPECT_EQ(limit->getTextColor(), config::ConfigColor::labelColor(311));
    row->updateTargetInfo(place(7, 500, 100));  // past the fourth record: no type mark
    EXPECT_FALSE(medal->isVisible());
    EXPECT_EQ(text(number), "7");
    EXPECT_FALSE(limit->isVisible());
    // Going from place 7 back to 1 checks the opposite switch: the medal has to return and the
    // number left by the last record has to disappear.
    row->updateTargetInfo(place(1));
    EXPECT_TRUE(medal->isVisible());
    EXPECT_FALSE(number->isVisible());
}

}  // namespace
