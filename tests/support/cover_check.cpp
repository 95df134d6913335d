#include "support/cover_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <typeinfo>
#include <utility>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/size_check.h"
#include "engine/core/sized_at.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

namespace testing_support {

namespace {

constexpr double kEdge = 1;  // points a cover may fall short of the screen's edge

std::function<bool(const engine::Node&)>& openedWindows() {
    static std::function<bool(const engine::Node&)> test;
    return test;
}

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 - x0 < 1 || y1 - y0 < 1; }
    Box cut(const Box& by) const {
        return {std::max(x0, by.x0), std::max(y0, by.y0), std::min(x1, by.x1), std::min(y1, by.y1)};
    }
    Box joined(const Box& with) const {
        return {std::min(x0, with.x0), std::min(y0, with.y0), std::max(x1, with.x1),
                std::max(y1, with.y1)};
    }
    engine::Vec2 centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

// The node's own box in scene points.
Box worldBox(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    const engine::Vec2 corners[] = {node.convertToWorldSpace({0, 0}),
                                    node.convertToWorldSpace({size.width, 0}),
                                    node.convertToWorldSpace({0, size.height}),
                                    node.convertToWorldSpace({size.width, size.height})};
    Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const engine::Vec2& c : corners)
        b = b.joined({c.x, c.y, c.x, c.y});
    return b;
}

Box screenBox() {
    const auto& director = engine::Director::getInstance();
    const engine::Vec2 o = director.getVisibleOrigin();
    const engine::Size s = director.getVisibleSize();
    return {o.x, o.y, o.x + s.width, o.y + s.height};
}

bool hasSize(const engine::Node& node) {
    return node.getContentSize().width >= 1 && node.getContentSize().height >= 1;
}

// The box a control is judged at: its own, or, at 0 x 0, a fingertip hung from its point as its
// anchor says (a button hung from its right end reaches left of it), widened to what it holds.
Box judgedBox(const engine::Widget& control) {
    if (hasSize(control)) return worldBox(control);
    const engine::Vec2 at = control.convertToWorldSpace({0, 0});
    const engine::Vec2 anchor = control.getAnchorPoint();
    const double x0 = at.x - anchor.x * kFingertip.width;
    const double y0 = at.y - anchor.y * kFingertip.height;
    Box box{x0, y0, x0 + kFingertip.width, y0 + kFingertip.height};
    for (const auto& child : control.getChildren()) {
        if (child && child->isVisible() && hasSize(*child)) box = box.joined(worldBox(*child));
    }
    return box;
}

// What shows of the control: its box cut by every clipping ancestor and the screen.
Box shownPart(const engine::Widget& control) {
    Box box = judgedBox(control).cut(screenBox());
    for (const engine::Node* p = control.getParent(); p != nullptr; p = p->getParent()) {
        const auto* w = dynamic_cast<const engine::Widget*>(p);
        if (w != nullptr && w->isClippingEnabled()) box = box.cut(worldBox(*w));
    }
    return box;
}

bool isScene(const engine::Node* node) {
    return dynamic_cast<const engine::Scene*>(node) != nullptr;
}

// A layer of the view manager: a bare node the scene holds, named for its layer. It holds
// windows and bars alike, so it is no window itself.
bool isLayer(const engine::Node& node) {
    const std::string& name = node.getName();
    return typeid(node) == typeid(engine::Node) && isScene(node.getParent()) && name.size() > 6 &&
           name.compare(name.size() - 6, 6, "_layer") == 0;
}

// Whether the node hangs in a layer of the view manager; a test's own holder put on the scene
// beside the layers stands in for the window its page lives in.
bool inALayer(const engine::Node& node) {
    for (const engine::Node* n = &node; n != nullptr; n = n->getParent()) {
        if (isLayer(*n)) return true;
    }
    return false;
}

