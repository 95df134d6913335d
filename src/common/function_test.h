#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // Every file below `dir` whose full path matches `extension` (a "." matches any
    // character), blanks removed, as the part after "<root>\\" (up to the next one); paths
    // without it are left out. Backslashes are the Windows build's separators; "/" counts too.
    static std::vector<std::string> gpl(const std::string& dir = "..\\..\\res\\resource",
                                        const std::string& extension = ".png",
                                        const std::string& root = "res");
    // The result of one listed path, or nothing.
    static std::optional<std::string> gplLine(std::string line, const std::string& extension,
                                              const std::string& root);
    static engine::NodePtr dragTargetTest(const engine::NodePtr& target, double x = 0,
                                          double y = 0);
};

}  // namespace common
