/*
 * Turns a JSON list of steps into ready-made message bodies and expectations, then plays them
 * against a TestPeer. Parsing checks and encodes the whole list first, so a bad step is reported
 * before anything goes out. The runner then keeps an index into the steps and one deadline that
 * waits and expects take turns using. It does not pump the peer's sockets itself: the caller has
 * to poll the peer and the runner in turn, or no new frames show up. How far the received frames
 * have been used is stored in the peer, so a second script on the same peer goes on where the
 * first stopped.
 */
#include "test_peer/server_script.h"

#include <chrono>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/field_rule.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "test_peer/test_peer.h"

namespace test_peer {
namespace {

using nlohmann::json;

// Seconds on the monotonic clock, so a change of the system time neither shortens nor stretches a
// deadline.
double steadyNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool hasRule(const std::vector<base::FieldRule>& rules, const std::string& name) {
    for (const base::FieldRule& rule : rules) {
        if (rule.name == name) return true;
    }
    return false;
}

// The keys a step of its kind may hold: another key is a mistake (a mistyped "fields" would
// let an expect match any request).
bool onlyKeys(const json& step, std::initializer_list<const char*> keys, std::string& bad) {
    for (auto it = step.begin(); it != step.end(); ++it) {
        bool known = false;
        for (const char* k : keys)
            known = known || it.key() == k;
        if (!known) {
            bad = it.key();
            return false;
        }
    }
    return true;
}

// Encodes one message: fields() walks the rules and calls scalar() or list(), and list() calls
// fields() again for each element. The first failure stops the walk and leaves its reason in
// `why`; `out` may then hold half a body and must not be used.
struct Encoder {
    BodyWriter out;
    std::string why;

    bool fail(const std::string& field, const std::string& reason) {
        why = "field " + field + ": " + reason;
        return false;
    }

    // A null value is written as zero. Letters other than the six narrower ones named below are
    // written as 64 bits.
    bool integer(const std::string& field, char letter, const json& v) {
        if (!v.is_null() && !v.is_number_integer()) return fail(field, "not an integer");
        // Has to come before the read as int64_t: 9223372036854775808 would turn negative there,
        // and the error would no longer be about the number in the script.
        if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX))
            return fail(field, "out of range");
        const int64_t n = v.is_null() ? 0 : v.get<int64_t>();
        struct R {
            int64_t lo, hi;
        };
        const R r = letter == 'C'   ? R{0, 255}
                    : letter == 'c' ? R{-128, 127}
                    : letter == 'H' ? R{0, 65535}
                    : letter == 'h' ? R{-32768, 32767}
                    : letter == 'I' ? R{0, 4294967295LL}
                    : letter == 'i' ? R{INT32_MIN, INT32_MAX}
                                    : R{INT64_MIN, INT64_MAX};
        // The casts below would cut a value that does not fit without a word: 256 for 'C' would go
        // out as 0. With this check it is reported instead.
        if (n < r.lo || n > r.hi) return fail(field, "out of range for " + std::string(1, letter));
        switch (letter) {
            case 'C':
                out.u8(static_cast<uint8_t>(n));
                break;
            case 'c':
                out.i8(static_cast<int8_t>(n));
                break;
            case 'H':
                out.u16(static_cast<uint16_t>(n));
                break;
            case 'h':
                out.i16(static_cast<int16_t>(n));
                break;
            case 'I':
                out.u32(static_cast<uint32_t>(n));
                break;
            case 'i':
                out.i32(static_cast<int32_t>(n));
                break;
            default:
                out.i64(n);
                break;
        }
        return true;
    }

    bool scalar(const std::string& field, char letter, const json& v) {
        if (letter == 's' || letter == 'b') {
            if (!v.is_null() && !v.is_string()) return fail(field, "not a text");
            const std::string text = v.is_string() ? v.get<std::string>() : "";
            // The length goes out as a u16, so 65535 bytes is the most it can state. size() counts
            // UTF-8 bytes, not characters: "甲" takes 3.
            if (letter == 's' && text.size() > 65535) return fail(field, "text too long");
            if (letter == 's') {
                out.text(text);
            } else {
                out.block(text);
            }
            return true;
        }
        return integer(field, letter, v);
    }

