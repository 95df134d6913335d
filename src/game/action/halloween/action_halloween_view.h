/*
 * Declares a holiday page that keeps its changing widgets as members, so that redraw can refill
 * them instead of building the page anew.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/action/view/action_base_view.h"
#include "services/global_event.h"

namespace common {
class AwardItem;
class BaseRole;
}  // namespace common
namespace engine {
class LoadingBar;
}

namespace game {

// The Halloween candy page: the pumpkin's progress with the server's marks, the rewards, the
// player's candy, feeding (16645) and the way to an event scene.
class ActionHalloweenView : public ActionBaseView {
  public:
    static constexpr double kBarW = 428;
    // The longest time that playing blocks a new action when the skeleton reports no end.
    static constexpr double kModelGuardSeconds = 2;
    static void registerPanelTypes();
    // A mark's short label: 2000 "2k", 1500 "1.5k", 12000 "1.2w", 999 "999".
    static std::string shortMark(int64_t v);

    ActionHalloweenView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                        std::vector<HolidaySummary> ranks_list = {});
    ~ActionHalloweenView() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void setTimeFormatString(int64_t seconds) override;
    void redraw();
    void onFeed();
    void playAction();
    void DeleteMe() override;

    int64_t sugarBid = 0;
    std::string rule;
    // True from the start of the model's action until its completion or the guard timer.
    bool playing = false;
    std::shared_ptr<engine::LoadingBar> fill;
    std::shared_ptr<base::SizedLabel> barText;
    std::shared_ptr<base::SizedLabel> countLabel;
    std::shared_ptr<common::RichLabel> remainLine;
    // Grows together with markLabels, one of each for a mark. redraw uses the same index for both,
    // so their lengths must stay equal, and surplus ones are hidden, not removed.
    std::vector<std::shared_ptr<engine::ImageView>> arrows;
    std::vector<std::shared_ptr<base::SizedLabel>> markLabels;
    // Holds one cell for each reward shown; surplus cells are deleted by redraw.
    std::vector<std::shared_ptr<common::AwardItem>> cells;
    std::shared_ptr<common::BaseRole> model;
    engine::LayoutPtr rewardRow;
    engine::LayoutPtr barBox;

  protected:
    void initView() override;
    void registerEvents() override;

  private:
    std::vector<services::GlobalEvent::Handle> evts_;
    // Kept only so that DeleteMe can delete the buttons.
    std::vector<std::shared_ptr<common::CustomButton>> btns_;
    // Raised by each run of playAction, so that an old guard timer can't end a newer run.
    uint64_t playSerial_ = 0;
};

}  // namespace game
