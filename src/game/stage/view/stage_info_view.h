#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace engine {
class TextAtlas;
}

namespace game {

class StageCtrl;
class StageModel;
struct StageFeature;

// The attribute page of a staged feature: the power the server counts, the totals of twelve
// attributes from the owned stage, the looks and the growth pills, and the lines that explain
// the feature. It binds no events: the tab bar and the window call showAttrs.
class StageInfoView : public engine::Layout {
  public:
    static constexpr double kWidth = 520;
    static constexpr double kHeight = 517;

    static std::shared_ptr<StageInfoView> create(StageCtrl& ctrl);
    explicit StageInfoView(StageCtrl& ctrl);
    const char* kind() const override { return "StageInfoView"; }

    void showAttrs();

    // ---- for the tests: the shown value of a row's key, "" for no row
    std::string rowText(const std::string& key) const;
    std::string powerText() const;

  protected:
    void build();

  private:
    StageModel& model_;
    const StageFeature& feature_;
    std::shared_ptr<engine::TextAtlas> power_;
    std::map<std::string, std::shared_ptr<base::SizedLabel>> rows_;
};

}  // namespace game
