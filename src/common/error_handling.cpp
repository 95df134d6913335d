/*
 * Turns an error that reaches a dispatch boundary into a log block, a report sent once per
 * message, and a guard on the method that failed. Control runs from callAtBoundary or an installed
 * hook into globalTrackback, which builds the trace, asks writeErrorLog whether the message is
 * new, and ends in debugErrorFunction. That last step relies on runMethod having noted the method
 * as the error passed through it, and on the handler still running inside the catch block. These
 * steps share one ErrorState, whose report marks and guards are emptied by a director reset.
 * ErrorMessage is the window print_log opens on the "demo" edition; it is rebuilt after a reset.
 */
#include "common/error_handling.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <exception>
#include <memory>
#include <unordered_set>

#include "base/base_controller.h"
#include "base/base_protocal_struct.h"
#include "base/base_view.h"
#include "base/error.h"
#include "base/protocal_rules_mgr.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/module_helpers.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/screen_root.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/core/error_boundary.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/user_default.h"
#include "engine/text/label.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "services/game_net.h"
#include "services/view_manager.h"

namespace common {
namespace {

// The method an error left last, with that error.
struct FailedMethod {
    // Held for comparison with the error being handled, not for rethrowing. Holding it also keeps
    // the exception object alive, so a later error cannot turn up at the same address and pass for
    // this one.
    std::exception_ptr error;
    MethodOwner owner;
    std::string name;
};

// A guard belongs to one method name on one object. The weak pointer lets the object die as usual;
// isMethodGuarded drops the entry afterwards.
struct GuardedMethod {
    std::weak_ptr<const void> self;
    std::string name;
};

// The debugger tag, the open scopes and inWindow outlive a director reset. The scopes have to:
// each live TraceScope still pops one entry when it ends, and popping an emptied vector is
// undefined.
struct ErrorState {
    std::optional<std::string> debugger;
    std::unordered_set<std::string> reported;  // the design's __error_log
    std::vector<std::string> scopes;           // open TraceScopes, outermost first
    bool inWindow = false;                     // print_log is showing the error window
    std::optional<FailedMethod> failed;
    std::vector<GuardedMethod> guarded;
};

ErrorState& state() {
    static ErrorState s;
    // The initialiser of a static local runs once, so the hook is registered on the first call of
    // state() and not again.
    static const bool hooked = [] {
        // A reset ends the run as far as the report-once rule and the guards go.
        engine::Director::getInstance().addResetHook("common.error_handling", [] {
            state().reported.clear();
            state().failed.reset();
            state().guarded.clear();
        });
        return true;
    }();
    (void)hooked;
    return s;
}

// Formats in two passes, one to measure and one to write. A pass uses up its va_list, so the
// measuring pass works on a copy.
std::string vformat(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // Covers both an empty result (0) and a formatting failure (negative), which would otherwise
    // become a huge size.
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n), '\0');
    // The extra 1 is room for the terminating zero, which lands on the string's own terminator.
    // For "x=%d" with 12, n is 4 and the limit passed is 5.
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

// Accepts both kinds of slash. A null path gives an empty name, and a path without a slash comes
// back whole.
std::string baseName(const char* path) {
    const std::string p = path != nullptr ? path : "";
    const size_t slash = p.find_last_of("/\\");
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

bool isWindowsBuild() {
    return GlobalConstants::getInstance().PLATFORM == kPlatformWindows;
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

using module_helpers::isDigit;

// A mention of a source file, the "script file" of a C++ build: a base name of lower-case
// letters, digits and underscores, ".cpp" or ".h", and for a trace frame the runtime's
// optional quote closing `"]`, an optional colon and the line number.
struct FileMention {
    size_t start = 0;
    size_t end = 0;  // past the line number (past the extension without one)
    std::string base;
    std::string line;
};

// Tries each dot in turn: the name is read backwards from it, the extension forwards. In
// "src/common/timer.cpp:42: in" the dot after "timer" gives base "timer", line "42" and an end
// just past the 42. A dot that fails a test is passed over and the search goes on from the next
// one.
std::optional<FileMention> findFileMention(const std::string& text, bool withLine) {
    for (size_t dot = text.find('.'); dot != std::string::npos; dot = text.find('.', dot + 1)) {
        size_t start = dot;
        while (start > 0 && isNameChar(text[start - 1]))
            --start;
        // No name character stands before the dot, as in "..." or " .5".
        if (start == dot) continue;
        size_t pos = dot + 1;
        // A dot at the very end of the text is fine here: pos then equals the size, which compare
        // accepts, and nothing matches.
        if (text.compare(pos, 3, "cpp") == 0) {
            pos += 3;
        } else if (text.compare(pos, 1, "h") == 0) {
            // This also lets through longer extensions such as ".hpp" or ".html"; the word check
            // or the digit check below rejects them.
            pos += 1;
        } else {
            continue;
        }
        FileMention m{start, pos, text.substr(start, dot - start), {}};
        if (!withLine) {
            const bool wordGoesOn = pos < text.size() && (isNameChar(text[pos]) ||
                                                          (text[pos] >= 'A' && text[pos] <= 'Z'));
            if (wordGoesOn) continue;
            return m;
        }
        // Handles the quoted form, as in [string "timer.cpp"]:42, where the quote and bracket
        // stand between the extension and the colon.
        if (text.compare(pos, 2, "\"]") == 0) pos += 2;
        if (pos < text.size() && text[pos] == ':') ++pos;
        const size_t digits = pos;
        while (pos < text.size() && isDigit(text[pos]))
            ++pos;
        // A file named without a line number is no trace frame, so the search moves on.
        if (pos == digits) continue;
        m.line = text.substr(digits, pos - digits);
        m.end = pos;
        return m;
    }
    return std::nullopt;
}

// Removes every occurrence of `what` that is not followed by a further digit.
void eraseAll(std::string& text, const std::string& what) {
    // The position stays put after an erase, because the rest of the text has moved up to it.
    // Erasing "a.cpp:4" from "a.cpp:42 a.cpp:4" leaves "a.cpp:42 ", since the first match is only
    // the start of a longer number. The searched text must not be empty, or the loop would not
    // end.
    size_t pos = 0;
    while ((pos = text.find(what, pos)) != std::string::npos) {
        const size_t end = pos + what.size();
        if (end < text.size() && isDigit(text[end])) {
            pos = end;
            continue;
        }
        text.erase(pos, what.size());
    }
}

}  // namespace

// ---- logging

void print(const std::string& text) {
    if (isWindowsBuild()) engine::Log::write(engine::LogLevel::Info, text);
}

void print_log(const std::string& text) {
    // Logged before the window is tried, so the text is on record even when the window cannot be
    // shown.
    engine::Log::write(engine::LogLevel::Error, text);
    ErrorState& s = state();
    if (GlobalConstants::getInstance().PLATFORM_NAME != "demo" || s.inWindow) return;
    // While this is set, a print_log made by the window's own building or showing stops at the log
    // instead of opening the window again from within itself.
    s.inWindow = true;
    // An error of the window must not leave here: globalTrackback still has to call
    // debugErrorFunction after this returns.
    try {
        ErrorMessage::show(text);
    } catch (const std::exception& e) {
        engine::logError("print_log: the error window failed: %s", e.what());
    }
    s.inWindow = false;
}

void error(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = vformat(fmt, args);
    va_end(args);
    // Logging before the throw keeps the text in the log even when a caller catches the error and
    // drops it.
    print_log(text);
    throw base::ScriptError(text);
}

// ---- traces

TraceScope::TraceScope(std::string frame) {
    state().scopes.push_back(std::move(frame));
}

TraceScope::~TraceScope() {
    // Removes the last entry, whichever scope put it there, so scopes must end in the reverse
    // order of their creation, as local variables do.
    state().scopes.pop_back();
}

// The "file:line" part is what findFileMention looks for. A change of this format also changes
// what simpleTrace can pick out.
std::string traceFrame(const engine::SourceLocation& where) {
    return engine::formatText("%s:%u: in function '%s'", baseName(where.file_name()).c_str(),
                              static_cast<unsigned>(where.line()), where.function_name());
}

std::string currentTrace(const std::vector<std::string>& innermost) {
    std::string trace = "stack traceback:";
    for (const std::string& frame : innermost)
        trace += "\n\t" + frame;
    // Scopes are stored outermost first, hence the reverse walk. With frame H given and scopes A
    // then B open, the trace reads H, B, A.
    const auto& scopes = state().scopes;
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it)
        trace += "\n\t" + *it;
    return trace;
}

// ---- the error handler and the report-once rule

void setDebugger(std::optional<std::string> tag) {
    state().debugger = std::move(tag);
}

const std::optional<std::string>& debugger() {
    return state().debugger;
}

void globalTrackback(const std::string& message, const std::string& where,
                     const engine::SourceLocation& handler) {
    // The default argument of handler is evaluated at the call, so the first frame names the code
    // that called globalTrackback.
    std::vector<std::string> frames{traceFrame(handler)};
    if (!where.empty()) frames.push_back(where);
    const std::string trace = currentTrace(frames);
    const std::string rule(49, '-');
    const std::string log =
        rule + "\n" + "ERROR: " + message + "\n" + rule + "\n" + trace + "\n" + rule + "\n";
    // writeErrorLog stands first so that it runs each time and marks a new message. It returns
    // false while the debugger is set, and the second test then brings the block into the log
    // anyway.
    if (writeErrorLog(message, trace) || debugger()) print_log(log);
    // Runs for repeated messages too: the same error text may come from another object, whose
    // method needs its own guard.
    debugErrorFunction();
}

// An empty fn counts as a failure as well: calling it throws std::bad_function_call, which is
// caught below. Both handlers call globalTrackback inside the catch block, where
// debugErrorFunction can still see the current exception.
bool callAtBoundary(const std::function<void()>& fn, const std::string& where) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        globalTrackback(e.what(), where);
    } catch (...) {
        // Errors of other types share this one text, so under the report-once rule they count as a
        // single message until the next reset.
        globalTrackback("unknown exception", where);
    }
    return false;
}

