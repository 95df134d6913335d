/*
 * Runs callbacks so that an exception in them ends at a known place, either at once or after a
 * delay, and spreads a loop over several timed steps. A delay is either an action on a node, which
 * ends with the node, or an entry in the engine's scheduler, which needs no node. The two walks
 * keep their state in a shared object that one step hands to the next through a node action. The
 * delayed calls turn their caller's location into a trace frame at the start, because the caller
 * has long returned when they run.
 */
#include "common/safe_call.h"

#include <algorithm>
#include <memory>

#include "base/base_view.h"
#include "common/audio_mgr.h"
#include "common/common_background.h"
#include "common/error_handling.h"
#include "common/global_constants.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/crash_reporter.h"

namespace common {
namespace {

using engine::isLive;

// The scheduler target of every delayOnce entry.
const char kDelayOnceTarget = 0;

// At a DEFAULT_FPS of 30, 6 frames give 0.2 seconds. A rate of zero or less counts as 60 frames a
// second, so the division never meets zero and 6 frames give 0.1 seconds.
double frameSeconds(double frames) {
    const int fps = GlobalConstants::getInstance().DEFAULT_FPS;
    return fps > 0 ? frames / fps : frames / 60.0;
}

// Runs inside the catch handlers of safeCallFunc, while its TraceScope is still open, so the trace
// read here still includes the caller. The log gets the error and the trace as one text, the crash
// reporter gets them apart.
void reportCaught(const std::string& what) {
    const std::string trace = currentTrace({});
    const GlobalConstants& k = GlobalConstants::getInstance();
    const int patch = installedPatchNumber();
    print_log(engine::formatText("[%d,%s,%s]%s\n%s", patch, k.PLATFORM.c_str(),
                                 k.PLATFORM_NAME.c_str(), what.c_str(), trace.c_str()));
    if (engine::CrashReporter* reporter = engine::CrashReporter::get()) {
        reporter->reportScriptException(
            engine::formatText("[%d,%s,%s]%s", patch, k.PLATFORM.c_str(), k.PLATFORM_NAME.c_str(),
                               what.c_str()),
            trace);
    }
}

// Runs `action` after `seconds` on the node: the delay dies with the node.
void afterOnNode(engine::Node& node, double seconds, std::function<void()> action) {
    node.runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(action))}));
}

// The state of one list walk, kept alive by the closure of the step that waits. The node is held
// weakly because its own action holds that closure: a strong pointer would close a cycle.
struct ListWalk {
    engine::NodeWeak node;
    engine::Value table;
    std::function<void(const engine::Key&, const engine::Value&)> fn;
    double interval = 0;
    std::function<void()> onDone;
    std::string where;
};

// One step of a list walk. The first step runs in its caller, so an error goes to the caller;
// later steps run from the node's actions and stop at their boundary.
void listStep(const std::shared_ptr<ListWalk>& walk, const std::optional<engine::Key>& after,
              bool first) {
    const engine::NodePtr node = walk->node.lock();
    if (!isLive(node)) return;
    std::optional<engine::Key> key;
    engine::Value value;
    // Without a start key the first entry is taken at once. Otherwise the scan starts over from
    // the table's beginning at each step: with `after` = b in a, b, c it skips a, sets `passed` at
    // b, then takes c and stops. If the key has left the table meanwhile, `key` stays empty and
    // the walk ends as at the table's end.
    bool passed = !after.has_value();
    walk->table.forEach([&](const engine::Key& k, const engine::Value& v) {
        if (!passed) {
            passed = k == *after;
            return true;
        }
        key = k;
        value = v;
        return false;
    });
    // Only a boolean false ends the walk early, and fn does not see that entry; a value such as 0
    // is walked like any other.
    const bool ended = !key || (value.isBool() && !value.toBool());
    const auto run = [&] {
        if (ended) {
            if (walk->onDone) walk->onDone();
        } else {
            walk->fn(*key, value);
        }
    };
    if (first) {
        run();
    } else if (!callAtBoundary(run, walk->where)) {
        return;
    }
    // fn may have ended the node, so it is tested again before the next delay is put on it.
    if (ended || !isLive(node)) return;
    afterOnNode(*node, walk->interval, [walk, next = *key] { listStep(walk, next, false); });
}

struct NumberWalk {
    engine::NodeWeak node;
    int64_t to = 0;
    std::function<void(int64_t)> fn;
    double interval = 0;
    std::function<void()> onDone;
    std::string where;
};