    // Writes a u16 count, then the elements one after another with nothing between them. Null
    // gives a count of 0. Elements are numbered from 1 in error messages, so a bad first entry is
    // reported as "buffs[1].bid".
    bool list(const std::string& field, const std::vector<base::FieldRule>& elements,
              const json& v) {
        if (!v.is_null() && !v.is_array()) return fail(field, "not a list");
        const size_t n = v.is_array() ? v.size() : 0;
        if (n > 65535) return fail(field, "more than 65535 elements");
        out.u16(static_cast<uint16_t>(n));
        for (size_t i = 0; i < n; ++i) {
            if (!v[i].is_object()) return fail(field, "an element is not an object");
            if (!fields(elements, v[i], field + "[" + std::to_string(i + 1) + "].")) return false;
        }
        return true;
    }

    bool fields(const std::vector<base::FieldRule>& rules, const json& values,
                const std::string& prefix) {
        // A mistyped name would send a zero without a word.
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (!hasRule(rules, it.key())) return fail(prefix + it.key(), "no such field");
        }
        // The order of the rules decides the order of the bytes. The order of the JSON keys cannot
        // serve, as the object iterates them sorted by name.
        for (const base::FieldRule& rule : rules) {
            // A field left out becomes null here, which scalar() writes as zero or an empty text
            // and list() as a count of 0. Skipping it instead would shift all the bytes after it.
            const json v = values.contains(rule.name) ? values.at(rule.name) : json();
            const std::string name = prefix + rule.name;
            bool ok = true;
            if (rule.kind == base::FieldKind::Scalar) {
                ok = scalar(name, rule.letter, v);
            } else if (rule.kind == base::FieldKind::List) {
                ok = list(name, rule.elements, v);
            } else {
                // A record field is laid out just like a list; its element rules are looked up in
                // the catalogue by name instead of standing in the rule itself.
                const base::RecordClass* rec =
                    base::ProtocalCatalogue::getInstance().findRecord(rule.record);
                if (!rec) return fail(name, "unknown record " + rule.record);
                ok = list(name, rec->elements, v);
            }
            if (!ok) return false;
        }
        return true;
    }
};

// Two digits make a byte, in either case: "0007" gives 0x00 and 0x07, "1F" gives 1 * 16 + 15 = 31.
// Spaces and prefixes are refused, and an empty text is a valid empty body. On failure `out` may
// already hold the bytes before the bad pair.
bool parseHexBody(const std::string& text, std::vector<uint8_t>& out) {
    if (text.size() % 2 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 2) {
        const auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        const int hi = digit(text[i]), lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return true;
}

engine::Value toValue(const json& j) {
    if (j.is_boolean()) return engine::Value(j.get<bool>());
    // Integers must be tested before is_number(), which holds for them too and would turn them
    // into doubles.
    if (j.is_number_integer()) return engine::Value(j.get<int64_t>());
    if (j.is_number()) return engine::Value(j.get<double>());
    if (j.is_string()) return engine::Value(j.get<std::string>());
    if (j.is_array() || j.is_object()) {
        engine::Value t = engine::Value::table();
        if (j.is_array()) {
            for (const json& e : j)
                t.append(toValue(e));
        } else {
            for (auto it = j.begin(); it != j.end(); ++it)
                t.set(it.key(), toValue(it.value()));
        }
        return t;
    }
    // A JSON null becomes nil.
    return {};
}

// The key must be present, since at() throws otherwise; parse() tests contains() first. A number
// written as 7.0 is refused because it is not a JSON integer.
bool number(const json& step, const char* key, uint16_t& out) {
    const json& n = step.at(key);
    if (!n.is_number_integer() || n.get<int64_t>() < 0 || n.get<int64_t>() > 65535) return false;
    out = static_cast<uint16_t>(n.get<int64_t>());
    return true;
}

// Every field of `want` has an equal value in `got` (lists element by element).
bool subset(const engine::Value& want, const engine::Value& got) {
    // A wanted number that is not equal as a Value still matches when both sides convert to the
    // same number.
    if (!want.isTable())
        return want == got || (want.isNumber() && want.toNumber() == got.toNumber());
    bool all = true;
    want.forEach([&](const engine::Key& k, const engine::Value& v) {
        // The walk goes over the wanted keys, so whatever else `got` holds is ignored, and an
        // empty wanted table matches. `all` is overwritten for each key: returning false has to
        // end the walk at the first mismatch, or a later equal field would hide it.
        all = subset(v, got[k]);
        return all;
    });
    return all;
}

}  // namespace

