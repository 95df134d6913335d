#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/common_background.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "services/global_event.h"

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class GangDungCtrl;
class GangSettingScroll;

// One weekday's column of the time settings: its background and its hour drum.
class GangSettingItem : public engine::Widget {
  public:
    static constexpr double kWidth = 120;
    static constexpr double kHeight = 300;
    static std::shared_ptr<GangSettingItem> create(bool isToday, int64_t startHour, int64_t day);
    const char* kind() const override { return "GangSettingItem"; }
    // A later answer for the same weekday: the drum keeps its turn when neither the server's
    // hour nor the today flag changed, else its rows are refilled in place.
    void setData(bool isToday, int64_t startHour);
    const std::shared_ptr<GangSettingScroll>& scroll() const { return scroll_; }

  private:
    bool persent_ = false;
    int64_t start_index_ = 0;
    int64_t day_ = 0;
    std::shared_ptr<GangSettingScroll> scroll_;
};

// The guild defence's start hours: one drum per weekday, the cleared difficulty and the next
// run; it loads the hours with 21100 and saves the drums' hours with 21101. The clock is the
// device's local one.
class GangSettingView : public common::CommonBackground,
                        public std::enable_shared_from_this<GangSettingView> {
  public:
    static std::shared_ptr<GangSettingView> New(GangDungCtrl& ctrl);
    explicit GangSettingView(GangDungCtrl& ctrl);
    ~GangSettingView() override;

    // The 21100 answer: columns, today's lock, the next run and the cleared difficulty.
    void setData(const engine::Value& answer);
    static std::string getDay(int64_t i);
    void onConfirm();

    // For the window seam.
    void afterOpen(const engine::Value&) {}
    engine::NodePtr tabBarParent() const { return getPanelContainer(); }
    engine::Vec2 tabBarPosition() const;

    const std::vector<std::shared_ptr<GangSettingItem>>& columns() const { return columns_; }
    const std::shared_ptr<common::RichLabel>& titleLabel() const { return titleDesc; }
    const std::shared_ptr<common::RichLabel>& bottomLabel() const { return bottomDesc; }

  protected:
    void createRootWnd() override;
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    void unbind();
    GangDungCtrl& ctrl;
    engine::NodePtr panelContainer;
    std::shared_ptr<common::RichLabel> titleDesc, bottomDesc;
    engine::NodePtr bg;
    std::shared_ptr<common::CustomButton> btn;
    std::vector<std::shared_ptr<GangSettingItem>> columns_;
    services::GlobalEvent::Handle get_timedata_evt = 0;
};

}  // namespace game
