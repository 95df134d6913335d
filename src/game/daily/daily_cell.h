#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "engine/core/geometry.h"
#include "engine/widgets/layout.h"
#include "game/daily/daily_vo.h"

namespace engine {
class ImageView;
class SkeletonAnimation;
}  // namespace engine

namespace common {
class CustomButton;
}

namespace game {

class DailyData;

// One activity cell of the daily window (409 x 97, placed by its lower left corner): icon,
// title, count, vitality, the "参与" button or a text that says when it opens, the red dot,
// the "推荐" ribbon and the selection frame.
class DailyCell : public std::enable_shared_from_this<DailyCell> {
  public:
    static constexpr double kWidth = 409;
    static constexpr double kHeight = 97;

    static std::shared_ptr<DailyCell> create(const engine::NodePtr& parent,
                                             const engine::Vec2& position);
    DailyCell() = default;

    void setData(const DailyEntryPtr& entry);
    const DailyEntryPtr& getData() const { return data; }
    void update();
    // The cell's touch: fn(cell) after the release.
    void addCallBack(std::function<void(DailyCell&)> fn) { callBack = std::move(fn); }
    // The effect stops and a red dot the player touched goes for the run; with join the entry's
    // jump follows.
    void managerData(bool join);
    // Ids that may be joined during a battle.
    static bool checkNoOnId(int64_t id);
    void showAction();
    void stopAction();
    bool isActionShown() const { return partical != nullptr; }
    void showGuild();
    void setSelected(bool flag);
    void setEnabled(bool flag);
    void showTishi(bool flag);
    bool isShowTishi() const { return showTishi__; }
    void configLimit(const std::string& text, bool visible);
    void showRecommendIcon(int64_t flag, const std::string& text = "推荐");
    void destroy();

    const engine::LayoutPtr& getRoot() const { return root; }
    const std::shared_ptr<common::CustomButton>& getButton() const { return btn; }

  private:
    void build();
    void onJoin();

    engine::LayoutPtr root;
    DailyEntryPtr data;
    bool isOn = true;
    bool showTishi__ = false;
    std::function<void(DailyCell&)> callBack;
    std::shared_ptr<engine::ImageView> frame;
    std::shared_ptr<engine::ImageView> icon;
    std::shared_ptr<engine::ImageView> tishi;
    std::shared_ptr<engine::ImageView> assetIcon;
    base::SizedLabelPtr title;
    base::SizedLabelPtr count;
    base::SizedLabelPtr huoli;
    base::SizedLabelPtr huoliCaption;
    std::shared_ptr<common::CustomButton> btn;
    std::shared_ptr<engine::ImageView> finish;
    engine::LayoutPtr limit;
    base::SizedLabelPtr limitLabel;
    std::shared_ptr<engine::ImageView> ribbon;
    base::SizedLabelPtr ribbonLabel;
    std::shared_ptr<engine::ImageView> selectFrame;
    std::shared_ptr<engine::SkeletonAnimation> partical;
};

using DailyCellPtr = std::shared_ptr<DailyCell>;

}  // namespace game
