#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/goods_vo.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace base {
class SizedLabel;
}
namespace engine {
class LoadingBar;
}
namespace common {
class CustomButton;
class GoodsItem;
}  // namespace common

namespace game {

class StageCtrl;
class StageModel;
struct StageFeature;

// The devour page of a staged feature (523 x 519): the fed piece with its experience bar and
// the current against the next level, the bag pieces of its type that it can devour with the
// experience they give, and "吞噬". It binds no events: the window and the tab bar call show and
// update.
class StageEatView : public engine::Layout {
  public:
    static constexpr double kWidth = 523;
    static constexpr double kHeight = 519;

    static std::shared_ptr<StageEatView> create(StageCtrl& ctrl);
    explicit StageEatView(StageCtrl& ctrl);
    const char* kind() const override { return "StageEatView"; }

    void show(bool visible);
    void update();
    bool isBreak() const { return equipQuality < itemQuality; }

    // ---- the touches
    void onDevourReleased();
    void onListedTapped(int64_t itemId);
    std::string helpText() const;

    // ---- for the tests
    std::vector<int64_t> chosenIds() const;
    int64_t expectedExp() const { return expected_; }
    double barPercent() const;
    bool barShown() const;
    std::string barText() const;
    size_t listedCount() const { return listed_.size(); }

  protected:
    void build();

  private:
    void updateCompareAttr(const common::GoodsVo& vo, const engine::Value& expRow);
    void renderList(int64_t itemType);
    void updateEquipList();
    void setBar(double percent, const std::string& text);

    StageCtrl& ctrl_;
    StageModel& model_;
    const StageFeature& feature_;

    std::map<int64_t, common::GoodsVoPtr> eatList;
    bool isMaxLev = false;
    int64_t equipQuality = 0;
    int64_t itemQuality = 0;
    int64_t expected_ = 0;

    std::shared_ptr<common::GoodsItem> equipItem_;
    std::shared_ptr<base::SizedLabel> equipHint_;
    std::shared_ptr<base::SizedLabel> name_;
    std::shared_ptr<base::SizedLabel> lev_;
    std::shared_ptr<engine::LoadingBar> bar_;
    std::shared_ptr<base::SizedLabel> barText_;
    engine::NodePtr compare_;
    engine::ScrollViewPtr list_;
    std::shared_ptr<base::SizedLabel> emptyHint_;
    std::shared_ptr<base::SizedLabel> expLabel_;
    std::shared_ptr<common::CustomButton> devourBtn_;
    std::shared_ptr<common::CustomButton> helpBtn_;
    struct Listed {
        common::GoodsVoPtr vo;
        std::shared_ptr<common::GoodsItem> cell;
    };
    std::vector<Listed> listed_;
};

}  // namespace game