bool writeErrorLog(const std::string& message, const std::string& trace) {
    ErrorState& s = state();
    if (s.debugger || s.reported.contains(message)) return false;
    // Marked before sending, so a report that fails is not tried again, and the same error raised
    // while reporting does not start a second report.
    s.reported.insert(message);
    try {
        if (engine::CrashReporter* reporter = engine::CrashReporter::get()) {
            const GlobalConstants& k = GlobalConstants::getInstance();
            reporter->reportScriptException(
                engine::formatText("[%d,%s,%s]:%s", installedPatchNumber(), k.PLATFORM.c_str(),
                                   k.PLATFORM_NAME.c_str(), message.c_str()),
                trace);
        } else if (auto report = base::ProtocalRulesMgr::getInstance().GetPrototype(10999)) {
            report->set("msg", simleLogErrorMsg(message, trace));
            // Not connected: nothing is sent, and the error stays marked as reported.
            base::BaseController::getInstance().SendProtocal(*report);
        }
    } catch (const std::exception& e) {
        engine::logError("the report of an error failed: %s", e.what());
    }
    // True means that the message was new, not that it was delivered; the caller logs the block in
    // either case.
    return true;
}

// Given [string "src/timer.cpp"]:42: bad and a trace with the one frame timer.cpp:42, the result
// is timer.cpp:42: bad|timer,42. A message that names no source file is kept from its start.
std::string simleLogErrorMsg(const std::string& message, const std::string& trace) {
    std::string text = message;
    if (const auto m = findFileMention(text, false)) text.erase(0, m->start);
    eraseAll(text, "\"]");
    return text + simpleTrace(trace);
}

