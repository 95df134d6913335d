/*
 * Searches a list of table records by one field, and copies values deeply.
 */
#include "common/table_utils.h"

namespace common {

engine::Value keyfind(const std::string& field, const engine::Value& value,
                      const engine::Value& list) {
    if (!list.isTable()) return {};
    const int64_t n = list.size();
    for (int64_t i = 1; i <= n; ++i) {
        const engine::Value& e = list[i];
        // A nil value is refused here, since it could otherwise match an element that lacks the
        // field.
        if (e.isTable() && !value.isNil() && e[field] == value) return e;
    }
    return {};
}

engine::Value deepCopy(const engine::Value& value) {
    return value.isTable() ? value.deepCopy() : value;
}

}  // namespace common
