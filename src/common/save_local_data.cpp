/*
 * Keeps values in the device's key-value store, tables as text. The Writer turns a table into
 * bracketed `[key] = value` entries and the Parser reads them back, so a change to the syntax, the
 * escapes or the depth limit has to be made in both. A write goes to the store at once but is
 * flushed later by a timer that each new write restarts; a director reset flushes what is still
 * pending. Reads with an empty key give an empty or zero value, and stored text that does not
 * parse reads as an empty table. The hero stand record is built on top of these calls, with a
 * version and the own role's key.
 */
#include "common/save_local_data.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "base/feature_links.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/user_default.h"
#include "services/global_time_ticket.h"

namespace common {

using engine::Value;

namespace {

engine::UserDefault& store() {
    return engine::UserDefault::getInstance();
}

// ---------------------------------------------------------------- writer

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                // A line break becomes a backslash followed by a real line break. The Parser
                // refuses a bare line break inside quotes, so the backslash must stay.
                out += "\\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\0':
                // All three digits are needed, because the Parser takes up to three after a
                // backslash. A zero byte followed by the character 7 is written `\0007` and reads
                // back as those two; with a single 0 the 7 would be taken into the number.
                out += "\\000";
                break;
            default:
                out += c;
        }
    }
    out += '"';
}

// The longest 64-bit value takes 20 characters with its sign, so the buffer always suffices and
// the result's error code needs no test.
void appendInteger(std::string& out, int64_t n) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr);
}

// The shortest text that reads back as the same double.
void appendDouble(std::string& out, double d) {
    // A whole double can lose its point here: 3.0 is written as `3`, which the Parser gives back
    // as an integer of the same value.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, d);
    out.append(buf, r.ptr);
}

// Builds the text by appending to `text`. A table with a = 1 and b holding true at 1 becomes `
// ["a"] = 1, ["b"] = { [1] = true, },`: each entry starts with a blank and ends with a comma, also
// the last one, and the top level has no braces.
class Writer {
  public:
    std::string text;

    void entries(const Value& table, int depth) {
        // The tables open at this moment, from the outermost to this one, form the path that
        // `entry` searches for a cycle. The pop below must match this push, or a table already
        // finished would be taken for one that contains the next.
        path_.push_back(table);
        table.forEach(
            [&](const engine::Key& key, const Value& value) { entry(key, value, depth); });
        path_.pop_back();
    }

  private:
    void key(const engine::Key& k) {
        text += " [";
        if (k.isText()) {
            appendQuoted(text, k.asText());
        } else {
            appendInteger(text, k.asInt());
        }
        text += "] = ";
    }

    // Each case decides whether the value can be kept before it writes the key, so an entry left
    // out leaves no half-written text behind. The cases that return also skip the comma at the
    // end.
    void entry(const engine::Key& k, const Value& v, int depth) {
        switch (v.type()) {
            case engine::ValueType::Boolean:
                key(k);
                text += v.toBool() ? "true" : "false";
                break;
            case engine::ValueType::Integer:
                key(k);
                appendInteger(text, v.toInt());
                break;
            case engine::ValueType::Number: {
                const double d = v.toNumber();
                // Infinity and NaN have no form the Parser accepts, and one unreadable value would
                // make the whole table unreadable; leaving out the entry saves the rest.
                if (!std::isfinite(d)) {
                    engine::logError("SaveLocalData: entry [%s] is not a finite number; left out",
                                     k.toString().c_str());
                    return;
                }
                key(k);
                appendDouble(text, d);
                break;
            }
            case engine::ValueType::Text:
            case engine::ValueType::Bytes:
                key(k);
                appendQuoted(text, v.textRef());
                break;
            case engine::ValueType::Table: {
                // Only tables on the current path count. The same table under two sibling keys is
                // no cycle: it is written twice and reads back as two separate tables.
                for (const Value& open : path_) {
                    if (open.sameTable(v)) {
                        engine::logError(
                            "SaveLocalData: entry [%s] holds a table that contains it; "
                            "left out",
                            k.toString().c_str());
                        return;
                    }
                }
                // The top table has depth 0 and each nested one adds 1, counted the same way in
                // Parser::parseValue, so a text written here does not exceed the depth allowed in
                // reading.
                if (depth + 1 > SaveLocalData::kMaxDepth) {
                    engine::logError("SaveLocalData: entry [%s] nests deeper than %d; left out",
                                     k.toString().c_str(), SaveLocalData::kMaxDepth);
                    return;
                }
                key(k);
                text += '{';
                entries(v, depth + 1);
                text += " }";
                break;
            }
            default:
                return;  // functions, engine objects and nil are not kept
        }
        text += ',';
    }

