#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common
namespace engine {
class ImageView;
}

namespace game {

class ActionCtrl;

// The letter of a taken secret order: the mission's name, order text, goal and rewards, and
// give up, refresh (16639, free or priced) and go or hand in.
class ActionLetterPanel : public base::BaseView,
                          public std::enable_shared_from_this<ActionLetterPanel> {
  public:
    static constexpr double WIDTH = 666;
    static constexpr double HEIGHT = 410;

    explicit ActionLetterPanel(ActionCtrl* ctrl);
    ~ActionLetterPanel() override;

    void openMissionByVo(const engine::Value& missionVo);
    void onGiveUp();
    void onRefresh();
    void onGo();
    bool isDone() const;

    ActionCtrl* ctrl = nullptr;
    engine::Value missionVo;
    bool refreshing = false;
    std::shared_ptr<base::SizedLabel> titleLabel;
    std::shared_ptr<base::SizedLabel> orderLabel;
    std::shared_ptr<common::RichLabel> goalLabel;
    std::shared_ptr<engine::ImageView> finishStamp;
    std::vector<std::shared_ptr<common::AwardItem>> cells;
    std::shared_ptr<common::CustomButton> giveUpBtn, refreshBtn, goBtn;
    engine::LayoutPtr rewardStrip;

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void closeCallback() override;

  private:
    void fill();
    // What a refresh costs now (0 when free), with the inputs of that price: the mission
    // type, the refresh number, the asset and the mission shown; nothing when no refresh is
    // left or the table has no band for it.
    std::optional<PaidRequests::Quote> refreshQuote() const;
    void refresh(int64_t missionType, bool paid);
    void unbind();
    std::vector<services::GlobalEvent::Handle> evts_;
};

}  // namespace game
