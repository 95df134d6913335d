#pragma once

#include <memory>
#include <vector>

#include "base/base_view.h"
#include "config/world_table_support.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "game/endless/endless_model.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Sprite;
class TextAtlas;
}  // namespace engine
namespace common {
class AwardItem;
class CustomButton;
class GoodsItem;
class HeroPhotoCell;
}  // namespace common

namespace game {

class EndlessCtrl;
class EndlessPartnerRank;

// The record page: today's best wave and its mode, the rank and its reward, the fortune
// partners, the offer, and the buttons to the preview, the hire market and the run.
class EndlessPartnerInfo : public engine::Widget {
  public:
    static constexpr double kWidth = 480;
    static constexpr double kHeight = 580;
    static constexpr size_t kRewardCells = 2;

    static std::shared_ptr<EndlessPartnerInfo> create();
    const char* kind() const override { return "EndlessPartnerInfo"; }

    // Redraws from the stored record; nothing while none is stored.
    void onDataUpdate();
    // The commission dot on the hire button while the status is 1.
    void analyseHotIcon();
    void showAwardList(const std::vector<config::AwardCell>& list);
    void showPartnerList(const std::vector<EndlessFortune>& partners);
    void showDujieItem(const engine::Value& offerRow, int64_t boughtFlag, int64_t bestWave);

    // ---- the buttons
    void onEnterTouched();
    void onHireTouched();
    void onOfferTouched();

    const std::shared_ptr<common::CustomButton>& hireButton() const { return hireBtn; }
    const std::shared_ptr<common::GoodsItem>& offerCell() const { return dujieItem; }
    const std::vector<std::shared_ptr<common::HeroPhotoCell>>& partnerCells() const {
        return partnerCells_;
    }
    const std::vector<std::shared_ptr<common::AwardItem>>& rewardCells() const { return awards; }

  private:
    void build();

    std::shared_ptr<engine::TextAtlas> waveNum;
    std::shared_ptr<engine::Sprite> modeImage;
    std::shared_ptr<base::SizedLabel> rankValue;
    std::shared_ptr<base::SizedLabel> rewardLabel;
    std::shared_ptr<common::CustomButton> hireBtn;
    std::shared_ptr<engine::Sprite> hotIcon;
    std::shared_ptr<common::GoodsItem> dujieItem;
    std::shared_ptr<base::SizedLabel> dujieLabel;
    std::shared_ptr<engine::Sprite> dujieMask;
    std::vector<std::shared_ptr<common::AwardItem>> awards;
    // Today's fortune partners, centred under their label, in a row that scrolls across once
    // they pass the page's width.
    engine::ScrollViewPtr fortuneRow;
    std::vector<std::shared_ptr<common::HeroPhotoCell>> partnerCells_;
    std::vector<std::shared_ptr<base::SizedLabel>> partnerLabels;
};

// The window's content: the rank page on the left, the record page on the right, bound to the
// trial's events while on screen; asks the record when made.
class EndlessPartner : public engine::Widget {
  public:
    static std::shared_ptr<EndlessPartner> create();
    const char* kind() const override { return "EndlessPartner"; }

    const std::shared_ptr<EndlessPartnerRank>& rankPage() const { return rankUi; }
    const std::shared_ptr<EndlessPartnerInfo>& infoPage() const { return infoUi; }

  private:
    void build();
    void unbind();

    std::shared_ptr<EndlessPartnerRank> rankUi;
    std::shared_ptr<EndlessPartnerInfo> infoUi;
    std::vector<services::GlobalEvent::Handle> events;
};

// The trial's lobby window ("八十一难"), full screen; a touch outside the window or its close
// button closes it, and closing drops the rank lists.
class EndlessMainPanel : public base::BaseView,
                         public std::enable_shared_from_this<EndlessMainPanel> {
  public:
    static constexpr double kWidth = 980;
    static constexpr double kHeight = 620;

    static std::shared_ptr<EndlessMainPanel> New(EndlessCtrl& ctrl);
    explicit EndlessMainPanel(EndlessCtrl& ctrl);
    ~EndlessMainPanel() override;

    const std::shared_ptr<EndlessPartner>& content() const { return partnerUi; }
    engine::NodePtr getWindow() const { return window; }

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    engine::NodePtr window;
    std::shared_ptr<EndlessPartner> partnerUi;
};

}  // namespace game
