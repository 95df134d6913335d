/*
 * Builds the frame of the tabbed event windows and fills its tab column. buildEventTabFrame
 * creates the widgets at fixed sizes, and eventTabEntry turns a holiday into the description of a
 * tab. setEventTabs hands those to the bar and only then sizes the scroll list, because the height
 * of a tab can be read once it exists.
 */
#include "game/action/view/kit/event_tabs.h"

#include <algorithm>

#include "common/node_factories.h"
#include "common/path_tool.h"

namespace game::kit {

namespace {

constexpr double kContentW = 1048, kContentH = 576;
constexpr double kTabW = 170, kTabH = 550, kTabSpace = 5, kTabTitleSize = 18;
constexpr double kDefaultTabHeight = 92;
constexpr double kPageW = 887, kPageH = 559;

}  // namespace

EventTabFrame buildEventTabFrame(const engine::NodePtr& container, const std::string& contentName,
                                 const std::string& pageName, const std::string& tabsName) {
    // A null container counts as size 0, which centres the content on the origin.
    const engine::Size size = container ? container->getContentSize() : engine::Size{};
    EventTabFrame f;
    f.content =
        common::createLayout(container, (size.width - kContentW) / 2, (size.height - kContentH) / 2,
                             engine::Size{kContentW, kContentH});
    f.content->setName(contentName);
    // Centred in the width right of the tabs: 170 + (1048 - 170 - 887) / 2 = 165.5.
    f.pageArea = common::createLayout(f.content, kTabW + (kContentW - kTabW - kPageW) / 2,
                                      (kContentH - kPageH) / 2, engine::Size{kPageW, kPageH});
    f.pageArea->setName(pageName);
    f.tabScroll = common::createScrollView(kTabW, kTabH, 0, (kContentH - kTabH) / 2, f.content);
    f.tabScroll->setName("tab_scroll");
    f.tabScroll->setBounceEnabled(false);
    f.tabBar =
        common::TabSelectBar::New(f.tabScroll, common::TabSelectBarDirection::vertical, kTabSpace);
    f.tabBar->getRoot()->setName(tabsName);
    f.tabBar->setTitleSize(kTabTitleSize);
    return f;
}

common::TabEntry eventTabEntry(const HolidaySummary& holiday, const std::string& title) {
    common::TabEntry e;
    e.name = engine::Value(holiday.bid);
    e.select_path = common::PathTool::getBtnRes("btn10_select");
    e.unselect_path = common::PathTool::getBtnRes("btn10_unselect");
    e.icon_path = common::PathTool::imagePath("common", "tishi", false);
    e.txt_icon =
        title.empty() ? std::string() : common::PathTool::getActionRes("txt_cn_txticon_" + title);
    return e;
}

void setEventTabs(common::TabSelectBar& bar, engine::ScrollView& list,
                  std::vector<common::TabEntry> entries) {
    // The index belongs to the former tabs and could point to another holiday among the new ones.
    bar.per_select_index.reset();
    bar.setTabArray(std::move(entries));
    const auto& tabs = bar.getBtnTabel();
    const double first = tabs.empty() ? 0 : tabs.front()->getContentSize().height;
    const double tabHeight = first > 0 ? first : kDefaultTabHeight;
    // Eight tabs of 92 need 97 * 8 + 5 = 781. Five need 490 and get the view's 550, so that they
    // still start at the top.
    const double inner =
        std::max(kTabH, (tabHeight + kTabSpace) * static_cast<double>(tabs.size()) + kTabSpace);
    list.setInnerContainerSize(engine::Size{kTabW, inner});
    bar.setAnchorPoint(0, 1);
    bar.setPosition(10, inner - 5);
}

}  // namespace game::kit
