/*
 * Implements the list's bounded access, its search and its two sorts. Both sorts run through
 * sortBy, which goes down the fields until compareField finds a difference; that function first
 * ranks the kinds of value, so mixed lists have a defined order too.
 */
#include "common/array.h"

#include <algorithm>

namespace common {

namespace {

// -1, 0 or 1: nil below numbers below texts below everything else.
int compareField(const engine::Value& a, const engine::Value& b) {
    auto rank = [](const engine::Value& v) {
        return v.isNil() ? 0 : v.isNumber() ? 1 : v.isText() ? 2 : 3;
    };
    const int ra = rank(a);
    const int rb = rank(b);
    if (ra != rb) return ra < rb ? -1 : 1;
    if (ra == 1) {
        // Integers are compared as such: as doubles, 9007199254740993 and 9007199254740992 would
        // come out equal.
        if (a.isInt() && b.isInt()) {
            return a.toInt() < b.toInt() ? -1 : a.toInt() > b.toInt() ? 1 : 0;
        }
        const double x = a.toNumber();
        const double y = b.toNumber();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (ra == 2) {
        const int c = a.textRef().compare(b.textRef());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    // Two nils, or two values of the last rank such as tables, count as equal and the next field
    // decides.
    return 0;
}

void sortBy(std::vector<engine::Value>& items, const std::vector<std::string>& fields,
            bool descending) {
    std::stable_sort(items.begin(), items.end(),
                     [&](const engine::Value& a, const engine::Value& b) {
                         for (const std::string& f : fields) {
                             const int c = compareField(a[f], b[f]);
                             // Only the test is turned for a descending sort, so ties keep their
                             // order in both directions.
                             if (c != 0) return descending ? c > 0 : c < 0;
                         }
                         return false;
                     });
}

}  // namespace

void Array::PushFront(engine::Value v) {
    items_.insert(items_.begin(), std::move(v));
}

const engine::Value& Array::Get(int64_t index) const {
    // Static because a reference is returned and must outlive the call. A reference to a real
    // entry may end with the next change to the list.
    static const engine::Value nil;
    if (index < 0 || index >= GetSize()) return nil;
    return items_[static_cast<size_t>(index)];
}

void Array::Erase(int64_t index) {
    if (index < 0 || index >= GetSize()) return;
    items_.erase(items_.begin() + index);
}

std::pair<engine::Value, int64_t> Array::FindByKey(const std::string& field,
                                                   const engine::Value& value) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].isTable() && items_[i][field] == value) {
            return {items_[i], static_cast<int64_t>(i)};
        }
    }
    return {engine::Value(), -1};
}

void Array::UpperSortByParams(const std::vector<std::string>& fields) {
    sortBy(items_, fields, true);
}

void Array::LowerSortByParams(const std::vector<std::string>& fields) {
    sortBy(items_, fields, false);
}

}  // namespace common
