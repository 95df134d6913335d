#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace engine {
class Layout;
}  // namespace engine
namespace common {
class StarUpPanel;
}  // namespace common

namespace game {

class StageCtrl;
class StageModel;
struct StageFeature;
struct StageLookCell;

// The star-up window of one look of a staged feature: its name image and icon, its star, the
// attributes and power now and the gains of the next star, the pieces the next star costs with
// the owned count, and "升星" (the panel `common::StarUpPanel`, which the spirit beast's skins
// show too). The looks page hands it the look's cell and opens it; while open it follows the
// star-up answer and the feature's new records.
class StageStarView : public base::BaseView, public std::enable_shared_from_this<StageStarView> {
  public:
    static constexpr double kWidth = 620;
    static constexpr double kHeight = 640;

    explicit StageStarView(StageCtrl& ctrl);
    ~StageStarView() override;

    void setHorseInfo(std::shared_ptr<const StageLookCell> cell) { horseInfo = std::move(cell); }
    void updateHorseInfo();
    void registerEvent();
    void closeView();

    // ---- the touches (the handlers call them)
    void onStarReleased();

    // ---- for the tests
    bool showItemSource() const;
    int64_t needItem() const;
    bool eventsBound() const { return add_star_result != 0 || info_change_event != 0; }

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    void sendStar();

    StageCtrl& ctrl_;
    StageModel& model_;
    const StageFeature& feature_;

    std::shared_ptr<const StageLookCell> horseInfo;
    services::GlobalEvent::Handle add_star_result = 0;
    services::GlobalEvent::Handle info_change_event = 0;

    std::shared_ptr<engine::Layout> layer_;
    std::shared_ptr<common::StarUpPanel> panel_;
};

}  // namespace game