std::optional<ServerScript> ServerScript::parse(const std::string& text, std::string& why) {
    // With exceptions turned off, broken JSON comes back as a discarded value, so it is reported
    // through `why` like other mistakes.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        why = "a server script is a JSON list of steps";
        return std::nullopt;
    }
    ServerScript script;
    int index = 0;
    for (const json& step : doc) {
        ++index;
        const std::string at = "step " + std::to_string(index) + ": ";
        if (!step.is_object()) {
            why = at + "not an object";
            return std::nullopt;
        }
        ScriptStep s;
        s.line = index;
        std::string bad;
        // The first of "send", "expect" and "wait" that is present decides the kind, and
        // onlyKeys() then refuses the others: {"send": 1, "wait": 2} is a send step with a wrong
        // key "wait".
        if (step.contains("send")) {
            s.kind = ScriptStep::Kind::Send;
            if (!onlyKeys(step, {"send", "fields", "hex"}, bad)) {
                why = at + "a send step holds \"send\" with \"fields\" or \"hex\", not \"" + bad +
                      "\"";
                return std::nullopt;
            }
            if (step.contains("fields") && step.contains("hex")) {
                why = at + "a send step holds \"fields\" or \"hex\", not both";
                return std::nullopt;
            }
            if (!number(step, "send", s.number)) {
                why = at + "\"send\" is not a message number";
                return std::nullopt;
            }
            // A hex body goes out as it stands without a look at the catalogue, so it can have a
            // number or a layout that no server class describes.
            if (step.contains("hex")) {
                if (!step["hex"].is_string() || !parseHexBody(step["hex"], s.body)) {
                    why = at + "\"hex\" is not an even run of hex digits";
                    return std::nullopt;
                }
            } else {
                const base::MessageClass* cls =
                    base::ProtocalCatalogue::getInstance().find(s.number, base::Direction::Server);
                if (!cls || !cls->valid) {
                    why = at + "no server message " + std::to_string(s.number);
                    return std::nullopt;
                }
                const json values = step.value("fields", json::object());
                if (!values.is_object()) {
                    why = at + "\"fields\" is not an object";
                    return std::nullopt;
                }
                Encoder enc;
                // The prefix is empty at the top level and grows in list(), so a full reason reads
                // "step 2: 10301 field buffs[1].bid: not an integer".
                if (!enc.fields(cls->parsed, values, "")) {
                    why = at + std::to_string(s.number) + " " + enc.why;
                    return std::nullopt;
                }
                s.body = enc.out.bytes();
            }
        } else if (step.contains("expect")) {
            s.kind = ScriptStep::Kind::Expect;
            if (!onlyKeys(step, {"expect", "fields", "timeout"}, bad)) {
                why = at + "an expect step holds \"expect\", \"fields\" and \"timeout\", not \"" +
                      bad + "\"";
                return std::nullopt;
            }
            if (!number(step, "expect", s.number)) {
                why = at + "\"expect\" is not a message number";
                return std::nullopt;
            }
            // Without "fields" the step matches on the number alone, and then the number needs no
            // client class.
            if (step.contains("fields")) {
                if (!step["fields"].is_object()) {
                    why = at + "\"fields\" is not an object";
                    return std::nullopt;
                }
                // Fields can only be matched by the rules of the request's client class.
                const base::MessageClass* cls =
                    base::ProtocalCatalogue::getInstance().find(s.number, base::Direction::Client);
                if (!cls || !cls->valid) {
                    why = at + "no client message " + std::to_string(s.number) + " to match fields";
                    return std::nullopt;
                }
                for (auto it = step["fields"].begin(); it != step["fields"].end(); ++it) {
                    if (!hasRule(cls->parsed, it.key())) {
                        why = at + std::to_string(s.number) + " field " + it.key() +
                              ": no such field";
                        return std::nullopt;
                    }
                }
                s.fields = toValue(step["fields"]);
            }
            if (step.contains("timeout") &&
                (!step["timeout"].is_number() || step["timeout"].get<double>() < 0)) {
                why = at + "\"timeout\" is not a number of seconds";
                return std::nullopt;
            }
            // An expect without a "timeout" gives the client 5 seconds.
            s.seconds = step.contains("timeout") ? step["timeout"].get<double>() : 5.0;
        } else if (step.contains("wait")) {
            s.kind = ScriptStep::Kind::Wait;
            if (!onlyKeys(step, {"wait"}, bad)) {
                why = at + "a wait step holds only \"wait\", not \"" + bad + "\"";
                return std::nullopt;
            }
            if (!step["wait"].is_number() || step["wait"].get<double>() < 0) {
                why = at + "\"wait\" is not a number of seconds";
                return std::nullopt;
            }
            s.seconds = step["wait"].get<double>();
        } else {
            why = at + "neither \"send\", \"expect\" nor \"wait\"";
            return std::nullopt;
        }
        script.steps.push_back(std::move(s));
    }
    return script;
}

