/*
 * Keeps the filters of nodes in one table keyed by node address, and writes filters as text.
 * Setting and clearing both end in the table's set, reading in its find, and a subtree is handled
 * by setting its nodes one by one. An address can be used again after a node dies, so an entry
 * counts only while its weak reference still leads to that node. Dead entries leave when they are
 * looked up, swept or wiped by the director's reset.
 */
#include "engine/drawing/color_filter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/node.h"

namespace engine {
namespace {

class FilterTable {
  public:
    static FilterTable& get() {
        static FilterTable table;
        return table;
    }

    void set(const Node& node, const NodeFilter& filter) {
        // This comes before the erase, so a released node's old entry stays until find or a sweep
        // drops it.
        if (node.isReleased()) return;
        if (filter.kind == ColorFilter::None) {
            entries_.erase(&node);
            return;
        }
        // Empty for a node that no shared pointer owns, such as one on the stack; its entry would
        // count as dead from the start.
        std::weak_ptr<const Node> ref = node.weak_from_this();
        if (ref.expired()) {
            logError("setNodeFilter: a %s node not held by a node pointer", node.kind());
            return;
        }
        // Overwrites the reference along with the filter, so a stale entry left at a reused
        // address does no harm.
        entries_[&node] = Entry{std::move(ref), filter};
        // The limit grows with the live entries to keep sweeps rare. The 65th entry starts the
        // first one: if all 65 are alive the next limit is 130, if only 10 are it stays 64.
        if (entries_.size() > sweepAt_) {
            sweep();
            sweepAt_ = std::max<size_t>(64, entries_.size() * 2);
        }
    }

    NodeFilter find(const Node& node) {
        const auto it = entries_.find(&node);
        if (it == entries_.end()) return {};
        if (!alive(it->second, &node)) {
            entries_.erase(it);
            return {};
        }
        return it->second.filter;
    }

    size_t liveCount() {
        sweep();
        return entries_.size();
    }

  private:
    struct Entry {
        std::weak_ptr<const Node> ref;
        NodeFilter filter;
    };

    FilterTable() {
        // Runs once, when the table is first used. A reset empties the entries but leaves sweepAt_
        // as it has grown.
        Director::getInstance().addResetHook("ColorFilter", [this] { entries_.clear(); });
    }

    // Only the weak reference is looked at: the key may name freed memory.
    static bool alive(const Entry& e, const Node* key) {
        const auto node = e.ref.lock();
        return node && node.get() == key && !node->isReleased();
    }

    void sweep() {
        std::erase_if(entries_, [](const auto& kv) { return !alive(kv.second, kv.first); });
    }

    std::unordered_map<const Node*, Entry> entries_;
    size_t sweepAt_ = 64;
};

// Parent first, then children, recursing as deep as the tree goes. A None filter turns each step
// into an erase.
void applyTree(Node& node, const NodeFilter& filter) {
    FilterTable::get().set(node, filter);
    for (const auto& c : node.getChildren())
        applyTree(*c, filter);
}

std::string shortNumber(double v) {
    char buf[32];
    // Negative zero equals 0 and so prints as "0", not "-0"; 0.33333333 prints as "0.333333".
    std::snprintf(buf, sizeof buf, "%.6g", v == 0 ? 0.0 : v);
    return buf;
}

}  // namespace

NodeFilter NodeFilter::named(const Color4B& c) {
    NodeFilter f(ColorFilter::Named);
    f.color = c;
    return f;
}

NodeFilter NodeFilter::colorMatrix(std::span<const double> values) {
    if (values.size() != 20 ||
        !std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); })) {
        logError("colour matrix filter: need 20 numbers, got %zu (or a non-finite one)",
                 values.size());
        return {};
    }
    NodeFilter f(ColorFilter::Matrix);
    std::copy(values.begin(), values.end(), f.matrix.begin());
    return f;
}

void setNodeFilter(Node& node, const NodeFilter& filter) {
    FilterTable::get().set(node, filter);
}

NodeFilter getNodeFilter(const Node& node) {
    return FilterTable::get().find(node);
}

void clearNodeFilter(Node& node) {
    FilterTable::get().set(node, NodeFilter{});
}

void setAllChildFilter(Node& node, bool on, const NodeFilter& filter) {
    // Switching on with a None filter clears the subtree just as switching off does.
    applyTree(node, on ? filter : NodeFilter{});
}

std::string describeFilter(const NodeFilter& f) {
    switch (f.kind) {
        case ColorFilter::None:
            return "";
        case ColorFilter::Grey:
            return "grey";
        case ColorFilter::White:
            return "white";
        case ColorFilter::Ghost:
            return "ghost";
        case ColorFilter::Red:
            return "red";
        case ColorFilter::Named:
            return "color(" + std::to_string(f.color.r) + "," + std::to_string(f.color.g) + "," +
                   std::to_string(f.color.b) + "," + std::to_string(f.color.a) + ")";
        case ColorFilter::Matrix: {
            std::string out = "matrix(";
            for (size_t i = 0; i < f.matrix.size(); ++i) {
                if (i > 0) out += ',';
                out += shortNumber(f.matrix[i]);
            }
            return out + ")";
        }
    }
    return "";
}

std::string describeFilter(const Node& node) {
    return describeFilter(getNodeFilter(node));
}

size_t filteredNodeCount() {
    return FilterTable::get().liveCount();
}

}  // namespace engine
