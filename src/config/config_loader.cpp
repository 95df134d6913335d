/*
 * Loads the game's design tables from JSON data modules and hands them to the lazy loader. install
 * registers a load function for each module path and then lets the declare functions state which
 * module provides which name and how reloads behave. When a module is loaded, loadDataModule finds
 * and parses its file, stores the tables through assign under that module's policy, and finally
 * runs its builders. Policies and the record of logged faults live in one shared state. A module's
 * file must parse completely before its first table is stored.
 */
#include "config/config_loader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/lazy_loader.h"
#include "config/game_config.h"
#include "config/table_declarations.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/platform/file_utils.h"

namespace config {

namespace {

using engine::Key;
using engine::Value;

// Deeper nesting than any design sheet needs is taken as a broken file, not followed.
constexpr size_t kMaxDepth = 200;

// What a module asks for when it is loaded. Names in assignOnce keep their first value, names in
// merged receive new entries in the table already there, and builders run in declared order after
// the module's tables are stored. A name in neither set is simply replaced.
struct ModulePolicy {
    std::unordered_set<std::string> assignOnce;
    std::unordered_set<std::string> merged;
    std::vector<std::function<void()>> builders;
};

struct LoaderState {
    std::unordered_map<std::string, ModulePolicy> policies;
    // Faults already logged (file and what was wrong), so a retried load stays quiet.
    std::unordered_set<std::string> reported;
};

// The function-local static is created on first use, so a declaration made before install finds it
// ready. install empties only the policies; the logged faults last as long as the program.
LoaderState& state() {
    static LoaderState s;
    return s;
}

void reportOnce(const std::string& fault, const std::string& text) {
    // insert reports true in second only for a fault not seen before, so the set acts as both the
    // test and the record.
    if (state().reported.insert(fault).second) engine::logError("%s", text.c_str());
}

// "12", "0" and "-3" are integer keys; "012", "+1", "-0" and anything else stay text.
std::optional<int64_t> canonicalInt(std::string_view s) {
    // i is the position of the first digit, after a minus sign if there is one. A lone "-" or an
    // empty text leaves no digit and stays text. Twenty characters are enough for the longest
    // int64_t, the minimum with its sign.
    size_t i = s.starts_with('-') ? 1 : 0;
    if (i == s.size() || s.size() > 20) return std::nullopt;
    // The first part refuses a leading zero as in "012", and i == 1 refuses "-0". Otherwise "012"
    // and "12" would become the same key and one row would overwrite the other.
    if (s[i] == '0' && (s.size() > i + 1 || i == 1)) return std::nullopt;
    for (size_t j = i; j < s.size(); ++j)
        if (s[j] < '0' || s[j] > '9') return std::nullopt;
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Digits that overflow int64_t set an error code, so such a key stays text instead of becoming
    // a wrong number.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// is_transparent, together with std::equal_to<> in the map, allows a lookup by string_view without
// building a std::string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept {
        return std::hash<std::string_view>{}(s);
    }
};

// Builds Values straight from the parser's events, without a JSON document in between.
class ValueBuilder {
  public:
    using json = nlohmann::json;

    Value root;
    size_t errorPosition = 0;
    std::string errorText;

    bool null() { return put(Value()); }
    bool boolean(bool b) { return put(Value(b)); }
    bool number_integer(json::number_integer_t i) { return put(Value(static_cast<int64_t>(i))); }
    bool number_unsigned(json::number_unsigned_t u) {
        // Above INT64_MAX a cast to int64_t would turn negative, so these numbers are kept as
        // doubles, at the price of exact low digits.
        if (u > static_cast<uint64_t>(INT64_MAX)) return put(Value(static_cast<double>(u)));
        return put(Value(static_cast<int64_t>(u)));
    }
    bool number_float(json::number_float_t d, const std::string&) { return put(Value(d)); }
    bool string(std::string& s) { return put(Value(std::move(s))); }
    bool binary(json::binary_t&) { return put(Value()); }

