#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/tab_select_bar.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/holiday_vo.h"

// The frame the tabbed event windows share: a content area centred in the window's container,
// the page area right of a column of vertical tabs in a scroll list.
namespace game::kit {

struct EventTabFrame {
    engine::LayoutPtr content, pageArea;
    engine::ScrollViewPtr tabScroll;
    std::shared_ptr<common::TabSelectBar> tabBar;
};
EventTabFrame buildEventTabFrame(const engine::NodePtr& container, const std::string& contentName,
                                 const std::string& pageName, const std::string& tabsName);

// A holiday's tab: the tab art, its red point and the title's text image; keyed by the bid.
common::TabEntry eventTabEntry(const HolidaySummary& holiday, const std::string& title);

// Gives the bar its tabs, then fits the list to them (each as high as the first, 92 while it has
// no size) and hangs the bar from the list's top.
void setEventTabs(common::TabSelectBar& bar, engine::ScrollView& list,
                  std::vector<common::TabEntry> entries);

}  // namespace game::kit
