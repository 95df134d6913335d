/*
 * Logs each fault and then passes it to the single listener shared by the whole process; the node
 * overload only turns the cell into its path and hands over to the string one.
 */
#include "engine/core/cell_check.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/size_check.h"

namespace engine {

namespace {

CellCheck::Listener& listenerSlot() {
    static CellCheck::Listener listener;
    return listener;
}

}  // namespace

// Passing the returned listener back in restores it; an empty one leaves only the log, since
// report() tests the slot before calling.
CellCheck::Listener CellCheck::setListener(Listener listener) {
    return std::exchange(listenerSlot(), std::move(listener));
}

void CellCheck::report(const Node& cell, const SourceLocation& where, const std::string& what) {
    report(sizeCheckNodePath(cell), where, what);
}

void CellCheck::report(const std::string& lookup, const SourceLocation& where,
                       const std::string& what) {
    CellFault fault{where.file_name(), static_cast<unsigned>(where.line()), lookup, what};
    logError("cell shows nothing: %s at %s:%u: %s", fault.node.c_str(), fault.file.c_str(),
             fault.line, fault.what.c_str());
    if (listenerSlot()) {
        // A copy: the listener may install another.
        const Listener listener = listenerSlot();
        listener(fault);
    }
}

}  // namespace engine
