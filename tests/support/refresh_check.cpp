#include "support/refresh_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "common/global_message_mgr.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/screen_dump.h"
#include "engine/core/value.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "services/game_net.h"
#include "services/time_zone.h"
#include "support/finger.h"
#include "support/finger_check.h"

namespace testing_support {

namespace {

// Messages that never give a screen its whole state, with the reason.
struct NotAState {
    uint32_t number;
    std::string_view reason;
};
constexpr NotAState kNotAState[] = {
    {10099, "the beat the screen tests send to let the client take in what came before it"},
    {10103, "the login's answer: the session starts over and every feature asks again"},
    {10200, "entering a scene: the client changes scene, which takes down what stood"},
    {10301,
     "the role's record: screen tests set its fields by hand after it came, so sent again "
     "it would put back what they set"},
    {12418, "the answer to a mission shared: it sends the shared line it names"},
    {12721, "a chat line: each one comes as a new line"},
    {12722,
     "the private lines that came while the player was away: each is added to its "
     "conversation as a new line"},
    {12741, "an asset notice: a toast and a line of the asset channel each time it comes"},
    {12742, "asset changes: each shown as an asset notice, a toast and a line"},
    {12743, "a notice: a toast and a system line in chat each time it comes"},
    {12761, "a channel line: each one adds a bubble to its channel's list"},
    {12799, "an alert line: each one is added to the error window"},
    {13210, "a notice of the tower: its text is shown each time it comes"},
    {14103,
     "the experience answer: it fills the task list only when the window asked for the "
     "whole state, and its meaning rests on that ask"},
    {16402, "an achievement reached: a notice put up each time it comes"},
    {16405, "the answer to an achievement shared: it sends the shared line it names"},
    {19805, "the escort's blood change: its del_hp floats a number each time it comes"},
    {20010, "a fight's start: a new fight begins each time it comes"},
    {20012, "a fight's round of skills: it plays each time it comes"},
    {20013, "a fight's round of magic: it plays each time it comes"},
};

// An answer to the player's own request says by its code whether the request went through.
bool notAState(uint32_t number, const engine::Value& message) {
    for (const NotAState& n : kNotAState) {
        if (n.number == number) return true;
    }
    return message.isTable() && !message["code"].isNil();
}

// Windows whose lines are the messages as they arrive, not a state, with the reason.
struct Log {
    std::string_view window;
    std::string_view reason;
};
constexpr Log kLogs[] = {
    {"debug_protocal", "the developers' console shows each message that arrives as news"},
};

bool isLog(const std::string& window) {
    for (const Log& l : kLogs) {
        if (window.find(l.window) != std::string::npos) return true;
    }
    return false;
}

// A clock's text counts down from what its message said when it came: sent again later, the same
// message ends the count later. Its digits are not judged.
std::string withoutClocks(const std::string& line) {
    const auto digit = [&](size_t k) {
        return k < line.size() && line[k] >= '0' && line[k] <= '9';
    };
    std::string out;
    size_t i = 0;
    while (i < line.size()) {
        if (!digit(i)) {
            out += line[i++];
            continue;
        }
        size_t k = i;
        while (digit(k))
            ++k;
        if (k < line.size() && line[k] == ':' && digit(k + 1)) {
            while (digit(k) || (k < line.size() && line[k] == ':'))
                ++k;
            out += '#';
        } else {
            out.append(line, i, k - i);
        }
        i = k;
    }
    return out;
}

bool sameLooks(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && withoutClocks(a[i]) != withoutClocks(b[i])) return false;
    }
    return true;
}

// A message of more values is not kept: a list at the largest a message may carry is the list-size
// tests' business, and a copy of it would weigh on the memory they measure.
constexpr size_t kMostKeptValues = 4000;

