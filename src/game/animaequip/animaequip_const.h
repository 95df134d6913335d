#pragma once

#include <string>
#include <vector>

namespace game::AnimaEquipConst {

// The luck tips of the advance page; {0} the luck, {1} the countdown.
const std::vector<std::string>& StateViewContent();
// The pieces of the devour page's help text, joined into one rich text.
const std::vector<std::string>& EatViewContent();
// The explanation lines of the attribute page, one rich-text line each.
const std::vector<std::string>& InfoViewContent();

}  // namespace game::AnimaEquipConst