    std::vector<Value> path_;
};

// ---------------------------------------------------------------- parser

class Parser {
  public:
    explicit Parser(std::string_view s) : s_(s) {}

    std::optional<Value> parse() {
        Value table = Value::table();
        if (!entries(table, false, 0)) return std::nullopt;
        return table;
    }

  private:
    bool atEnd() const { return i_ >= s_.size(); }
    // The end of the text also gives a zero character. Where a zero byte in the text must not be
    // mistaken for the end, or the end for a character, the callers ask atEnd as well.
    char peek() const { return atEnd() ? '\0' : s_[i_]; }

    void skipBlanks() {
        while (!atEnd()) {
            const char c = s_[i_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return;
            ++i_;
        }
    }

    bool expect(char c) {
        skipBlanks();
        if (peek() != c || atEnd()) return false;
        ++i_;
        return true;
    }

    // Entries up to the end of the text (top level) or up to the closing brace (nested).
    bool entries(const Value& table, bool nested, int depth) {
        for (;;) {
            skipBlanks();
            // Running out of text is the normal end at the top level, but a nested table without
            // its closing brace is an error.
            if (atEnd()) return !nested;
            if (nested && peek() == '}') {
                ++i_;
                return true;
            }
            if (!expect('[')) return false;
            skipBlanks();
            std::optional<engine::Key> key = parseKey();
            if (!key || !expect(']') || !expect('=')) return false;
            skipBlanks();
            std::optional<Value> value = parseValue(depth);
            if (!value) return false;
            table.set(*key, std::move(*value));
            skipBlanks();
            if (peek() == ',' && !atEnd()) {
                ++i_;
                continue;
            }
            // Without a comma only the end of this table may follow.
            if (atEnd()) return !nested;
            // The brace is left unread here; the next round of the loop consumes it and returns.
            // Two entries without a comma between them, as in `["a"] = 1 ["b"] = 2`, fail at this
            // line.
            if (!(nested && peek() == '}')) return false;
        }
    }

    // A number key written as a fraction or with an exponent is accepted when it is whole: `[1e3]`
    // becomes the integer key 1000, while `[1.5]` fails.
    std::optional<engine::Key> parseKey() {
        if (peek() == '"' && !atEnd()) {
            std::optional<std::string> text = parseQuoted();
            if (!text) return std::nullopt;
            return engine::Key(std::move(*text));
        }
        std::optional<Value> n = parseNumber();
        if (!n) return std::nullopt;
        if (n->isInt()) return engine::Key(n->toInt());
        const double d = n->toNumber();
        // A number key that is no whole 64-bit value cannot be a table key here.
        if (d != std::floor(d) || !(std::fabs(d) < 9.2e18)) return std::nullopt;
        return engine::Key(static_cast<int64_t>(d));
    }

    std::optional<Value> parseValue(int depth) {
        const char c = peek();
        if (atEnd()) return std::nullopt;
        if (c == '"') {
            std::optional<std::string> text = parseQuoted();
            if (!text) return std::nullopt;
            return Value(std::move(*text));
        }
        if (c == '{') {
            // Tested before the recursion, so the text cannot drive the nesting of calls past the
            // limit, however many braces it opens.
            if (depth + 1 > SaveLocalData::kMaxDepth) return std::nullopt;
            ++i_;
            Value nested = Value::table();
            if (!entries(nested, true, depth + 1)) return std::nullopt;
            return nested;
        }
        if (word("true")) return Value(true);
        if (word("false")) return Value(false);
        return parseNumber();
    }

    // Moves on only when the whole word matches and ends there: `true,` is taken, `trues` is not
    // and then fails as a number too.
    bool word(std::string_view w) {
        if (s_.substr(i_, w.size()) != w) return false;
        const size_t end = i_ + w.size();
        if (end < s_.size() && isWordChar(s_[end])) return false;
        i_ = end;
        return true;
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isWordChar(char c) {
        return isDigit(c) || c == '_' || c == '.' || (c >= 'a' && c <= 'z') ||
               (c >= 'A' && c <= 'Z');
    }

    // -?digits[.digits][e[+-]digits], the forms "%.14g" and the shortest exact form give.
    std::optional<Value> parseNumber() {
        const size_t start = i_;
        size_t j = i_;
        if (j < s_.size() && s_[j] == '-') ++j;
        // Digits before and after the point are counted together, so `.5` and `5.` both pass,
        // while `-` or a lone `.` has none and fails.
        size_t digits = 0;
        while (j < s_.size() && isDigit(s_[j]))
            ++j, ++digits;
        bool whole = true;
        if (j < s_.size() && s_[j] == '.') {
            whole = false;
            ++j;
            while (j < s_.size() && isDigit(s_[j]))
                ++j, ++digits;
        }
        if (digits == 0) return std::nullopt;
        if (j < s_.size() && (s_[j] == 'e' || s_[j] == 'E')) {
            whole = false;
            ++j;
            if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
            size_t expDigits = 0;
            while (j < s_.size() && isDigit(s_[j]))
                ++j, ++expDigits;
            if (expDigits == 0) return std::nullopt;
        }
        // The number must end where a word could not go on: `12ab` and `1.2.3` are refused instead
        // of being read as 12 and 1.2.
        if (j < s_.size() && isWordChar(s_[j])) return std::nullopt;
        const char* first = s_.data() + start;
        const char* last = s_.data() + j;
        i_ = j;
        // A whole number stays an integer if it fits 64 bits. A longer one, such as
        // 9223372036854775808, fails the conversion and falls through to be read as a double.
        if (whole) {
            int64_t n = 0;
            const auto r = std::from_chars(first, last, n);
            if (r.ec == std::errc() && r.ptr == last) return Value(n);
        }
        double d = 0;
        const auto r = std::from_chars(first, last, d);
        if (r.ptr != last || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range)) {
            return std::nullopt;
        }
        // A number beyond the range of a double, such as `1e999`, fails the whole parse instead of
        // becoming infinity.
        if (r.ec == std::errc::result_out_of_range || !std::isfinite(d)) return std::nullopt;
        return Value(d);
    }

    // Must be called with `i_` on the opening quote, which it skips unread; parseKey and
    // parseValue both look at it first. On success `i_` stands just past the closing quote.
    std::optional<std::string> parseQuoted() {
        ++i_;  // the opening quote
        std::string out;
        while (!atEnd()) {
            const char c = s_[i_++];
            if (c == '"') return out;
            if (c == '\n' || c == '\r') return std::nullopt;  // a line break must be escaped
            if (c != '\\') {
                out += c;
                continue;
            }
            if (atEnd()) return std::nullopt;
            const char e = s_[i_++];
            switch (e) {
                case 'n':
                case '\n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'a':
                    out += '\a';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'v':
                    out += '\v';
                    break;
                case '\\':
                case '"':
                case '\'':
                    out += e;
                    break;
                default: {
                    if (!isDigit(e)) return std::nullopt;
                    // A backslash takes one to three decimal digits, not octal ones: `\065` is
                    // byte 65, the letter A. `\300` is more than a byte holds and fails.
                    int byte = e - '0';
                    for (int k = 0; k < 2 && !atEnd() && isDigit(s_[i_]); ++k) {
                        byte = byte * 10 + (s_[i_++] - '0');
                    }
                    if (byte > 255) return std::nullopt;
                    out += static_cast<char>(byte);
                }
            }
        }
        return std::nullopt;  // unterminated
    }

    std::string_view s_;
    size_t i_ = 0;
};

}  // namespace

