/*
 * Walks two values in step, spending one unit of a fixed depth budget for each nested table, so
 * that a cycle ends as unequal.
 */
#include "engine/core/value_compare.h"

namespace engine {
namespace {

constexpr int kDepth = 32;

bool same(const Value& a, const Value& b, int depth) {
    if (!a.isTable() || !b.isTable()) return a == b;
    if (a.sameTable(b)) return true;
    // Counts come first because the walk below visits only the entries of `a`.
    if (depth == 0 || a.count() != b.count()) return false;
    bool equal = true;
    a.forEach([&](const Key& k, const Value& v) {
        equal = same(v, b.get(k), depth - 1);
        return equal;
    });
    return equal;
}

}  // namespace

bool sameContent(const Value& a, const Value& b) {
    return same(a, b, kDepth);
}

}  // namespace engine
