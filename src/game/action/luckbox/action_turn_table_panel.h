#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/common_background.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
class Scale9Sprite;
class ScrollView;
}  // namespace engine
namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common
namespace base {
class SizedLabel;
}

namespace game {

class ActionCtrl;

// One card of the card flip: face down until the server names its prize; each card guards
// itself for a second after a touch.
class ActionTurnTableItem : public std::enable_shared_from_this<ActionTurnTableItem> {
  public:
    static constexpr double kSize = 120;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionTurnTableItem> New(const engine::NodePtr& parent, int64_t index,
                                                    double x, double y);
    ActionTurnTableItem(const engine::NodePtr& parent, int64_t index, double x, double y);
    // Takes its root off the screen: a dropped row leaves nothing to see or tap.
    ~ActionTurnTableItem();
    void setGoodsInfo(const engine::Value& prize);
    void turnActionByDir(bool front, bool animate);
    void onTouch();
    int64_t index = 0;
    engine::Value goods_info;
    bool front = false;
    bool is_turning = false;
    std::function<void(int64_t)> click_call_back;
    engine::NodePtr root;
    std::shared_ptr<engine::ImageView> face;
    std::shared_ptr<common::AwardItem> cell;
    std::shared_ptr<base::SizedLabel> name;
};

// The card flip's page: the nine cards, the prize strip, the costs and the records.
class ActionTurnTableView : public std::enable_shared_from_this<ActionTurnTableView> {
  public:
    // Made through New: its handlers reach it through its holder.
    static std::shared_ptr<ActionTurnTableView> New(ActionCtrl* ctrl,
                                                    const engine::NodePtr& parent);
    ActionTurnTableView(ActionCtrl* ctrl, const engine::NodePtr& parent);
    ~ActionTurnTableView();
    void updateLuckBoxData(bool animate);
    void updateBoxSuccess(int64_t index, int64_t rewardId);
    void updateXiaohao();
    void updateGoodsItem();
    void updateAwardList(bool one);
    void clickCard(int64_t index);
    void clickShuffle();
    void DeleteMe();
    int64_t faceUp() const;

    ActionCtrl* ctrl = nullptr;
    std::vector<std::shared_ptr<ActionTurnTableItem>> cell_list;
    std::vector<std::shared_ptr<common::AwardItem>> strip;
    std::vector<std::shared_ptr<common::RichLabel>> lines;
    std::shared_ptr<common::RichLabel> costLabel, shuffleCost;
    std::shared_ptr<base::SizedLabel> leftLabel, emptyLabel;
    std::shared_ptr<engine::ScrollView> list;
    engine::NodePtr root, stripNode;

  private:
    void bindHandlers();
    std::vector<services::GlobalEvent::Handle> handles_;
    std::shared_ptr<common::CustomButton> shuffleBtn_;
};

// The card flip's window: opened once its board has arrived.
class ActionTurnTablePanel : public common::CommonBackground,
                             public std::enable_shared_from_this<ActionTurnTablePanel> {
  public:
    explicit ActionTurnTablePanel(ActionCtrl* ctrl);
    ~ActionTurnTablePanel() override;
    void updateTurnTableInfo(bool animate);

    ActionCtrl* ctrl = nullptr;
    std::shared_ptr<ActionTurnTableView> view;
    std::shared_ptr<common::RichLabel> timeLabel;
    std::shared_ptr<engine::Scale9Sprite> timePlate;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    services::GlobalEvent::Handle dataEvt_ = 0;
};

}  // namespace game
