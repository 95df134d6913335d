#include "support/shown_tree.h"

#include <sstream>

#include "engine/core/screen_dump.h"

namespace testing_support {

std::string shownTree(const engine::Node& root) {
    std::istringstream in(engine::dumpScreenTree(root));
    std::string out;
    std::string line;
    size_t hiddenDepth = std::string::npos;  // the depth of the hidden node being passed over
    while (std::getline(in, line)) {
        const size_t depth = line.find_first_not_of(' ');
        if (hiddenDepth != std::string::npos && depth > hiddenDepth) continue;
        hiddenDepth = std::string::npos;
        if (line.find(" [hidden]") != std::string::npos) {
            hiddenDepth = depth;
            continue;
        }
        out += line + '\n';
    }
    return out;
}

std::string shownLinesWith(const engine::Node& root, const std::string& part) {
    std::istringstream in(shownTree(root));
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos) out += line + '\n';
    return out;
}

}  // namespace testing_support