// Whether a message holds at most `budget` values; stops counting past it.
bool smallEnough(const engine::Value& v, size_t& budget) {
    if (budget == 0) return false;
    --budget;
    if (!v.isTable()) return true;
    bool fits = true;
    v.forEach([&](const auto&, const engine::Value& child) {
        fits = smallEnough(child, budget);
        return fits;
    });
    return fits;
}

constexpr int kFirstFinger = 61;
// A window the case itself changed: no later message is judged on it.
constexpr uint64_t kSpoiled = UINT64_MAX;

struct Kept {
    uint32_t number = 0;
    engine::Value message;
    uint64_t order = 0;
    // The time zone it came under (a test may set another before the case runs): none, the
    // device's.
    std::optional<int> zone;
    // The server time its time left (`remain_sec`) ran out at, when it carries one.
    std::optional<double> runsOut;
};

// A record of seconds left, sent again after they ran out, is the next round of what it counts
// (an event of a fixed length), not the state it gave: it is not sent again then.
std::optional<double> runsOutAt(const engine::Value& message) {
    if (!message.isTable() || !message["remain_sec"].isNumber()) return std::nullopt;
    const int64_t left = message["remain_sec"].toInt(0);
    if (left <= 0) return std::nullopt;
    return services::GameNet::getInstance().getTime() + static_cast<double>(left);
}

using Looks = std::vector<std::pair<std::weak_ptr<engine::Node>, size_t>>;

struct Watch {
    bool on = false;
    bool delivering = false;
    uint64_t next = 0;
    std::map<uint32_t, Kept> last;
    // The windows as the message being delivered found them; none: too large a message to look
    // around, taken as changing every window.
    std::optional<Looks> before;
    uint64_t delivered = 0;  // the order of that message
    // The last message that changed each window: a message kept before it no longer gives the
    // window its state. What the player does changes a window too, and leaves it judged.
    std::vector<std::pair<std::weak_ptr<engine::Node>, uint64_t>> changedBy;
};

Watch& watch() {
    static Watch w;
    return w;
}

// An entry of tools/refresh_allow.txt (a message number, the window's name, and the design's
// line saying the message redraws it from the start, quoted) or of tools/refresh_left.txt (a
// window the case found changing that is not mended yet: the number, the window, what changes).
struct Allow {
    uint32_t number = 0;
    std::string window;
};

std::vector<Allow> loadAllows(const char* path, const char* shown, bool quoted,
                              std::vector<std::string>& faults) {
    std::vector<Allow> out;
    std::ifstream in(path);
    std::string line;
    int at = 0;
    while (std::getline(in, line)) {
        ++at;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Allow a;
        long long number = 0;
        std::string what;
        fields >> number >> a.window >> what;
        const size_t open = line.find('"');
        const size_t close = open == std::string::npos ? open : line.rfind('"');
        const bool said = quoted ? open != std::string::npos && close > open + 1 : !what.empty();
        if (number <= 0 || a.window.empty() || !said) {
            faults.push_back(std::string(shown) + ":" + std::to_string(at) +
                             (quoted ? ": an entry is a number, a window and the quoted line that "
                                       "says the message redraws it: "
                                     : ": an entry is a number, a window and what changes: ") +
                             line);
            continue;
        }
        a.number = static_cast<uint32_t>(number);
        out.push_back(a);
    }
    return out;
}

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct Window {
    std::shared_ptr<engine::Node> root;
    std::string name;
};

size_t parts(std::string_view path) {
    return path.empty() ? 0 : static_cast<size_t>(std::count(path.begin(), path.end(), '/')) + 1;
}

// A path without the numbers a window gives its pages and cells (action_page_5200), so an
// entry holds for each of them.
std::string withoutNumbers(std::string_view path) {
    std::string out;
    for (const char ch : path) {
        if (ch < '0' || ch > '9') out += ch;
    }
    return out;
}