// Reads the file whole and leaves all checks to parse(). The path is named in `why` just when the
// file cannot be opened.
std::optional<ServerScript> ServerScript::load(const std::string& path, std::string& why) {
    std::ifstream in(path);
    if (!in) {
        why = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), why);
}

// The peer is held by reference and must outlive the runner; the script and the callback are owned
// here.
ScriptRunner::ScriptRunner(TestPeer& peer, ServerScript script, Advance advance)
    : peer_(peer), script_(std::move(script)), advance_(std::move(advance)) {}

// `frame` must be a valid index into received(). The number is compared first, so a body is
// decoded just for a frame with the right number and a step with fields. A body that does not
// decode counts as no match, not as an error.
bool ScriptRunner::matches(const ScriptStep& step, size_t frame) const {
    const Frame& f = peer_.received()[frame];
    if (f.number != step.number) return false;
    if (step.fields.isNil()) return true;
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(f.number, base::Direction::Client);
    if (!cls) return false;
    const auto decoded = base::MessageCodec::decode(*cls, f.body.data(), f.body.size());
    return decoded && subset(step.fields, *decoded);
}

ScriptRunner::State ScriptRunner::poll() {
    // Runs on through the steps until one has to wait, so a single call can send several messages.
    // Once the state is Done or Failed, further calls change nothing.
    while (state_ == State::Running) {
        if (next_ >= script_.steps.size()) {
            state_ = State::Done;
            break;
        }
        const ScriptStep& step = script_.steps[next_];
        if (step.kind == ScriptStep::Kind::Send) {
            // Without a client the step stays current and is tried again at the next poll, so a
            // script may start before the client connects.
            if (!peer_.hasClient()) return state_;
            peer_.send(step.number, step.body);
            ++next_;
        } else if (step.kind == ScriptStep::Kind::Wait) {
            if (advance_) {
                // With a callback the wait is over as soon as it returns, and the next step
                // follows in the same poll.
                advance_(step.seconds);
            } else {
                // The deadline is set at the first visit and kept over later polls. It must be
                // cleared when the step ends, or the next wait or expect would inherit a time
                // already past.
                if (!deadline_) deadline_ = steadyNow() + step.seconds;
                if (steadyNow() < *deadline_) return state_;
                deadline_.reset();
            }
            ++next_;
        } else {
            // Frames of peer.received() already matched or passed over, by this script or an
            // earlier one.
            size_t seen = peer_.matched();
            if (seen > peer_.received().size()) seen = 0;  // the peer's list was cleared
            bool found = false;
            while (seen < peer_.received().size()) {
                // `seen` moves on even for the frame that matches. With 3 frames and `seen` at 1,
                // a miss on frame 1 and a match on frame 2 leave it at 3, so frame 2 cannot
                // satisfy a second expect.
                if (matches(step, seen++)) {
                    found = true;
                    break;
                }
            }
            // Stored without a match too: frames passed over are not looked at again, by this step
            // or a later one.
            peer_.setMatched(seen);
            if (found) {
                deadline_.reset();
                ++next_;
                continue;
            }
            // The time starts at the first poll that finds no match, not when the script starts.
            // Frames are searched before the clock is read, so a request already received counts
            // even if the deadline has passed, and a timeout of 0 fails at the first search
            // without a match.
            if (!deadline_) deadline_ = steadyNow() + step.seconds;
            if (steadyNow() >= *deadline_) {
                state_ = State::Failed;
                failure_ = "step " + std::to_string(step.line) + ": the client did not send " +
                           std::to_string(step.number) +
                           (step.fields.isNil() ? "" : " with " + step.fields.debugString());
            }
            return state_;
        }
    }
    return state_;
}

}  // namespace test_peer
