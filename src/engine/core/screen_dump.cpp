/*
 * Turns a node and its subtree into text or JSON by walking the children recursively, parent
 * before children and siblings in draw order. Both forms read the nodes through const references
 * and build their whole result in memory.
 */
#include "engine/core/screen_dump.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/node.h"

namespace engine {
namespace {

std::string number(double v) {
    // Rounding can give negative zero, which would print as "-0.00", so zero is replaced by a
    // plain 0.0: -0.004 ends up as "0".
    const double r = std::round(v * 100) / 100;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", r == 0 ? 0.0 : r);
    std::string s = buf;
    // The two decimals printed above stop this loop at the point, so zeros of the whole part
    // survive: "100.00" becomes "100." and then "100", while "1.50" becomes "1.5".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

void dumpLine(const Node& n, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += n.kind();
    if (!n.getName().empty()) out += " \"" + n.getName() + "\"";
    if (n.getTag() != Node::kInvalidTag) out += " #" + std::to_string(n.getTag());
    out += " pos=(" + number(n.getPositionX()) + "," + number(n.getPositionY()) + ")";
    out += " size=(" + number(n.getContentSize().width) + "," + number(n.getContentSize().height) +
           ")";
    if (n.getLocalZOrder() != 0) out += " z=" + std::to_string(n.getLocalZOrder());
    if (!n.isVisible()) out += " [hidden]";
    const std::string text = n.describe();
    if (!text.empty()) out += " " + text;
    out += '\n';
    for (const auto& c : n.getChildren())
        dumpLine(*c, depth + 1, out);
}

// Unlike the text lines, each object carries all its keys, even for an empty name or an unset tag,
// and its coordinates are not rounded. Opacity is the node's own value, not the displayed one that
// takes in its parents.
nlohmann::json toJson(const Node& n) {
    nlohmann::json j;
    j["kind"] = n.kind();
    j["name"] = n.getName();
    j["tag"] = n.getTag();
    j["x"] = n.getPositionX();
    j["y"] = n.getPositionY();
    j["width"] = n.getContentSize().width;
    j["height"] = n.getContentSize().height;
    j["z"] = n.getLocalZOrder();
    j["visible"] = n.isVisible();
    j["opacity"] = n.getOpacity();
    j["text"] = n.describe();
    auto children = nlohmann::json::array();
    for (const auto& c : n.getChildren())
        children.push_back(toJson(*c));
    j["children"] = std::move(children);
    return j;
}

}  // namespace

std::string dumpScreenTree(const Node& root) {
    std::string out;
    dumpLine(root, 0, out);
    return out;
}

std::string dumpScreenTreeJson(const Node& root, int indent) {
    // Texts come from outside (labels); never let a bad byte throw.
    return toJson(root).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