// Whether the entry (without numbers) names a node of the window `depth` levels below its root
// or the root itself: the entry is the end of that node's path, reaching back at least to the
// root.
bool namesNode(const std::string& entry, const engine::Node& node, size_t depth) {
    const std::string path = withoutNumbers(nodePath(node));
    if ((path == entry || endsWith(path, "/" + entry)) && parts(entry) > depth) return true;
    if (depth + 1 >= parts(entry)) return false;
    for (const auto& child : node.getChildren()) {
        if (child && namesNode(entry, *child, depth + 1)) return true;
    }
    return false;
}

// An entry names its window by the end of the path to the window's root (its own name, or its
// layer's and its own), or, for a root of no name of its own, on from there to a node inside it
// that tells the window (top_layer/Layout/Widget/reward_strip), numbers aside: never by a node's
// name alone, which may stand anywhere in any window.
bool allowed(const std::vector<Allow>& allows, uint32_t number, const Window& window) {
    for (const Allow& a : allows) {
        if (a.number == number && namesNode(withoutNumbers(a.window), *window.root, 0)) return true;
    }
    return false;
}

// The windows standing: what each layer of the main scene shows (the toasts' layer aside), or
// what a scene of a test's own holds. With `hiddenToo`, also the windows a full-screen window
// hides for the while it stands: they take the messages meanwhile all the same.
std::vector<Window> openWindows(engine::Node& scene, bool hiddenToo = false) {
    std::vector<Window> out;
    for (const auto& child : scene.getChildren()) {
        if (!child || (!hiddenToo && !child->isVisible())) continue;
        if (!endsWith(child->getName(), "_layer")) {
            out.push_back({child, nodePath(*child)});
            continue;
        }
        if (child->getName() == "msg_layer") continue;
        for (const auto& window : child->getChildren()) {
            if (window && (hiddenToo || window->isVisible()))
                out.push_back({window, nodePath(*window)});
        }
    }
    return out;
}

// What a player sees of a window, a line a node, with what a node's own state holds beyond its
// place: a page view's page, a list's selection, a widget switched off.
std::vector<std::string> looks(const engine::Node& root) {
    std::vector<std::string> lines;
    std::istringstream dump(engine::dumpScreenTree(root));
    std::string line;
    while (std::getline(dump, line))
        lines.push_back(line);
    std::vector<const engine::Node*> stack{&root};
    while (!stack.empty()) {
        const engine::Node* n = stack.back();
        stack.pop_back();
        std::string state;
        if (const auto* page = dynamic_cast<const engine::PageView*>(n))
            state += " page=" + std::to_string(page->getCurrentPageIndex());
        if (const auto* list = dynamic_cast<const engine::ListView*>(n))
            state += " selected=" + std::to_string(list->getCurSelectedIndex());
        if (const auto* w = dynamic_cast<const engine::Widget*>(n)) {
            if (!w->isEnabled()) state += " off";
        }
        if (n->getOpacity() != 255) state += " opacity=" + std::to_string(n->getOpacity());
        if (!state.empty()) lines.push_back(nodePath(*n) + ":" + state);
        for (const auto& child : n->getChildren()) {
            if (child) stack.push_back(child.get());
        }
    }
    return lines;
}

size_t toastCount() {
    if (!common::GlobalMessageMgr::hasInstance()) return 0;
    const auto& mgr = common::GlobalMessageMgr::getInstance();
    return mgr.vertical_array().size() + mgr.vertical_array_tmp().size();
}

bool insideScroll(const engine::Node& node, const engine::Node& root) {
    for (const engine::Node* n = node.getParent(); n != nullptr && n != &root; n = n->getParent()) {
        if (dynamic_cast<const engine::ScrollView*>(n) != nullptr) return true;
    }
    return false;
}

bool isListItem(const engine::Widget& w) {
    const engine::Node* container = w.getParent();
    if (container == nullptr) return false;
    const auto* list = dynamic_cast<const engine::ListView*>(container->getParent());
    return list != nullptr && list->getIndex(&w) >= 0;
}

