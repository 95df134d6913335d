/*
 * Turns a node tree into plain text that a test can compare. The first two functions filter the
 * lines of the engine's dump, one building on the other; the last reads label children straight
 * from the node.
 */
#include "support/shown_tree.h"

#include <cmath>
#include <sstream>

#include "engine/core/screen_dump.h"
#include "engine/text/label.h"

namespace testing_support {

std::string shownTree(const engine::Node& root) {
    std::istringstream in(engine::dumpScreenTree(root));
    std::string out;
    std::string line;
    size_t hiddenDepth = std::string::npos;  // the depth of the hidden node being passed over
    while (std::getline(in, line)) {
        const size_t depth = line.find_first_not_of(' ');
        // Indentation gives the depth, so deeper lines belong to the hidden node. With a node
        // hidden at depth 2, lines at 4 and 6 are dropped; the next line at 2 or less ends the
        // skipping and is itself tested for the hidden mark.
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

std::string columnText(const engine::Node& node) {
    std::string text, where;
    bool column = true;
    const engine::Label* last = nullptr;
    for (const auto& child : node.getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child.get());
        if (!label) continue;
        const engine::Vec2 at = label->getPosition();
        where += " (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
        // Each label is held against the one before it, so equal heights also break the column.
        // With no label at all the result is an empty string.
        if (last && (std::abs(at.x - last->getPositionX()) > 1e-6 || at.y >= last->getPositionY()))
            column = false;
        text += label->getString();
        last = label;
    }
    return column ? text : "<not one column:" + where + " " + text + ">";
}

}  // namespace testing_support
