#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/layout.h"
#include "game/action/view/action_base_view.h"

namespace engine {
class ImageView;
}

namespace game {

// The single-recharge blessing page: up to three blessings side by side, each unlocked by one
// recharge and claimable a number of times; the picture shows the blessing's item tips with
// the blessing's own text.
class ActionFestivalBlessingView : public ActionBaseView {
  public:
    static constexpr double kColumnX = 170, kColumnStep = 270;
    static void registerPanelTypes();

    struct Column {
        std::shared_ptr<engine::ImageView> heading;
        std::shared_ptr<engine::ImageView> picture;
        std::shared_ptr<engine::ImageView> ribbon;
        std::shared_ptr<common::CustomButton> btn;
        std::shared_ptr<common::RichLabel> condition;
        std::shared_ptr<common::RichLabel> count;
        engine::LayoutPtr root;
        HolidayAim aim;
        // The claim label's own colour, back on a blessing open again after being claimed up.
        engine::Color4B labelColour{255, 255, 255, 255};
    };

    ActionFestivalBlessingView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                               std::vector<HolidaySummary> ranks_list = {});
    ~ActionFestivalBlessingView() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void setTimeFormatString(int64_t seconds) override;
    void DeleteMe() override;
    // Opens the item tips of a column's picture with the blessing as its description.
    void showBlessingTips(size_t column, const engine::Vec2& at);

    std::vector<std::unique_ptr<Column>> columns;
    std::string tip_str;

  protected:
    void initView() override;

  private:
    void drawColumn(size_t i, const HolidayAim& aim);
    std::shared_ptr<common::CustomButton> help_btn;
    std::shared_ptr<common::CustomButton> charge_btn;
};

}  // namespace game