// The controls of a window a finger may press, those in its lists first (the rows a refresh
// rebuilds), each in draw order. Outside lists, a layer that lets touches through is no control:
// it notices touches meant for what lies under it (one that closes its window on a touch
// anywhere).
std::vector<std::shared_ptr<engine::Widget>> controls(engine::Node& root) {
    std::vector<std::shared_ptr<engine::Widget>> inLists;
    std::vector<std::shared_ptr<engine::Widget>> rest;
    std::vector<std::shared_ptr<engine::Node>> stack{root.shared_from_this()};
    while (!stack.empty()) {
        const auto n = stack.back();
        stack.pop_back();
        if (!n->isVisible()) continue;
        if (auto w = std::dynamic_pointer_cast<engine::Widget>(n)) {
            const engine::Size size = w->getContentSize();
            if (w->isTouchEnabled() && w->isEnabled() && size.width > 0 && size.height > 0 &&
                (w->hasTouchCallback() || isListItem(*w)) && w->hitTest(centreOf(*w))) {
                if (insideScroll(*w, root)) {
                    inLists.push_back(w);
                } else if (w->isSwallowTouches()) {
                    rest.push_back(w);
                }
            }
        }
        const auto& children = n->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (*it) stack.push_back(*it);
        }
    }
    inLists.insert(inLists.end(), rest.begin(), rest.end());
    return inLists;
}

// Whether the node still hangs in the window: one taken out and kept aside is no longer the control
// the finger pressed, however it looks.
bool heldBy(const engine::Node& node, const engine::Node& root) {
    for (const engine::Node* n = &node; n != nullptr; n = n->getParent()) {
        if (n == &root) return true;
    }
    return false;
}

struct Press {
    int finger = 0;
    std::shared_ptr<engine::Widget> control;
    engine::Vec2 at;
    std::string path;
};

// Whether a finger on the control would be heard by another window too: a layer of a window over
// it that lets touches through hears every touch under it, and the end of the case's finger
// would be a touch outside that window (which may close it).
bool heardElsewhere(const engine::Widget& control, const engine::Node& root,
                    const std::vector<std::shared_ptr<engine::Node>>& others) {
    const engine::Vec2 at = centreOf(control);
    for (const auto& listener : engine::EventDispatcher::getInstance().touchListenersInOrder()) {
        const auto node = listener->getNode();
        const auto* w = dynamic_cast<const engine::Widget*>(node.get());
        if (w == nullptr || !w->wouldTakeTouchAt(at)) continue;
        if (!heldBy(*w, root)) {
            for (const auto& other : others) {
                if (heldBy(*w, *other)) return true;
            }
        }
        if (listener->isSwallowTouches()) return false;
    }
    return false;
}

// A finger on the next of the window's controls, from `next` on, that takes it and no other
// window hears (none: no control is left that takes a finger). `next` moves past it.
std::optional<Press> pressNext(engine::Node& root,
                               const std::vector<std::shared_ptr<engine::Widget>>& controls,
                               size_t& next, int finger,
                               const std::vector<std::shared_ptr<engine::Node>>& others) {
    auto& touches = engine::EventDispatcher::getInstance();
    while (next < controls.size()) {
        const auto& control = controls[next++];
        if (!engine::isLive(control) || !control->isVisibleInTree() || !heldBy(*control, root))
            continue;
        if (heardElsewhere(*control, root, others)) continue;
        const engine::Vec2 at = centreOf(*control);
        const std::string path = nodePath(*control);
        touches.touchBegan(finger, at);
        if (engine::isLive(control) && control->isHighlighted() &&
            touches.isTouchInProgress(finger))
            return Press{finger, control, at, path};
        if (touches.isTouchInProgress(finger)) touches.touchCancelled(finger, at);
    }
    return std::nullopt;
}

bool standing(const Window& window) {
    return engine::isLive(window.root) && window.root->isVisible() &&
           window.root->getParent() != nullptr;
}

