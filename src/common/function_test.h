#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"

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
    // Runs gpl with the default root word when `dir` lies inside the writable folder or an asset
    // folder (a relative one is taken below the writable folder); anything else, ".." escapes
    // included, is logged and refused. Gives back what it listed.
    static std::vector<std::string> getFileListByPath(const std::string& dir,
                                                      const std::string& extension);
    // The real folder `dir` names, when it is confined as above.
    static std::optional<std::filesystem::path> confinedFolder(const std::string& dir);

    // The colour-filter workbench on the toast layer: 17 sliders, the edit box with the filter
    // text, the model; gives back those nodes in that order.
    static std::vector<engine::NodePtr> filterTest();
    // Groups 0-2 as "v1 v2 v3 v4 0", then group 3 and the hue slider; the hue slider above 0
    // gives the hue rotation instead.
    static std::array<double, 20> filterMatrix(const std::array<double, 17>& values);
    static std::array<double, 20> createHueFilter(double degrees);
    // "{a,b,...}" in shortest decimal form.
    static std::string filterText(const std::array<double, 20>& matrix);

    // The peak-war result for a made-up answer (a record shaped like 18805).
    static engine::Value peakResultSample();
    static void tpw();
    // The resource download manager's self test.
    static void tdl();
    // Loads the UI maker tool module when this build has it.
    static void tui();
    // The head photo of "demo_1" 54986 at half its size, drawn into a texture of that size and
    // saved as "aaa.jpg" in the writable path: its full path; "" without a writable path;
    // nothing when it cannot be saved.
    static std::optional<std::string> tpc();
    // The scratch-card test on the top layer: 500 strokes, then both layers are emptied.
    // Without render targets, strokes are dots drawn additively on a full-screen drawing node.
    static void tgj();

    static engine::NodePtr dragTargetTest(const engine::NodePtr& target, double x = 0,
                                          double y = 0);
};

}  // namespace common
