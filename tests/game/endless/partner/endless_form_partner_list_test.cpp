#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/custom_combox.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/scale9_sprite.h"
#include "game/endless/endless_const.h"
#include "game/endless/partner/endless_form_fixture.h"
#include "game/endless/partner/endless_form_help_panel.h"
#include "game/endless/partner/endless_form_partner_list.h"
#include "game/endless/partner/endless_form_pos_attr.h"
#include "game/endless/partner/endless_form_type_list.h"
#include "game/endless/partner/endless_partner_const.h"
#include "services/global_event.h"
#include "support/finger.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace endless_form_testing {
namespace {

using engine::Value;
using Ids = std::vector<int64_t>;

class EndlessPartnerListTest : public EndlessFormTest {
  protected:
    // `count` own partners 1..count, designs cycling 30101..30104, score = id, level 20.
    void partners(int count) {
        std::string bag = "[";
        for (int i = 1; i <= count; ++i) {
            bag += (i > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(i) +
                   R"(, "bid": )" + std::to_string(30101 + (i - 1) % 4) +
                   R"(, "lev": 20, "power": 100, "score": )" + std::to_string(i) + "}";
        }
        givePartners(bag + "]");
    }
    std::shared_ptr<game::EndlessFormPartnerList> makeList() {
        auto list = game::EndlessFormPartnerList::New(testing_support::windowPageHost(scene));
        list->setPosition(100, 50);
        return list;
    }
    static Ids idsOf(const game::EndlessFormPartnerList& list) {
        Ids out;
        for (const auto& e : list.getEntries())
            out.push_back(e.vo["id"].toInt());
        return out;
    }
    static size_t shown(const game::EndlessFormPartnerList& list) {
        size_t n = 0;
        for (const auto& c : list.getItems())
            n += c->getRoot()->isVisible() ? 1 : 0;
        return n;
    }
    static void tapNode(const engine::Node& node) {
        const engine::Size size = node.getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node.convertToWorldSpace({size.width / 2, size.height / 2}));
    }
};

// Cells come 7 at a time, only at the end of the list, and a new list reuses them.
TEST_F(EndlessPartnerListTest, CellsAreBuiltSevenAtATimeReusedAndCulled) {
    login(60);
    partners(20);
    auto list = makeList();
    EXPECT_TRUE(list->getItems().empty()) << "nothing before the first fill";
    sendHired(55, "s2_1", "[]");
    EXPECT_EQ(list->getItems().size(), 7u);
    EXPECT_EQ(list->getScrollView()->getChildrenCount(), 7u);
    EXPECT_EQ(idsOf(*list).front(), 20) << "equal levels: the higher score first";
    const auto first = list->getItems().front();

    // A finger drags the list up: a page comes each time it reaches the end.
    auto& view = *list->getScrollView();
    EXPECT_TRUE(
        testing_support::dragUntil(view, {0, 300}, [&] { return list->getItems().size() >= 14u; }));
    EXPECT_EQ(list->getItems().size(), 14u);
    EXPECT_TRUE(
        testing_support::dragUntil(view, {0, 300}, [&] { return list->getItems().size() >= 20u; }));
    EXPECT_EQ(list->getItems().size(), 20u);
    testing_support::dragToEnd(view, {0, 300});
    EXPECT_EQ(list->getItems().size(), 20u) << "no page beyond the last";
    EXPECT_EQ(list->getScrollView()->getChildrenCount(), 20u);
    EXPECT_LT(shown(*list), 20u) << "cells far above the view are hidden";
    EXPECT_FALSE(list->getItems().front()->getRoot()->isVisible());

    // "前排" keeps career 1: partners 1, 5, 9, 13, 17.
    list->getCombox()->changeIndexHander(2);
    EXPECT_EQ(idsOf(*list), (Ids{17, 13, 9, 5, 1}));
    EXPECT_EQ(list->getItems().size(), 20u) << "kept, not rebuilt";
    EXPECT_EQ(list->getItems().front(), first);
    EXPECT_EQ(shown(*list), 5u);
    EXPECT_EQ(list->getScrollView()->getChildrenCount(), 20u);
}

TEST_F(EndlessPartnerListTest, AnEighthEntryShowsOnlyAtTheEndOfTheList) {
    login(60);
    partners(8);
    auto list = makeList();
    sendHired(55, "s2_1", "[]");
    EXPECT_EQ(list->getItems().size(), 7u);
    EXPECT_EQ(list->pagesNum(), 2);
    testing_support::dragToEnd(*list->getScrollView(), {0, 300});
    EXPECT_EQ(list->getItems().size(), 8u);
}

// The back row holds careers 2 and 4, hired first, then deployed, then assisting, then score.
TEST_F(EndlessPartnerListTest, TheBackRowSortsHiredDeployedAssistingThenScore) {
    login(60);
    // Back-row partners: 2 (30102), 4 (30104), 6 (30102), 8 (30104); 1 is front.
    partners(8);
    sendForms(1, 1, "[" + formEntry(1, 1, R"([{"hero_id": 2, "pos": 1}])") + "]");
    play(R"([{"send": 18706, "fields": {"tips": 1, "msg": "", "flag": 1,
                                        "cheer_hero": [{"hero_id": 4, "pos": 1}]}}])");
    auto list = makeList();
    sendHired(55, "s2_1", R"([{"id": 90, "bid": 30104, "lev": 5, "score": 1},
                              {"id": 91, "bid": 30101, "lev": 5, "score": 1}])");
    list->getCombox()->changeIndexHander(4);
    EXPECT_EQ(idsOf(*list), (Ids{90, 2, 4, 8, 6}));
    const auto& hired = list->getItems().front();
    EXPECT_TRUE(hired->hasHireIcon());
    EXPECT_EQ(hired->partner_state, game::HERO_FORMAT_STATE::off_pos)
        << "a hired partner stands only by the hire positions";
    EXPECT_FALSE(list->getItems()[1]->hasHireIcon());
}

