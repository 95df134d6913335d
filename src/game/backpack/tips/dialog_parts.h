#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}

namespace common {
class CommonNumBar;
class CustomButton;
class GoodsItem;
}  // namespace common

// Building blocks the bag's item dialogs share.
namespace game::dialog_parts {

// The item cell at (x, y), showing the record and opening its tips on touch.
std::shared_ptr<common::GoodsItem> itemCell(const engine::NodePtr& parent, double x, double y,
                                            const engine::Value& record);
// A label of the item's name in its quality colour, centred at (x, y); "" for an unknown item.
std::shared_ptr<base::SizedLabel> nameLabel(const engine::NodePtr& parent, double x, double y,
                                            int64_t bid);
// A count bar from 1 to `maximum` (at least 1), starting at `maximum`.
std::shared_ptr<common::CommonNumBar> countBar(const engine::NodePtr& parent, double x, double y,
                                               int64_t maximum);
// A dialog button labelled `text`, centred at (x, y).
std::shared_ptr<common::CustomButton> button(const engine::NodePtr& parent, double x, double y,
                                             const std::string& text, const std::string& name);
// A plain label at (x, y), anchored at its left middle.
std::shared_ptr<base::SizedLabel> label(const engine::NodePtr& parent, double x, double y,
                                        const std::string& text, double size = 24);
// The item id of a record: a wrapped GoodsVo or a plain table; 0 without one.
int64_t itemIdOf(const engine::Value& record);
// Calls `fn` on a touch end of the button.
void onClick(const std::shared_ptr<common::CustomButton>& btn, std::function<void()> fn);

}  // namespace game::dialog_parts