// The ground of a window opened over the screen: a touch layer over the whole screen (a dialog's
// dim layer), or the root of a window the client opened (the view manager's note of it) drawn
// across the screen's whole height or width (a drawer at an edge). A bar hung straight on a layer
// and a bar or a page inside a window are none, however wide: each covers what lies under it like
// any other node.
bool isWindowGround(const engine::Node& node) {
    if (!hasSize(node) || isScene(&node) || isLayer(node)) return false;
    // A list and what it holds (its content, its rows, its pages) scroll: however far they
    // reach, they are no window opened over the screen (the window holding a list is).
    for (const engine::Node* p = &node; p != nullptr; p = p->getParent()) {
        if (dynamic_cast<const engine::ScrollView*>(p) != nullptr) return false;
    }
    const Box box = worldBox(node);
    const Box screen = screenBox();
    const auto* widget = dynamic_cast<const engine::Widget*>(&node);
    // A root laid out in the design frame that takes a touch past its box reaches as far as its
    // own hit test does: on a screen wider than its box, and where its window draws it smaller.
    const double midX = (screen.x0 + screen.x1) / 2;
    const double midY = (screen.y0 + screen.y1) / 2;
    const bool tall = (box.y0 <= screen.y0 + kEdge && box.y1 >= screen.y1 - kEdge) ||
                      (widget != nullptr && widget->hitTest({midX, screen.y0 + 2}) &&
                       widget->hitTest({midX, screen.y1 - 2}));
    const bool wide = (box.x0 <= screen.x0 + kEdge && box.x1 >= screen.x1 - kEdge) ||
                      (widget != nullptr && widget->hitTest({screen.x0 + 2, midY}) &&
                       widget->hitTest({screen.x1 - 2, midY}));
    if (widget != nullptr && widget->isTouchEnabled() && tall && wide) return true;
    return (tall || wide) && openedWindows() && openedWindows()(node);
}

// Whether the node draws anything of its own over what it holds behind it: a bare widget or a
// layout without a background colour or picture is a touch area only.
bool drawsSomething(const engine::Node& node) {
    if (typeid(node) == typeid(engine::Widget)) return false;
    if (typeid(node) == typeid(engine::Layout)) {
        const auto& layout = static_cast<const engine::Layout&>(node);
        return layout.getBackGroundColorType() != engine::Layout::BackGroundColorType::NONE ||
               layout.hasBackGroundImage();
    }
    return true;
}

// The largest strip of `box` that lies outside `over`, if any does.
std::optional<Box> partOutside(const Box& box, const Box& over) {
    const Box strips[] = {
        {box.x0, box.y0, std::min(box.x1, over.x0), box.y1},
        {std::max(box.x0, over.x1), box.y0, box.x1, box.y1},
        {box.x0, box.y0, box.x1, std::min(box.y1, over.y0)},
        {box.x0, std::max(box.y0, over.y1), box.x1, box.y1},
    };
    std::optional<Box> best;
    double most = 0;
    for (const Box& strip : strips) {
        if (strip.empty()) continue;
        const double area = (strip.x1 - strip.x0) * (strip.y1 - strip.y0);
        if (area > most) {
            most = area;
            best = strip;
        }
    }
    return best;
}

bool isListRow(const engine::Widget& w) {
    const engine::Node* container = w.getParent();
    if (container == nullptr) return false;
    auto* list = dynamic_cast<engine::ListView*>(container->getParent());
    return list != nullptr && list->getIndex(&w) >= 0;
}

// The ground of a window the client opened: drawn first in the window's root and as large as it
// (the chat window's background, which takes the touches that land on the window and hears a
// swipe that slides it away). Everything the window holds lies over it by design; no finger is
// aimed at it.
bool isOwnGroundOfAWindow(const engine::Widget& w) {
    const engine::Node* root = w.getParent();
    if (root == nullptr || !openedWindows() || !openedWindows()(*root)) return false;
    for (const auto& child : root->getChildren()) {
        if (!child || !child->isVisible()) continue;
        if (child.get() != &w) return false;
        break;
    }
    const Box own = worldBox(w);
    const Box window = worldBox(*root);
    return own.x0 <= window.x0 + kEdge && own.y0 <= window.y0 + kEdge &&
           own.x1 >= window.x1 - kEdge && own.y1 >= window.y1 - kEdge;
}

// A control a player may touch: shown in the running scene, enabled, touch on, and a tap on it
// does something (its callback, or its list selects it).
bool isControl(const engine::Widget& w) {
    // A window's ground (a touch layer over the whole screen, a panel across it, the ground a
    // window draws first) takes the touches nothing above it takes: it lies under what it holds
    // up.
    return !isWindowGround(w) && !isOwnGroundOfAWindow(w) && w.isRunning() && w.isTouchEnabled() &&
           w.isEnabled() && w.isVisibleInTree() && (w.hasTouchCallback() || isListRow(w));
}

