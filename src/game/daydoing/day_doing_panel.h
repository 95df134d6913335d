#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "common/common_background.h"

namespace game {

class DayDoingCtrl;
class DayDoingView;

// The must-do window: the frame with its title and one page, DayDoingView, made at each build
// of the frame and deleted at its close.
class DayDoingPanel : public common::CommonBackground {
  public:
    static constexpr double kWidth = 1078;
    static constexpr double kHeight = 651;

    static std::shared_ptr<DayDoingPanel> New(DayDoingCtrl& ctrl);
    explicit DayDoingPanel(DayDoingCtrl& ctrl);
    ~DayDoingPanel() override;

    void setData(std::optional<int64_t> richangId, bool showGuide);
    const std::shared_ptr<DayDoingView>& pageView() const { return page; }

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    std::shared_ptr<DayDoingView> page;
};

}  // namespace game