    bool start_object(size_t) { return open(false); }
    bool start_array(size_t) { return open(true); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    // The parser calls this only inside an object, so the stack has a frame. The key waits in that
    // frame until its value arrives; a nested object pushes its own frame and cannot disturb it.
    bool key(std::string& k) {
        Frame& f = stack_.back();
        if (const auto i = canonicalInt(k)) {
            f.key = Key(*i);
            return true;
        }
        // Field names repeat in row after row, so each distinct text is made into a Key once per
        // file and reused.
        auto it = names_.find(std::string_view(k));
        if (it == names_.end()) it = names_.emplace(k, Key(k)).first;
        f.key = it->second;
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& e) {
        // Keeps the place and the message for loadDataModule to report; returning false ends the
        // parse.
        errorPosition = position;
        errorText = e.what();
        return false;
    }

    bool tooDeep() const { return depthExceeded_; }
    bool rootIsObject() const { return rootIsObject_; }

  private:
    // One container still being read. Objects use key, the name waiting for its value; arrays use
    // next, the position of the coming element, counted from 1.
    struct Frame {
        Value table;
        Key key{0};
        int64_t next = 1;
        bool isArray = false;
    };

    bool put(Value v) {
        if (stack_.empty()) {
            root = std::move(v);
            return true;
        }
        Frame& f = stack_.back();
        if (f.isArray) {
            // A null element stores nothing but still uses up its position, so later elements keep
            // theirs: [5, null, 7] fills 1 and 3.
            if (!v.isNil()) f.table.set(f.next, std::move(v));
            ++f.next;
        } else {
            f.table.set(f.key, std::move(v));
        }
        return true;
    }

    bool open(bool isArray) {
        // Up to 200 containers may be open at once; the 201st returns false, which makes the
        // parser stop.
        if (stack_.size() >= kMaxDepth) {
            depthExceeded_ = true;
            return false;
        }
        // Arrays and objects both become tables, so the kind of the root has to be noted here or
        // it could not be told later.
        if (stack_.empty()) rootIsObject_ = !isArray;
        Value t = Value::table();
        stack_.push_back(Frame{t, Key(0), 1, isArray});
        return true;
    }

    bool close() {
        // The table is moved out before the pop destroys its frame, and the pop comes before put
        // so that the table lands in its parent, or in root when it was the outermost.
        Value t = std::move(stack_.back().table);
        stack_.pop_back();
        return put(std::move(t));
    }

    std::vector<Frame> stack_;
    std::unordered_map<std::string, Key, TextHash, std::equal_to<>> names_;
    bool depthExceeded_ = false;
    bool rootIsObject_ = false;
};

// Line and column (both from 1) of the character the parser stopped at.
std::pair<size_t, size_t> lineAndColumn(const std::string& text, size_t position) {
    const size_t end = std::min(position > 0 ? position - 1 : 0, text.size());
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return {line, end - lineStart + 1};
}

// Stores one loaded value under its name. The policy matters only when the name already holds
// something, so a first load always stores. assignOnce is checked first and wins over merged; a
// merge where either side is not a table falls through to replacement.
void assign(const ModulePolicy* policy, const std::string& name, Value value, bool global) {
    base::LazyLoader& loader = base::LazyLoader::getInstance();
    const Value& existing = global ? loader.peekGlobal(name) : loader.peekConfig(name);
    if (policy && !existing.isNil()) {
        if (policy->assignOnce.contains(name)) return;
        if (policy->merged.contains(name) && existing.isTable() && value.isTable()) {
            // target refers to the table already in place, so its holders see the merged entries.
            // Keys in both take the new value, and keys found only in the old table stay.
            const Value target = existing;
            value.forEach([&](const Key& k, const Value& v) { target.set(k, v); });
            return;
        }
    }
    if (global) {
        loader.defineGlobal(name, std::move(value));
    } else {
        base::Config::set(name, std::move(value));
    }
}

}  // namespace

void ConfigLoader::install() {
    base::LazyLoader& loader = base::LazyLoader::getInstance();
    // The declare functions below set every policy again: kept ones would run each builder
    // once more per install.
    state().policies.clear();
    for (const std::string& path : GameConfig::paths()) {
        // The load runs later, when the module is asked for, so the lambda owns a copy of its
        // path.
        loader.registerModule(path, [path] {
            loadDataModule(path);
            return Value();
        });
    }
    loader.registerModule("config/config", [] {
        base::LazyLoader::getInstance().defineGlobal("GameConfig", GameConfig::toValue());
        return Value();
    });
    declareGlobals("config/config", {"GameConfig"});
    declareBaseTables();
    declareItemTables();
    declareGrowthTables();
    declareWorldTables();
    declarePvpGuildTables();
    declareActivityTables();
    declareForgeTables();
}

void ConfigLoader::declareTables(const std::string& modulePath,
                                 std::initializer_list<const char*> tables) {
    base::LazyLoader& loader = base::LazyLoader::getInstance();
    // Config tables are registered under a "Config_" prefix, which keeps them apart from globals
    // of the same name. Null and empty names are passed over.
    for (const char* table : tables)
        if (table && *table) loader.addNewModelFile(std::string("Config_") + table, modulePath);
}

void ConfigLoader::declareGlobals(const std::string& modulePath,
                                  std::initializer_list<const char*> globals) {
    base::LazyLoader& loader = base::LazyLoader::getInstance();
    for (const char* global : globals)
        if (global && *global) loader.addNewModelFile(global, modulePath);
}

void ConfigLoader::declareAssignOnce(const std::string& modulePath,
                                     std::initializer_list<const char*> names) {
    // The entry is created on first use. modulePath must be spelled exactly as the path later
    // given to loadDataModule, without ".json", or the policy is not found.
    ModulePolicy& policy = state().policies[modulePath];
    for (const char* name : names)
        if (name) policy.assignOnce.insert(name);
}

void ConfigLoader::declareMerged(const std::string& modulePath,
                                 std::initializer_list<const char*> names) {
    ModulePolicy& policy = state().policies[modulePath];
    for (const char* name : names)
        if (name) policy.merged.insert(name);
}

void ConfigLoader::declareBuilder(const std::string& modulePath, std::function<void()> build) {
    // An empty function is dropped here because calling one would throw in the middle of a load.
    if (build) state().policies[modulePath].builders.push_back(std::move(build));
}

// Returns false for a missing file, a failed parse or a root that is not an object, and in those
// cases stores no table and runs no builder. Each such fault is logged once, while the load itself
// can be tried again.
bool ConfigLoader::loadDataModule(const std::string& path) {
    const std::string fileName = path + ".json";
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string full = files.fullPathForFilename(fileName);
    if (full.empty()) {
        reportOnce("missing:" + fileName,
                   engine::formatText("config: data module %s has no file %s", path.c_str(),
                                      fileName.c_str()));
        return false;
    }
    const std::string text = files.getStringFromFile(full);

    ValueBuilder builder;
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(text, &builder);
    } catch (const std::exception& e) {
        builder.errorText = e.what();
    }
    if (!parsed) {
        // When a handler returns false the parser stops without calling parse_error, so the depth
        // limit has to supply its own message.
        if (builder.tooDeep()) builder.errorText = "nested too deeply";
        const auto [line, column] = lineAndColumn(text, builder.errorPosition);
        const std::string where = engine::formatText("%s:%zu:%zu", full.c_str(), line, column);
        reportOnce("parse:" + where + ":" + builder.errorText,
                   engine::formatText("config: cannot parse data module %s (%s, line %zu, "
                                      "column %zu): %s",
                                      path.c_str(), full.c_str(), line, column,
                                      builder.errorText.c_str()));
        return false;
    }
    if (!builder.rootIsObject()) {
        reportOnce("shape:" + full,
                   engine::formatText("config: data module %s (%s) is not an object of tables",
                                      path.c_str(), full.c_str()));
        return false;
    }