// Nothing on its way moves it or what holds it (an action that repeats, a countdown's tick or a
// pulse, leaves it where it rests), and no list it hangs in is scrolling.
bool atRest(const engine::Node& node) {
    const auto& actions = engine::Director::getInstance().getActionManager();
    for (const engine::Node* n = &node; n != nullptr; n = n->getParent()) {
        if (actions.hasEndingActionsInTarget(n)) return false;
        const auto* view = dynamic_cast<const engine::ScrollView*>(n);
        if (view != nullptr && view->isScrolling()) return false;
    }
    return true;
}

// The widget a listener belongs to, when it is that widget's own touch listener.
engine::Widget* widgetOf(const engine::EventListenerTouchOneByOne& listener) {
    auto* w = dynamic_cast<engine::Widget*>(listener.getNode().get());
    return w != nullptr && w->getTouchListener().get() == &listener ? w : nullptr;
}

bool inside(const Box& box, engine::Vec2 at) {
    return at.x >= box.x0 && at.x < box.x1 && at.y >= box.y0 && at.y < box.y1;
}

// Whether the listener would claim a touch at `at`: a widget's own asks the widget; any other
// listener of a node claims, as the widget convention has it, a touch inside its node's box.
bool wouldClaim(const engine::EventListenerTouchOneByOne& listener, engine::Vec2 at) {
    if (engine::Widget* w = widgetOf(listener)) return w->wouldTakeTouchAt(at);
    const engine::NodePtr node = listener.getNode();
    return node && listener.onTouchBegan && node->isVisibleInTree() && inside(worldBox(*node), at);
}

FingerLanding land(
    const engine::Widget& control, engine::Vec2 at,
    const std::vector<std::shared_ptr<engine::EventListenerTouchOneByOne>>& listeners) {
    for (const auto& listener : listeners) {
        // Reached in the order of delivery with nothing above keeping the touch.
        if (listener == control.getTouchListener()) return {};
        const engine::NodePtr node = listener->getNode();
        // A listener of no node (a fixed priority) hears the whole screen by its own rules:
        // only calling it would tell.
        if (!node || !wouldClaim(*listener, at)) continue;
        if (node.get() == &control || control.isAncestorOf(node.get())) return {};
        // A node of no area (a test left it without its picture) takes a touch at its very
        // point only: it covers nothing a player sees.
        if (!listener->isSwallowTouches() || !hasSize(*node)) continue;
        for (const engine::Node* n = node.get(); n != nullptr; n = n->getParent()) {
            if (n->isAncestorOf(&control)) break;
            // To a control on a test's own holder (a window's stand-in), what the layers hold
            // is another window.
            if (isWindowGround(*n) || (isLayer(*n) && !inALayer(control)))
                return {FingerLanding::Kind::UnderAWindow, node};
        }
        return {FingerLanding::Kind::Taken, node};
    }
    return {};
}

std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

std::string boxText(const Box& b) {
    return "(" + fmt(b.x0) + ", " + fmt(b.y0) + ") " + fmt(b.x1 - b.x0) + " x " + fmt(b.y1 - b.y0);
}

// The screen's call that sized the node, else its nearest ancestor's.
std::string sizedBy(const engine::Node& node) {
    std::optional<engine::SourceLocation> engineCall;
    for (const engine::Node* n = &node; n != nullptr; n = n->getParent()) {
        const auto at = engine::SizedAt::of(*n);
        if (!at) continue;
        const bool own = n == &node;
        const std::string where = std::string(at->file_name()) + ":" + std::to_string(at->line());
        if (!engine::SizedAt::inEngine(*at))
            return (own ? "sized at " : "held by a node sized at ") + where;
        if (!engineCall) engineCall = at;
    }
    if (engineCall)
        return std::string("sized in the engine at ") + engineCall->file_name() + ":" +
               std::to_string(engineCall->line());
    return "never sized";
}

// Paths without the numbers a list gives its rows, so an entry holds for every row.
std::string generic(const std::string& path) {
    std::string out;
    for (const char ch : path) {
        if (ch < '0' || ch > '9') out += ch;
    }
    return out;
}

