#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "engine/core/geometry.h"

namespace engine {

class Node;

// Colour filters a node can carry: the grey of a disabled control, the white flash, the
// translucent ghost, the red tint, a named colour, or a 4 x 5 colour matrix from design data.
enum class ColorFilter { None, Grey, White, Ghost, Red, Named, Matrix };

struct NodeFilter {
    ColorFilter kind = ColorFilter::None;
    Color4B color;                    // Named only
    std::array<double, 20> matrix{};  // Matrix only: rows r, g, b, a of (r, g, b, a, offset)

    NodeFilter() = default;
    NodeFilter(ColorFilter k) : kind(k) {}  // NOLINT: a plain kind reads as a filter
    static NodeFilter named(const Color4B& c);
    // Anything but 20 finite numbers is logged and gives no filter.
    static NodeFilter colorMatrix(std::span<const double> values);

    bool operator==(const NodeFilter& o) const = default;
};

// The filter state lives in a side table keyed by node identity, so nodes know nothing of
// it. Entries of released or destroyed nodes are forgotten (the table holds weak references
// and never touches a freed node); the director's reset empties it. A node added later to a
// filtered subtree does not take the filter.
//
// Released nodes are passed over quietly; ColorFilter::None removes the node's filter.
void setNodeFilter(Node& node, const NodeFilter& filter);
NodeFilter getNodeFilter(const Node& node);
void clearNodeFilter(Node& node);
// On: the filter goes to the node and every descendant. Off: the node and every descendant
// lose whatever filter they carry (the filter argument is not compared).
void setAllChildFilter(Node& node, bool on, const NodeFilter& filter);

// For tests and dumps: "" for none, else "grey", "white", "ghost", "red",
// "color(r,g,b,a)" or "matrix(v1,...,v20)".
std::string describeFilter(const Node& node);
std::string describeFilter(const NodeFilter& filter);
// Live entries after dropping the forgotten ones.
size_t filteredNodeCount();

}  // namespace engine
