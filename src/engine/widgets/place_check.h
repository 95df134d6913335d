#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/source_location.h"

namespace engine {

class Node;

// A fixed-size cell (an item or reward cell, a bag slot, a head, a skill) drawn outside the
// box that holds it: placed by the coordinates of its centre while it hangs from its corner, or
// the reverse, it stands half a cell out of its row, or is cut by the clipped strip it sits in.
struct PlaceFault {
    std::string file;  // the call that placed the cell (else the one that made it)
    unsigned line = 0;
    std::string node;    // the cell's path of names and kinds from the top
    std::string holder;  // the holder's path
    std::string what;    // how far it stands out, in the holder's points
};

// Watches the cells made while it runs (off in the game: nothing is kept then). A cell is
// judged against its holder: its parent, or the nearest ancestor with a box when the parent
// has none (a plain container node), and every clipping layout between it and the scroll view
// that holds it (the view itself cuts what is scrolled away, legitimately). A cell in a scroll
// view is judged against its row or the inner container, never the visible window.
//
// A cell is looked at once at the end of the first frame it stands on screen settled (in the
// running scene, shown, no action moving it), again after each placing call of its own, and
// with every cell under a node whenever `check` is asked (a screen test's end, a window's close).
//
// `check` also judges every other node under the root that a screen sized (engine::SizedAt) and
// every row of a list, at rest: a row or what it holds against the inner container of its scroll
// view (sideways and in height), any other node against its nearest clipping ancestor, a node
// with no clipping ancestor against the screen's visible area. Wholly outside a clip or the
// screen passes (hidden on purpose: a folded bar, a page turned away); on an axis where such a
// node is larger than its holder it passes when it covers it. Its fault names the call that
// sized it, and each node is named once while the check runs.
class PlaceCheck {
  public:
    using Listener = std::function<void(const PlaceFault&)>;
    // Starts watching with the listener (every fault is also logged); a second start replaces
    // the listener. The frame's-end look rides on the director's scheduler, so a director reset
    // ends it until the next cell is watched.
    static void start(Listener listener);
    // Forgets every cell and stops watching.
    static void stop();
    static bool watching();

    // Marks `cell` as a fixed-size cell; `made` is the call that made it.
    static void watch(const std::shared_ptr<Node>& cell, SourceLocation made);
    // The call that placed the cell (its position or anchor): the fault names it, and the cell
    // is looked at again at the frame's end.
    static void placed(const Node& cell, SourceLocation where);

    // Looks now at every watched cell and every sized node on screen under `root` (the running
    // scene when null).
    static void check(const Node* root = nullptr);
    // Looks at the cells waiting for their first look (the frame's end).
    static void checkPending();

    // Points a cell may stand out of its holder without a fault.
    static constexpr double kTolerance = 2;
};

}  // namespace engine
