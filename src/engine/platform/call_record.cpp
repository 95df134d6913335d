/*
 * Keeps a bounded, time-stamped log of calls in one process-wide deque, and passes delayed
 * completions to the director's scheduler. Entries come in through add, which trims the oldest,
 * and the queries scan the same deque by exact operation name.
 */
#include "engine/platform/call_record.h"

#include <cmath>
#include <utility>

#include "engine/core/director.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct Store {
    std::deque<CallRecord::Call> calls;
    Store() {
        Director::getInstance().addResetHook("CallRecord", [this] { calls.clear(); });
    }
};

Store& store() {
    static Store s;
    return s;
}

}  // namespace

std::string CallRecord::Call::describe() const {
    std::string out = op;
    out += '(';
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += ", ";
        out += args[i].debugString();
    }
    out += ')';
    return out;
}

void CallRecord::add(std::string op, std::vector<Value> args) {
    auto& calls = store().calls;
    calls.push_back(Call{Director::getInstance().getTime(), std::move(op), std::move(args)});
    // With 10000 calls held, one more drops the oldest, so count and calls(op) cover only what is
    // left.
    while (calls.size() > kMaxCalls)
        calls.pop_front();
}

const std::deque<CallRecord::Call>& CallRecord::calls() {
    return store().calls;
}

std::vector<CallRecord::Call> CallRecord::calls(std::string_view op) {
    std::vector<Call> out;
    for (const auto& c : store().calls) {
        // Copies the call, so the result outlives later adds and clears.
        if (c.op == op) out.push_back(c);
    }
    return out;
}

size_t CallRecord::count(std::string_view op) {
    size_t n = 0;
    for (const auto& c : store().calls) {
        if (c.op == op) ++n;
    }
    return n;
}

const CallRecord::Call* CallRecord::last(std::string_view op) {
    const auto& calls = store().calls;
    // Walks from the newest end, so the first match is the latest call.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->op == op) return &*it;
    }
    return nullptr;
}

void CallRecord::clear() {
    store().calls.clear();
}

void deliverLater(const void* owner, double delay, std::function<void()> fn) {
    if (!fn) return;
    // Written as a negation so that NaN, which fails every ordering comparison, is caught along
    // with negative delays.
    if (!(delay >= 0)) {
        logError("deliverLater: delay %f is not a time; delivering on the next frame", delay);
        delay = 0;
    }
    Director::getInstance().getScheduler().scheduleOnce([f = std::move(fn)](double) { f(); }, owner,
                                                        delay);
}

}  // namespace engine