// A copy of the control stacked exactly over it (the same kind, path and box): the player sees
// and touches the copy. Whether the one under it should still stand is its owner's question.
bool isTwin(const engine::Widget& control, const engine::Node& taker) {
    if (typeid(control) != typeid(taker)) return false;
    if (generic(engine::sizeCheckNodePath(control)) != generic(engine::sizeCheckNodePath(taker)))
        return false;
    const Box a = worldBox(control);
    const Box b = worldBox(taker);
    return std::abs(a.x0 - b.x0) < 1 && std::abs(a.y0 - b.y0) < 1 && std::abs(a.x1 - b.x1) < 1 &&
           std::abs(a.y1 - b.y1) < 1;
}

struct AllowEntry {
    std::string covered;
    std::string over;
    // With "from=N" after the paths: only the N-th shown child of its holder and those after it
    // (the cells of a row that reach where the design puts the node over them).
    size_t from = 0;
};

std::string selfName() {
    const std::string arg = ::testing::internal::GetArgvs().empty()
                                ? std::string()
                                : ::testing::internal::GetArgvs().front();
    const size_t slash = arg.find_last_of('/');
    return slash == std::string::npos ? arg : arg.substr(slash + 1);
}

// "binary covered-path over-path "quoted line"", '#' for comments; each path the end of the
// fault's path, without its numbers. The left list (a cover found and not mended yet) gives its
// reason in place of the quoted line.
std::vector<AllowEntry> loadEntries(const char* path, const char* shown, bool quoted) {
    std::vector<AllowEntry> entries;
    std::ifstream in(path);
    if (!in) {
        ADD_FAILURE() << "cover case: cannot read " << shown;
        return entries;
    }
    const std::string self = selfName();
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string binary, covered, over, rest;
        fields >> binary >> covered >> over;
        std::getline(fields, rest);
        size_t from = 0;
        if (const size_t at = rest.find_first_not_of(' ');
            at != std::string::npos && rest.compare(at, 5, "from=") == 0) {
            const size_t end = rest.find(' ', at);
            from = static_cast<size_t>(std::atoi(rest.substr(at + 5, end - at - 5).c_str()));
            rest = end == std::string::npos ? std::string() : rest.substr(end);
            if (from == 0) {
                ADD_FAILURE() << "cover case: an entry of " << shown
                              << " whose from= names no place from 1: " << line;
                continue;
            }
        }
        const size_t open = rest.find('"');
        const size_t close = rest.rfind('"');
        const bool said = quoted ? open != std::string::npos && close > open + 1
                                 : rest.find_first_not_of(' ') != std::string::npos;
        if (over.empty() || !said) {
            ADD_FAILURE() << "cover case: an entry of " << shown
                          << (quoted ? " without its quoted line: " : " without its reason: ")
                          << line;
            continue;
        }
        if (binary == self) entries.push_back({covered, over, from});
    }
    return entries;
}

const std::vector<AllowEntry>& allowList() {
    static const std::vector<AllowEntry> entries = [] {
        std::vector<AllowEntry> all =
            loadEntries(KESTRAVA_COVERS_ALLOW, "tools/covers_allow.txt", true);
        for (AllowEntry& e : loadEntries(KESTRAVA_COVERS_LEFT, "tools/covers_left.txt", false))
            all.push_back(std::move(e));
        return all;
    }();
    return entries;
}

bool endsWith(const std::string& path, const std::string& tail) {
    return path.size() >= tail.size() &&
           path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
}

// The control's place among the shown children of its holder, from 1.
size_t shownPlace(const engine::Node& control) {
    const engine::Node* holder = control.getParent();
    if (holder == nullptr) return 0;
    size_t place = 0;
    for (const auto& child : holder->getChildren()) {
        if (!child || !child->isVisible()) continue;
        ++place;
        if (child.get() == &control) return place;
    }
    return 0;
}

bool allowed(const engine::Node& control, const std::string& covered, const std::string& over) {
    for (const AllowEntry& e : allowList()) {
        if (!endsWith(covered, e.covered) || !endsWith(over, e.over)) continue;
        if (e.from == 0 || shownPlace(control) >= e.from) return true;
    }
    return false;
}

