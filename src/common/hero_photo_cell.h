#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/node.h"
#include "engine/core/source_location.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class Sprite;
}  // namespace engine

namespace common {

// A partner record as the head cell reads it: bid, color (quality) and rebirth.
struct PartnerVo {
    static engine::Value New(int64_t bid = 0, int64_t color = 0, int64_t rebirth = 0);
};

// The head of a partner: cell background, picture by the partner's design row, quality frame
// by its colour, level badge, rebirth mark, a lock for a closed slot and a selection frame.
// The cell is 119 x 119, anchored at its centre.
class HeroPhotoCell : public engine::Node {
  public:
    static constexpr double kSize = 119;

    // `made` names the call for the place check (engine/widgets/place_check.h).
    static std::shared_ptr<HeroPhotoCell> create(
        engine::SourceLocation made = engine::SourceLocation::current());

    const char* kind() const override { return "HeroPhotoCell"; }

    // A partner record (bid, color, rebirth; lev when it has one).
    void setHeroVo(const engine::Value& partner);
    void setPartnerLev(int64_t level);
    // A closed slot: the picture, frame and marks give way to the lock.
    void openState();
    // The rebirth mark of the record shown (none below rebirth 1).
    void showPartnerRebirth();
    void setSelected(bool selected);
    // Called with the cell on a finished touch.
    void addCallBack(std::function<void(HeroPhotoCell&)> fn);

    const engine::Value& getHeroVo() const { return vo_; }
    bool isLocked() const { return locked_; }

    std::shared_ptr<engine::ImageView> bg;
    std::shared_ptr<engine::Sprite> head_icon;
    std::shared_ptr<engine::Sprite> quality_bg;
    std::shared_ptr<engine::Sprite> lock_icon;
    std::shared_ptr<engine::Sprite> rebirth_icon;
    std::shared_ptr<engine::Sprite> select_bg;
    std::shared_ptr<base::SizedLabel> lev_label;

  private:
    void build();

    engine::Value vo_;
    bool locked_ = false;
    std::function<void(HeroPhotoCell&)> callback_;
};

}  // namespace common
