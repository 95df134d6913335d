#include "support/value_records.h"

namespace testing_support {

engine::Value record(std::initializer_list<std::pair<const char*, engine::Value>> fields) {
    const engine::Value t = engine::Value::table();
    for (const auto& [k, v] : fields)
        t.set(k, v);
    return t;
}

}  // namespace testing_support