std::string firstChange(const std::vector<std::string>& before,
                        const std::vector<std::string>& after) {
    const size_t n = std::min(before.size(), after.size());
    for (size_t i = 0; i < n; ++i) {
        if (before[i] != after[i] && withoutClocks(before[i]) != withoutClocks(after[i]))
            return "'" + before[i] + "' became '" + after[i] + "'";
    }
    if (before.size() > n) return "'" + before[n] + "' went";
    return "'" + after[n] + "' came";
}

std::optional<int> zoneNow() {
    const auto& zone = services::TimeZone::getInstance();
    if (zone.isLocalZone()) return std::nullopt;
    return zone.utcOffset(0);
}

void useZone(const std::optional<int>& offset) {
    auto& zone = services::TimeZone::getInstance();
    if (offset) {
        zone.useFixedOffset(*offset);
    } else {
        zone.useLocalZone();
    }
}

size_t lookOf(const engine::Node& root) {
    std::string all;
    for (const std::string& line : looks(root)) {
        all += withoutClocks(line);
        all += '\n';
    }
    return std::hash<std::string>{}(all);
}

// How every window looks, hidden ones too: a message that changes a window under a full-screen
// one makes the older messages stale for it once it shows again.
Looks looksNow() {
    Looks out;
    const auto scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return out;
    for (const Window& window : openWindows(*scene, true))
        out.emplace_back(window.root, lookOf(*window.root));
    return out;
}

void changed(const std::shared_ptr<engine::Node>& root, uint64_t order) {
    Watch& w = watch();
    for (auto& [node, by] : w.changedBy) {
        if (node.lock() == root) {
            by = order;
            return;
        }
    }
    w.changedBy.emplace_back(root, order);
}

// Whether no message after `kept` changed the window.
bool stillShows(const Kept& kept, const Window& window) {
    for (const auto& [node, by] : watch().changedBy) {
        if (node.lock() == window.root) return by <= kept.order;
    }
    return true;
}

void beforeDelivery(uint32_t number, const engine::Value& message) {
    Watch& w = watch();
    if (!w.on || w.delivering) return;
    const uint64_t order = w.next++;
    w.delivered = order;
    size_t budget = kMostKeptValues;
    if (!smallEnough(message, budget)) {
        for (const auto& [root, look] : looksNow())
            changed(root.lock(), order);
        w.before.reset();
        return;
    }
    // Kept as the server sent it, before the gate bounds it: the case's delivery passes the gate
    // again.
    if (!notAState(number, message))
        w.last[number] = Kept{number, message.deepCopy(), order, zoneNow(), runsOutAt(message)};
    w.before = looksNow();
}

void afterDelivery(uint32_t) {
    Watch& w = watch();
    if (!w.on || w.delivering || !w.before) return;
    const Looks before = std::move(*w.before);
    w.before.reset();
    for (const auto& [node, look] : looksNow()) {
        const auto root = node.lock();
        bool same = false;
        for (const auto& [was, wasLook] : before)
            same = same || (was.lock() == root && wasLook == look);
        if (!same) changed(root, w.delivered);
    }
}

}  // namespace

void startRefreshWatch() {
    Watch& w = watch();
    // None outside a test: a benchmark that sets the fixture up measures the shipped path.
    if (w.on || ::testing::UnitTest::GetInstance()->current_test_info() == nullptr) return;
    w.on = true;
    w.last.clear();
    w.before.reset();
    w.changedBy.clear();
    w.next = 0;
    services::GameNet::getInstance().setDeliveryWatch({beforeDelivery, afterDelivery});
}

void endRefreshWatch() {
    Watch& w = watch();
    if (!w.on) return;
    w.on = false;
    w.last.clear();
    w.before.reset();
    w.changedBy.clear();
    services::GameNet::getInstance().setDeliveryWatch({});
}

