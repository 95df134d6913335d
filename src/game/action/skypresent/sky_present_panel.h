#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/common_background.h"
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
}

namespace game {

class SkyPresentCtrl;

// The recharge gift packs window of holiday 1015: three packs that open as the recharge
// reaches their amounts, the rewards of the selected pack, and the claim of a reached one.
class SkyPresentPanel : public common::CommonBackground,
                        public std::enable_shared_from_this<SkyPresentPanel> {
  public:
    static constexpr int64_t kBid = 1015;
    static constexpr double kStripW = 450;

    explicit SkyPresentPanel(SkyPresentCtrl* ctrl);
    ~SkyPresentPanel() override;

    void setDataVo(const HolidayDetailPtr& record);
    void setLessTime(int64_t seconds);
    void onGiftTap(size_t slot);
    void updateLabel();
    void createGoods(size_t slot);

    SkyPresentCtrl* ctrl = nullptr;
    std::vector<HolidayAim> data;
    std::optional<size_t> index;
    std::map<size_t, int64_t> item_status;
    std::vector<HolidayDetail::ItemEffect> item_effects;
    std::array<std::shared_ptr<engine::ImageView>, 3> gift_list;
    std::array<engine::NodePtr, 3> effect_list;
    std::array<std::shared_ptr<engine::ImageView>, 3> finish_icon_list;
    std::array<std::shared_ptr<base::SizedLabel>, 3> name_label_List;
    std::vector<std::shared_ptr<common::AwardItem>> itemList;
    std::shared_ptr<common::RichLabel> time_label, desc_label, need_label;
    engine::LayoutPtr goods_bg;
    // The gift's cells, centred on the strip while they fit it, dragged along it when more.
    kit::CellBand band;
    std::shared_ptr<engine::ImageView> bg_jiantou;
    std::shared_ptr<common::CustomButton> gotoBtn;

    // The window's own frame: its background, the title image and the close button.
    festival::OwnFrame frame;
    static constexpr engine::Size kPanel{1168, 580};

  protected:
    void createRootWnd() override;
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    void select(size_t slot);
    void shake(size_t slot, bool on);
    std::string rechargePrompt(const HolidayAim& aim) const;
    std::string congratsPrompt(const HolidayAim& aim) const;
    services::GlobalEvent::Handle get_single_evt = 0;
};

}  // namespace game
