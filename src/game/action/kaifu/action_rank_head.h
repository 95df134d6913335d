#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Layout;
class Sprite;
}  // namespace engine
namespace common {
class HeroPhotoCell;
}

namespace game {

// One head place of a ranking: the player's head with a level badge, the place (an image for
// places 1 to 3, a number after), the name with the sex icon and the ranked value. Made
// through New; lives as long as its root node.
class ActionRankHead : public std::enable_shared_from_this<ActionRankHead> {
  public:
    static constexpr double WIDTH = 160;
    static constexpr double HEIGHT = 170;

    static std::shared_ptr<ActionRankHead> New(const engine::NodePtr& parent = nullptr);
    explicit ActionRankHead(const engine::NodePtr& parent = nullptr);
    ~ActionRankHead();
    ActionRankHead(const ActionRankHead&) = delete;
    ActionRankHead& operator=(const ActionRankHead&) = delete;

    void setRankNum(int64_t place);
    // An entry of a ranking list (rid, srv_id, name, sex, career, lev, val).
    void setHeadVo(const engine::Value& entry, int64_t holidayBid);
    void setDefaultState();
    // The whole place takes touches; the callback gets the entry shown (nil when empty).
    void addCallBack(std::function<void(const engine::Value&)> fn);

    void setPosition(double x, double y);
    void setVisible(bool flag);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }

    int64_t rank_number = 0;
    engine::Value rank_vo;
    int64_t holiday_bid = 0;
    std::shared_ptr<common::HeroPhotoCell> head_cell;
    std::shared_ptr<engine::Sprite> lev_bg;
    std::shared_ptr<engine::Sprite> rank_img;
    std::shared_ptr<base::SizedLabel> rank_num;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<engine::Sprite> sex_icon;
    std::shared_ptr<base::SizedLabel> lev_label;

  private:
    void placeSexIcon();
    void showLevel(bool show);

    std::shared_ptr<engine::Layout> root;
    std::function<void(const engine::Value&)> callback_;
};

}  // namespace game
