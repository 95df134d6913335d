#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/source_location.h"
#include "engine/core/value.h"

namespace common {

// Runs fn protected: an error is logged through print_log as
// "[<patch>,<PLATFORM>,<PLATFORM_NAME>]<error>\n<trace>", given to the crash reporter when one
// is installed, and goes no further. The trace names the caller of safeCallFunc.
void safeCallFunc(const std::function<void()>& fn,
                  const engine::SourceLocation& caller = engine::SourceLocation::current());

// For data that should exist and does not: to the crash reporter, when installed, as
// "[cur_version = <patch>--->><text>]" with the current trace; otherwise nothing.
void sendReport(const std::string& text,
                const engine::SourceLocation& caller = engine::SourceLocation::current());

// Calls fn after max(seconds, 2 / DEFAULT_FPS) through a delay action on the node, so the call
// dies with the node. Nothing when the node is not live. An error in fn is caught and reported
// at this boundary.
void delayRun(const engine::NodePtr& node, double seconds, std::function<void()> fn,
              const engine::SourceLocation& caller = engine::SourceLocation::current());

// Calls fn once after the given seconds on the engine's scheduler, whatever became of the
// screen meanwhile.
void delayOnce(std::function<void()> fn, double seconds,
               const engine::SourceLocation& caller = engine::SourceLocation::current());

// Walks the table one entry per step, in its own order from the entry after `fromKey` (the
// first without one): fn(key, value) now, the next after frames / DEFAULT_FPS through a delay
// action on the node. The end of the table, or a value of false, ends the walk with onDone.
void frameForList(const engine::NodePtr& node, const engine::Value& table,
                  std::function<void(const engine::Key& key, const engine::Value& value)> fn,
                  int frames = 6, std::function<void()> onDone = {},
                  std::optional<engine::Key> fromKey = {},
                  const engine::SourceLocation& caller = engine::SourceLocation::current());

// fn(from) now, then fn(from + 1) ... fn(to) each after frames / DEFAULT_FPS; onDone one step
// after the last call (at once for an empty range).
void frameForNum(const engine::NodePtr& node, int64_t from, int64_t to,
                 std::function<void(int64_t)> fn, int frames = 6, std::function<void()> onDone = {},
                 const engine::SourceLocation& caller = engine::SourceLocation::current());

// Gives the base view (framework base) what it takes from this layer: the protected call of
// its first open callback, the screen scale rate, the common close sound and the hiding of the
// main-scene layers. The start-up code calls it once, with installErrorBoundaries.
void installBaseViewServices();

}  // namespace common
