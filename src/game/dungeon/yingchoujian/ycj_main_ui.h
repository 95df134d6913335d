#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace engine {
class TextAtlas;
}

namespace common {
class CommonAlert;
class GoodsItem;
class RichLabel;
}  // namespace common

namespace game {

class DungeonCtrl;

// The eagle gorge lobby: the dungeon's description and rewards, today's best wave, the
// entries left today, team matching and the entry button. The counters are the controller's.
class YCJMainUI : public base::BaseView, public std::enable_shared_from_this<YCJMainUI> {
  public:
    static constexpr double kWidth = 982;
    static constexpr double kHeight = 594;

    static std::shared_ptr<YCJMainUI> New(DungeonCtrl& ctrl);
    explicit YCJMainUI(DungeonCtrl& ctrl);
    ~YCJMainUI() override;

    void selectDung(std::optional<int64_t> bid);
    void showItems(const engine::Value& bids);
    void updateTimes();
    void onUpdate(const std::string& kind);
    void enterDung();
    void onEnterTapped();
    static engine::NodePtr createTitle(const engine::NodePtr& parent, double x, double y,
                                       const std::string& text);

    std::optional<int64_t> dungBid() const { return dung_bid; }
    std::shared_ptr<common::CommonAlert> teamAlert() const { return team_alert.lock(); }

  protected:
    void createRootWnd() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    void revealItem(size_t index, int64_t bid);

    DungeonCtrl& ctrl;
    std::optional<int64_t> dung_bid;
    engine::NodePtr item_box;
    std::vector<std::shared_ptr<common::GoodsItem>> items;
    uint64_t reveal_round = 0;  // a later filling cancels the reveals still pending
    std::shared_ptr<common::RichLabel> desc_label;
    std::shared_ptr<common::RichLabel> times_label;
    std::shared_ptr<engine::TextAtlas> wave_num;
    services::GlobalEvent::Handle side_evt = 0;
    services::GlobalEvent::Handle times_evt = 0;
    std::weak_ptr<common::CommonAlert> team_alert;
};

// YcjOther is one record: the field of it, nil when absent.
engine::Value ycjOther(const char* field);

}  // namespace game
