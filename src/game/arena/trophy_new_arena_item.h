#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/label_sizing.h"
#include "engine/widgets/widget.h"
#include "game/arena/trophy_arena_data.h"

namespace engine {
class Sprite;
}
namespace common {
class CommonAlert;
class CustomButton;
class HeroPhotoCell;
class PlayerHead;
}  // namespace common

namespace game {

// One offered opponent of the challenge page: trophies, name, head, partners and star souls,
// with the "挑战" button. 545 x 101, anchored at its bottom centre.
class TrophyNewArenaItem : public engine::Widget {
  public:
    static constexpr double WIDTH = 545;
    static constexpr double HEIGHT = 101;
    // The most partner slots and star souls a row lays out; a longer list is cut (logged).
    static constexpr size_t kMaxPartners = 6;
    static constexpr int64_t kMaxSouls = 4;

    using HeadFn = std::function<void(const TrophyOpponent& opponent)>;

    // The design's `new()`: an empty row whose button does nothing.
    static std::shared_ptr<TrophyNewArenaItem> create();

    const char* kind() const override { return "TrophyNewArenaItem"; }

    // Shows an opponent; `state` 1 masks it as "神秘高手".
    void updateData(const TrophyOpponent& opponent, int64_t state);
    // Forgets the opponent: no name, no head, no partners or souls, no challenge.
    void clear();
    void clickPlayHeadFunc(HeadFn fn) { head_fn_ = std::move(fn); }
    // The challenge button's tap: 11302 for the opponent, after the full-souls question when
    // the own role's souls are at the daily cap.
    void onChallenge();

    // The confirmation's day-memory key.
    static constexpr const char* kSoulAlertKey = "alertArenaSoul";

    std::optional<TrophyOpponent> data;
    base::SizedLabelPtr trophy_label;
    std::shared_ptr<engine::Sprite> cup_icon;
    base::SizedLabelPtr name_label;
    std::shared_ptr<common::PlayerHead> head;
    engine::NodePtr partner_strip;
    std::vector<std::shared_ptr<common::HeroPhotoCell>> partners;
    std::vector<std::shared_ptr<engine::Sprite>> souls;
    std::shared_ptr<common::CustomButton> btn;
    // The full-souls question while it is open.
    std::weak_ptr<common::CommonAlert> soul_alert;

  private:
    void build();
    // Lays out the partner slots, revealed one by one; gives the strip's width.
    double showPartnerList(const std::vector<TrophyPartner>& list, int64_t state);
    void showSouls(int64_t count);

    HeadFn head_fn_;
    uint64_t reveal_ = 0;
};

using TrophyNewArenaItemPtr = std::shared_ptr<TrophyNewArenaItem>;

}  // namespace game