    const auto found = state().policies.find(path);
    // The pointer survives builders that declare policies for other modules, because an
    // unordered_map does not move its elements when it grows.
    const ModulePolicy* policy = found == state().policies.end() ? nullptr : &found->second;
    builder.root.forEach([&](const Key& k, const Value& v) {
        // A numeric name is reported and skipped; the other tables of the module are still stored.
        if (!k.isText()) {
            reportOnce("key:" + full + ":" + k.toString(),
                       engine::formatText("config: data module %s has a table named %s; table "
                                          "names are not numbers",
                                          path.c_str(), k.toString().c_str()));
            return;
        }
        // "globals" is a reserved name: its members are stored as globals of their own, not as a
        // config table called globals.
        if (k.asText() != "globals") {
            assign(policy, k.asText(), v, false);
            return;
        }
        v.forEach([&](const Key& g, const Value& gv) {
            if (g.isText()) assign(policy, g.asText(), gv, true);
        });
    });
    if (policy) {
        // A builder may declare more: run a copy of the list.
        const std::vector<std::function<void()>> builders = policy->builders;
        for (const auto& build : builders)
            build();
    }
    return true;
}

std::vector<std::string> ConfigLoader::preloadPaths() {
    std::vector<std::string> out;
    const auto& skipped = ignoreConfig();
    // Ignored paths are only left out of preloading. install registers them like the others, so
    // they can still be loaded on demand.
    for (const std::string& path : gameConfig())
        if (!skipped.contains(path)) out.push_back(path);
    return out;
}

const std::vector<std::string>& ConfigLoader::gameConfig() {
    return GameConfig::paths();
}

const std::unordered_set<std::string>& ConfigLoader::ignoreConfig() {
    return GameConfig::ignored();
}

}  // namespace config
