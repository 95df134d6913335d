#pragma once

#include <optional>

#include "engine/core/source_location.h"

namespace engine {

class Node;

// Where a screen last sized each node, for the screen checks that name the call behind a node
// drawn out of place. Off in the game: Node::setContentSize then only tests a flag. A call
// inside the engine's own code (a widget fitting itself to its text) does not replace a call of
// the screen that asked for the size.
class SizedAt {
  public:
    // Off forgets every node.
    static void setOn(bool on);
    static bool on() { return on_; }

    static void note(const Node& node, const SourceLocation& where);
    static void forget(const Node* node);
    // The call that last sized the node, if it was noted.
    static std::optional<SourceLocation> of(const Node& node);
    // Whether the call stands in the engine's own code.
    static bool inEngine(const SourceLocation& where);

  private:
    static inline bool on_ = false;
};

}  // namespace engine
