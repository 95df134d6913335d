#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/seat_tables.h"
#include "engine/core/geometry.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class LoadingBar;
class SkeletonAnimation;
}  // namespace engine
namespace common {
class StarItemBar;
class CustomButton;
}  // namespace common

namespace game {

class StageCtrl;
class StageModel;
class StageStarView;
struct StageFeature;
struct StageLookCell;

// The looks page of a staged feature: one strip of every look the role's sex may wear followed
// by every stage, built one cell per frame; the selected entry large (skeleton, name image,
// stage badge) with a look's attributes; activating a look with its item, changing the look
// the feature shows, and the look's star-up window. It keeps nothing but its selection and
// binds no events: the tab bar calls show and update, the window autoUpdate.
class StageFashionView : public engine::Layout {
  public:
    static constexpr double kStripW = 436;
    static constexpr double kStripH = 139;
    static constexpr double kContentH = 109;
    static constexpr double kCellStep = 90;
    static constexpr double kCellSize = 74;

    static std::shared_ptr<StageFashionView> create(StageCtrl& ctrl, engine::Size size);
    StageFashionView(StageCtrl& ctrl, engine::Size size);
    ~StageFashionView() override;
    const char* kind() const override { return "StageFashionView"; }

    void show(bool visible);
    void update();
    void autoUpdate();
    void renderItems();
    void selectHandler(const std::shared_ptr<StageLookCell>& cell);
    void updateAttr(int64_t id);
    void showSpine(const std::string& res);
    void openStarView(bool open);

    // ---- the touches (the handlers call them)
    void onMainReleased();

    // ---- for the window and the tests
    int64_t curState() const { return cur_state; }
    const std::shared_ptr<StageLookCell>& selected() const { return curItem; }
    const std::vector<std::shared_ptr<StageLookCell>>& cells() const { return items; }
    size_t entryCount() const { return entries_.size(); }
    double contentWidth() const { return maxW; }
    int spineBuilds() const { return spineBuilds_; }
    const std::shared_ptr<StageStarView>& starWindow() const { return starView; }
    const engine::ScrollViewPtr& strip() const { return strip_; }

  protected:
    void build();
    // The star-up window of this feature (made once, on the first press of "升星").
    virtual std::shared_ptr<StageStarView> createStarView();

  private:
    void buildLayout();
    void buildCell(size_t index, uint64_t serial);
    void scheduleNext(size_t index, uint64_t serial);
    void showStarBar(const StageLookCell& cell);
    bool isTimed(int64_t id) const;
    int64_t starOf(int64_t id) const;
    int64_t expiryOf(int64_t id) const;
    void activate(int64_t id);

    StageCtrl& ctrl_;
    StageModel& model_;
    const StageFeature& feature_;
    engine::Size size_;

    int64_t cur_state = 0;
    std::shared_ptr<StageLookCell> curItem;
    std::vector<std::shared_ptr<StageLookCell>> items;
    std::vector<config::Appearance> entries_;
    double maxW = kStripW;
    uint64_t buildSerial_ = 0;
    std::shared_ptr<StageStarView> starView;
    std::string spine;
    int spineBuilds_ = 0;

    std::shared_ptr<engine::ImageView> nameImage_;
    engine::NodePtr badge_;
    engine::NodePtr display_;
    std::shared_ptr<engine::SkeletonAnimation> skeleton_;
    std::shared_ptr<base::SizedLabel> attrHeading_;
    engine::NodePtr attrArea_;
    std::shared_ptr<common::CustomButton> mainBtn_;
    std::shared_ptr<common::CustomButton> starBtn_;
    std::shared_ptr<base::SizedLabel> countdown_;
    std::shared_ptr<base::SizedLabel> desc_;
    engine::ScrollViewPtr strip_;
    std::unique_ptr<common::StarItemBar> starBar_;
};

}  // namespace game