// The same hired partners again, after the player scrolled to the second page and chose a cell,
// leave the column as the player has it; a cell pressed as they come is chosen at the lift.
TEST_F(EndlessPartnerListTest, TheSameHiredPartnersAgainKeepThePageTheScrollTheChoiceAndAPress) {
    login(60);
    partners(20);
    auto list = makeList();
    sendHired(55, "s2_1", "[]");
    auto& view = *list->getScrollView();
    const auto chosen = [&](size_t i) {
        const auto select = list->getItems()[i]->getRoot()->findDescendantByName("select");
        return select && select->isVisible();
    };
    // A cell standing whole in the view, below the drop-down over its top.
    const auto visibleCell = [&](size_t from) {
        const engine::Vec2 low = view.convertToWorldSpace({0, 0});
        const engine::Size box = view.getContentSize();
        for (size_t i = from; i < list->getItems().size(); ++i) {
            const auto& root = list->getItems()[i]->getRoot();
            const engine::Size s = root->getContentSize();
            const engine::Vec2 c = root->convertToWorldSpace({s.width / 2, s.height / 2});
            if (root->isVisible() && c.y > low.y + s.height &&
                c.y < low.y + box.height - 2 * s.height)
                return i;
        }
        return list->getItems().size();
    };
    const size_t first = 1;
    tapNode(*list->getItems()[first]->getRoot());
    ASSERT_TRUE(chosen(first));
    ASSERT_TRUE(
        testing_support::dragUntil(view, {0, 300}, [&] { return list->getItems().size() >= 14u; }));
    testing_support::settle(view);
    const engine::Vec2 scrolled = view.getInnerContainerPosition();
    const auto cells = list->getItems();

    sendHired(55, "s2_1", "[]");
    EXPECT_EQ(list->curPage(), 2);
    EXPECT_EQ(list->getItems(), cells);
    EXPECT_EQ(view.getInnerContainerPosition(), scrolled);
    EXPECT_TRUE(chosen(first));

    step(0.6);
    const size_t next = visibleCell(first + 1);
    ASSERT_LT(next, list->getItems().size());
    const engine::Size size = cells[next]->getRoot()->getContentSize();
    const engine::Vec2 at =
        cells[next]->getRoot()->convertToWorldSpace({size.width / 2, size.height / 2});
    const size_t asked = sentField(18708, "hero_id").size() + sentField(18702, "hero_id").size();
    auto& touch = engine::EventDispatcher::getInstance();
    touch.touchBegan(1, at);
    sendHired(55, "s2_1", "[]");
    touch.touchEnded(1, at);
    EXPECT_TRUE(chosen(next)) << "the press landed";
    EXPECT_FALSE(chosen(first));
    EXPECT_EQ(sentField(18708, "hero_id").size() + sentField(18702, "hero_id").size(), asked + 1)
        << "one request for the one tap";
    EXPECT_EQ(view.getInnerContainerPosition(), scrolled);
}

