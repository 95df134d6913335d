#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/scroll_vertical_unit.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
}
namespace engine {
class ImageView;
}

namespace game {

// One row of the guild defence's rank window, 748 x 50: the guild layout ("local": place,
// name, level, points, personal rewards) or the cross-server one ("cross": place, guild,
// server, difficulty, members, time, rewards). More rewards than cells show "..." and the
// grouped tips.
class GangDungRankUnit : public common::ScrollVerticalUnit {
  public:
    static constexpr double kWidth = 748;
    static constexpr double kHeight = 50;
    static constexpr double kCellStep = 54;

    static std::shared_ptr<GangDungRankUnit> create();
    const char* kind() const override { return "GangDungRankUnit"; }

    void buildUiByCode(const engine::Value& code) override;
    void setData(int64_t number, const engine::Value& entry) override;
    void selectUI(bool selected) override;
    void setTouchFunc(TouchFn fn) override;
    void showNo(int64_t index, double x);
    void showBg(bool on);
    void showAwardList(const std::vector<engine::Value>& list, size_t max, double x);

    // Reward cells shown now, and whether the more-marker stands.
    size_t shownAwards() const;
    bool moreShown() const;
    const engine::Value& multiTipsData() const { return multiTips_; }
    // The text of a column label ("name", "lev", "val", "srv", "hard", "num", "time").
    std::string textOf(const std::string& column) const;

  private:
    void build();
    void openGroupTips(engine::Vec2 at) const;
    std::string uiCode_ = "local";
    std::vector<engine::Value> awardD_;
    engine::Value multiTips_;
    size_t awardCount_ = 0;
    std::vector<std::shared_ptr<common::AwardItem>> cells_;
    std::shared_ptr<base::SizedLabel> no_;
    std::shared_ptr<engine::Widget> more_;
    std::shared_ptr<engine::ImageView> medal_, stripe_, select_;
    engine::NodePtr columns_;
    TouchFn touch_;
};

}  // namespace game