std::vector<std::string> checkRefreshKeepsScreens(engine::Node& scene) {
    std::vector<std::string> failures;
    Watch& w = watch();
    if (!w.on || w.last.empty()) return failures;
    std::vector<Allow> allows =
        loadAllows(KESTRAVA_REFRESH_ALLOW, "tools/refresh_allow.txt", true, failures);
    for (Allow& left : loadAllows(KESTRAVA_REFRESH_LEFT, "tools/refresh_left.txt", false, failures))
        allows.push_back(std::move(left));
    std::vector<Kept> messages;
    for (const auto& [number, kept] : w.last)
        messages.push_back(kept);
    std::sort(messages.begin(), messages.end(),
              [](const Kept& a, const Kept& b) { return a.order < b.order; });
    auto& net = services::GameNet::getInstance();
    auto& touches = engine::EventDispatcher::getInstance();
    std::vector<std::string> failedWindows;
    for (const Kept& kept : messages) {
        if (net.bindingCount(kept.number) == 0) continue;
        if (kept.runsOut && net.getTime() >= *kept.runsOut) continue;
        // Sent again only while every window still shows what the message left: where a later
        // message changed one, this one is stale for it, and would put back an older state into
        // the model behind it.
        std::vector<Window> windows = openWindows(scene);
        if (windows.empty()) continue;
        if (!std::all_of(windows.begin(), windows.end(),
                         [&](const Window& window) { return stillShows(kept, window); }))
            continue;
        // A window the message redraws on purpose, or one not mended yet, is not sent it: what it
        // would rebuild would stand in the way of the finger case after.
        if (std::any_of(windows.begin(), windows.end(),
                        [&](const Window& window) { return allowed(allows, kept.number, window); }))
            continue;
        // Every control of each window is pressed through the message, one at a time: a round
        // puts a finger on the next control of each window still judged (one finger a window),
        // sends the message again and judges each window. The first round judges every window,
        // a press or not; a later one the windows it pressed. The controls are read again each
        // round: a window that passed looks as it did, but what it rebuilt the same is new.
        std::vector<size_t> nextControl(windows.size(), 0);
        std::vector<bool> judging(windows.size(), true);
        for (bool firstRound = true;; firstRound = false) {
            std::vector<std::optional<Press>> presses;
            bool anyPress = false;
            int finger = kFirstFinger;
            for (size_t i = 0; i < windows.size(); ++i) {
                const Window& window = windows[i];
                // A window a cancelled press closed is the case's doing: it is judged no more.
                if (judging[i] && !standing(window)) judging[i] = false;
                std::optional<Press> press;
                if (judging[i]) {
                    std::vector<std::shared_ptr<engine::Node>> others;
                    for (const Window& other : windows) {
                        if (other.root != window.root) others.push_back(other.root);
                    }
                    press = pressNext(*window.root, controls(*window.root), nextControl[i],
                                      finger++, others);
                }
                anyPress = anyPress || press.has_value();
                presses.push_back(std::move(press));
            }
            if (!firstRound && !anyPress) break;
            std::vector<bool> judged(windows.size(), false);
            std::vector<std::vector<std::string>> before(windows.size());
            for (size_t i = 0; i < windows.size(); ++i) {
                judged[i] = judging[i] && (firstRound || presses[i].has_value());
                if (judged[i]) before[i] = looks(*windows[i].root);
            }
            // What stands once the fingers are down (a press may put up its own tips).
            const std::vector<Window> pressed = openWindows(scene);
            const size_t toasts = toastCount();
            if (std::getenv("KESTRAVA_REFRESH_TRACE") != nullptr) {
                for (size_t i = 0; i < windows.size(); ++i)
                    std::fprintf(stderr, "refresh case: message %u to %s, pressing %s\n",
                                 kept.number, windows[i].name.c_str(),
                                 presses[i] ? presses[i]->path.c_str() : "nothing");
            }
            // The windows the message no longer gives their state to: one it changes now is not
            // judged again (what it shows is no longer what the test left).
            Looks others;
            for (const Window& window : openWindows(scene)) {
                bool ours = false;
                for (const Window& j : windows)
                    ours = ours || j.root == window.root;
                if (!ours) others.emplace_back(window.root, lookOf(*window.root));
            }
            w.delivering = true;
            const std::optional<int> zone = zoneNow();
            useZone(kept.zone);
            net.deliver(kept.number, kept.message.deepCopy());
            useZone(zone);
            w.delivering = false;
            for (const auto& [node, look] : others) {
                const auto root = node.lock();
                if (!engine::isLive(root) || lookOf(*root) != look) changed(root, kSpoiled);
            }
            const std::vector<Window> now = openWindows(scene);
            bool putUp = toastCount() > toasts;
            for (const Window& n : now) {
                bool known = false;
                for (const Window& was : pressed)
                    known = known || was.root == n.root;
                putUp = putUp || !known;
                // A window the case's own delivery put up shows an older message than the test
                // left it: a later message may change it as it changed the window the test saw.
                if (!known) changed(n.root, kSpoiled);
            }
            for (size_t i = 0; i < windows.size(); ++i) {
                const Window& window = windows[i];
                const std::optional<Press>& press = presses[i];
                std::string fault;
                // Not judged, but what the delivery did to it is the case's doing, not the test's.
                if (putUp && judged[i] && engine::isLive(window.root) &&
                    !sameLooks(before[i], looks(*window.root)))
                    changed(window.root, kSpoiled);
                if (!putUp && judged[i] && !isLog(window.name)) {
                    if (!standing(window)) {
                        fault = "it closed";
                    } else if (const auto after = looks(*window.root);
                               !sameLooks(before[i], after)) {
                        fault = "first change " + firstChange(before[i], after);
                        // KESTRAVA_REFRESH_TRACE=1 writes the window before and after.
                        if (std::getenv("KESTRAVA_REFRESH_TRACE") != nullptr) {
                            std::string both = "---- before\n";
                            for (const std::string& l : before[i])
                                both += l + "\n";
                            both += "---- after\n";
                            for (const std::string& l : after)
                                both += l + "\n";
                            std::fputs(both.c_str(), stderr);
                        }
                    } else if (press && (!engine::isLive(press->control) ||
                                         !press->control->isVisibleInTree() ||
                                         !heldBy(*press->control, *window.root) ||
                                         !press->control->isHighlighted() ||
                                         !touches.isTouchInProgress(press->finger))) {
                        fault = "the finger no longer holds " + press->path;
                    }
                }
                if (press && touches.isTouchInProgress(press->finger))
                    touches.touchCancelled(press->finger, press->at);
                if (fault.empty()) continue;
                judging[i] = false;
                // One failure a window: what a first refresh undid, the next ones undo again.
                bool told = false;
                for (const std::string& f : failedWindows)
                    told = told || f == window.name;
                if (told) continue;
                failedWindows.push_back(window.name);
                changed(window.root, kSpoiled);
                failures.push_back(window.name + ", message " + std::to_string(kept.number) +
                                   " sent again as it came: " + fault);
            }
            // A message whose delivery puts up something new is an answer or a notice, not a
            // state: it is not sent again.
            if (putUp) break;
        }
    }
    w.last.clear();
    return failures;
}

std::vector<uint32_t> refreshPassedNumbers() {
    std::vector<uint32_t> out;
    for (const NotAState& n : kNotAState)
        out.push_back(n.number);
    return out;
}

std::vector<std::string> refreshListFaults() {
    std::vector<std::string> faults;
    loadAllows(KESTRAVA_REFRESH_ALLOW, "tools/refresh_allow.txt", true, faults);
    loadAllows(KESTRAVA_REFRESH_LEFT, "tools/refresh_left.txt", false, faults);
    return faults;
}

}  // namespace testing_support
