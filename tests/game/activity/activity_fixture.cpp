/*
 * Drives the client's activity hub from tests by playing scripted server traffic and reading back
 * what the client did. A test runs SetUp, then login, and after that changes the state through
 * small JSON scripts handed to play. Results come back two ways: calls to recorded links gather in
 * `calls`, and requests are read from the frames the peer received. Both lists grow through a
 * test, so a check either clears `calls` or allows for the earlier frames.
 */
#include "game/activity/activity_fixture.h"

#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "game/login/denglu_mgr.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/config_fixture.h"
#include "support/value_records.h"
#include "test_peer/test_peer.h"

namespace activity_testing {

using base::FeatureLinks;
using engine::Value;
using testing_support::record;

namespace {

// Writes one link argument as it appears in a recorded line. Text is returned bare and booleans as
// words, while other non-nil values, numbers among them, take their debug form, as in
// "RaceCtrl.openMainPanel true".
std::string text(const Value& v) {
    if (v.isText()) return v.toText();
    if (v.isBool()) return v.toBool() ? "true" : "false";
    if (v.isNil()) return "nil";
    return v.debugString();
}

}  // namespace

engine::ScenePtr ActivityTest::makeScene() {
    return services::ViewManager::getInstance().getMainScene();
}

// Does not log in, so a derived fixture can still prepare tables or pick a level before it calls
// login.
void ActivityTest::SetUp() {
    GameServicesTest::SetUp();
    // What the shipped welfare, golden tower, quiz and alchemy tables hand out, and the items of
    // the fixtures' own tables built on this one.
    giveItemRows({10002, 20310, 20311, 20312, 25201, 25288, 25300, 25301, 25327, 25367,
                  25422, 25920, 25933, 25934, 25971, 30012, 30035, 30036, 30955, 30957,
                  30959, 30960, 31000, 31289, 31718, 31832, 31833, 31850, 32010, 32011,
                  32012, 36006, 36010, 36011, 36020, 36021, 36053, 36080, 36081, 36084,
                  36500, 36510, 36518, 36530, 37601, 37621, 38015, 42003, 42004});
    // enterMap relies on these rows: bid 3001 is given type 3 and bid 12001 type 12.
    Value maps = Value::table();
    for (const auto& [bid, type] : std::vector<std::pair<int64_t, int64_t>>{
             {1001, 0}, {1002, 0}, {5001, 1}, {3001, 3}, {16001, 16}, {12001, 12}})
        maps.set(bid, record({{"bid", Value(bid)}, {"type", Value(type)}}));
    testing_support::ConfigTest::replaceTable("Map", maps);
}

// Plays the whole exchange in order, each "expect" being a request the client must make before the
// script goes on. The level is spliced into both 10301 and 10302 so that the two role messages
// agree.
void ActivityTest::login(int64_t level) {
    game::DengluMgr::getInstance().loginRole(7, "s1_3");
    const std::string lev = std::to_string(level);
    play(R"([
      {"expect": 10102, "fields": {"rid": 7, "srv_id": "s1_3"}},
      {"send": 10102, "fields": {"code": 1, "timestamp": 1700000000, "world_lev": 45}},
      {"expect": 10301}, {"expect": 10302},
      {"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": )" +
         lev + R"(, "vip_lev": 2, "gid": 0}},
      {"send": 10302, "fields": {"lev": )" +
         lev + R"(, "gold": 500, "coin": 20}},
      {"send": 10200, "fields": {"code": 1, "bid": 1001, "line_id": 1, "x": 12, "y": 34,
                                 "map_id": 1001}},
      {"expect": 10922}, {"expect": 10924}
    ])");
}

// push(20, 1, {4321}) sends int_args as [{"val": 4321}]; without arguments the list is empty.
void ActivityTest::push(int64_t id, int64_t status, const std::vector<int64_t>& args) {
    std::string list;
    for (const int64_t v : args)
        list += (list.empty() ? "" : ", ") + std::string(R"({"val": )") + std::to_string(v) + "}";
    play(R"([{"send": 10925, "fields": {"id": )" + std::to_string(id) + R"(, "status": )" +
         std::to_string(status) + R"(, "int_args": [)" + list + "]}}]");
}

Value ActivityTest::icon(const std::string& name,
                         std::initializer_list<std::pair<const char*, Value>> more) {
    Value r = Value::table();
    r.set("name", Value(name));
    for (const auto& [k, v] : more)
        r.set(k, v);
    return r;
}

void ActivityTest::show(const Value& record, bool on) {
    services::GlobalEvent::getInstance().Fire("ActivityContants.ACTIVITIES_ICON",
                                              {record, Value(on)});
}

void ActivityTest::enterMap(int64_t bid) {
    play(R"([{"send": 10200, "fields": {"code": 1, "bid": )" + std::to_string(bid) + "}}]");
}

// Repeats the gold and coin that login sent, so after a login only the level differs.
void ActivityTest::levelUp(int64_t level) {
    play(R"([{"send": 10302, "fields": {"lev": )" + std::to_string(level) +
         R"(, "gold": 500, "coin": 20}}])");
}

void ActivityTest::recordLink(const std::string& link, Value result) {
    // The name and the answer are captured by value because the call comes after recordLink has
    // returned; `this` lets the line land in the running test's `calls`.
    FeatureLinks::fill(link, [this, link, result](const std::vector<Value>& a) {
        std::string line = link;
        for (const Value& v : a)
            line += " " + text(v);
        calls.push_back(line);
        return result;
    });
}

std::vector<std::string> ActivityTest::callsOf(const std::string& prefix) const {
    std::vector<std::string> out;
    // Matches at position 0 only, so "RechargeDailyCtrl" finds "RechargeDailyCtrl.openView" but
    // not a line that merely mentions it later.
    for (const std::string& c : calls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

// Unlike sentField this does not drain first, so a caller expecting a fresh request drains before
// counting.
size_t ActivityTest::sentCount(uint32_t number) const {
    size_t n = 0;
    for (const auto& frame : peer.received())
        if (frame.number == number) ++n;
    return n;
}

std::vector<int64_t> ActivityTest::sentField(uint32_t number, const char* field) {
    drain();
    std::vector<int64_t> out;
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Client);
    // A number without a client message in the catalogue yields an empty list, just as if nothing
    // had been sent.
    if (!cls) return out;
    for (const auto& frame : peer.received()) {
        if (frame.number != number) continue;
        const auto decoded = base::MessageCodec::decode(*cls, frame.body.data(), frame.body.size());
        // A frame that fails to decode is skipped, so the list can be shorter than sentCount.
        if (decoded) out.push_back((*decoded)[field].toInt());
    }
    return out;
}

void ActivityTest::openHolidays(const std::vector<int64_t>& bids) {
    std::string list;
    for (const int64_t bid : bids)
        list += (list.empty() ? "" : ", ") + std::string(R"({"bid": )") + std::to_string(bid) +
                R"(, "code": 1})";
    play(R"([{"send": 16605, "fields": {"status": [)" + list + "]}}]");
}

game::ActivityView& ActivityTest::bar() {
    game::ActivityView* view = ctrl().getView();
    // Throwing ends the test with a readable message instead of dereferencing null when no bar
    // exists yet.
    if (view == nullptr) throw std::runtime_error("no activity bar");
    return *view;
}

std::string ActivityTest::textOf(const std::string& name) {
    const game::ActivityItemPtr i = item(name);
    // The marker keeps an absent icon distinct from one whose label is empty.
    return i ? i->text_label->getString() : "<no icon>";
}

// Reads the network layer's clock, from which tests build end times such as now() + 3600.
double ActivityTest::now() const {
    return net.getTime();
}

}  // namespace activity_testing
