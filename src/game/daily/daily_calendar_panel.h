#pragma once

#include <map>
#include <memory>

#include "common/common_background.h"
#include "engine/widgets/scroll_view.h"
#include "game/daily/daily_calendar_item.h"

namespace engine {
class ImageView;
}

namespace game {

class DailyCtrl;

// The weekly activity calendar: for each time slot of the day, which timed activity runs on
// each day from Monday to Sunday; today's column is highlighted. Read-only.
class DailyCalendarPanel : public common::CommonBackground {
  public:
    static constexpr double kGridWidth = 923;
    static constexpr double kGridHeight = 452;
    static constexpr double kHeaderHeight = 34;
    static constexpr double kRowsHeight = 415;
    static constexpr double kColumnWidth = static_cast<int>(kGridWidth / 8);  // 115

    static std::shared_ptr<DailyCalendarPanel> New(DailyCtrl& ctrl);
    explicit DailyCalendarPanel(DailyCtrl& ctrl);

    // Moves the highlight over the 0-based column (1 Monday ... 7 Sunday).
    void selectDaily(int column);
    // Today's weekday of the device's clock in the client's zone, 1 Monday ... 7 Sunday.
    static int todayColumn();

    // ---- for the screen's readers
    const std::map<int, DailyCalendarItemPtr>& rows() const { return item_list; }
    const engine::ScrollViewPtr& scrollView() const { return scroll_view; }
    const std::shared_ptr<engine::ImageView>& highlight() const { return select_item; }

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    void buildHeader();
    void buildRows();
    void fillCells();
    void filterRows();
    void placeRows();

    DailyCtrl& ctrl;
    engine::LayoutPtr container;
    engine::LayoutPtr title_container;
    engine::ScrollViewPtr scroll_view;
    engine::Size scrollSize;
    std::shared_ptr<engine::ImageView> select_item;
    std::shared_ptr<engine::ImageView> arrow;
    std::map<int, DailyCalendarItemPtr> item_list;
};

}  // namespace game
