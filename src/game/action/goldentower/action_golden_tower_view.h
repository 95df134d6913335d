#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/golden_tower_tables.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/action/rotate/draw_helpers.h"
#include "game/paid_requests.h"
#include "game/role/role_attribute_watch.h"
#include "services/global_event.h"

namespace engine {
class ClippingNode;
class ImageView;
class LayerColor;
class ScrollView;
class SkeletonAnimation;
}  // namespace engine
namespace common {
class CustomButton;
class RadioButton;
class RichLabel;
}  // namespace common
namespace base {
class SizedLabel;
}

namespace game {

class ActionCtrl;
class ActionGoldenTowerItem;
class ActionGoldenTowerWareHouse;

// The firecracker tower's page: the six floors, the luck bar, the draw buttons and the records.
// A draw plays floor by floor and then asks for its rewards (16667) exactly once: at its end,
// at the end of a skip, or at once when the page goes mid-play.
class ActionGoldenTowerView : public std::enable_shared_from_this<ActionGoldenTowerView> {
  public:
    static constexpr double kWidth = 1046, kHeight = 572;
    // kBurst bounds the wait for the skip burst's end.
    static constexpr double kStep = 0.7, kUnlock = 2, kBurst = 3;
    static constexpr const char* kTipsKey = "ActionGoldenTowerView";
    // The record lines the list shows, and the list's height.
    static constexpr size_t kLines = 15;
    static constexpr double kMsgHeight = 162;
    // The luck bar: the fill's greatest height, and where its foot and the firecracker stand.
    static constexpr double kFuqiFill = 172, kFuqiBase = 45, kFuqiMax = 218;
    static constexpr double kBarX = 60, kBarY = 196, kBarW = 40, kFireY = 236;

    // Made through New: its handlers reach it through its holder.
    static std::shared_ptr<ActionGoldenTowerView> New(ActionCtrl* ctrl,
                                                      const engine::NodePtr& parent);
    ActionGoldenTowerView(ActionCtrl* ctrl, const engine::NodePtr& parent);
    ~ActionGoldenTowerView();

    void touchButton(size_t i);
    // What draw button i costs now (gold, or its tickets); nullopt while nothing can be drawn.
    std::optional<PaidRequests::Quote> drawQuote(size_t i) const;
    void onBaseUpdate(const engine::Value& record);
    void onDrawUpdate(const engine::Value& answer);
    void onMessageUpdate();
    void onMoveItem(const engine::Value& reward);
    void onFuqiUpdate(int64_t score);
    void showRollMsg(const engine::Value& step, std::optional<int64_t> finalFloor);
    void cancelDrawEffect();
    void setSkip(bool on);
    void setItemSelect(int64_t level);
    void showLeftTime(int64_t endTime);
    // Asks for the played draw's rewards once.
    void handOut();
    void DeleteMe();

    ActionCtrl* ctrl = nullptr;
    std::vector<config::GoldenTowerButton> costConfList;
    bool running = false, canceling = false, locked = false, skip = false;
    int64_t countLev = 0, countScore = -1;
    double moveDis = 0;
    std::vector<std::shared_ptr<ActionGoldenTowerItem>> itemList;
    std::vector<std::shared_ptr<common::RichLabel>> msgLines;
    engine::NodePtr root;
    std::shared_ptr<common::RichLabel> timeLabel;
    std::shared_ptr<base::SizedLabel> floorLabel, fuqiLabel, ticketLabel, goldLabel, emptyLabel;
    std::vector<std::shared_ptr<common::CustomButton>> buttons;
    // "消耗" and the price beside each draw button.
    std::vector<std::shared_ptr<common::RichLabel>> costLabels;
    // "忽略动画": ticked, a draw shows only the burst.
    std::shared_ptr<common::RadioButton> skipBox;
    std::shared_ptr<engine::ImageView> warehouseBadge;
    std::shared_ptr<ActionGoldenTowerWareHouse> warehouse;
    // The bar fill shows only as high as the stencil reaches; the firecracker rides its top.
    std::shared_ptr<engine::ClippingNode> fuqiClip;
    std::shared_ptr<engine::LayerColor> fuqiStencil;
    std::shared_ptr<engine::ImageView> baoZhu;
    double fuqiHeight = 0;
    // The role's looks in the picture box, one skeleton per entry of its GoldenTowerRes row.
    engine::NodePtr lookBox;
    std::vector<std::shared_ptr<engine::SkeletonAnimation>> looks;

  private:
    void startSteps(const std::vector<engine::Value>& steps, std::optional<int64_t> finalFloor,
                    double after);
    void bindHandlers();
    void send(int64_t count);
    void refreshCounts();
    void buildFuqiBar();
    void buildOwnRows();
    void showCostData();
    void buildLooks();
    // Stacks the record lines from the top, 1 apart, in a list tall enough to hold them.
    void stackMessages();
    std::vector<services::GlobalEvent::Handle> handles_;
    RoleAttributeWatch goldWatch_;
    engine::NodePtr stepNode_;
    // Runs the record lines' staggered fills.
    engine::NodePtr msgNode_;
    std::shared_ptr<engine::ScrollView> msgList_;
    bool msgInit_ = false;
    std::shared_ptr<common::CustomButton> storeBtn_, ruleBtn_;
};

}  // namespace game
