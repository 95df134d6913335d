/*
 * Walks loaded design tables and logs where their rows depart from a declared shape.
 * declareRowsCheck attaches the walk to a module as a builder, and that builder calls
 * checkTableRows, which fetches the named tables from the LazyLoader and hands them to one
 * Checker. The Checker descends from list or map to record, extending a path as it goes, and
 * passes what it finds to fault, which logs and counts. No value is repaired or rejected: the
 * count is the sole result, and the builder drops it.
 */
#include "config/table_rows_check.h"

#include <string>
#include <string_view>
#include <utility>

#include "base/lazy_loader.h"
#include "config/config_loader.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/platform/file_utils.h"

namespace config {

namespace {

using engine::Key;
using engine::Value;

// One Checker serves one module, so the count adds up over that module's tables and the log lines
// share its module and file names.
class Checker {
  public:
    Checker(std::string module, std::string file)
        : module_(std::move(module)), file_(std::move(file)) {}

    void fault(const std::string& where, const std::string& what) {
        ++faults_;
        engine::logError("config: %s (%s): %s %s", module_.c_str(), file_.c_str(), where.c_str(),
                         what.c_str());
    }

    void record(const std::string& where, const Value& row, const std::vector<const char*>& keys) {
        // A value that is not a table gives one fault and ends here, since testing its keys would
        // repeat the same problem key by key. With an empty key list this is the whole test.
        if (!row.isTable()) {
            fault(where, std::string("is a ") + row.typeName() + ", not a record");
            return;
        }
        for (const char* key : keys)
            if (!has(row, key)) fault(where, std::string("has no ") + key);
    }

    // A key in decimal digits names a row by its number, as tables addressed by position are.
    static bool has(const Value& row, const char* key) {
        const std::string_view k(key);
        // At most nine digits count as a number, which keeps std::stoll in range; a longer digit
        // string is looked up as text. So "3" asks for row 3, while "3a" asks for a text key.
        const bool number = !k.empty() && k.size() < 10 &&
                            k.find_first_not_of("0123456789") == std::string_view::npos;
        return number ? row.has(static_cast<int64_t>(std::stoll(std::string(k)))) : row.has(key);
    }

    void list(const std::string& where, const Value& rows, const std::vector<const char*>& keys) {
        if (!rows.isTable()) {
            fault(where, std::string("is a ") + rows.typeName() + ", not a list");
            return;
        }
        // Rows are read from 1 to size(), so an empty list passes without a fault.
        for (int64_t i = 1; i <= rows.size(); ++i)
            record(where + "[" + std::to_string(i) + "]", rows[i], keys);
    }

    void map(const std::string& where, const Value& rows, const std::vector<const char*>& keys) {
        if (!rows.isTable()) {
            fault(where, std::string("is a ") + rows.typeName() + ", not a map");
            return;
        }
        rows.forEach([&](const Key& k, const Value& v) {
            record(where + "[" + k.toString() + "]", v, keys);
        });
    }

    int faults() const { return faults_; }

  private:
    std::string module_;
    std::string file_;
    int faults_ = 0;
};

}  // namespace

int checkTableRows(const std::string& modulePath, const std::vector<RowsCheck>& checks) {
    const std::string file =
        engine::FileUtils::getInstance().fullPathForFilename(modulePath + ".json");
    Checker check(modulePath, file);
    base::LazyLoader& loader = base::LazyLoader::getInstance();
    for (const RowsCheck& c : checks) {
        const std::string table = c.table;
        const Value& value = loader.peekConfig(table);
        // An absent table is reported once and skipped, so the cases below complain only about a
        // value of the wrong type.
        if (value.isNil()) {
            check.fault(table, "is missing");
            continue;
        }
        // There is no default case, so a shape added to RowsShape without a case here would pass
        // unchecked.
        switch (c.shape) {
            case RowsShape::Record:
                check.record(table, value, c.keys);
                break;
            case RowsShape::List:
                check.list(table, value, c.keys);
                break;
            case RowsShape::Map:
                check.map(table, value, c.keys);
                break;
            // This shape and NumberMap test the values themselves and do not read c.keys.
            case RowsShape::Numbers:
                if (!value.isTable()) {
                    check.fault(table, std::string("is a ") + value.typeName() + ", not a list");
                    break;
                }
                for (int64_t i = 1; i <= value.size(); ++i)
                    if (!value[i].isNumber())
                        check.fault(table + "[" + std::to_string(i) + "]", "is not a number");
                break;
            case RowsShape::NumberMap:
                if (!value.isTable()) {
                    check.fault(table, std::string("is a ") + value.typeName() + ", not a map");
                    break;
                }
                value.forEach([&](const Key& k, const Value& v) {
                    if (!v.isNumber())
                        check.fault(table + "[" + k.toString() + "]", "is not a number");
                });
                break;
            case RowsShape::MapOfLists:
                if (!value.isTable()) {
                    check.fault(table, std::string("is a ") + value.typeName() + ", not a map");
                    break;
                }
                // The path gains one part per level: in table T, a field missing from the second
                // record under key 5 is logged at T[5][2]. An entry that is not a list is reported
                // by list itself.
                value.forEach([&](const Key& k, const Value& v) {
                    check.list(table + "[" + k.toString() + "]", v, c.keys);
                });
                break;
            case RowsShape::ListOfMaps:
                if (!value.isTable()) {
                    check.fault(table, std::string("is a ") + value.typeName() + ", not a list");
                    break;
                }
                for (int64_t i = 1; i <= value.size(); ++i)
                    check.map(table + "[" + std::to_string(i) + "]", value[i], c.keys);
                break;
            case RowsShape::ListOfLists:
                if (!value.isTable()) {
                    check.fault(table, std::string("is a ") + value.typeName() + ", not a list");
                    break;
                }
                for (int64_t i = 1; i <= value.size(); ++i)
                    check.list(table + "[" + std::to_string(i) + "]", value[i], c.keys);
                break;
        }
    }
    return check.faults();
}

void declareRowsCheck(const std::string& modulePath, std::vector<RowsCheck> checks) {
    // The builder owns its copy of the checks because it runs after this call has returned.
    // RowsCheck holds bare const char pointers, though, so table names and keys must outlive the
    // builder, as string literals do.
    ConfigLoader::declareBuilder(modulePath, [modulePath, checks = std::move(checks)] {
        checkTableRows(modulePath, checks);
    });
}

}  // namespace config
