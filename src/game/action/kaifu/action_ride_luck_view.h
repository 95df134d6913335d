#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/action/view/action_base_view.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

// The growth-system luck page: the event's title, its remaining time and the skeletons the
// server's keyword places, with one button that leads to the matching tab of the role window.
class ActionRideLuckView : public ActionBaseView {
  public:
    static void registerPanelTypes();
    // Skeletons a keyword may place (the usual keyword places two); a keyword with more is
    // bad input: the first are drawn and the cut is logged.
    static constexpr size_t kMaxSpines = 8;

    ActionRideLuckView(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid);
    ~ActionRideLuckView() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void setLessTime(int64_t seconds) override;
    void DeleteMe() override;
    void onButton();

    const std::vector<std::shared_ptr<engine::SkeletonAnimation>>& spines() const {
        return spine_list;
    }

  protected:
    void initView() override;

  private:
    std::vector<std::shared_ptr<engine::SkeletonAnimation>> spine_list;
    std::shared_ptr<common::CustomButton> go_btn;
};

}  // namespace game
