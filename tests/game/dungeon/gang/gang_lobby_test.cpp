// The guild defence's lobby windows: difficulty, start hours, ranks, week targets, award
// preview and score shop, over the loopback peer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/richlabel/rich_label.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/dungeon/gang/view/gang_dung_select_panel.h"
#include "game/dungeon/gang/view/gang_dung_select_unit.h"
#include "game/dungeon/gang/view/gang_dung_windows.h"
#include "game/dungeon/ui_fixture.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::GangDungCtrl;
using game::GangDungModel;

class GangLobbyTest : public dungeon_testing::DungeonUiTest {
  protected:
    void side(int64_t hard, int64_t pass, int64_t roles = 3) {
        play(R"([{"send": 21105, "fields": {"status": 0, "hard_index": )" + std::to_string(hard) +
             R"(, "end_time": 0, "boss_bid": 0, "boss_hp": 0, "boss_hp_max": 0, "role_num": )" +
             std::to_string(roles) + R"(, "wave": 1, "hp": 5, "hp_max": 10, "score": 0,
               "pass_hard": )" +
             std::to_string(pass) + R"(, "relive_time": 0, "wave_time": 0, "ice_timeout": 0,
               "box_time": 0}}])");
    }
    template <class T>
    static T& view(const game::GangDungWindowPtr& w) {
        return *std::dynamic_pointer_cast<game::GangDungWindowOf<T>>(w)->view();
    }
    GangDungCtrl& gang = GangDungCtrl::self();
    GangDungModel& model = GangDungModel::getInstance();
};

// ---- difficulty

TEST_F(GangLobbyTest, TheDifficultyCellsMarkClearedAndCurrentFromTheSideRecord) {
    struct Case {
        int64_t hard, pass;
        std::vector<bool> passed;  // cells 1..5
        int64_t framed;            // 0: none
    };
    for (const Case& c : std::vector<Case>{{4, 3, {1, 1, 1, 0, 0}, 4},
                                           {5, 5, {1, 1, 1, 1, 0}, 5},
                                           {2, 2, {1, 1, 0, 0, 0}, 0},
                                           {1, 0, {0, 0, 0, 0, 0}, 1}}) {
        side(c.hard, c.pass);
        gang.openSelectPanel(true);
        auto& panel = view<game::GangDungSelectPanel>(gang.selectPanel);
        for (int64_t i = 1; i <= 5; ++i) {
            auto* cell = panel.unit(i);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->hasPassMark(), c.passed[static_cast<size_t>(i - 1)])
                << "pass " << c.pass << " cell " << i;
            EXPECT_EQ(cell->isEnabled(), !c.passed[static_cast<size_t>(i - 1)]);
            EXPECT_EQ(cell->hasFrame(), i == c.framed) << "pass " << c.pass << " cell " << i;
        }
        EXPECT_NE(panel.hardLabel()->getString().find(std::to_string(c.hard) + "级难度"),
                  std::string::npos);
        EXPECT_EQ(panel.counter()->getString(), "3");
        gang.openSelectPanel(false);
        EXPECT_FALSE(gang.selectPanel->isOpen());
    }
}

TEST_F(GangLobbyTest, ChoosingADifficultyChecksPostClearedAndTheSameSecond) {
    side(2, 1);
    setRole("position", Value(3));
    gang.openSelectPanel(true);
    auto& panel = view<game::GangDungSelectPanel>(gang.selectPanel);
    panel.onSelectUnit(*panel.unit(2));
    EXPECT_TRUE(toasts().empty()) << "the current difficulty does nothing";
    panel.onSelectUnit(*panel.unit(1));
    EXPECT_EQ(toasts().back(), "已通关的难度，本周无法继续挑战");
    panel.onSelectUnit(*panel.unit(4));
    EXPECT_EQ(toasts().back(), "只有帮主/副帮主才能设置");
    EXPECT_EQ(sent(21109), 0u);

    setRole("position", Value(2));
    panel.onSelectUnit(*panel.unit(4));
    panel.onSelectUnit(*panel.unit(5));
    EXPECT_EQ(toasts().back(), "操作太频繁，请等待1秒后再次操作");
    play(R"([{"expect": 21109, "fields": {"hard": 4}},
             {"send": 21109, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_EQ(sent(21109), 1u);
    EXPECT_TRUE(panel.unit(4)->hasFrame()) << "the answer redraws the window";
    EXPECT_FALSE(panel.unit(2)->hasFrame());
    run(1.1);
    panel.onSelectUnit(*panel.unit(5));
    EXPECT_EQ(sent(21109), 2u) << "a second later the choice goes out";
}

}  // namespace
