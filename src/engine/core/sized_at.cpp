/*
 * Keeps one call location per node address in a map, filled by note while the flag is on and
 * emptied when it goes off, so lookups then find nothing.
 */
#include "engine/core/sized_at.h"

#include <cstring>
#include <unordered_map>

namespace engine {

namespace {

std::unordered_map<const Node*, SourceLocation>& table() {
    static std::unordered_map<const Node*, SourceLocation> t;
    return t;
}

}  // namespace

void SizedAt::setOn(bool on) {
    on_ = on;
    if (!on) table().clear();
}

bool SizedAt::inEngine(const SourceLocation& where) {
    return std::strstr(where.file_name(), "src/engine/") != nullptr;
}

void SizedAt::note(const Node& node, const SourceLocation& where) {
    if (!on_) return;
    auto& t = table();
    const auto it = t.find(&node);
    if (it == t.end()) {
        t.emplace(&node, where);
        return;
    }
    // Only an engine call after a screen call is dropped; every other pairing keeps the newer one.
    if (inEngine(where) && !inEngine(it->second)) return;
    it->second = where;
}

// The key is a bare address, so a leftover entry would answer for a later node placed there.
void SizedAt::forget(const Node* node) {
    if (on_) table().erase(node);
}

std::optional<SourceLocation> SizedAt::of(const Node& node) {
    const auto& t = table();
    const auto it = t.find(&node);
    if (it == t.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