// Takes the first mention, then erases each copy of it, which is what keeps repeats out: a.cpp:5,
// b.cpp:7, a.cpp:5 gives "|a,5|b,7". The digits of a mention are read to their end, so eraseAll
// removes at least the one just found and the loop comes to an end.
std::string simpleTrace(const std::string& trace) {
    std::string rest = trace;
    std::string out;
    while (const auto m = findFileMention(rest, true)) {
        out += "|" + m->base + "," + m->line;
        const std::string found = rest.substr(m->start, m->end - m->start);
        eraseAll(rest, found);
    }
    return out;
}

// ---- the developer guard of a failing method

namespace {

// Compares ownership, not addresses, so it also works on expired pointers, and a new object at an
// old address does not match.
bool sameObject(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// Goes past writeErrorLog, so a guarded method is logged on each failure, not once per message.
void reportGuarded(const std::string& name, const std::string& what) {
    engine::logError("the guarded method %s failed: %s", name.c_str(), what.c_str());
    if (engine::CrashReporter* reporter = engine::CrashReporter::get())
        reporter->reportScriptException(what, currentTrace({}));
}

}  // namespace

// The closure holds a plain reference to the view, so it must test the view's life before touching
// it; the error may be handled after the view is gone.
MethodOwner methodOwnerOf(base::BaseView& view) {
    const std::weak_ptr<const void> life = view.life();
    return {life, [life, &view] {
                if (!life.expired() && view.isOpen()) view.close();
            }};
}

bool isMethodGuarded(const std::weak_ptr<const void>& self, const std::string& name) {
    auto& guarded = state().guarded;
    // An object gone takes its guards with it (its address may serve another).
    std::erase_if(guarded, [](const GuardedMethod& g) { return g.self.expired(); });
    return std::any_of(guarded.begin(), guarded.end(), [&](const GuardedMethod& g) {
        return g.name == name && sameObject(g.self, self);
    });
}

void runMethod(const MethodOwner& owner, const std::string& name,
               const std::function<void()>& method) {
    if (!method) return;
    // Decided before the call: a guard set while the method runs takes effect from its next run.
    if (isMethodGuarded(owner.self, name)) {
        try {
            method();
        } catch (const std::exception& e) {
            reportGuarded(name, e.what());
        } catch (...) {
            reportGuarded(name, "unknown exception");
        }
        return;
    }
    try {
        method();
    } catch (...) {
        // The innermost method an error leaves is the one that failed: outer ones keep it.
        ErrorState& s = state();
        const std::exception_ptr error = std::current_exception();
        if (!s.failed || s.failed->error != error) s.failed = FailedMethod{error, owner, name};
        // Passes on the same exception object. Throwing a new one would make an outer runMethod
        // take the error for its own and guard the wrong method.
        throw;
    }
}

bool debugErrorFunction() {
    ErrorState& s = state();
    if (!s.failed) return false;
    // Taken out and cleared before anything else runs, because close() below may run methods that
    // fail and leave a record of their own. Moving from the value leaves the optional filled,
    // hence the reset.
    const FailedMethod failed = std::move(*s.failed);
    s.failed.reset();
    // Only the error being handled counts: an earlier one was caught on its way by others.
    if (!std::current_exception() || failed.error != std::current_exception()) return false;
    // An owner without a life, or one already destroyed, can be neither closed nor guarded.
    if (failed.owner.self.expired()) return false;
    // The guard is in place before the close, so if closing runs the same method again, that run
    // is already protected.
    if (!isMethodGuarded(failed.owner.self, failed.name))
        s.guarded.push_back({failed.owner.self, failed.name});
    if (failed.owner.close) {
        // An error in close() stays here, since this is already the error handler. The guard
        // stands and the result is true even when closing failed.
        try {
            failed.owner.close();
        } catch (const std::exception& e) {
            engine::logError("closing the object of the failed method %s failed: %s",
                             failed.name.c_str(), e.what());
        } catch (...) {
            engine::logError("closing the object of the failed method %s failed",
                             failed.name.c_str());
        }
    }
    return true;
}

bool isErrorReported(const std::string& message) {
    return state().reported.contains(message);
}

int installedPatchNumber() {
    return engine::UserDefault::getInstance().getIntegerForKey("local_version", 0);
}

void installErrorBoundaries() {
    // Both hooks share this handler. The brackets mark the frame as a boundary name rather than a
    // source position: "timer" becomes "[timer]".
    const auto toTrackback = [](const std::string& what, const std::string& where) {
        globalTrackback(what, "[" + where + "]");
    };
    services::GameNet::getInstance().setErrorHook(toTrackback);
    // Timers, frame calls, actions, touches, keys and node life hooks.
    engine::setErrorHandler(toTrackback);
}

// ---- developer aids

void debug_Print(const std::vector<engine::Value>& values) {
    if (!isWindowsBuild()) return;
    const std::string tag = debugger().value_or("");
    print("↓--------" + tag + "----print--------↓");
    for (const engine::Value& v : values)
        print(v.isTable() ? v.debugString() : v.toText("nil"));
    print("↑--------" + tag + "----print--------↑");
}

void devTrace(const std::string& tag, const std::vector<engine::Value>& values) {
    // An unset debugger matches no tag, not even an empty one.
    if (debugger() && *debugger() == tag) debug_Print(values);
}

namespace {

// Nodes below `node`; a childless node counts itself once when it is the layer.
size_t countBelow(engine::Node& node, bool reveal) {
    // Counts every level below the node. A node with two children, one of which has three
    // childless children, gives 1 + 3 + 1 = 5.
    const auto& children = node.getChildren();
    if (children.size() > 100) {
        std::string text = node.describe();
        print(engine::formatText("all_child %zu %s released=%s %s", children.size(), node.kind(),
                                 node.isReleased() ? "true" : "false", text.c_str()));
    }
    size_t count = 0;
    // The copy shares ownership of the children, so the walk does not depend on the live list
    // staying unchanged while nodes are altered.
    const std::vector<engine::NodePtr> copy = children;
    for (const auto& child : copy) {
        count += 1;
        if (!child->getChildren().empty()) {
            count += countBelow(*child, reveal);
        } else if (reveal) {
            child->setVisible(true);
            if (auto layout = std::dynamic_pointer_cast<engine::Layout>(child)) {
                showLayoutRect(layout, 128);
            }
        }
    }
    return count;
}

void walkLayers(bool reveal) {
    // The first text is the printed label, padded to one width so that the counts line up; the
    // second is the name the view manager is asked for.
    static constexpr std::pair<const char*, const char*> kLayers[] = {
        {"scene_layer ", "scene"}, {"effect_layer", "effect"}, {"ui_layer    ", "ui"},
        {"top_layer   ", "top"},   {"buttom_layer", "buttom"}, {"msg_layer   ", "msg"},
        {"gm_layer    ", "debug"},
    };
    for (const auto& [label, name] : kLayers) {
        const engine::NodePtr layer = services::ViewManager::getInstance().getLayerByName(name);
        if (!layer) continue;
        size_t count = countBelow(*layer, reveal);
        if (count == 0) count = 1;
        print(engine::formatText("%s層孩子數:%zu", label, count));
    }
}

}  // namespace

void childNum() {
    walkLayers(false);
}

void showAll() {
    walkLayers(true);
}

// ---- the error window

ErrorMessage& ErrorMessage::getInstance() {
    static ErrorMessage instance;
    // Registered once for the run, however often the window is rebuilt.
    static const bool hooked = [] {
        // The director's reset releases every node: build anew on the next use.
        engine::Director::getInstance().addResetHook("common.ErrorMessage", [] {
            ErrorMessage& w = instance;
            // A reset drops a waiting close callback without running it.
            w.closeCallback_ = nullptr;
            w.closeButton_.reset();
            w.content_.reset();
            w.text_.reset();
            w.title_.reset();
            w.scroll_.reset();
            // Clearing the root is what makes built() false, so the next use builds the window
            // again.
            w.root_.reset();
        });
        return true;
    }();
    (void)hooked;
    if (!instance.built()) instance.build();
    return instance;
}

ErrorMessage& ErrorMessage::show(const std::string& text, std::optional<std::string> title) {
    ErrorMessage& window = getInstance();
    window.open();
    window.setErrorMsg(text, std::move(title));
    return window;
}

// The root stands for the whole window, as build() makes the fixed parts together. text_ and
// content_ are not among them: they stay empty until setErrorMsg.
bool ErrorMessage::built() const {
    return engine::isLive(root_);
}

bool ErrorMessage::isShown() const {
    return built() && root_->getParent() != nullptr && root_->isVisible();
}

void ErrorMessage::build() {
    const GlobalConstants& k = GlobalConstants::getInstance();
    const engine::Size screen(k.SCREEN_WIDTH, k.SCREEN_HEIGHT);
    const auto& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();

    // Centred on the visible area, which starts off 0 on a screen of another width; its touch
    // reaches the sides of a wider screen.
    root_ = ScreenRoot::create(0);
    // Takes no touches until open() turns them on, since building does not show the window.
    root_->setTouchEnabled(false);
    root_->setAnchorPoint(0.5, 0.5);
    root_->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    showLayoutRect(root_, 150);
    root_->retain();  // kept while detached between shows

    auto panel =
        createLayout(root_, screen.width / 2, screen.height / 2, engine::Size(800, 600), 0.5, 0.5);

    auto outer = createScale9Sprite(PathTool::getBgRes("bg_22"));
    outer->setAnchorPoint(0, 0);
    outer->setContentSize(800, 600);
    panel->addChild(outer);
    auto inner = createScale9Sprite(PathTool::getBgRes("bg_19"), 20, 15);
    inner->setAnchorPoint(0, 0);
    inner->setContentSize(760, 530);
    panel->addChild(inner);

    auto holder = createLayout(panel, 10, 15, engine::Size(740, 530));
    // The view is 10 smaller than its 740 by 530 holder each way, which leaves a margin of 5 on
    // every side.
    scroll_ = createScrollView(730, 520, 5, 5, holder, engine::ScrollView::Direction::VERTICAL);

    const std::string line = PathTool::getCommonRes("line7");
    createImage(panel, line, 200, 570, {0, 0.5});
    // The second line is anchored at its right edge and flipped, so the pair spans 200 to 600,
    // symmetric about the title at 400.
    auto mirrored = createImage(panel, line, 600, 570, {1, 0.5});
    if (auto* renderer = mirrored->getVirtualRenderer()) renderer->setFlippedX(true);

    title_ = createLabel(25, config::ConfigColor::labelColor(301), {}, 400, 570, kDefaultTitle,
                         panel, 2, {0.5, 0.5});

    closeButton_ = CustomButton::New(panel, PathTool::getBtnRes("close"));
    closeButton_->setPosition(785, 585);
    // Captures nothing and asks getInstance for the window on release, so the button holds no
    // pointer back to it.
    closeButton_->addTouchEventListener([](engine::Button*, CustomButton::TouchType type) {
        if (type == CustomButton::TouchType::ENDED) getInstance().close();
    });
}

void ErrorMessage::open() {
    if (!built()) build();
    if (root_->getParent() == nullptr) {
        // Without a "msg" layer the root stays detached and isShown() is false; the next open
        // tries again.
        if (auto layer = services::ViewManager::getInstance().getLayerByName("msg")) {
            layer->addChild(root_);
        }
    }
    root_->setVisible(true);
    root_->setTouchEnabled(true);
}

void ErrorMessage::setErrorMsg(const std::string& text, std::optional<std::string> title) {
    if (!built()) build();
    title_->setString(title.value_or(kDefaultTitle));
    const double fontSize = title ? 20 : 18;
    scroll_->setTouchEnabled(!title);

    // The previous holder and label hang below the old content and leave with it, so repeated
    // calls do not pile up texts.
    if (content_) content_->removeFromParent();
    text_ = createLabel(fontSize, {}, {}, {}, {}, {}, nullptr, 2, {0, 1});
    setTextMultiLine(text_, text, kWrapWidth);

    // Measured after the wrapping, because the height depends on the number of lines that gives.
    const double labelHeight = base::displayedContentSize(*text_).height;
    const engine::Size view = scroll_->getContentSize();
    auto holder = engine::Layout::create();
    holder->setContentSize(view.width, labelHeight);
    text_->setPosition(10, labelHeight - 10);
    holder->addChild(text_);

    // The label hangs 10 below the content's top: the content is 10 taller again below it, so
    // scrolled to its end the last line shows whole. A short text stands where it always did.
    constexpr double kMargin = 10;
    // A label 900 high gives a content of 920, with the label from 910 down to 10. A label 100
    // high in the view of 520 gives 490, the larger of 120 and 490, and its top is at 480.
    const double height = std::max(labelHeight + 2 * kMargin, view.height - 30);
    content_ = engine::Layout::create();
    content_->setContentSize(view.width, height);
    holder->setAnchorPoint(0, 1);
    holder->setPosition(0, height);
    content_->addChild(holder);
    scroll_->setInnerContainerSize(engine::Size(view.width, height));
    scroll_->addChild(content_);
}

void ErrorMessage::close() {
    // Moved out before the call, so a callback that calls close() does not run itself again, and
    // one that sets a new callback leaves it for the next close. A moved-from std::function has an
    // unspecified state, hence the explicit clearing.
    if (auto callback = std::move(closeCallback_)) {
        closeCallback_ = nullptr;
        callback();
    }
    // Tested after the callback, which may have caused a reset and so dropped the root.
    if (!built()) return;
    // The root stays on its layer, so the next open() only has to show it. Because hiding follows
    // the callback, a window shown again from inside the callback ends up hidden.
    root_->setVisible(false);
    root_->setTouchEnabled(false);
}

void ErrorMessage::setCloseCallBack(std::function<void()> callback) {
    // Replaces a callback still waiting; an empty one cancels it.
    closeCallback_ = std::move(callback);
}

}  // namespace common
