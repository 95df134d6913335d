#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/core/value.h"

namespace game {

// A list taken from a server message by takeList. It holds the list it gives, so a loop over
// the call itself (`for (const Value& e : takeList(...))`) is safe; the entries of a temporary
// cannot be asked for, since a cut list lives only in the temporary.
class TakenList {
  public:
    explicit TakenList(engine::Value list) : list_(std::move(list)) {}

    const engine::Value& value() const& { return list_; }
    engine::Value value() && { return std::move(list_); }
    operator engine::Value() const& { return list_; }
    operator engine::Value() && { return std::move(list_); }

    std::span<const engine::Value> elements() const& { return list_.elements(); }
    std::span<const engine::Value> elements() const&& = delete;
    const engine::Value* begin() const { return list_.elements().data(); }
    const engine::Value* end() const { return begin() + list_.elements().size(); }
    size_t size() const { return list_.elements().size(); }
    bool empty() const { return size() == 0; }

  private:
    engine::Value list_;
};

// A design count a caller has none of.
inline constexpr size_t kNoDesignCount = SIZE_MAX;

// The one way to take a list out of a server message: with a cap, before any record, node or
// timer grows with it. The message gate has cut every list to its row's cap already (below);
// takeList holds a handler to the cap of the list's row in the caps table
// (server_list_caps.h), or the smaller `designCount` of the caller's own (a view's slots, the
// cards a board holds; never a count read from a table that ships as a sample). A list with no
// row takes the table's default. A longer list keeps the end its row names (its first entries
// unless the row says otherwise); the cut is logged once for each message and list, with what
// was cut. Anything but a list reads as an empty one.
TakenList takeList(uint32_t number, const engine::Value& list, const char* name,
                   size_t designCount = kNoDesignCount);

// The cap takeList applies to the list.
size_t takeListCap(uint32_t number, const char* name, size_t designCount = kNoDesignCount);

// Cuts every list of `message`, at any depth, in place, before any handler sees it: to the
// cap of its row, found by its path ("reward_list.rewards", cut in every entry kept of
// reward_list) or its own name, else to kDefaultListCap. Outer lists are cut first, so a
// nested list is cut only in the entries kept. No handler, model or view then sees an
// unbounded list, whether it calls takeList or not. True when a list was cut.
bool boundServerLists(uint32_t number, const engine::Value& message);
// Runs boundServerLists on every message before its handlers see it. A message it cut reaches
// them as a copy of what was kept: a record a handler keeps then holds that, not the whole
// frame it was cut from.
void installServerListGate();

}  // namespace game
