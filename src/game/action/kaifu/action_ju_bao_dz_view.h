#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/countdown.h"
#include "game/action/view/action_base_view.h"
#include "game/action/view/kit/page_kit.h"

namespace common {
class RichLabel;
}

namespace game {

// A guide to an event or feature played elsewhere: title, banner, rule, its own countdown, and a
// go button whose face and target follow the first word of `client_reward`.
class ActionJuBaoDzView : public ActionBaseView {
  public:
    static void registerPanelTypes();
    static const std::vector<kit::JumpEntry>& jumps();
    // The word that names the face of a jump's first word ("hfsc" keeps its own text image).
    static std::string faceWord(const std::string& word);
    static std::string faceImage(const std::string& word);

    ActionJuBaoDzView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                      std::vector<HolidaySummary> ranks_list = {});
    ~ActionJuBaoDzView() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void setLessTime(int64_t seconds) override;
    void updateDescLabel();
    void onJump();
    void DeleteMe() override;

    std::shared_ptr<engine::ImageView> title, banner;
    std::shared_ptr<base::SizedLabel> rule;
    std::shared_ptr<common::RichLabel> rich_rule, time_line;
    common::CountdownTo time_line_count;
    std::shared_ptr<common::CustomButton> go_btn;
    // The face word of the record shown.
    std::string face_word;

  protected:
    void initView() override;
    void overrideView() override;
    void registerEvents() override;
};

}  // namespace game