// frameForNum lets an empty fn through, so it is tested here; the steps then only pass the time
// until onDone.
void numberStep(const std::shared_ptr<NumberWalk>& walk, int64_t i, bool first) {
    const engine::NodePtr node = walk->node.lock();
    if (!isLive(node)) return;
    // From 1 to 3, fn gets 1, 2 and 3, and the step with i = 4 finds the range over and calls
    // onDone. With `from` above `to` the very first step is that closing one.
    const bool ended = i > walk->to;
    const auto run = [&] {
        if (ended) {
            if (walk->onDone) walk->onDone();
        } else if (walk->fn) {
            walk->fn(i);
        }
    };
    if (first) {
        run();
    } else if (!callAtBoundary(run, walk->where)) {
        return;
    }
    if (ended || !isLive(node)) return;
    afterOnNode(*node, walk->interval, [walk, i] { numberStep(walk, i + 1, false); });
}

}  // namespace

void safeCallFunc(const std::function<void()>& fn, const engine::SourceLocation& caller) {
    if (!fn) return;
    // Declared outside the try block so that it outlives the unwinding of fn: the handlers below
    // build their trace while this frame is still on it.
    const TraceScope scope(traceFrame(caller));
    try {
        fn();
    } catch (const std::exception& e) {
        reportCaught(e.what());
    } catch (...) {
        reportCaught("unknown exception");
    }
}

void sendReport(const std::string& text, const engine::SourceLocation& caller) {
    engine::CrashReporter* reporter = engine::CrashReporter::get();
    if (reporter == nullptr) return;
    reporter->reportScriptException(
        engine::formatText("[cur_version = %d--->>%s]", installedPatchNumber(), text.c_str()),
        currentTrace({traceFrame(caller)}));
}

void delayRun(const engine::NodePtr& node, double seconds, std::function<void()> fn,
              const engine::SourceLocation& caller) {
    if (!isLive(node)) return;
    // Zero or negative seconds also wait two frames, about 0.033 seconds at 60 frames a second, so
    // fn never runs inside this call.
    const double delay = std::max(seconds, frameSeconds(2));
    afterOnNode(*node, delay,
                [weak = engine::NodeWeak(node), fn = std::move(fn), where = traceFrame(caller)] {
                    if (!isLive(weak) || !fn) return;
                    callAtBoundary(fn, where);
                });
}

void delayOnce(std::function<void()> fn, double seconds, const engine::SourceLocation& caller) {
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    // The callback needs its own id to unschedule itself, but the id exists only once schedule has
    // returned. The shared cell bridges this: the closure holds the cell, and the id is put in
    // afterwards.
    auto id = std::make_shared<engine::ScheduleId>(0);
    *id = scheduler.schedule(
        [id, fn = std::move(fn), where = traceFrame(caller)](double) {
            engine::Director::getInstance().getScheduler().unschedule(*id);
            if (fn) callAtBoundary(fn, where);
        },
        &kDelayOnceTarget, seconds, 1);
}

void frameForList(const engine::NodePtr& node, const engine::Value& table,
                  std::function<void(const engine::Key& key, const engine::Value& value)> fn,
                  int frames, std::function<void()> onDone, std::optional<engine::Key> fromKey,
                  const engine::SourceLocation& caller) {
    // A refused walk calls neither fn nor onDone, here as well as for a value that is no table, so
    // a caller must not count on onDone to learn that nothing was walked.
    if (!isLive(node) || !fn) return;
    if (!table.isTable()) {
        engine::logError("frameForList: not a table; nothing to walk");
        return;
    }
    auto walk = std::make_shared<ListWalk>();
    walk->node = node;
    walk->table = table;
    walk->fn = std::move(fn);
    walk->interval = frameSeconds(frames);
    walk->onDone = std::move(onDone);
    walk->where = traceFrame(caller);
    listStep(walk, fromKey, true);
}

void frameForNum(const engine::NodePtr& node, int64_t from, int64_t to,
                 std::function<void(int64_t)> fn, int frames, std::function<void()> onDone,
                 const engine::SourceLocation& caller) {
    if (!isLive(node)) return;
    auto walk = std::make_shared<NumberWalk>();
    walk->node = node;
    walk->to = to;
    walk->fn = std::move(fn);
    walk->interval = frameSeconds(frames);
    walk->onDone = std::move(onDone);
    walk->where = traceFrame(caller);
    numberStep(walk, from, true);
}

// The lambdas ask the singletons when they are called, not now, so a SCALE_RATE changed after
// installation is the one the base view gets.
void installBaseViewServices() {
    base::BaseView::Services services;
    services.safeCall = [](const std::function<void()>& fn, const engine::SourceLocation& where) {
        safeCallFunc(fn, where);
    };
    services.scaleRate = [] { return GlobalConstants::getInstance().SCALE_RATE; };
    services.playCloseSound = [] {
        AudioMgr::getInstance().playEffect(AudioMgr::AUDIO_TYPE::COMMON, "c_001");
    };
    services.setMainLayersVisible = [](bool show) { CommonBackground::setSomeLayerVisible(show); };
    base::BaseView::setServices(std::move(services));
}

}  // namespace common