// ---------------------------------------------------------------- SaveLocalData

SaveLocalData& SaveLocalData::getInstance() {
    // Built on first use, which is also when the reset hook gets added. The hook may hold `this`
    // because the instance lives until the program exits.
    static SaveLocalData instance;
    return instance;
}

SaveLocalData::SaveLocalData() {
    // The timer service registers its own reset hook first: none may be added while the
    // director runs them.
    services::GlobalTimeTicket::getInstance();
    // A director reset is the client's orderly shutdown: what is pending reaches the device.
    engine::Director::getInstance().addResetHook("SaveLocalData", [this] {
        flushNow();
        reportedBad_.clear();
    });
}

// The value's type chooses the store's setter, so the caller must read with the method of the same
// kind. Text and bytes are stored as they are, without quotes, and only a table goes through the
// Writer. A nil or another kind that cannot be kept leaves the earlier value of the key in place.
void SaveLocalData::writeTableData(const std::string& key, const Value& value) {
    if (key.empty()) return;
    switch (value.type()) {
        case engine::ValueType::Table:
            store().setStringForKey(key, writeTableText(value));
            break;
        case engine::ValueType::Text:
        case engine::ValueType::Bytes:
            store().setStringForKey(key, value.textRef());
            break;
        case engine::ValueType::Integer:
            store().setInt64ForKey(key, value.toInt());
            break;
        case engine::ValueType::Number:
            store().setDoubleForKey(key, value.toNumber());
            break;
        case engine::ValueType::Boolean:
            store().setBoolForKey(key, value.toBool());
            break;
        default:
            break;  // nothing is kept, but the flush is still scheduled
    }
    // The key may now hold good text, so its mark is taken off; if the new text fails to parse,
    // that is logged again.
    reportedBad_.erase(key);
    delayFlush();
}

