#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace common {
class AwardItem;
class CustomButton;
}  // namespace common

namespace game {

class FateStoneCtrl;
class FateStonePackView;

// The resolving window: stones picked in the bag on the right are resolved into crystal
// fragments. A choice holding purple or better, or four stars or more, is confirmed first
// (with the alert's "not again today" box). On success the chosen stones of the page shown fly
// into the furnace, the total counts up and the bag is listed again.
class FateStoneResolvePanel : public common::CommonBackground,
                              public std::enable_shared_from_this<FateStoneResolvePanel> {
  public:
    static constexpr double kLockSeconds = 1;
    static constexpr int64_t kValuable = 4;
    static constexpr const char* kAlertKey = "fateStonePackViewTishi";

    explicit FateStoneResolvePanel(FateStoneCtrl* ctrl);
    ~FateStoneResolvePanel() override;

    void clickResolveBtnFunc();
    void flyToTargetPos(std::function<void()> followUp);
    void showAddLabel(int64_t total, int64_t gained);
    void floatPowerPartical(double x, double y, engine::Vec2 target,
                            std::function<void()> followUp);
    // The confirmation text for the choice, empty when none is asked.
    static std::string confirmText(bool quality, bool star);

    FateStoneCtrl* ctrl = nullptr;
    engine::LayoutPtr container;
    engine::LayoutPtr leftCon;
    engine::LayoutPtr rightCon;
    engine::LayoutPtr packPanel;
    std::shared_ptr<FateStonePackView> backPackView;
    base::SizedLabelPtr num_label;
    base::SizedLabelPtr addExpLabel;
    base::SizedLabelPtr add_label;
    std::shared_ptr<common::CustomButton> resolveBtn;
    // The crystal beside the total; a tap shows its tips.
    std::shared_ptr<common::AwardItem> crystalCell;
    engine::NodePtr fireEffect;
    bool isCdTimeing = false;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    void createResolveView();
    void createLeftView();
    void createRightView();
    void registerEvents();
    void sendChoice();
    void onResolved(int64_t gained, int64_t total);
    void placeYield();

    services::GlobalEvent::Handle resolveSuccEvt = 0;
    int64_t updateAssetsEvt = 0;
    std::mt19937 rng_{std::random_device{}()};
};

}  // namespace game
