/*
 * Builds test data in two forms, as an engine table or as JSON text.
 */
#include "support/value_records.h"

namespace testing_support {

engine::Value record(std::initializer_list<std::pair<const char*, engine::Value>> fields) {
    const engine::Value t = engine::Value::table();
    for (const auto& [k, v] : fields)
        t.set(k, v);
    return t;
}

// With n = 2, key "id" and the default numbering this gives [{"id": 1},{"id": 2}]; n = 0 gives [].
// `fields` needs no leading comma.
std::string numberedEntries(int n, const std::string& key, const std::string& fields,
                            const std::function<int(int)>& number) {
    std::string out = "[";
    for (int i = 1; i <= n; ++i)
        out += std::string(i > 1 ? "," : "") + "{\"" + key + "\": " + std::to_string(number(i)) +
               (fields.empty() ? "" : ", " + fields) + "}";
    return out + "]";
}

}  // namespace testing_support