// A touch puts on, takes off, assists or releases, once per half second, and nothing while a
// type not learnt is previewed.
TEST_F(EndlessPartnerListTest, TouchesSendTheirRequestsBehindTheClickGuard) {
    login(60);
    partners(3);
    sendForms(3, 1, "[" + formEntry(1, 1, R"([{"hero_id": 3, "pos": 2}])") + "]");
    auto list = makeList();
    sendHired(55, "s2_1", "[]");
    ASSERT_EQ(idsOf(*list), (Ids{3, 2, 1}));
    const auto& items = list->getItems();
    EXPECT_EQ(items[0]->partner_state, game::HERO_FORMAT_STATE::on_pos);

    tapNode(*items[0]->getRoot());
    tapNode(*items[1]->getRoot());
    EXPECT_EQ(lastToast(), "少侠请稍事休息，切勿频繁操作！");
    step(0.6);
    tapNode(*items[1]->getRoot());
    EXPECT_EQ(sentField(18702, "hero_id"), Ids{3});
    EXPECT_EQ(sentField(18702, "pos"), Ids{2});
    EXPECT_EQ(sentField(18702, "rid"), Ids{7}) << "an own partner goes with the own role key";
    EXPECT_EQ(sentField(18708, "hero_id"), Ids{2});

    step(0.6);
    form().is_un_learn = true;
    tapNode(*items[2]->getRoot());
    form().is_un_learn = false;
    EXPECT_EQ(sentField(18708, "hero_id"), Ids{2});

    // The assist page: a deployed partner does nothing, another assists from the slot.
    const auto assist = game::EndlessFormHelpPanel::New(testing_support::windowPageHost(scene));
    step(0.6);
    form().index = 2;
    form().block_pos = 3;
    tapNode(*items[0]->getRoot());
    step(0.6);
    tapNode(*items[2]->getRoot());
    EXPECT_EQ(sentField(18706, "hero_id"), Ids{1});
    EXPECT_EQ(sentField(18706, "pos"), Ids{3});
    play(R"([{"send": 18706, "fields": {"tips": 1, "msg": "", "flag": 3,
                                        "cheer_hero": [{"hero_id": 1, "pos": 3}]}}])");
    EXPECT_EQ(items[2]->partner_state, game::HERO_FORMAT_STATE::help_pos);
    step(0.6);
    tapNode(*items[2]->getRoot());
    EXPECT_EQ(sentField(18707, "hero_id"), Ids{1});
    EXPECT_EQ(sentCount(18702), 1u);
}

