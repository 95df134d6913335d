#include "game/server_list.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/server_list_caps.h"
#include "services/game_net.h"

namespace game {

using engine::Value;

namespace {

// A cut is logged once for each message and list: a nested list is cut in every entry of the
// list around it, and a sender may repeat a long frame, but one line names the row to write.
class CutLog {
  public:
    static CutLog& get() {
        static CutLog log;
        static const bool hooked = [] {
            engine::Director::getInstance().addResetHook("ServerList.CutLog",
                                                         [] { log.lists_.clear(); });
            return true;
        }();
        (void)hooked;
        return log;
    }

    void write(uint32_t number, std::string_view list, size_t entries, size_t kept, ListKeep keep) {
        if (!lists_.emplace(number, std::string(list)).second) return;
        const char* end = keep == ListKeep::Last ? "first" : "last";
        engine::logError(
            "message %u: list %s carries %zu entries, past its cap of %zu: the %s "
            "%zu are cut",
            number, std::string(list).c_str(), entries, kept, end, entries - kept);
    }

  private:
    std::set<std::pair<uint32_t, std::string>> lists_;
};

// The entries a cut to `cap` keeps, in their order.
Value cutList(std::span<const Value> entries, size_t cap, const ServerListCap* row) {
    const ListKeep keep = row ? row->keep : ListKeep::First;
    std::vector<const Value*> kept;
    kept.reserve(cap);
    if (row && row->doneFlag) {
        // The entries still running first, then the finished ones, each in their order.
        for (const bool done : {false, true})
            for (const Value& e : entries) {
                if (kept.size() == cap) break;
                if ((e[row->doneFlag].toInt(0) == 1) == done) kept.push_back(&e);
            }
        std::sort(kept.begin(), kept.end());  // back in the list's own order
    } else {
        const size_t from = keep == ListKeep::Last ? entries.size() - cap : 0;
        for (size_t i = from; i < from + cap; ++i)
            kept.push_back(&entries[i]);
    }
    return Value::buildArray(kept.size(), [&](std::span<Value> out) {
        for (size_t i = 0; i < kept.size(); ++i)
            out[i] = *kept[i];
    });
}

// The list cut to `cap`, logged; the list itself when it is within it.
Value cutLogged(uint32_t number, const Value& list, std::string_view name, size_t cap,
                const ServerListCap* row) {
    const auto entries = list.elements();
    if (entries.size() <= cap) return list;
    CutLog::get().write(number, name, entries.size(), cap, row ? row->keep : ListKeep::First);
    return cutList(entries, cap, row);
}

}  // namespace

size_t takeListCap(uint32_t number, const char* name, size_t designCount) {
    // A list without a row takes the default quietly: only a cut is worth a line.
    return std::min(serverListCapOf(number, name), designCount);
}

TakenList takeList(uint32_t number, const Value& list, const char* name, size_t designCount) {
    if (!list.isTable()) return TakenList(Value::table());
    if (list.elements().empty()) return TakenList(list);
    const size_t cap = takeListCap(number, name, designCount);
    const auto row = serverListCap(number, name);
    const Value kept = cutLogged(number, list, name, cap, row ? &*row : nullptr);
    // A cut list is a copy of what was kept: a record a handler keeps of it does not hold the
    // whole frame it was cut from.
    return TakenList(kept.sameTable(list) ? kept : kept.deepCopy());
}

namespace {

// Deeper than any message of the catalogue; a frame built by hand may nest without end.
constexpr int kMaxDepth = 16;

// One message's walk: the rows of its paths are looked up once, not once per entry.
class Bounder {
  public:
    explicit Bounder(uint32_t number) : number_(number) {}

    bool cut() const { return cut_; }

    void record(const Value& record, int depth) {
        if (depth >= kMaxDepth) return;
        const size_t at = path_.size();
        record.forEach([&](const engine::Key& key, const Value& value) {
            if (!key.isText() || !value.isTable()) return;
            if (at > 0) path_ += '.';
            path_ += key.asText();
            field(record, key, value, depth + 1);
            path_.resize(at);
        });
    }

  private:
    // The list or record `value` of `holder`, named path_, cut to its cap and its entries bound.
    void field(const Value& holder, const engine::Key& key, const Value& value, int depth) {
        if (value.elements().empty()) {
            record(value, depth);  // a record on the way, or an empty list
            return;
        }
        const ServerListCap* row = rowOf(path_);
        const size_t cap = row ? row->cap : kDefaultListCap;
        const Value list = cutLogged(number_, value, path_, cap, row);
        if (!list.sameTable(value)) {
            holder.set(key, list);
            cut_ = true;
        }
        for (const Value& entry : list.elements())
            if (entry.isTable()) record(entry, depth);
    }

    const ServerListCap* rowOf(const std::string& path) {
        auto it = rows_.find(path);
        if (it == rows_.end()) it = rows_.emplace(path, serverListCap(number_, path)).first;
        return it->second ? &*it->second : nullptr;
    }

    const uint32_t number_;
    std::string path_;
    std::map<std::string, std::optional<ServerListCap>> rows_;
    bool cut_ = false;
};

}  // namespace

bool boundServerLists(uint32_t number, const Value& message) {
    if (!message.isTable()) return false;
    Bounder bounder(number);
    bounder.record(message, 0);
    return bounder.cut();
}

void installServerListGate() {
    services::GameNet::getInstance().setMessageGate(
        [](uint32_t number, const Value& message) -> std::optional<Value> {
            if (!boundServerLists(number, message)) return std::nullopt;
            return message.deepCopy();
        });
}

}  // namespace game
