#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/source_location.h"
#include "engine/core/value.h"

namespace base {
class BaseView;
}

namespace engine {
class Label;
class Layout;
class ScrollView;
}  // namespace engine

namespace common {

class CustomButton;

// ---- logging

// The engine's log print on the Windows build; nothing elsewhere.
void print(const std::string& text);
// The error log: prints the text unchanged; on the "demo" edition the error window shows it too.
void print_log(const std::string& text);
// Formats printf-style, logs the text through print_log, then throws it as base::ScriptError.
[[noreturn]] void error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// ---- traces
// A C++ build has no script stack to walk, so a trace is made of named frames: the error
// handler's own, the dispatch boundary that caught the error (which names the failing
// function: the caller of safeCallFunc, the message handler, the timer ...), then the frames
// of the TraceScopes still open around it, innermost first. One frame a line, each
// "\t<file>:<line>: in function '<name>'" or "\t[<boundary>]".

// A frame of the current trace while it lives.
class TraceScope {
  public:
    explicit TraceScope(std::string frame);
    ~TraceScope();
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;
};

// "<file base name>:<line>: in function '<function>'".
std::string traceFrame(const engine::SourceLocation& where);
// The trace at this moment with the given innermost frames (each without its tab).
std::string currentTrace(const std::vector<std::string>& innermost);

// ---- the error handler and the report-once rule

// The developer switch: a developer's tag, or unset. While set no report is sent and every
// error is logged in full each time.
void setDebugger(std::optional<std::string> tag);
const std::optional<std::string>& debugger();

// The top-level catch of every dispatch boundary (the design's __G__TRACKBACK__; names with a
// double underscore are reserved in C++). `where` names what was running when the error
// escaped. Logs the error block when it is reported now, or always while `debugger` is set.
void globalTrackback(const std::string& message, const std::string& where,
                     const engine::SourceLocation& handler = engine::SourceLocation::current());
// Runs fn as a dispatch boundary: an error escaping it goes to globalTrackback with `where`
// (a trace frame). False when fn raised an error.
bool callAtBoundary(const std::function<void()>& fn, const std::string& where);

// Reports each distinct message once (false, and nothing sent, while `debugger` is set or the
// message was reported before): to the crash reporter when one is installed, else as message
// 10999 to the game server (lost, but still marked, while not connected).
bool writeErrorLog(const std::string& message, const std::string& trace);
// The report text of message 10999: the message from the failing file's base name on, without
// the quoting `"]`, followed by the compact trace.
std::string simleLogErrorMsg(const std::string& message, const std::string& trace);
// "|<file>,<line>" for each distinct file and line of the trace, in order of first appearance.
std::string simpleTrace(const std::string& trace);
// Messages reported so far (the design's __error_log).
bool isErrorReported(const std::string& message);

// The installed patch number: "local_version" of the device store, 0 when absent.
int installedPatchNumber();

// ---- the developer guard of a failing method

// The object a method runs on: its identity and life, and how it closes (empty for an object
// that cannot close).
struct MethodOwner {
    std::weak_ptr<const void> self;
    std::function<void()> close;
};

// Runs `method`, the method `name` of the object, for a dispatch point (a touch, a timer, a
// node action ...). An error leaving it goes on to the dispatch point's boundary, whose handler
// (globalTrackback) then calls debugErrorFunction. Once the method is guarded on that object,
// it runs protected: an error in it is logged, given to the crash reporter when one is
// installed, and goes no further.
// A base view as the owner of its methods: closed (when open) by its close().
MethodOwner methodOwnerOf(base::BaseView& view);
void runMethod(const MethodOwner& owner, const std::string& name,
               const std::function<void()>& method);
// The guard, called from the error handler while an error is handled: when that error left a
// method run by runMethod, closes its object (when it can close) and guards that method on
// that object only. True when it did.
bool debugErrorFunction();
bool isMethodGuarded(const std::weak_ptr<const void>& self, const std::string& name);

// Installs the top-level catch on the dispatch boundaries that offer a hook: the message
// handlers of GameNet. Timers, touches and node actions offer none yet; the helpers of this
// layer that run callbacks from them (delayRun, delayOnce, frameForList, frameForNum,
// handleTouchEnded, onPressListener, registerRemmovePointer) catch at their own boundary.
void installErrorBoundaries();

// ---- developer aids

// Windows build only: the banners with the debugger tag around each value.
void debug_Print(const std::vector<engine::Value>& values);
// The trace hook of the developer `tag`: passes the values to debug_Print only while the
// debugger switch holds that tag.
void devTrace(const std::string& tag, const std::vector<engine::Value>& values);
// Counts the nodes under each screen layer and prints one line per layer.
void childNum();
// As childNum; also shows every childless node and backs every childless layout in black.
void showAll();

// ---- the error window

// A full-screen panel showing a long text with a title, built once on first use and kept for
// the run (closed means hidden and not touchable).
class ErrorMessage {
  public:
    static constexpr const char* kDefaultTitle = "出错啦！";
    static constexpr double kWrapWidth = 700;

    static ErrorMessage& getInstance();
    // getInstance, open, setErrorMsg.
    static ErrorMessage& show(const std::string& text, std::optional<std::string> title = {});

    ErrorMessage(const ErrorMessage&) = delete;
    ErrorMessage& operator=(const ErrorMessage&) = delete;

    // Onto the "msg" layer when it has no parent; shown and taking touches.
    void open();
    // With a title the text is 20 points and does not scroll; untitled 18 points, scrolling.
    void setErrorMsg(const std::string& text, std::optional<std::string> title = {});
    // Runs the close callback once, then hides the window and stops its touches.
    void close();
    // Runs at the next close only.
    void setCloseCallBack(std::function<void()> callback);

    // ---- parts, for callers and tests
    const std::shared_ptr<engine::Layout>& getRoot() const { return root_; }
    const std::shared_ptr<engine::ScrollView>& getScrollView() const { return scroll_; }
    const std::shared_ptr<engine::Label>& getTitleLabel() const { return title_; }
    const std::shared_ptr<engine::Label>& getTextLabel() const { return text_; }
    const std::shared_ptr<CustomButton>& getCloseButton() const { return closeButton_; }
    bool isShown() const;

  private:
    ErrorMessage() = default;
    void build();
    bool built() const;

    std::shared_ptr<engine::Layout> root_;
    std::shared_ptr<engine::ScrollView> scroll_;
    std::shared_ptr<engine::Label> title_;
    std::shared_ptr<engine::Label> text_;
    std::shared_ptr<engine::Layout> content_;
    std::shared_ptr<CustomButton> closeButton_;
    std::function<void()> closeCallback_;
};

}  // namespace common