// The filter's highlight bar stands on the chosen row and follows a tap on another.
TEST_F(EndlessPartnerListTest, TheFilterHighlightsTheChosenRow) {
    testing_support::writePng(writableDir() / "resource" / "bg" / "cell_select2.png");
    testing_support::writePng(writableDir() / "resource" / "bg" / "combox_bg1.png", 8, 8);
    testing_support::writePng(writableDir() / "resource" / "bg" / "combox_btn1.png", 20, 30);
    login(60);
    partners(4);
    auto list = makeList();
    list->setPosition(400, 60);  // the filter clear of the main screen's icons, on screen
    const common::CustomCombox& box = *list->getCombox();
    auto* bar = box.getSelectBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->describe().find("cell_select2"), std::string::npos) << bar->describe();
    ASSERT_NE(box.getRow(4), nullptr);
    EXPECT_DOUBLE_EQ(bar->getPositionY(), box.getRow(1)->getPositionY());
    // The 211-wide box lies inside the 213-wide column, above the list and below the title.
    const engine::Rect frame = box.getRoot()->getBoundingBox();
    EXPECT_GE(frame.getMinX(), 0);
    EXPECT_LE(frame.getMaxX(), game::EndlessFormPartnerList::kWidth);
    EXPECT_GE(frame.getMinY(), game::EndlessFormPartnerList::kListHeight);
    const auto title = list->getRoot()->getChildByName("title");
    ASSERT_TRUE(title);
    EXPECT_LE(frame.getMaxY(), title->getBoundingBox().getMinY());
    // A framed box with its arrow at the right end.
    ASSERT_NE(box.getBox(), nullptr) << "the box has its frame";
    EXPECT_EQ(box.getBox()->getContentSize(), box.getContentSize());
    ASSERT_NE(box.getArrow(), nullptr) << "the box has its arrow";
    EXPECT_DOUBLE_EQ(box.getArrow()->getPositionX(), box.getContentSize().width - 10);
    tapNode(*box.getRoot());
    ASSERT_TRUE(box.isComboxMenuVisible());
    tapNode(*box.getRow(4));
    EXPECT_FALSE(box.isComboxMenuVisible());
    EXPECT_EQ(box.getSelectText(), "后排");
    EXPECT_DOUBLE_EQ(bar->getPositionY(), box.getRow(4)->getPositionY());
}

TEST_F(EndlessPartnerListTest, TheTypeColumnFollowsOrderPreviewsAndSelects) {
    login(30);
    std::vector<std::string> fired;
    services::GlobalEvent::getInstance().Bind(
        game::EndLessConst::SELECTED_TYPE_UN,
        [&fired](const services::EventArgs&) { fired.push_back("SELECTED_TYPE_UN"); });
    sendForms(3, 1, "[" + formEntry(1, 2, "[]") + "," + formEntry(3, 1, "[]") + "]");
    // The formation grid beside the list, as the window's formation area holds them (225 in
    // from the window's left, 821 wide, the list at its right edge): the grid redraws the list
    // on the server's answers.
    const auto area = engine::Node::create();
    area->setPosition({225, 0});
    testing_support::windowPageHost(scene)->addChild(area);
    const auto grid = game::EndlessFormPosAttr::New(area);
    auto types = game::EndlessFormTypeList::New(area);
    types->setPosition(821 - game::EndlessFormTypeList::kWidth, 10);
    std::vector<std::string> names;
    for (const auto& c : types->getCells())
        names.push_back(c->data["name"].toText());
    EXPECT_EQ(names, (std::vector<std::string>{"云垂阵", "天覆阵", "风扬阵", "地载阵", "雷绝阵",
                                               "甘露阵", "背水阵", "虎翼阵"}));
    const auto& byType = types->getTypeList();
    EXPECT_TRUE(byType.at(1)->isSelected());
    EXPECT_EQ(byType.at(1)->status, 1);
    EXPECT_EQ(byType.at(3)->status, 1);

    // A type above the role's level: the toast, and still a preview.
    const auto& high = *byType.at(8);
    ASSERT_GT(high.data["need_lev"].toInt(), 30);
    ASSERT_EQ(high.status, 0);
    tapNode(*high.getRoot());
    EXPECT_NE(lastToast().find("可学习，请努力升级！"), std::string::npos);
    EXPECT_TRUE(high.isSelected());
    EXPECT_FALSE(byType.at(1)->isSelected());
    EXPECT_TRUE(form().is_un_learn);
    EXPECT_EQ(data().getInnerSelectType(), 8);
    EXPECT_EQ(fired, std::vector<std::string>{"SELECTED_TYPE_UN"});

    // A learnt type asks the server; the highlight follows the answer.
    tapNode(*byType.at(3)->getRoot());
    EXPECT_FALSE(form().is_un_learn);
    EXPECT_EQ(sentField(18703, "type"), Ids{3});
    play(R"([{"send": 18703, "fields": {"tips": 1, "msg": "", "flag": 3, "s_type": 3}}])");
    EXPECT_TRUE(byType.at(3)->isSelected());
    EXPECT_FALSE(high.isSelected());
}

}  // namespace
}  // namespace endless_form_testing
