#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace common {
class TabSelectBar;
}

namespace game {

// A tab of the devil train's windows: its label, its name and the title image it shows.
struct DevilTrainTab {
    const char* label;
    const char* name;
    const char* title;
};

// A vertical column of the tabs behind the parent's content, its top-left corner at `at`; tab 1
// is marked without a callback.
std::shared_ptr<common::TabSelectBar> buildDevilTrainTabs(const engine::NodePtr& parent,
                                                          std::span<const DevilTrainTab> tabs,
                                                          engine::Size tabSize, double space,
                                                          engine::Vec2 at);
// The position (from 1) of the tab of that name; 0 for none.
int devilTrainTabPosition(const common::TabSelectBar& bar, const std::string& name);

}  // namespace game
