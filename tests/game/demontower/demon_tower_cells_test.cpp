// The item cells of the tower window and of the side bar on the shipped floors, as the player
// sees them: each drop, first-kill and reward cell draws its item's icon and quality frame, its
// count where it has one, and a tap on it opens the tips of that item.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "common/path_tool.h"
#include "config/item_table.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "engine/text/label.h"
#include "game/demontower/demon_tower_ctrl.h"
#include "game/demontower/demon_tower_level.h"
#include "game/demontower/demon_tower_side_ui.h"
#include "game/demontower/demon_tower_view.h"
#include "game/demontower/tower_fixture.h"
#include "support/finger.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;

constexpr int64_t kTowers[] = {40001, 40002, 40003};
constexpr int64_t kFloors = 9;

// What a cell draws: the pictures of its shown sprites and the text of its shown labels.
struct Drawn {
    std::set<std::string> pictures;
    std::string count;
};

Drawn drawnBy(const engine::Node& cell) {
    Drawn out;
    for (const auto& child : cell.getChildren()) {
        if (!child->isVisible()) continue;
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get())) {
            if (!sprite->getResourceName().empty()) out.pictures.insert(sprite->getResourceName());
        } else if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) {
            out.count += label->getString();
        }
    }
    return out;
}

class TowerCellsTest : public tower_testing::TowerTest {
  protected:
    bool shippedRows() const override { return true; }

    void SetUp() override {
        TowerTest::SetUp();
        // The floors' items, each of its own quality and icon, with their pictures.
        std::set<int64_t> bids;
        for (const int64_t tower : kTowers) {
            for (int64_t floor = 1; floor <= kFloors; ++floor) {
                const Value record = game::DemonTowerCtrl::getTowerConfig(tower, floor);
                for (int64_t i = 1; i <= record["drop_show"].size(); ++i)
                    bids.insert(record["drop_show"][i].toInt());
                bids.insert(record["first_kill"][1].toInt());
            }
        }
        ASSERT_GT(bids.size(), 3u) << "the shipped floors name their items";
        for (const int64_t bid : bids) {
            Value row = Value::table();
            for (int c = 1; c <= config::ItemTable::kRowColumns; ++c)
                row.append(Value(0));
            row.set(1, Value(bid));
            row.set(2, Value(nameOf(bid)));
            row.set(6, Value(qualityOf(bid)));
            row.set(17, Value(std::to_string(bid)));
            base::Config::get("ItemData").set(bid, row);
            testing_support::writePng(
                writableDir() / "resource" / "item" / (std::to_string(bid) + ".png"), 20, 20);
        }
        for (int64_t q = 2; q <= 4; ++q)
            testing_support::writePng(
                writableDir() / "resource" / "item" / ("qualitycell" + std::to_string(q) + ".png"),
                74, 74);
    }

    static std::string nameOf(int64_t bid) { return "塔中宝" + std::to_string(bid); }
    static int64_t qualityOf(int64_t bid) { return bid % 3 + 2; }

    // The cell named `name` draws the item `bid` with `count`, and a tap on it opens that
    // item's tips, which a tap anywhere closes.
    void expectShows(const std::string& name, int64_t bid, const std::string& count) {
        SCOPED_TRACE(name + " of " + std::to_string(bid));
        const engine::NodePtr cell = find(name);
        ASSERT_TRUE(cell);
        const Drawn drawn = drawnBy(*cell);
        EXPECT_TRUE(drawn.pictures.contains(common::PathTool::getItemRes(std::to_string(bid))))
            << "its icon";
        EXPECT_TRUE(drawn.pictures.contains(
            common::PathTool::getItemRes("qualitycell" + std::to_string(qualityOf(bid)))))
            << "its quality frame";
        EXPECT_EQ(drawn.count, count);
        ASSERT_FALSE(find("goods_tips"));
        tap(cell.get());
        EXPECT_TRUE(find(nameOf(bid), true)) << "the tips of its item";
        ASSERT_TRUE(find("goods_tips"));
        // A tap beside the tips closes them.
        engine::EventDispatcher::getInstance().tap({2, 2});
        step(0.1);
        ASSERT_FALSE(find("goods_tips"));
    }
};

