#pragma once

#include <memory>

#include "engine/core/node.h"

namespace engine {
class Label;
}

namespace common {

// Developer test functions the console runs by name ("@clear").
class FunctionTest {
  public:
    // Removes every child of the toast and top layers.
    static void clear();
    // A 100 x 100 drag handle over `target` (on its parent, z 999) with a read-out "x:..\ny:.."
    // at (x, y) in the handle; dragging the handle moves the target. Null without a parent.
    static engine::NodePtr dragTargetTest(const engine::NodePtr& target, double x = 0,
                                          double y = 0);
};

}  // namespace common
