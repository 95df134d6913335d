#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/node.h"
#include "game/arena/arena_report_item.h"
#include "game/arena/trophy_arena_box.h"
#include "game/arena/trophy_arena_data.h"
#include "game/arena/trophy_new_arena_item.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine
namespace common {
class CustomButton;
}

namespace game {

// The challenge page of the arena window's first tab: the own standing (trophies, prestige,
// challenges left), the star-soul box, the rules, four buttons, the paged battle reports on the
// left; the five offered opponents, highest trophies first, on the right. A plain object whose
// root its host places; it lives with that root and keeps no game state: every request goes
// through the trophy arena controller.
class TrophyNewArenaView : public std::enable_shared_from_this<TrophyNewArenaView> {
  public:
    static constexpr double kWidth = 1060;
    static constexpr double kHeight = 590;
    static constexpr int kRows = 5;
    static constexpr size_t one_page_num = 4;
    static constexpr double kListWidth = 480;
    static constexpr double kListHeight = 110;

    static std::shared_ptr<TrophyNewArenaView> New(const engine::NodePtr& parent, double x,
                                                   double y);
    TrophyNewArenaView() = default;

    // Draws an arena state (the controller's slot 1); null changes nothing.
    void setData(const TrophyArenaInfoPtr& record);
    void setSelfData(int64_t trophy, int64_t prestige, int64_t times);
    void setEnemyData(std::vector<TrophyOpponent> opponents, int64_t state);
    void setReportData(const std::vector<TrophyReport>& reports);
    void onBoxUpdate();
    // Shows the next page of reports while one is left.
    void createOnePageItem();

    // The rules of the rules button.
    static std::string rulesText();
    // Highest trophies first, then highest level (stable among equals).
    static void sortOpponents(std::vector<TrophyOpponent>& opponents);

    engine::NodePtr root;
    std::vector<TrophyNewArenaItemPtr> challengeLists;
    std::vector<TrophyReport> report_record;
    std::vector<ArenaReportItemPtr> report_list;
    size_t cur_page = 0;
    size_t pages_num = 0;
    TrophyArenaBoxPtr box;
    base::SizedLabelPtr trophyCupLabel;
    std::shared_ptr<engine::Sprite> trophyCupIcon;
    base::SizedLabelPtr myArenaCent;
    base::SizedLabelPtr myChallengeNum;
    base::SizedLabelPtr record_label;
    std::shared_ptr<engine::ScrollView> record_scroll;
    std::shared_ptr<common::CustomButton> rule_btn, refresh_btn, form_btn, shop_btn, rank_btn;

  private:
    void build(const engine::NodePtr& parent, double x, double y);
    void buildLeft();
    void buildRight();
    base::SizedLabelPtr createMyLabel(const engine::NodePtr& parent, const std::string& title,
                                      double x, double y, const std::string& icon);
    void layoutReports();
    void showRules();

    engine::NodePtr right_panel;
    bool laying_out_ = false;
};

using TrophyNewArenaViewPtr = std::shared_ptr<TrophyNewArenaView>;

}  // namespace game