// Every floor of every tower, chosen by its pass list: the drop row holds one cell per drop
// with its item, and the first-kill cell the floor's first-kill item with its count.
TEST_F(TowerCellsTest, TheWindowsDropAndFirstKillCellsShowTheFloorsItems) {
    for (size_t t = 0; t < std::size(kTowers); ++t) {
        const int64_t tower = kTowers[t];
        this->tower.openView(static_cast<int>(t + 1));
        for (int64_t floor = 1; floor <= kFloors; ++floor) {
            SCOPED_TRACE(std::to_string(tower) + " floor " + std::to_string(floor));
            play(R"([{"send": 13034, "fields": {"dung_bid": )" + std::to_string(tower) +
                 R"(, "CengList": [{"ceng": )" + std::to_string(floor) + R"(, "count": 0}]}}])");
            ASSERT_EQ(this->tower.getView().pre_sel_item->level, floor);
            const Value record = game::DemonTowerCtrl::getTowerConfig(tower, floor);
            const Value drops = record["drop_show"];
            for (int64_t i = 1; i <= drops.size(); ++i)
                expectShows("drop_" + std::to_string(i), drops[i].toInt(), "");
            EXPECT_FALSE(find("drop_" + std::to_string(drops.size() + 1)));
            const int64_t quantity = record["first_kill"][2].toInt();
            expectShows("first_kill_item", record["first_kill"][1].toInt(),
                        quantity > 1 ? std::to_string(quantity) : "");
        }
    }
}

// Inside every floor of every tower the side bar's reward row holds one cell per drop.
TEST_F(TowerCellsTest, TheSideBarsRewardCellsShowTheFloorsItems) {
    enterMap(21000);
    for (const int64_t tower : kTowers) {
        for (int64_t floor = 1; floor <= kFloors; ++floor) {
            SCOPED_TRACE(std::to_string(tower) + " floor " + std::to_string(floor));
            play(R"([{"send": 13032, "fields": {"dung_bid": )" + std::to_string(tower) +
                 R"(, "floor": )" + std::to_string(floor) + R"(, "BossList": []}}])");
            ASSERT_TRUE(this->tower.getSideUi());
            const Value drops = game::DemonTowerCtrl::getTowerConfig(tower, floor)["drop_show"];
            for (int64_t i = 1; i <= drops.size(); ++i)
                expectShows("drop_" + std::to_string(i), drops[i].toInt(), "");
            EXPECT_FALSE(find("drop_" + std::to_string(drops.size() + 1)));
        }
    }
}

// The floor the side bar shows comes again with another kill count while a finger presses a
// drop: the count is shown, and the lift opens the pressed drop's tips.
TEST_F(TowerCellsTest, AFloorPushedAgainKeepsTheDropUnderAFinger) {
    enterMap(21000);
    const int64_t tower = kTowers[0];
    const auto push = [&](int kills) {
        play(R"([{"send": 13032, "fields": {"dung_bid": )" + std::to_string(tower) +
             R"(, "floor": 1, "BossList": [{"boss_bid": 1, "kill_num": )" + std::to_string(kills) +
             R"(, "max_num": 2}]}}])");
    };
    push(0);
    const Value drops = game::DemonTowerCtrl::getTowerConfig(tower, 1)["drop_show"];
    ASSERT_GT(drops.size(), 0);
    const engine::NodePtr cell = find("drop_1");
    ASSERT_TRUE(cell);
    const engine::Vec2 at = testing_support::centreOf(*cell);
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, at);
    push(1);
    ASSERT_TRUE(this->tower.getSideUi());
    EXPECT_NE(this->tower.getSideUi()->boss_label->getString().find("击杀1/2"), std::string::npos)
        << "the new count shows";
    touches.touchEnded(1, at);
    EXPECT_TRUE(find(nameOf(drops[1].toInt()), true)) << "the lift opens the pressed drop's tips";
    EXPECT_TRUE(find("goods_tips"));
}

}  // namespace
