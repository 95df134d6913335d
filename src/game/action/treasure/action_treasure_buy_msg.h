#pragma once

#include <memory>

#include "engine/widgets/layout.h"
#include "game/action/treasure/action_treasure_buy_page.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class ActionCtrl;
class TrainAptitudeBar;

// The result page of a drawn crowd treasure period: prize, lucky number, winner, times, the
// figures behind the number, and the period of the same order now on sale.
class ActionTreasureBuyMsg : public ActionTreasureBuyPage,
                             public std::enable_shared_from_this<ActionTreasureBuyMsg> {
  public:
    static std::shared_ptr<ActionTreasureBuyMsg> New(ActionCtrl* ctrl,
                                                     const engine::NodePtr& parent);
    ~ActionTreasureBuyMsg() override;
    void updateTreasureVo(const ActionTreasureVoPtr& vo) override;
    void showResultRuleTips(const engine::Value& answer);
    // "立即前往": the period on sale, at its buy page.
    void gotoCurrent();
    void DeleteMe() override;
    engine::NodePtr getRoot() const override { return root; }

    ActionCtrl* ctrl = nullptr;
    ActionTreasureVoPtr treasureVo;

  private:
    void build(const engine::NodePtr& parent);
    ActionTreasureVoPtr currentPeriod() const;

    engine::LayoutPtr root, bottom;
    std::shared_ptr<common::AwardItem> prize;
    std::shared_ptr<base::SizedLabel> name_label, version_label, winner_label, shares_label,
        open_label, buy_label, rest_label;
    std::shared_ptr<common::RichLabel> lucky_label;
    std::shared_ptr<common::CustomButton> rule_btn, goto_btn;
    std::shared_ptr<TrainAptitudeBar> progress;
    services::GlobalEvent::Handle rule_evt = 0;
};

}  // namespace game
