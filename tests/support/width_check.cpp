#include "support/width_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/size_check.h"
#include "engine/core/sized_at.h"
#include "engine/widgets/widget.h"
#include "services/view_manager.h"
#include "support/screen_box.h"

namespace testing_support {
namespace {

// The box cut by another; empty when they do not meet.
engine::Rect cut(const engine::Rect& a, const engine::Rect& b) {
    const double minX = std::max(a.getMinX(), b.getMinX());
    const double minY = std::max(a.getMinY(), b.getMinY());
    const double maxX = std::min(a.getMaxX(), b.getMaxX());
    const double maxY = std::min(a.getMaxY(), b.getMaxY());
    if (maxX <= minX || maxY <= minY) return {};
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

struct ReportState {
    int depth = 0;             // the check scopes open now
    bool checkFailed = false;  // a shared check failed in the running test
    bool watching = false;
    std::string test;  // the running test's name (gtest's own lock is held while it reports)
};

ReportState& reportState() {
    static ReportState s;
    return s;
}

bool leftSite(const std::string& failure, double width);

// In the width mode: a failure inside a check scope is the checks', written to the report.
class ReportListener : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo& info) override {
        reportState().checkFailed = false;
        reportState().test = std::string(info.test_suite_name()) + "." + info.name();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { reportState().test.clear(); }
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.failed() || reportState().depth == 0) return;
        const char* path = std::getenv("KESTRAVA_SCREEN_CHECK_REPORT");
        std::string text = result.message();
        // A site listed as not mended yet goes to the report's side file, not the report; it is
        // told by the test and the failure's first line after gtest's own "Failed".
        std::string first = text.rfind("Failed\n", 0) == 0 ? text.substr(7) : text;
        first = first.substr(0, first.find('\n'));
        const std::string test =
            reportState().test.empty() ? std::string("(outside a test)") : reportState().test;
        const bool left = leftSite(test + ": " + first, screenCheckWidth());
        if (!left) reportState().checkFailed = true;
        if (path == nullptr || *path == '\0') return;
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 5))
            text.replace(at, 1, "\n    ");
        std::ofstream out(left ? std::string(path) + ".left" : std::string(path), std::ios::app);
        out << test << " at " << screenCheckWidth() << ": "
            << (result.file_name() != nullptr ? result.file_name() : "?") << ":"
            << result.line_number() << ": " << text << "\n";
    }
};

// '*' any run of characters, everything else itself.
bool matches(const std::string& pattern, const std::string& text) {
    size_t p = 0, t = 0, star = std::string::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

struct AllowEntry {
    std::vector<double> widths;  // empty: every width
    std::string pattern;
};

// Widths an entry names ("all": empty) from its comma list.
std::vector<double> widthList(const std::string& widths) {
    std::vector<double> out;
    if (widths == "all") return out;
    std::istringstream list(widths);
    std::string one;
    while (std::getline(list, one, ','))
        out.push_back(std::atof(one.c_str()));
    return out;
}

bool forWidth(const std::vector<double>& widths, double width) {
    return widths.empty() || std::find(widths.begin(), widths.end(), width) != widths.end();
}

// "<widths> <path pattern> | "<the design's line>"": each line read once a process.
const std::vector<AllowEntry>& allowList() {
    static const std::vector<AllowEntry> entries = [] {
        std::vector<AllowEntry> out;
        std::ifstream in(KESTRAVA_WIDTHS_ALLOW);
        if (!in) {
            ADD_FAILURE() << "off-screen case: cannot read tools/widths_allow.txt";
            return out;
        }
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string widths, pattern, bar, rest;
            fields >> widths >> pattern >> bar;
            std::getline(fields, rest);
            const size_t open = rest.find('"');
            const size_t close = rest.rfind('"');
            if (pattern.empty() || bar != "|" || open == std::string::npos || close <= open + 1) {
                ADD_FAILURE() << "off-screen case: an entry of tools/widths_allow.txt without "
                                 "its widths, path and quoted line: "
                              << line;
                continue;
            }
            out.push_back({widthList(widths), pattern});
        }
        return out;
    }();
    return entries;
}

bool allowedOff(const std::string& path, double width) {
    for (const AllowEntry& entry : allowList())
        if (forWidth(entry.widths, width) && matches(entry.pattern, path)) return true;
    return false;
}

// "<widths> <failure pattern> | <what is wrong>": the sites the checks find at other widths
// that are not mended yet, each line read once a process. The pattern runs to the last " | ".
const std::vector<AllowEntry>& leftList() {
    static const std::vector<AllowEntry> entries = [] {
        std::vector<AllowEntry> out;
        std::ifstream in(KESTRAVA_WIDTHS_LEFT);
        if (!in) {
            ADD_FAILURE() << "width mode: cannot read tools/widths_left.txt";
            return out;
        }
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            const size_t space = line.find(' ');
            const size_t bar = line.rfind(" | ");
            if (space == std::string::npos || bar == std::string::npos || bar <= space + 1 ||
                line.find_first_not_of(' ', bar + 3) == std::string::npos) {
                ADD_FAILURE() << "width mode: an entry of tools/widths_left.txt without its "
                                 "widths, failure and what is wrong: "
                              << line;
                continue;
            }
            out.push_back(
                {widthList(line.substr(0, space)), line.substr(space + 1, bar - space - 1)});
        }
        return out;
    }();
    return entries;
}

bool leftSite(const std::string& failure, double width) {
    for (const AllowEntry& entry : leftList())
        if (forWidth(entry.widths, width) && matches(entry.pattern, failure)) return true;
    return false;
}

}  // namespace

