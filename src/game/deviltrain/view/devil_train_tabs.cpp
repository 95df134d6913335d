/*
 * Builds the tab column shared by the devil train's windows and finds a tab in it by name. The
 * name is stored in each entry as a text Value, which the search later compares, while the title
 * image is left to the caller.
 */
#include "game/deviltrain/view/devil_train_tabs.h"

#include <vector>

#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/widgets/layout.h"

namespace game {

std::shared_ptr<common::TabSelectBar> buildDevilTrainTabs(const engine::NodePtr& parent,
                                                          std::span<const DevilTrainTab> tabs,
                                                          engine::Size tabSize, double space,
                                                          engine::Vec2 at) {
    std::vector<common::TabEntry> entries;
    for (const DevilTrainTab& t : tabs) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = common::PathTool::getBtnRes("select_tab1");
        e.width = tabSize.width;
        e.height = tabSize.height;
        e.label = t.label;
        // Both states use one label colour, so only the button image tells the selected tab.
        e.select_color = config::ConfigColor::labelColor(302);
        e.unselect_color = config::ConfigColor::labelColor(302);
        e.name = engine::Value(t.name);
        entries.push_back(std::move(e));
    }
    const double n = static_cast<double>(tabs.size());
    auto holder = engine::Layout::create();
    holder->setName("tabs");
    // The gaps lie between the tabs only: three tabs of 120 with a space of 4 give 3 x 120 + 2 x 4
    // = 368.
    holder->setContentSize({tabSize.width, n * tabSize.height + (n - 1) * space});
    holder->setAnchorPoint({0, 1});
    holder->setPosition(at);
    parent->addChild(holder, -1);
    auto bar = common::TabSelectBar::New(holder, common::TabSelectBarDirection::vertical, space);
    bar->setTabArray(std::move(entries));
    return bar;
}

int devilTrainTabPosition(const common::TabSelectBar& bar, const std::string& name) {
    if (name.empty()) return 0;
    const auto& tabs = bar.getBtnTabel();
    // Names that are not text are passed over, and of equal names the first wins.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]->getName().isText() && tabs[i]->getName().toText() == name)
            return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace game
