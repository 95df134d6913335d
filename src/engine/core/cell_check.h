#pragma once

#include <functional>
#include <string>

#include "engine/core/source_location.h"

namespace engine {

class Node;

// An item or reward cell handed data that names no item it can show: a table without a bid, a
// bare number where a record or a plain table is read, a record or id of 0, an id with no row of
// the loaded tables. The cell shows an empty frame, so the call that filled it is logged as an
// error, and a listener (the screen tests) sees every one. A cell emptied on purpose (nothing
// given) is no fault. An item's icon looked up by its id outside a cell reports the same way.
struct CellFault {
    std::string file;  // the calling source file, as the compiler named it
    unsigned line = 0;
    std::string node;  // the cell's path of names and kinds from the top, or the lookup's name
    std::string what;  // what the cell was given
};

class CellCheck {
  public:
    using Listener = std::function<void(const CellFault&)>;
    // Installs a listener and gives back the one it replaced.
    static Listener setListener(Listener listener);

    // Logs the fault and tells the listener; `cell` is the cell's root node.
    static void report(const Node& cell, const SourceLocation& where, const std::string& what);
    // Logs and tells a lookup that found nothing to draw; `lookup` names it.
    static void report(const std::string& lookup, const SourceLocation& where,
                       const std::string& what);
};

}  // namespace engine
