#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class Layout;
class LoadingBar;
class SkeletonAnimation;
class TextAtlas;
class Widget;
}  // namespace engine
namespace common {
class CustomButton;
class GoodsItem;
class RichLabel;
}  // namespace common

namespace game {

class StageCtrl;
class StageModel;
struct StageFeature;
struct StageLookCell;

// The star-up window of one look of a staged feature: its name image and icon, its star, the
// attributes and power now and the gains of the next star, the pieces the next star costs with
// the owned count, and "升星". The looks page hands it the look's cell and opens it; while open
// it follows the star-up answer and the feature's new records.
class StageStarView : public base::BaseView, public std::enable_shared_from_this<StageStarView> {
  public:
    static constexpr double kWidth = 620;
    static constexpr double kHeight = 640;
    static constexpr int kRowsPerColumn = 6;
    static constexpr double kColumnStep = 276;
    static constexpr double kRowStep = 32;
    static constexpr double kEffectSeconds = 3;

    explicit StageStarView(StageCtrl& ctrl);
    ~StageStarView() override;

    void setHorseInfo(std::shared_ptr<const StageLookCell> cell) { horseInfo = std::move(cell); }
    void updateHorseInfo();
    void setCurAttr(const engine::Value& attrs);
    void setNextAttr(const engine::Value& lower, const engine::Value& upper);
    void updateItem(int64_t bid, int64_t num);
    std::shared_ptr<base::SizedLabel> createLabel(const engine::NodePtr& parent,
                                                  const std::string& name, const std::string& value,
                                                  double x, double y);
    void registerEvent();
    void closeView();

    // ---- the touches (the handlers call them)
    void onStarReleased();

    // ---- for the tests
    bool showItemSource() const { return show_item_source; }
    int64_t needItem() const { return need_item; }
    bool eventsBound() const { return add_star_result != 0 || info_change_event != 0; }

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    void initView();
    void initCtrl();
    void layoutColumns(bool twoColumns);
    void playEffect();

    StageCtrl& ctrl_;
    StageModel& model_;
    const StageFeature& feature_;

    std::shared_ptr<const StageLookCell> horseInfo;
    int64_t need_item = 0;
    bool show_item_source = false;
    services::GlobalEvent::Handle add_star_result = 0;
    services::GlobalEvent::Handle info_change_event = 0;

    std::shared_ptr<engine::Layout> layer_;
    std::shared_ptr<engine::Widget> panel_;
    std::shared_ptr<engine::ImageView> rideName;
    std::shared_ptr<engine::ImageView> horse_icon;
    std::shared_ptr<engine::SkeletonAnimation> effect;
    std::shared_ptr<common::RichLabel> cur_star;
    engine::NodePtr cur_attr;
    engine::NodePtr next_attr;
    std::shared_ptr<base::SizedLabel> cur_attr_title;
    std::shared_ptr<base::SizedLabel> next_attr_title;
    std::shared_ptr<engine::ImageView> power_image;
    std::shared_ptr<engine::TextAtlas> power_value;
    std::shared_ptr<engine::ImageView> zhanli_arrow;
    std::shared_ptr<base::SizedLabel> zhanli_up;
    std::shared_ptr<base::SizedLabel> max_level;
    std::shared_ptr<engine::Widget> cost_layout;
    std::shared_ptr<common::GoodsItem> item;
    std::shared_ptr<base::SizedLabel> item_name;
    std::shared_ptr<engine::LoadingBar> progress;
    std::shared_ptr<base::SizedLabel> itemNum;
    std::shared_ptr<common::CustomButton> btn_add_star;
    std::shared_ptr<common::CustomButton> close_btn;
};

}  // namespace game
