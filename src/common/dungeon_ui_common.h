#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace common {
class AwardItem;
class CustomScrollView;
}  // namespace common

namespace game::dungeon_ui {

// The full-screen layer of a dungeon screen (`common::ScreenRoot`): dimmed (black at 128) and
// swallowing touches over the whole visible area, what it holds in the design frame.
engine::LayoutPtr createDimRoot(const std::string& name);

// A framed panel of that size at the screen's centre on `root`, swallowing touches.
engine::LayoutPtr createCentrePanel(const engine::NodePtr& root, double width, double height,
                                    const std::string& name);

// The pressed look of a touchable: `pressedScale` while the finger is down, 1 once it lifts
// or the touch is cancelled. True when the touch ended on it.
bool scaleOnPress(engine::Node& target, engine::Widget::TouchEventType type, double pressedScale);

// One cell per entry of `list` ({bid, num}: an item id or an asset code; `item` true for an
// item of the result's items), each opening its tips on a tap, added to `parent` `pitch` apart
// from x = 0 at height y (cells centred on their places): an item cell (`GoodsItem`) for an
// item, else a reward cell (`AwardItem`). Each root is named "award<n>" by its place in `list`.
// Gives the cells' roots.
std::vector<engine::NodePtr> addAwardRow(const engine::NodePtr& parent, const engine::Value& list,
                                         double pitch, double y);

// The reward cells of `list` as addAwardRow's, for a row wider than the `width` a screen shows:
// a horizontal list that width wide, the cells `pitch` apart, which makes only the cells in
// view (and two spare) and hands them over as the player scrolls. A cell's root is named
// "award<n>" by its place in `list`. Its first cell's left edge is at x = 0, its middle at
// height y.
std::shared_ptr<common::CustomScrollView> addAwardScrollRow(const engine::NodePtr& parent,
                                                            const engine::Value& list, double pitch,
                                                            double width, double y);

// The entries of `list` a row shows (logging the others), each keeping its place in `list`,
// which names its cell: what a screen counts, lays out and draws.
engine::Value shownRewards(const engine::Value& list);

// {bid = type, num = count} per gain, then {bid = item_bid, num = num, item = true} per item:
// the rewards a screen shows, so an entry naming nothing is left out (logged) of its counts too.
engine::Value rewardList(const engine::Value& gains, const engine::Value& items);

// Leave-scene safety: the node when it is live, else null.
template <class T>
std::shared_ptr<T> live(const std::shared_ptr<T>& node) {
    return engine::isLive(node) ? node : nullptr;
}

}  // namespace game::dungeon_ui
