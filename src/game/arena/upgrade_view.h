#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/label_sizing.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/arena/trophy_arena_data.h"
#include "game/arena/upgrade_cs.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

namespace game {

// The promotion page, the arena window's second tab: the current and the next grade with what
// a won challenge gives, the grade's three guardians to beat in order, the trophies a
// promotion fight needs and the fight button. It keeps nothing but its nodes; everything it
// shows comes from the record passed and the controller's arena state. Its root holds it
// (keepAliveWith): the window drops the page by emptying its container.
class UpgradeView : public std::enable_shared_from_this<UpgradeView> {
  public:
    static constexpr int kCards = 3;
    static constexpr double kCardCentreX = 121;
    static constexpr double kCardCentreY = 180;

    // Builds the layout; adds its root to the parent when given, placed when x and y are given.
    static std::shared_ptr<UpgradeView> New(const engine::NodePtr& parent = nullptr,
                                            std::optional<double> x = std::nullopt,
                                            std::optional<double> y = std::nullopt);

    // Redraws the page from a promotion record: the state of 11301, or an 11304 update (with
    // its code; code 1 with num 0 is a completed promotion and plays the rise effect). A null
    // record does nothing.
    void setData(const TrophyRiseInfoPtr& record);

    // The badge image of a grade: "HZ009" for 9, "HZ010" for 10.
    static std::string badgeName(int64_t grade);

    upgrade_cs::Layout view;
    engine::NodePtr root;
    base::SizedLabelPtr helpTxt;  // the top-grade note while it exists

    // What the page added to a guardian card, removed by the next refresh.
    struct Card {
        engine::NodePtr node;
        engine::NodePtr spine;
        engine::NodePtr shadow;
        engine::NodePtr win;
        engine::NodePtr select;
    };
    std::array<Card, kCards> cards;

    UpgradeView();  // use New

  private:
    struct Panel {
        engine::NodePtr layout;
        std::shared_ptr<engine::Text> grade, exp, coin;
        std::shared_ptr<engine::Widget> icon;
    };
    void build();
    void playRise(int64_t lev);
    void fillPanel(Panel& panel, const engine::Value& row, int64_t grade);
    void fillCards(const engine::Value& row, int64_t num, bool top);
    void fillFight(const engine::Value& row);

    Panel current_;
    Panel next_;
    engine::NodePtr rightLayout_;
    std::shared_ptr<engine::Text> desc1_, desc2_, cupVal_;
    engine::NodePtr cupImage_;
    std::shared_ptr<engine::Button> fightBtn_;
    std::array<std::shared_ptr<engine::Text>, kCards> names_;
    std::array<std::shared_ptr<engine::Text>, kCards> powers_;
};

}  // namespace game
