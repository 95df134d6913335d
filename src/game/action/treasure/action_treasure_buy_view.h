#pragma once

#include <cstdint>
#include <memory>

#include "engine/widgets/layout.h"
#include "game/action/treasure/action_treasure_buy_page.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
class CommonNumBar;
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class ActionCtrl;
class TrainAptitudeBar;

// The buy page of one crowd treasure order: the prize, the period, the share counter with its
// quick-add buttons, and "立即夺宝", which opens the confirmation.
class ActionTreasureBuyView : public ActionTreasureBuyPage,
                              public std::enable_shared_from_this<ActionTreasureBuyView> {
  public:
    static std::shared_ptr<ActionTreasureBuyView> New(ActionCtrl* ctrl,
                                                      const engine::NodePtr& parent);
    ~ActionTreasureBuyView() override;

    void updateTreasureVo(const ActionTreasureVoPtr& vo) override;
    void clickDoubleFunc(int64_t multiple);
    // The buy button's tap.
    void buy();
    void DeleteMe() override;
    engine::NodePtr getRoot() const override { return root; }

    // The quick-add multiples of a grade.
    static std::pair<int64_t, int64_t> multiplesOf(int64_t grade);

    ActionCtrl* ctrl = nullptr;
    ActionTreasureVoPtr treasureVo;
    int64_t wubeiQu = 5;
    int64_t shibeiQu = 10;
    std::shared_ptr<common::CommonNumBar> num_bar;

  private:
    void build(const engine::NodePtr& parent);

    engine::LayoutPtr root;
    std::shared_ptr<common::AwardItem> prize;
    std::shared_ptr<base::SizedLabel> name_label, grade_label, total_label_plain;
    std::shared_ptr<common::RichLabel> period_label, total_label, rest_label, hint_label;
    std::shared_ptr<TrainAptitudeBar> progress;
    std::shared_ptr<common::CustomButton> add1_btn, add2_btn, buy_btn, number_btn;
    services::GlobalEvent::Handle single_evt = 0;
};

}  // namespace game
