#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "common/common_background.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/action/action_festival_tools.h"
#include "game/action/holiday_vo.h"
#include "game/action/view/kit/page_kit.h"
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
class ScrollView;
}  // namespace engine

namespace game {

class ActionCtrl;

// One couple of the wedding-feast ranking: the rank, and each spouse's name with its sex icon.
// Names are the players' own: plain labels.
class ActionGodSendCell {
  public:
    static constexpr double WIDTH = 520, HEIGHT = 40;
    ActionGodSendCell(const engine::NodePtr& parent, int64_t rank);
    void setSpouse(int64_t sex, const engine::Value& entry);
    // Both names empty, before a record fills the rank again.
    void clear();
    void setPosition(const engine::Vec2& p);
    const engine::LayoutPtr& getRoot() const { return root; }
    int64_t rank = 0;
    std::shared_ptr<base::SizedLabel> leftName, rightName;

  private:
    engine::LayoutPtr root;
    std::shared_ptr<engine::ImageView> leftSex, rightSex;
};

// The wedding-feast ranking gift window of holiday 5076 (or 95076): the ranking, the player's
// rank, the reward and one button that goes to the feast, explains a miss, claims or shows
// the claim.
class ActionGodSendPanel : public common::CommonBackground,
                           public std::enable_shared_from_this<ActionGodSendPanel> {
  public:
    static constexpr double kListW = 528, kListH = 245;

    explicit ActionGodSendPanel(ActionCtrl* ctrl);
    ~ActionGodSendPanel() override;

    void setData(const HolidayDetailPtr& record);
    void onButton();
    void setLessTime(int64_t seconds);

    ActionCtrl* ctrl = nullptr;
    int64_t bid = 0;
    int64_t rankState = 0;
    int64_t weddingState = 0;
    int64_t myRank = 0;
    int64_t btnState = 0;
    std::map<int64_t, std::unique_ptr<ActionGodSendCell>> rows;
    std::shared_ptr<engine::ScrollView> list;
    std::shared_ptr<base::SizedLabel> time_desc_label, time_label, rule_label, rank_label;
    std::shared_ptr<common::RichLabel> feast_label;
    std::shared_ptr<common::CustomButton> btn;
    engine::LayoutPtr rewardBox;
    // The reward cells, centred in the box while they fit it, dragged along it when more.
    kit::CellBand band;
    std::vector<std::shared_ptr<common::AwardItem>> rewards;

    // The window's own frame: the mirrored background, the title plate and its flourishes.
    festival::OwnFrame frame;
    static constexpr engine::Size kHalfPanel{543, 660};
    static constexpr double kFlourishGap = 20;

  protected:
    void createRootWnd() override;
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    void setButton(const char* image, int64_t state, bool grey);
    std::vector<services::GlobalEvent::Handle> evts_;
};

}  // namespace game