std::string SaveLocalData::readStringForKey(const std::string& key) const {
    if (key.empty()) return "";
    return store().getStringForKey(key, "");
}

double SaveLocalData::readNumberForKey(const std::string& key) const {
    if (key.empty()) return 0;
    return store().getDoubleForKey(key, 0);
}

int64_t SaveLocalData::readIntegerForKey(const std::string& key) const {
    if (key.empty()) return 0;
    return store().getInt64ForKey(key, 0);
}

bool SaveLocalData::readBooleanForKey(const std::string& key) const {
    if (key.empty()) return false;
    return store().getBoolForKey(key, false);
}

// Gives a table in every case, so a caller cannot tell a missing record from an unreadable one;
// only the log shows the difference.
Value SaveLocalData::readTableForKey(const std::string& key) const {
    if (key.empty()) return Value::table();
    const std::string text = store().getStringForKey(key, "");
    if (text.empty()) return Value::table();
    std::optional<Value> table = parseTableText(text);
    if (table) return *table;
    // insert reports true only for a key not yet in the set, so a damaged record read over and
    // over is logged once until it is written again or the director resets.
    if (reportedBad_.insert(key).second) {
        engine::logError(
            "SaveLocalData: the table stored under '%s' does not parse (%zu bytes); "
            "read as empty, kept until written again",
            key.c_str(), text.size());
    }
    return Value::table();
}

// Removing the timer before adding it restarts the wait, so a burst of writes ends in a single
// flush, kFlushDelay after the last of them. Writes that keep coming sooner than that keep putting
// the flush off.
void SaveLocalData::delayFlush() {
    pending_ = true;
    auto& timers = services::GlobalTimeTicket::getInstance();
    timers.remove(kFlushTimer);
    timers.add(
        [this] {
            pending_ = false;
            store().flush();
        },
        kFlushDelay, 1, kFlushTimer);
}

void SaveLocalData::flushNow() {
    services::GlobalTimeTicket::getInstance().remove(kFlushTimer);
    // `pending_` is true from a write until its flush, so a call with nothing new costs no access
    // to the device. The timer goes first in either case, so it cannot flush a second time.
    if (!pending_) return;
    pending_ = false;
    store().flush();
}

// For srv_id `s1` and rid 42 the key is `s1_42`. An empty result means that no own role is known
// yet, and both hero stand methods test for it.
std::string SaveLocalData::ownRoleKey() {
    const Value role = base::FeatureLinks::call("RoleCtrl.getSelfRoleVo");
    if (!role.isTable() || role["rid"].isNil()) return "";
    return role["srv_id"].toText() + "_" + role["rid"].toText();
}

void SaveLocalData::write_hero_stand_table(const Value& data) {
    const std::string roleKey = ownRoleKey();
    if (roleKey.empty()) {
        engine::logError("SaveLocalData: no own role yet; the hero stand record is not written");
        return;
    }
    // The record is built anew with this role as its only entry and replaces what was stored,
    // including an entry written for another role.
    Value list = Value::table();
    list.set(roleKey, data);
    Value record = Value::table();
    record.set("version", vision);
    record.set("data_list", list);
    writeTableData(key_value::hero_stand_data, record);
}

Value SaveLocalData::read_hero_stand_table() const {
    const std::string roleKey = ownRoleKey();
    if (roleKey.empty()) return Value::table();
    const Value record = readTableForKey(key_value::hero_stand_data);
    // A record with another version counts as absent, so changing `vision` makes earlier records
    // read as empty until the next write.
    if (record["version"].toText() != vision) return Value::table();
    const Value& entry = record["data_list"][roleKey];
    if (entry.isNil()) return Value::table();
    return entry.deepCopy();
}

// A value that is no table gives an empty text, as does an empty table. The walk starts at depth 0
// whatever the caller passes.
std::string SaveLocalData::writeTableText(const Value& table, int /*depth*/) {
    Writer writer;
    if (table.isTable()) writer.entries(table, 0);
    return std::move(writer.text);
}

std::optional<Value> SaveLocalData::parseTableText(std::string_view text) {
    return Parser(text).parse();
}

}  // namespace common