ScreenCheckScope::ScreenCheckScope() {
    ++reportState().depth;
}

ScreenCheckScope::~ScreenCheckScope() {
    --reportState().depth;
}

void watchScreenCheckFailures() {
    if (screenCheckWidth() <= 0 || reportState().watching) return;
    reportState().watching = true;
    // Called as a test starts: the listener hears from the next test on.
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        reportState().test = std::string(info->test_suite_name()) + "." + info->name();
    // Read here, where a test may fail: the listener runs under gtest's own lock.
    leftList();
    // gtest owns its listeners.
    ::testing::UnitTest::GetInstance()->listeners().Append(
        std::make_unique<ReportListener>().release());
}

bool judgedFailure() {
    if (screenCheckWidth() > 0) return reportState().checkFailed;
    return ::testing::Test::HasFailure();
}

double screenCheckWidth() {
    const char* text = std::getenv("KESTRAVA_SCREEN_CHECK_WIDTH");
    if (text == nullptr) return 0;
    const double width = std::atof(text);
    return width > 0 ? width : 0;
}

std::vector<std::string> offScreenControls() {
    std::vector<std::string> out;
    if (screenCheckWidth() <= 0) return out;
    const auto& director = engine::Director::getInstance();
    const auto scene = director.getRunningScene();
    if (!scene) return out;
    const engine::Rect visible{director.getVisibleOrigin(), director.getVisibleSize()};
    const std::function<void(const engine::Node&, engine::Rect, bool)> walk =
        [&](const engine::Node& node, engine::Rect shownIn, bool moving) {
            if (!node.isVisible()) return;
            moving = moving || node.getNumberOfRunningActions() > 0;
            const auto* widget = dynamic_cast<const engine::Widget*>(&node);
            const engine::Rect box = screenBox(node);
            if (widget != nullptr && !moving && widget->isTouchEnabled() && widget->isEnabled() &&
                box.size.width > 0 && box.size.height > 0) {
                const engine::Rect shows = cut(box, shownIn);
                const bool off = shows.size.width > 0 &&
                                 !visible.containsPoint({shows.getMidX(), shows.getMidY()});
                const std::string path = off ? engine::sizeCheckNodePath(node) : std::string();
                if (off && !allowedOff(path, visible.size.width)) {
                    std::ostringstream line;
                    line << path << " at (" << box.getMinX() << ", " << box.getMinY() << ") "
                         << box.size.width << " x " << box.size.height << " on a screen from "
                         << visible.getMinX() << " to " << visible.getMaxX();
                    out.push_back(line.str());
                }
            }
            if (widget != nullptr && widget->isClippingEnabled()) shownIn = cut(shownIn, box);
            for (const auto& child : node.getChildren())
                walk(*child, shownIn, moving);
        };
    // What a clip shows is judged against the visible band itself, so nothing cuts at first.
    walk(*scene, {{-1e6, -1e6}, {2e6, 2e6}}, false);
    return out;
}

std::vector<std::string> sideLeavingRoots(const engine::Node* within) {
    // The design frame every screen is laid out in (the support library sits below the client's
    // constants, which the engine's own test binaries do not link).
    constexpr double kDesignWidth = 1280, kDesignHeight = 720;
    std::vector<std::string> out;
    const auto& director = engine::Director::getInstance();
    const auto scene = director.getRunningScene();
    const engine::Rect visible{director.getVisibleOrigin(), director.getVisibleSize()};
    // Where the design frame is the screen, a root of its size reaches every edge.
    if (!scene || visible.size.width <= kDesignWidth + 0.5) return out;
    const engine::Vec2 left{visible.getMinX() + 2, visible.getMidY()};
    const engine::Vec2 right{visible.getMaxX() - 2, visible.getMidY()};
    const auto& views = services::ViewManager::getInstance();
    const std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
        if (!node.isVisible() || !node.isRunning()) return;
        const auto* widget = dynamic_cast<const engine::Widget*>(&node);
        const engine::Node* parent = node.getParent();
        const bool onLayer = parent != nullptr && parent->getParent() == scene.get();
        if (widget != nullptr && widget->isTouchEnabled() && widget->isEnabled() &&
            widget->isSwallowTouches() && (onLayer || views.wasOpened(node))) {
            const engine::Rect box = screenBox(node);
            const bool fullScreen =
                box.size.width >= kDesignWidth - 2 && box.size.height >= kDesignHeight - 2;
            if (fullScreen && (!widget->hitTest(left) || !widget->hitTest(right))) {
                std::ostringstream line;
                line << "a full-screen touch root leaves the sides of the screen: "
                     << engine::sizeCheckNodePath(node);
                if (const auto at = engine::SizedAt::of(node))
                    line << " (sized at " << at->file_name() << ":" << at->line() << ")";
                line << " at (" << box.getMinX() << ", " << box.getMinY() << ") " << box.size.width
                     << " x " << box.size.height << " on a screen from " << visible.getMinX()
                     << " to " << visible.getMaxX();
                out.push_back(line.str());
            }
        }
        for (const auto& child : node.getChildren())
            walk(*child);
    };
    if (within == nullptr) {
        walk(*scene);
    } else if (scene->isAncestorOf(within)) {
        for (const engine::Node* p = within->getParent(); p != nullptr; p = p->getParent())
            if (!p->isVisible()) return out;
        walk(*within);
    }
    return out;
}

}  // namespace testing_support
