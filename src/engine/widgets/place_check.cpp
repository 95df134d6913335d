#include "engine/widgets/place_check.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/geometry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/size_check.h"
#include "engine/core/sized_at.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

namespace engine {

namespace {

struct WatchedCell {
    std::weak_ptr<Node> node;
    SourceLocation made;
    SourceLocation placed;
    bool hasPlaced = false;
};

struct PlaceCheckState {
    bool on = false;
    PlaceCheck::Listener listener;
    std::unordered_map<const Node*, WatchedCell> cells;
    // Waiting for their first look (or a look after a placing call of their own).
    std::vector<std::weak_ptr<Node>> pending;
    // Nodes of the tree already reported, so a node is named once however often it is looked at.
    std::unordered_map<const Node*, std::weak_ptr<Node>> reported;
    ScheduleId frameEnd = 0;
};

PlaceCheckState& state() {
    static PlaceCheckState s;
    return s;
}

// Last in every frame: after the frame's actions, timers and handlers placed what they place.
void ensureFrameEnd() {
    PlaceCheckState& s = state();
    Scheduler& scheduler = Director::getInstance().getScheduler();
    if (s.frameEnd != 0 && scheduler.isScheduled(s.frameEnd)) return;
    s.frameEnd = scheduler.scheduleUpdate([](double) { PlaceCheck::checkPending(); }, &s,
                                          std::numeric_limits<int>::max());
}

bool hasBox(const Node& node) {
    const Size& size = node.getContentSize();
    return size.width >= 1 && size.height >= 1 && node.getScaleX() != 0 && node.getScaleY() != 0;
}

// The node's own box in the world's points.
Rect worldBox(const Node& node) {
    const Size& size = node.getContentSize();
    const AffineTransform t = node.getNodeToWorldTransform();
    const Vec2 corners[] = {t.apply({0, 0}), t.apply({size.width, 0}), t.apply({0, size.height}),
                            t.apply({size.width, size.height})};
    double minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

bool isScrollView(const Node* node) {
    return dynamic_cast<const ScrollView*>(node) != nullptr;
}

// The box that holds the cell: its parent, or the nearest ancestor with a box below the
// scene. A scroll view's cells hang in its inner container, which is their holder.
const Node* holderOf(const Node& cell) {
    for (const Node* p = cell.getParent(); p != nullptr; p = p->getParent()) {
        if (dynamic_cast<const Scene*>(p) != nullptr) return nullptr;
        if (hasBox(*p)) return p;
    }
    return nullptr;
}

// Settled: nothing moves or scales the cell, or what lies between it and its holder.
bool settled(const Node& cell, const Node& holder) {
    for (const Node* n = &cell; n != nullptr && n != &holder; n = n->getParent()) {
        if (n->getNumberOfRunningActions() > 0) return false;
    }
    return true;
}

bool onScreen(const Node& cell) {
    const std::shared_ptr<Scene> running = Director::getInstance().getRunningScene();
    return running && cell.isRunning() && cell.getScene() == running.get() &&
           cell.isVisibleInTree() && hasBox(cell);
}

std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

// How a box larger than its holder on an axis is judged there.
enum class Larger {
    Centred,  // its centre within the holder's middle (a head on a thinner strip)
    Covers,   // passes when it covers the holder (a cover over its clip or the screen)
    Cut,      // cut on both sides: a fault (a row wider than its list's content)
};

// How far the box stands out of the holder's, in the holder's points; empty when inside. On an
// axis where the cell is larger than its holder it cannot stand inside: it is judged there as
// `larger` says.
std::string standsOut(const Rect& cell, const Rect& holder, double scale,
                      Larger larger = Larger::Centred) {
    const double tol = PlaceCheck::kTolerance;
    std::string out;
    const auto side = [&](const char* name, double by) {
        if (by * scale <= tol) return;
        if (!out.empty()) out += ", ";
        out += fmt(by);
        out += ' ';
        out += name;
    };
    const auto axis = [&](double cellFrom, double cellSize, double from, double size,
                          const char* low, const char* high) {
        if ((cellSize - size) * scale > tol && larger != Larger::Cut) {
            if (larger == Larger::Covers && cellFrom <= from + tol / scale &&
                cellFrom + cellSize >= from + size - tol / scale)
                return;
            const double off = (cellFrom + cellSize / 2) - (from + size / 2);
            if (off < 0)
                side(low, -off);
            else
                side(high, off);
            return;
        }
        side(low, from - cellFrom);
        side(high, (cellFrom + cellSize) - (from + size));
    };
    axis(cell.origin.x, cell.size.width, holder.origin.x, holder.size.width, "left", "right");
    axis(cell.origin.y, cell.size.height, holder.origin.y, holder.size.height, "below", "above");
    return out;
}

// The cell's box in the holder's points.
Rect boxIn(const Rect& world, const Node& holder) {
    const Vec2 a = holder.convertToNodeSpace(world.origin);
    const Vec2 b = holder.convertToNodeSpace(
        {world.origin.x + world.size.width, world.origin.y + world.size.height});
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

std::string boxText(const Rect& r) {
    std::ostringstream out;
    out << "(" << fmt(r.origin.x) << ", " << fmt(r.origin.y) << ") " << fmt(r.size.width) << " x "
        << fmt(r.size.height);
    return out.str();
}

void reportAt(const Node& cell, const SourceLocation& where, const char* whichCall,
              const std::string& holderPath, const Size& holderSize, const std::string& how,
              const Rect& box, const char* kindOfHolder) {
    std::ostringstream what;
    what << "stands out of " << kindOfHolder << " by " << how << ": drawn at " << boxText(box)
         << " in " << fmt(holderSize.width) << " x " << fmt(holderSize.height) << " (" << whichCall
         << ")";
    PlaceFault fault{where.file_name(), static_cast<unsigned>(where.line()),
                     sizeCheckNodePath(cell), holderPath, what.str()};
    logError("cell off its holder: %s at %s:%u: %s", fault.node.c_str(), fault.file.c_str(),
             fault.line, fault.what.c_str());
    if (state().listener) {
        const PlaceCheck::Listener listener = state().listener;  // it may install another
        listener(fault);
    }
}

void report(const Node& cell, const WatchedCell& entry, const Node& holder, const std::string& how,
            const Rect& box, const char* kindOfHolder) {
    reportAt(cell, entry.hasPlaced ? entry.placed : entry.made,
             entry.hasPlaced ? "the call placed it" : "the call made it", sizeCheckNodePath(holder),
             holder.getContentSize(), how, box, kindOfHolder);
}

// Judges one cell on screen; false when it is not judged now (not on screen or not settled).
bool look(const Node& cell, const WatchedCell& entry) {
    if (!onScreen(cell)) return false;
    const Node* holder = holderOf(cell);
    if (holder == nullptr) return true;  // nothing holds it but the screen
    if (!settled(cell, *holder)) return false;
    const Rect world = worldBox(cell);
    // The holder's scale turns its points into the world's, for the tolerance.
    const double scale = std::max(
        std::abs(worldBox(*holder).size.width) / std::max(1.0, holder->getContentSize().width),
        1e-6);
    const Rect inHolder = boxIn(world, *holder);
    const Rect holderBox{0, 0, holder->getContentSize().width, holder->getContentSize().height};
    const std::string how = standsOut(inHolder, holderBox, scale);
    if (!how.empty()) {
        report(cell, entry, *holder, how, inHolder, "its holder");
        return true;
    }
    // A clipped layout above the holder cuts it too, up to the scroll view that holds it.
    for (const Node* p = holder->getParent(); p != nullptr && !isScrollView(p);
         p = p->getParent()) {
        if (isScrollView(holder)) break;
        const auto* widget = dynamic_cast<const Widget*>(p);
        if (widget == nullptr || !widget->isClippingEnabled() || !hasBox(*p)) continue;
        const Rect inClip = boxIn(world, *p);
        const Rect clipBox{0, 0, p->getContentSize().width, p->getContentSize().height};
        const std::string cut = standsOut(inClip, clipBox, scale);
        if (!cut.empty()) {
            report(cell, entry, *p, cut, inClip, "the clipped layout that holds it");
            return true;
        }
    }
    return true;
}

// The inner container a scroll view scrolls, when `node` is one.
bool isInnerContainer(const Node& node) {
    auto* view = dynamic_cast<ScrollView*>(node.getParent());
    return view != nullptr && view->getInnerContainer().get() == &node;
}

bool clips(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget != nullptr && widget->isClippingEnabled() && hasBox(node);
}

// What holds a node of the tree: the inner container of the scroll view it hangs in (its rows
// are judged against the content, which the view scrolls), else the nearest ancestor that
// clips it, else the screen (null).
const Node* treeHolderOf(const Node& node) {
    for (const Node* p = node.getParent(); p != nullptr; p = p->getParent()) {
        if (dynamic_cast<const Scene*>(p) != nullptr) return nullptr;
        if (isInnerContainer(*p)) return p;
        if (clips(*p)) return p;
    }
    return nullptr;
}

bool settledUpTo(const Node& node, const Node* holder) {
    for (const Node* n = &node; n != nullptr && n != holder; n = n->getParent()) {
        if (n->getNumberOfRunningActions() > 0) return false;
    }
    return true;
}

// The call behind a node: the screen's call that sized it, or its nearest ancestor's.
std::optional<SourceLocation> siteOf(const Node& node) {
    std::optional<SourceLocation> engineCall;
    for (const Node* n = &node; n != nullptr; n = n->getParent()) {
        const std::optional<SourceLocation> at = SizedAt::of(*n);
        if (!at) continue;
        if (!SizedAt::inEngine(*at)) return at;
        if (!engineCall) engineCall = at;
    }
    return engineCall;
}

bool wholly(const Rect& box, const Rect& holder) {
    return box.origin.x >= holder.origin.x + holder.size.width ||
           box.origin.x + box.size.width <= holder.origin.x ||
           box.origin.y >= holder.origin.y + holder.size.height ||
           box.origin.y + box.size.height <= holder.origin.y;
}

// Whether the node is named for the first time while the check runs.
bool firstReport(const Node& node) {
    PlaceCheckState& s = state();
    const auto seen = s.reported.find(&node);
    if (seen != s.reported.end() && !seen->second.expired()) return false;
    s.reported[&node] = const_cast<Node&>(node).weak_from_this();
    return true;
}

// A plain widget the screen sized, drawn on a larger widget that does not clip it (a column on
// its background), stands out of it by a quarter of its size or more on both axes while the
// point it was placed at would hold it wholly inside hung from its corner instead of its centre, or
// the reverse: the coordinates are the other point's. No clip and no list sees it, and the screen
// may hold it whole.
void lookOnItsParent(const Node& node, const SourceLocation& sized) {
    if (state().cells.count(&node) != 0) return;  // a cell is judged against its holder
    // A plain widget, or a feature's own widget class: it hangs from its centre unless told
    // otherwise, which a caller placing it by its corner forgets. The engine's other widgets
    // (layouts, pictures, buttons) are made through factories that name their anchor.
    if (dynamic_cast<const Widget*>(&node) == nullptr) return;
    const std::string_view type = typeid(node).name();
    if (typeid(node) != typeid(Widget) && type.find("6engine") != std::string_view::npos) return;
    const Node* parent = node.getParent();
    // Drawn on a widget: a plain node's size is often a name for what it lays out around its
    // origin, not a box it draws.
    if (dynamic_cast<const Widget*>(parent) == nullptr || !hasBox(*parent) ||
        isInnerContainer(*parent) || isScrollView(parent) || !settledUpTo(node, parent))
        return;
    const Size size{node.getContentSize().width * std::abs(node.getScaleX()),
                    node.getContentSize().height * std::abs(node.getScaleY())};
    const Size room = parent->getContentSize();
    if (size.width > room.width || size.height > room.height) return;
    const Rect parentBox{0, 0, room.width, room.height};
    const Rect box = boxIn(worldBox(node), *parent);
    const std::string how = standsOut(box, parentBox, 1);
    if (how.empty()) return;
    // The mix-up moves it by half its size on both axes: a few points over one edge, or a node
    // centred on an edge on purpose, is another matter.
    const double outX = std::max(-box.origin.x, box.origin.x + box.size.width - room.width);
    const double outY = std::max(-box.origin.y, box.origin.y + box.size.height - room.height);
    if (outX < size.width / 4 || outY < size.height / 4) return;
    const Vec2 anchor = node.getAnchorPoint();
    const Vec2 at = node.getPosition();
    const Vec2 corner{0, 0};
    const Vec2 centre{0.5, 0.5};
    if (anchor != corner && anchor != centre) return;
    for (const Vec2& other : {corner, centre}) {
        if (other == anchor) continue;
        const Rect otherBox{at.x - other.x * size.width, at.y - other.y * size.height, size.width,
                            size.height};
        if (!standsOut(otherBox, parentBox, 1).empty()) continue;
        if (!firstReport(node)) return;
        const std::string asked = other == corner ? "its corner's" : "its centre's";
        reportAt(node, sized, "the call sized it", sizeCheckNodePath(*parent), room,
                 how + ", placed at " + asked + " coordinates while it hangs from (" +
                     fmt(anchor.x * 100) + "%, " + fmt(anchor.y * 100) + "%)",
                 box, "the node it is drawn on");
        return;
    }
}

// Judges one node of the tree against what holds it. A node wholly outside a clipping holder
// or the screen is hidden there on purpose (a folded bar, a page turned away); a row wholly
// outside its list's content is not.
void lookInTree(const Node& node) {
    if (!hasBox(node) || isInnerContainer(node) || dynamic_cast<const Scene*>(&node) != nullptr)
        return;
    // A node the screen sized, or a row of a list: a label sized by its own text, or a part a
    // widget sizes for itself, is placed by what holds it.
    const std::optional<SourceLocation> sized = SizedAt::of(node);
    const bool row = node.getParent() != nullptr && isInnerContainer(*node.getParent());
    if (!row && (!sized || SizedAt::inEngine(*sized))) return;
    const Node* holder = treeHolderOf(node);
    if (!settledUpTo(node, holder)) return;
    const Rect world = worldBox(node);
    Rect box;
    Rect holderBox;
    double scale = 1;
    const char* kind = "the screen";
    if (holder != nullptr) {
        scale = std::max(
            std::abs(worldBox(*holder).size.width) / std::max(1.0, holder->getContentSize().width),
            1e-6);
        box = boxIn(world, *holder);
        holderBox = Rect{0, 0, holder->getContentSize().width, holder->getContentSize().height};
        kind = isInnerContainer(*holder) ? "its list's content" : "the clipping node that holds it";
    } else {
        const Director& director = Director::getInstance();
        box = world;
        holderBox = Rect{director.getVisibleOrigin(), director.getVisibleSize()};
    }
    const bool content = holder != nullptr && isInnerContainer(*holder);
    if (!content && wholly(box, holderBox)) return;
    // A cover larger than the screen or its clip passes on an axis it covers whole; a row wider
    // or taller than its list's content is cut whichever way it is centred.
    const std::string how =
        standsOut(box, holderBox, scale, content ? Larger::Cut : Larger::Covers);
    const std::optional<SourceLocation> site =
        row && (!sized || SizedAt::inEngine(*sized)) ? siteOf(node) : sized;
    if (how.empty()) {
        if (!row && sized) lookOnItsParent(node, *sized);
        return;
    }
    if (!firstReport(node)) return;
    reportAt(node, site.value_or(SourceLocation{}), site ? "the call sized it" : "never sized",
             holder != nullptr ? sizeCheckNodePath(*holder) : std::string("the screen"),
             holder != nullptr ? holder->getContentSize() : holderBox.size, how, box, kind);
}

void walkTree(const Node& node) {
    if (!node.isVisible()) return;
    lookInTree(node);
    for (const NodePtr& child : node.getChildren()) {
        if (child && !child->isReleased()) walkTree(*child);
    }
}

}  // namespace

void PlaceCheck::start(Listener listener) {
    PlaceCheckState& s = state();
    s.on = true;
    s.listener = std::move(listener);
    SizedAt::setOn(true);
    ensureFrameEnd();
}

void PlaceCheck::stop() {
    PlaceCheckState& s = state();
    Scheduler& scheduler = Director::getInstance().getScheduler();
    if (s.frameEnd != 0 && scheduler.isScheduled(s.frameEnd)) scheduler.unschedule(s.frameEnd);
    s = PlaceCheckState{};
    SizedAt::setOn(false);
}

bool PlaceCheck::watching() {
    return state().on;
}

void PlaceCheck::watch(const std::shared_ptr<Node>& cell, SourceLocation made) {
    PlaceCheckState& s = state();
    if (!s.on || !cell) return;
    s.cells[cell.get()] = WatchedCell{cell, made, {}, false};
    s.pending.push_back(cell);
    ensureFrameEnd();
}

void PlaceCheck::placed(const Node& cell, SourceLocation where) {
    PlaceCheckState& s = state();
    if (!s.on) return;
    const auto it = s.cells.find(&cell);
    if (it == s.cells.end() || it->second.node.expired()) return;
    it->second.placed = where;
    it->second.hasPlaced = true;
    s.pending.push_back(it->second.node);
}

void PlaceCheck::checkPending() {
    PlaceCheckState& s = state();
    if (!s.on || s.pending.empty()) return;
    std::vector<std::weak_ptr<Node>> round = std::exchange(s.pending, {});
    std::vector<const Node*> looked;
    for (const std::weak_ptr<Node>& weak : round) {
        const std::shared_ptr<Node> node = weak.lock();
        if (!node || node->isReleased()) continue;
        if (std::find(looked.begin(), looked.end(), node.get()) != looked.end()) continue;
        const auto it = s.cells.find(node.get());
        if (it == s.cells.end()) continue;
        if (look(*node, it->second))
            looked.push_back(node.get());
        else
            s.pending.push_back(weak);  // not on screen yet: looked at once it is
    }
}

void PlaceCheck::check(const Node* root) {
    PlaceCheckState& s = state();
    if (!s.on) return;
    std::shared_ptr<Scene> running;
    if (root == nullptr) {
        running = Director::getInstance().getRunningScene();
        root = running.get();
        if (root == nullptr) return;
    }
    std::vector<std::pair<std::shared_ptr<Node>, WatchedCell>> under;
    for (auto it = s.cells.begin(); it != s.cells.end();) {
        std::shared_ptr<Node> node = it->second.node.lock();
        if (!node || node->isReleased()) {
            it = s.cells.erase(it);
            continue;
        }
        if (root == node.get() || root->isAncestorOf(node.get()))
            under.emplace_back(std::move(node), it->second);
        ++it;
    }
    for (const auto& [node, entry] : under)
        look(*node, entry);
    // Every other sized node the screen places, against its list, its clip or the screen.
    if (root->isRunning() && root->isVisibleInTree()) walkTree(*root);
}

}  // namespace engine
