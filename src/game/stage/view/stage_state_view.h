#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/layout.h"
#include "game/paid_requests.h"
#include "game/stage/stage_ctrl.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Button;
class ImageView;
class SkeletonAnimation;
}  // namespace engine
namespace common {
class CustomButton;
class GoodsItem;
class StageLuckBar;
class StageAdvanceLoop;
}  // namespace common

namespace game {

// The stage-advance page of a staged feature: the preview of the next stage (name, numeral,
// skeleton, gains), the owned stage's luck with the guild-cave bonus, the cost of one attempt,
// "进阶" and "自动进阶". It changes nothing itself: requests go through the feature's
// controller, and its host calls onDataUpdate on every HALO_UPDATE, shown or hidden.
class StageStateView : public engine::Layout {
  public:
    static constexpr double kWidth = 520;
    static constexpr double kHeight = 517;

    static std::shared_ptr<StageStateView> create(StageCtrl& ctrl);
    explicit StageStateView(StageCtrl& ctrl);
    const char* kind() const override { return "StageStateView"; }

    void onDataUpdate();
    // The bag changed: the material count and the cost it asks follow what the bag holds.
    void updateCostCount();
    void stopAutoUpState();
    bool isAutoUpState() const;
    engine::Button* getDoBtn() const;
    bool isCanUpState() const { return need_price && *need_price == 0; }
    void updateView(int64_t stage);
    void showSpine(const std::string& res);
    void showExtraReward();

    // ---- the buttons' releases (the touch handlers call them)
    void onAdvanceReleased();
    void onAutoReleased();
    void onLuckTipsReleased(engine::Vec2 at);

    // ---- for the window and the tests
    std::optional<int64_t> needPrice() const { return need_price; }
    int64_t needCoin() const { return need_coin; }
    int64_t nextState() const { return next_state; }
    int64_t ownedCount() const { return owned_; }
    std::string luckTipsText();
    const std::shared_ptr<common::StageLuckBar>& luckBar() const { return luck_; }
    int spineBuilds() const { return spineBuilds_; }
    common::CustomButton* doButton() const { return btn_do.get(); }

  protected:
    // The widgets, one redraw and the guild-cave bonus; then the touch handlers.
    void build();

  private:
    void buildLayout();
    void buildEvents();
    void stupidAutoUse();
    // The cost of one attempt as the model, the bag and the shop stand now.
    void computeCost();
    void drawCost();
    // What a purchase question shows: the ingots and the goods (the material, the count
    // bought, the stage advanced from); none when nothing is to be bought or no price is known.
    std::optional<PaidRequests::Quote> quote() const;
    bool silenced(const PaidRequests::Quote& quote) const;
    bool ingotsCover() const;
    bool offerShortage(std::function<void()> confirm);
    void pay(const PaidRequests::Quote& quote, const std::function<void()>& confirm);
    // One attempt: with the material owned a free send; buying it, only at the price
    // `released` holds. One at a time either way.
    bool sendAttempt(const std::optional<PaidRequests::Quote>& released);
    bool autoAttempt();

    StageCtrl& ctrl_;
    StageModel& model_;
    const StageFeature& feature_;

    std::optional<int64_t> need_price = 0;  // none: the shop gives no price for the material
    int64_t need_coin = 0;
    int64_t ownState = 0;
    int64_t next_state = 0;
    std::optional<int64_t> stageV;
    std::string spine;
    int64_t addProgressValue = 0;
    int stupidCount = 0;
    int64_t owned_ = 0;
    int64_t itemBid_ = 0;
    int64_t itemNum_ = 0;
    // The purchase a confirming tap released, while its confirm runs.
    std::optional<PaidRequests::Quote> released_;
    int spineBuilds_ = 0;

    std::shared_ptr<engine::ImageView> rideName;
    engine::NodePtr txt_state;
    std::shared_ptr<engine::SkeletonAnimation> skeleton_;
    engine::NodePtr attrCt;
    std::map<std::string, std::shared_ptr<base::SizedLabel>> gains_;
    std::shared_ptr<common::StageLuckBar> luck_;
    std::shared_ptr<common::CustomButton> btnTips;
    std::shared_ptr<common::GoodsItem> cailiao2;
    std::shared_ptr<common::GoodsItem> cailiao1;
    std::shared_ptr<common::CustomButton> btn_step;
    std::shared_ptr<common::CustomButton> btn_do;
    std::shared_ptr<common::CustomButton> effectBtn;
    engine::NodePtr guideNode_;
    std::shared_ptr<common::StageAdvanceLoop> loop_;
};

}  // namespace game