void collect(const engine::Node& node, std::vector<std::shared_ptr<engine::Widget>>& out) {
    if (!node.isVisible()) return;
    for (const auto& child : node.getChildren()) {
        if (!child || child->isReleased()) continue;
        if (auto w = std::dynamic_pointer_cast<engine::Widget>(child); w && isControl(*w))
            out.push_back(w);
        collect(*child, out);
    }
}

// Whether a finger landing on the control's part at `at` is kept from it by a node the player
// sees over it (not a copy of it, not a cover its allow entry names), and by which.
struct Sample {
    bool clear = true;
    std::shared_ptr<engine::Node> taker;
};

// The node that leaves no fingertip (kFingertip, cut to the part's size) clear anywhere on
// `part`, what shows of the control, if one does: the part is sampled on a grid, and some
// fingertip-sized square of the samples must reach the control wherever in it a finger lands.
std::shared_ptr<engine::Node> fingertipTaker(
    const engine::Widget& control, const Box& part,
    const std::vector<std::shared_ptr<engine::EventListenerTouchOneByOne>>& listeners) {
    // Only a node whose listener comes before the control's, over the part, can take it.
    bool anyOver = false;
    for (const auto& listener : listeners) {
        if (listener == control.getTouchListener()) break;
        const engine::NodePtr node = listener->getNode();
        if (!node || !listener->isSwallowTouches() || !hasSize(*node) ||
            control.isAncestorOf(node.get()))
            continue;
        if (!worldBox(*node).cut(part).empty()) {
            anyOver = true;
            break;
        }
    }
    if (!anyOver) return nullptr;
    constexpr double kStep = 4;  // points between samples
    constexpr int kMost = 48;    // samples along a side at most
    const double w = part.x1 - part.x0;
    const double h = part.y1 - part.y0;
    const int nx = std::clamp(static_cast<int>(std::ceil(w / kStep)), 1, kMost);
    const int ny = std::clamp(static_cast<int>(std::ceil(h / kStep)), 1, kMost);
    const double sx = w / nx;
    const double sy = h / ny;
    const int kx =
        std::clamp(static_cast<int>(std::floor(std::min(kFingertip.width, w) / sx)), 1, nx);
    const int ky =
        std::clamp(static_cast<int>(std::floor(std::min(kFingertip.height, h) / sy)), 1, ny);
    std::vector<Sample> samples(static_cast<size_t>(nx) * ny);
    std::vector<std::pair<const engine::Node*, bool>> judged;  // a taker, and whether it counts
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const engine::Vec2 at{part.x0 + (i + 0.5) * sx, part.y0 + (j + 0.5) * sy};
            FingerLanding landing = land(control, at, listeners);
            if (landing.kind != FingerLanding::Kind::Taken) continue;
            Sample& sample = samples[static_cast<size_t>(j) * nx + i];
            // Under a holder that draws, nothing of the control shows there.
            if (landing.taker->isAncestorOf(&control) && drawsSomething(*landing.taker)) {
                sample.clear = false;
                continue;
            }
            const auto seen = std::find_if(judged.begin(), judged.end(), [&](const auto& e) {
                return e.first == landing.taker.get();
            });
            bool counts = false;
            if (seen != judged.end()) {
                counts = seen->second;
            } else {
                counts = !isTwin(control, *landing.taker) &&
                         !allowed(control, generic(engine::sizeCheckNodePath(control)),
                                  generic(engine::sizeCheckNodePath(*landing.taker)));
                judged.emplace_back(landing.taker.get(), counts);
            }
            if (!counts) continue;
            sample.clear = false;
            sample.taker = landing.taker;
        }
    }
    // Sums of the clear samples, to find a clear square of kx by ky of them.
    std::vector<int> sums(static_cast<size_t>(nx + 1) * (ny + 1), 0);
    const auto sum = [&](int i, int j) -> int& {
        return sums[static_cast<size_t>(j) * (nx + 1) + i];
    };
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            sum(i + 1, j + 1) = sum(i, j + 1) + sum(i + 1, j) - sum(i, j) +
                                (samples[static_cast<size_t>(j) * nx + i].clear ? 1 : 0);
        }
    }
    for (int j = 0; j + ky <= ny; ++j) {
        for (int i = 0; i + kx <= nx; ++i) {
            if (sum(i + kx, j + ky) - sum(i, j + ky) - sum(i + kx, j) + sum(i, j) == kx * ky)
                return nullptr;
        }
    }
    // The node that keeps the most of it.
    std::vector<std::pair<std::shared_ptr<engine::Node>, int>> counts;
    for (const Sample& sample : samples) {
        if (!sample.taker) continue;
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& c) { return c.first == sample.taker; });
        if (it == counts.end()) {
            counts.emplace_back(sample.taker, 1);
        } else {
            ++it->second;
        }
    }
    if (counts.empty()) return nullptr;  // only its own holder hides it
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

}  // namespace

