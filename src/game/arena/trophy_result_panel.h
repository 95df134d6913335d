#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class TrophyArenaCtrl;

// The outcome of a trophy-arena fight (the 11310 record): the win or loss title, the server's
// description, and two columns of damage bars, the player with the partners on the left and
// the opponent with theirs on the right. Made once by the controller; each close leads back to
// the arena window through the controller's backToView.
class TrophyResultPanel : public base::BaseView,
                          public std::enable_shared_from_this<TrophyResultPanel> {
  public:
    static constexpr double kContentWidth = 1280;
    static constexpr double kContentHeight = 720;
    static constexpr double kColumnWidth = 520;
    static constexpr double kColumnHeight = 440;
    static constexpr double kOverlap = 10;  // each block over the one above it
    static constexpr double kRoleWidth = 515;
    static constexpr double kRoleHeight = 107;
    static constexpr double kBarWidth = 196;
    static constexpr double kBarHeight = 22;

    struct RoleEntry {
        std::string name;
        int64_t level = 0;
        int64_t career = 0;
        int64_t sex = 0;
        int64_t rid = 0;
        std::string srv_id;
        int64_t hurt = 0;
        int64_t trophy = 0;
        bool is_win = false;
        int64_t ext = 0;  // trophies won or lost
    };
    struct PartnerEntry {
        int64_t bid = 0;
        int64_t level = 0;
        int64_t hurt = 0;
    };
    // The player's side and the opponent's side of a result record.
    struct Sides {
        RoleEntry own;
        std::vector<PartnerEntry> ownPartners;
        RoleEntry enemy;
        std::vector<PartnerEntry> enemyPartners;
    };
    static Sides sidesOf(const engine::Value& record);
    // The bar's fill in percent for a damage of the largest damage; none (0) when there is no
    // damage, at least 5, and at most 90.
    static double barPercent(int64_t hurt, int64_t maxPower);

    static std::shared_ptr<TrophyResultPanel> New(TrophyArenaCtrl& controller);
    explicit TrophyResultPanel(TrophyArenaCtrl& controller);
    ~TrophyResultPanel() override;

    // Draws the result once per opening; a missing record draws nothing. Asks for the replay
    // list again either way.
    void onDataUpdate(const engine::Value& record);
    void seedRandom(uint32_t seed) { random_.seed(seed); }

    TrophyArenaCtrl& ctrl;
    bool isRender = false;
    int64_t maxPower = 1;
    engine::Value shown;  // the record drawn in this opening

    // Parts, while open.
    std::shared_ptr<engine::Widget> content;
    std::shared_ptr<engine::Sprite> title;
    std::shared_ptr<common::RichLabel> desc_label;
    std::shared_ptr<common::CustomButton> confirm_btn;
    std::shared_ptr<common::CustomButton> share_btn;
    engine::ScrollViewPtr left_scroll;
    engine::ScrollViewPtr right_scroll;

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    struct Entry;
    void share(const engine::Vec2& point);
    void fillColumn(const engine::ScrollViewPtr& column, bool mirrored, const RoleEntry& role,
                    const std::vector<PartnerEntry>& partners);
    // A block of the column (role or partner), its content filled after a random short delay.
    engine::NodePtr createHead(bool mirrored, const Entry& entry);
    void fillBlock(engine::Node& block, bool mirrored, const Entry& entry);

    std::mt19937 random_{20};
};

}  // namespace game
