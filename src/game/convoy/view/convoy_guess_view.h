#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
class SkeletonAnimation;
}  // namespace engine

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class ConVoyCtrl;
class ConvoyGuessItem;

// The content of the guessing window: stars, the choice count, the two hands, the round title,
// the three hand buttons and the members' results.
class ConvoyGuessView : public std::enable_shared_from_this<ConvoyGuessView> {
  public:
    static constexpr double kWidth = 774;
    static constexpr double kHeight = 449;
    // How long the start effect may take before the hands are enabled all the same.
    static constexpr double kStartEffectLimit = 3;

    static std::shared_ptr<ConvoyGuessView> New(ConVoyCtrl& ctrl, const engine::NodePtr& parent);
    explicit ConvoyGuessView(ConVoyCtrl& ctrl);
    ~ConvoyGuessView();
    void DeleteMe();

    // The player taps a hand.
    void clickGuess(int64_t finger);
    // Hands from top to bottom: scissors, rock, paper.
    const std::shared_ptr<common::CustomButton>& handButton(int64_t finger) const;
    bool handsEnabled() const { return hands_enabled; }
    int64_t litStars() const { return lit_stars; }
    int64_t lessTime() const { return less_time; }
    const engine::LayoutPtr& getRoot() const { return root; }
    const std::shared_ptr<engine::ImageView>& tipsButton() const { return tips_btn; }
    const std::vector<std::shared_ptr<ConvoyGuessItem>>& memberCells() const { return cells; }

  private:
    void build(const engine::NodePtr& parent);
    void startOpeningCount(int64_t n);
    void playStartEffect();
    void onStartEffectDone();
    void onRoundData();
    void onRoundResult(const engine::Value& record);
    void setHandsEnabled(bool on, int64_t except = 0);
    void setStars(int64_t lit);
    void setLessTime(int64_t seconds);
    void tickLessTime();
    void removeShakeEffects();
    void startAnimate(const std::string& name, double x, double y, bool once, bool flip,
                      std::function<void()> onDone);

    ConVoyCtrl& ctrl;
    engine::LayoutPtr root;
    std::array<std::shared_ptr<engine::ImageView>, 3> stars;
    base::SizedLabelPtr count_label;
    std::shared_ptr<engine::ImageView> tips_btn;
    base::SizedLabelPtr round_title;
    base::SizedLabelPtr need_label;
    base::SizedLabelPtr fairy_name;
    base::SizedLabelPtr role_name;
    std::shared_ptr<engine::ImageView> fairy_hand;
    std::shared_ptr<engine::ImageView> role_hand;
    std::shared_ptr<engine::Node> opening_digit;
    // Buttons by hand (index finger - 1).
    std::array<std::shared_ptr<common::CustomButton>, 3> hands;
    std::vector<std::shared_ptr<ConvoyGuessItem>> cells;
    engine::LayoutPtr cell_row;
    std::vector<std::shared_ptr<engine::Node>> shakes;
    int64_t member_num = 0;
    int64_t lit_stars = 0;
    int64_t less_time = 10;
    bool hands_enabled = false;
    bool chosen = false;
    bool opening_done = false;
    // The start effect's wait: ended by the effect, or by the limit, whichever comes first.
    bool start_waiting = false;
    std::vector<services::GlobalEvent::Handle> bindings;
};

}  // namespace game
