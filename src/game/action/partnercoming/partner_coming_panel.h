#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/common_background.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/action/action_festival_tools.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
class CustomButton;
class StoryBubble;
}  // namespace common
namespace engine {
class ImageView;
class LoadingBar;
class Scale9Sprite;
class ScrollView;
}  // namespace engine

namespace game {

class ActionCtrl;
class PartnerComingPartnerModel;
class PartnerComingPartnerSkill;

// One milestone box: its level, its chest by state (0 shut, 1 claimable, 2 claimed) and the
// selection arrow.
class PartnerComingItem : public std::enable_shared_from_this<PartnerComingItem> {
  public:
    static constexpr double WIDTH = 120, HEIGHT = 160;
    // Made through New: its chest's touch reaches it through its holder.
    static std::shared_ptr<PartnerComingItem> New(const engine::NodePtr& parent);
    explicit PartnerComingItem(const engine::NodePtr& parent);
    // Takes its root off the screen: a dropped row leaves nothing to see or tap.
    ~PartnerComingItem();
    void setData(const engine::Value& entry, int64_t type = 1);
    void setSelectState(bool on);
    std::optional<int64_t> getId() const;
    void updateBoxRes(int64_t state);
    int64_t getState() const { return state; }
    void addTouchCallBack(std::function<void(int64_t id)> fn) { callfun = std::move(fn); }
    const engine::LayoutPtr& getRoot() const { return root; }

    engine::Value data;
    int64_t state = 0;
    std::shared_ptr<base::SizedLabel> levLbl;
    std::shared_ptr<common::CustomButton> btn;
    std::shared_ptr<engine::ImageView> arrow;

  private:
    engine::LayoutPtr root;
    std::function<void(int64_t)> callfun;
};

// The partner-arrival event window: countdown, the featured partner, the milestone boxes on a
// bar with the selected box's rewards, the go-or-claim button (22001) and the gift pack
// (22005).
class PartnerComingPanel : public common::CommonBackground,
                           public std::enable_shared_from_this<PartnerComingPanel> {
  public:
    static constexpr double kBoxStep = 150, kListPitch = 145;

    explicit PartnerComingPanel(ActionCtrl* ctrl);
    ~PartnerComingPanel() override;

    void setType(std::optional<int64_t> kind) { type = kind.value_or(1); }
    void updateProgress(const engine::Value& msg);
    void setLevMissionData(const engine::Value& msg);
    void updateGoods(int64_t missionId);
    void updateBoxState();
    void updateReceiveState(const engine::Value& msg);
    void setLessTime(int64_t endTime);
    void updateOwnGoods();
    void showGuide(bool on);
    // The speech bubble over the chest: a story bubble that fades in, stays and fades out,
    // then deletes itself; a new one replaces the old.
    void showBubble(const std::string& text, double fadeIn = 0.6, double fadeOut = 0.8,
                    double stay = 4, double offsetX = 0, double offsetY = 0);
    void onGoOrClaim();
    void onBuy();
    // The gift pack's contents as reward tips at the touch point.
    void onChest(engine::Vec2 at);
    // Closes every framed window (this one goes on the back stack) and opens the partner's
    // discussion screen.
    void onForum();
    // The list's scroll percentage for box i (from 1) of n; 0 for a single box.
    static int64_t scrollPercent(size_t i, size_t n);
    // The bar's fill for the level against the sorted thresholds (none for a missing record).
    static double fillLength(int64_t level, const std::vector<std::optional<int64_t>>& thresholds,
                             std::optional<int64_t>* nextGap = nullptr);

    ActionCtrl* ctrl = nullptr;
    int64_t type = 1;
    std::vector<std::shared_ptr<PartnerComingItem>> boxs;
    std::vector<std::shared_ptr<common::AwardItem>> items;
    bool is_select = false;
    std::optional<int64_t> selectId;
    std::string nextStr;
    bool guideShown = false;
    std::shared_ptr<base::SizedLabel> time_desc_label, time_label, hint_label, souls_label;
    std::shared_ptr<engine::ImageView> clock_icon;
    std::shared_ptr<common::CustomButton> chest;
    std::shared_ptr<common::CustomButton> buyBtn, goBtn, forumBtn;
    std::shared_ptr<common::StoryBubble> bubble_paopao;
    engine::NodePtr guide;
    festival::OwnFrame frame;
    static constexpr engine::Size kHalfPanel{543, 660};
    // The bubble's background: at least this high, and this wide while below kBubbleTall.
    static constexpr double kBubbleMinH = 106, kBubbleTall = 257, kBubbleW = 307;
    static constexpr double kBubbleDelay = 2;
    std::shared_ptr<engine::LoadingBar> bar;
    std::shared_ptr<engine::Scale9Sprite> bar_bg;
    std::vector<std::shared_ptr<engine::ImageView>> lines;  // the bar's mark at each box
    std::shared_ptr<engine::ScrollView> list;
    engine::LayoutPtr rewardStrip;
    std::shared_ptr<PartnerComingPartnerModel> partner_model;
    std::shared_ptr<PartnerComingPartnerSkill> aptitude_skill;

  protected:
    void createRootWnd() override;
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    void select(size_t i, bool guide);
    std::vector<services::GlobalEvent::Handle> evts_;
};

}  // namespace game
