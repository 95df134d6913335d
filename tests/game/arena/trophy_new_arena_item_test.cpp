/*
 * Checks a single opponent row outside its page: tests build a TrophyOpponent by hand and pass it
 * to updateData, with no server record involved. The head and name change at once, while the
 * partner cells are made hidden and revealed one by one every 0.1 s, which is why some tests step
 * the time with play().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/hero_photo_cell.h"
#include "common/path_tool.h"
#include "common/player_head.h"
#include "engine/drawing/sprite.h"
#include "game/arena/arena_pages_fixture.h"
#include "game/arena/trophy_new_arena_item.h"
#include "support/log_capture.h"

namespace {

using game::TrophyNewArenaItem;
using game::TrophyOpponent;

// Partners get a bid counted up from 10400 and no colour, which lets a test see the default
// quality. The soul count is independent of the number of partners.
TrophyOpponent rival(size_t partners, int64_t souls, const std::string& name = "甲",
                     const std::string& srv = "s1") {
    TrophyOpponent o;
    o.id = 3;
    o.rid = 103;
    o.srv_id = srv;
    o.name = name;
    o.lev = 45;
    o.career = 1;
    o.sex = 0;
    o.trophy = 777;
    o.arena_soul = souls;
    for (size_t i = 0; i < partners; ++i) {
        game::TrophyPartner p;
        p.bid = 10400 + static_cast<int64_t>(i);
        o.partner_list.push_back(p);
    }
    return o;
}

class TrophyNewArenaItemTest : public arena_testing::ArenaPagesTest {
  protected:
    // The row starts without an opponent; tests give it one through updateData.
    game::TrophyNewArenaItemPtr row() {
        auto item = TrophyNewArenaItem::create();
        item->setPosition(600, 300);
        scene->addChild(item);
        return item;
    }
    // Counts revealed cells, which can be fewer than item.partners holds while reveals are
    // pending.
    static int visibleCells(const TrophyNewArenaItem& item) {
        int n = 0;
        for (const auto& c : item.partners)
            if (c->isVisible()) ++n;
        return n;
    }
};

TEST_F(TrophyNewArenaItemTest, HeadAndPartnersAreCentredTogether) {
    auto item = row();
    item->updateData(rival(2, 0), 0);
    // Two partners still make four cells, so the strip is 5 + 209.6 - 8 = 206.6 wide. A head 70
    // wide would then stand at floor((330 - 70 - 206.6 + 8) / 2) = 30 and the strip at 30 + 70 + 6
    // = 106.
    const double strip = 5 + 4 * 52.4 - 8;
    const double headWidth = item->head->getContentSize().width;
    const double headX = std::floor((330 - headWidth - strip + 8) / 2);
    EXPECT_EQ(item->head->getPositionX(), headX);
    EXPECT_EQ(item->partner_strip->getPositionX(), headX + headWidth + 6);
    for (size_t i = 0; i < item->partners.size(); ++i)
        EXPECT_DOUBLE_EQ(item->partners[i]->getPositionX(), 5 + 52.4 * static_cast<double>(i));
    EXPECT_EQ(item->partners[0]->getScale(), 0.6);
    // A partner without colour shows the first quality.
    EXPECT_EQ(item->partners[0]->getHeroVo()["color"].toInt(), 1);
    EXPECT_EQ(item->getContentSize(), (engine::Size{545, 101}));
}

TEST_F(TrophyNewArenaItemTest, AnEmptyNameShowsTheCareerAndTheHeadTakesOnlyAPlainServerId) {
    auto item = row();
    item->updateData(rival(0, 0, ""), 0);
    EXPECT_EQ(item->name_label->getString(), "天宫");
    EXPECT_EQ(item->head->res, common::PathTool::getHeadResPro(1, 0, "s1", 103));
    // Capturing starts after the first update, so the srv_id message can only come from the second
    // one.
    testing_support::LogCapture log;
    item->updateData(rival(0, 0, "甲", "a/../../b"), 0);
    EXPECT_TRUE(log.contains("srv_id"));
    EXPECT_EQ(item->head->res, common::PathTool::getHeadResPro(1, 0));
}

TEST_F(TrophyNewArenaItemTest, LongListsFromTheServerAreCut) {
    auto item = row();
    testing_support::LogCapture log;
    // Both counts exceed the row's limits. The surplus is dropped, and the log gives the counts as
    // received.
    item->updateData(rival(40, 200), 0);
    EXPECT_EQ(item->partners.size(), TrophyNewArenaItem::kMaxPartners);
    int souls = 0;
    for (const auto& s : item->souls)
        if (s->isVisible()) ++souls;
    EXPECT_EQ(souls, TrophyNewArenaItem::kMaxSouls);
    EXPECT_TRUE(log.contains("40 partners"));
    EXPECT_TRUE(log.contains("200 star souls"));
}

TEST_F(TrophyNewArenaItemTest, ANewOpponentCancelsTheRevealsStillPending) {
    auto item = row();
    item->updateData(rival(5, 0), 0);
    play(R"([{"wait": 0.1}])");
    EXPECT_EQ(visibleCells(*item), 1);
    // Holding the last cell of the first opponent keeps it alive after the row drops it, so a late
    // reveal would be seen on it.
    const auto old = item->partners[4];
    item->updateData(rival(1, 0), 0);
    // Even the cell already revealed is gone: the new opponent's four cells start hidden.
    EXPECT_EQ(visibleCells(*item), 0);
    // Five ticks are one more than the four new cells need, and they reach past the time when the
    // old fifth cell was due.
    play(R"([{"wait": 0.1}, {"wait": 0.1}, {"wait": 0.1}, {"wait": 0.1}, {"wait": 0.1}])");
    EXPECT_EQ(item->partners.size(), 4u);
    EXPECT_EQ(visibleCells(*item), 4);
    EXPECT_FALSE(old->isVisible());
    EXPECT_EQ(old->getParent(), nullptr);
}

TEST_F(TrophyNewArenaItemTest, TheHeadCallbackGetsTheOpponentShown) {
    auto item = row();
    std::vector<int64_t> touched;
    item->clickPlayHeadFunc([&touched](const TrophyOpponent& o) { touched.push_back(o.rid); });
    // With no opponent set, this tap must not call back, which is why the result holds a single
    // 103.
    tap(*item->head);  // an empty row
    item->updateData(rival(0, 0), 0);
    tap(*item->head);
    EXPECT_EQ(touched, (std::vector<int64_t>{103}));
}

}  // namespace
