#pragma once

#include <cstdint>
#include <memory>

#include "engine/widgets/layout.h"

namespace engine {
class ImageView;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace game {

// One boss head of the boss row: icon, level badge and name from the monster table, a stamp
// while killed. A tap on a living boss present in the scene walks the role to it.
class FbBossHeadUI : public engine::Layout {
  public:
    static std::shared_ptr<FbBossHeadUI> create();
    FbBossHeadUI() = default;
    const char* kind() const override { return "FbBossHeadUI"; }

    void setBossData(int64_t monBid);
    void setIsDie(int64_t status);
    bool getIsDie() const { return _die; }
    const std::shared_ptr<engine::Layout>& getHeadBg() const { return head_bg; }
    void setLevVisible(bool flag);
    int64_t getMonBid() const { return mon_bid; }

  private:
    void init();
    void onHeadTouched() const;

    int64_t mon_bid = 0;
    bool _die = false;
    std::shared_ptr<engine::Layout> head_bg;
    std::shared_ptr<engine::ImageView> icon;
    engine::NodePtr lev_badge;
    std::shared_ptr<base::SizedLabel> lev_label;
    std::shared_ptr<base::SizedLabel> name_label;
    engine::NodePtr killed;
};

}  // namespace game