void setOpenedWindows(std::function<bool(const engine::Node&)> test) {
    openedWindows() = std::move(test);
}

FingerLanding whereAFingerLands(const engine::Widget& control, engine::Vec2 at) {
    return land(control, at, engine::EventDispatcher::getInstance().touchListenersInOrder());
}

std::vector<std::string> coveredControls(const engine::Node* root) {
    std::vector<std::string> failures;
    std::shared_ptr<engine::Scene> running = engine::Director::getInstance().getRunningScene();
    if (root == nullptr) root = running.get();
    if (root == nullptr || !running || !root->isRunning() || !root->isVisibleInTree())
        return failures;
    std::vector<std::shared_ptr<engine::Widget>> controls;
    collect(*root, controls);
    const auto listeners = engine::EventDispatcher::getInstance().touchListenersInOrder();
    for (const auto& control : controls) {
        // A control whose listener hears nothing now (paused, say) takes no finger anywhere.
        const bool hears = std::any_of(listeners.begin(), listeners.end(), [&](const auto& l) {
            return l == control->getTouchListener();
        });
        if (!hears || !atRest(*control)) continue;
        const Box shown = shownPart(*control);
        if (shown.empty()) continue;  // nothing of it shows: no finger is meant for it
        engine::Vec2 at = shown.centre();
        Box part = shown;
        FingerLanding landing = land(*control, at, listeners);
        // Drawn under what holds it (a tab behind its panel): what shows of it is the part
        // outside that node, judged at its centre; wholly under it, nothing shows. A holder
        // that draws nothing (a bare touch area) hides nothing: the control shows through it.
        if (landing.kind == FingerLanding::Kind::Taken &&
            landing.taker->isAncestorOf(control.get()) && drawsSomething(*landing.taker)) {
            const std::optional<Box> outside = partOutside(shown, worldBox(*landing.taker));
            if (!outside) continue;
            part = *outside;
            at = outside->centre();
            landing = land(*control, at, listeners);
        }
        if (landing.kind == FingerLanding::Kind::UnderAWindow) continue;
        const std::string coveredPath = engine::sizeCheckNodePath(*control);
        if (landing.kind == FingerLanding::Kind::Reached) {
            // Reached at its centre: a fingertip must also find room on what shows of it. A
            // control at 0 x 0 is judged as a fingertip already.
            if (!hasSize(*control)) continue;
            const auto taker = fingertipTaker(*control, part, listeners);
            if (!taker) continue;
            failures.push_back(
                coveredPath + " (" + sizedBy(*control) + ", drawn at " +
                boxText(judgedBox(*control)) + ") holds no fingertip of " + fmt(kFingertip.width) +
                " x " + fmt(kFingertip.height) + " clear on what shows of it, " + boxText(part) +
                ": " + engine::sizeCheckNodePath(*taker) + " (" + sizedBy(*taker) + ", drawn at " +
                boxText(worldBox(*taker)) + ") lies over the rest and keeps the touch");
            continue;
        }
        if (isTwin(*control, *landing.taker)) continue;
        const std::string overPath = engine::sizeCheckNodePath(*landing.taker);
        if (allowed(*control, generic(coveredPath), generic(overPath))) continue;
        failures.push_back(coveredPath + " (" + sizedBy(*control) + ", drawn at " +
                           boxText(judgedBox(*control)) + ") takes no finger at (" + fmt(at.x) +
                           ", " + fmt(at.y) + "): " + overPath + " (" + sizedBy(*landing.taker) +
                           ", drawn at " + boxText(worldBox(*landing.taker)) +
                           ") lies over it and keeps the touch");
    }
    return failures;
}

}  // namespace testing_support
