/*
 * Boots the game for the bag tests and gives them ways to feed it data and read back what it did.
 * SetUp binds the toast listener and recordEvents the event listeners; both collect only what
 * fires afterwards, so a test records before it acts. eventsNamed and trace read the collected
 * events, requests and sent the frames the peer received.
 */
#include "game/backpack/bag_store_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/lazy_loader.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "common/global_message_mgr.h"
#include "game/role/role_ctrl.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace bag_testing {

using engine::Value;

namespace {

Value tableOf(std::initializer_list<std::pair<const char*, Value>> fields) {
    Value out = Value::table();
    for (const auto& [k, v] : fields)
        out.set(k, v);
    return out;
}

}  // namespace

engine::ScenePtr BagTest::makeScene() {
    return services::ViewManager::getInstance().getMainScene();
}

void BagTest::SetUp() {
    GameServicesTest::SetUp();
    // The sync tests count from this server time, in item ages and in the time of the last reload.
    net.setServerTime(1700000000);
    services::GlobalEvent::getInstance().Bind(
        common::GlobalMessageMgr::Show_Global_Message,
        [this](const services::EventArgs& a) { toasts.push_back(a.at(0).toText()); });
}

void BagTest::itemRow(int64_t bid, std::initializer_list<std::pair<const char*, Value>> fields) {
    Value row = tableOf(fields);
    // Set after the caller's fields, so bid always matches the row's key; name and quality are
    // filled in only where the caller gave none.
    row.set("bid", Value(bid));
    if (row["name"].isNil()) row.set("name", Value("物品" + std::to_string(bid)));
    if (row["quality"].isNil()) row.set("quality", Value(1));
    base::Config::get("ItemData").set(bid, row);
}

Value BagTest::item(std::initializer_list<std::pair<const char*, Value>> fields) {
    return tableOf(fields);
}

void BagTest::recordEvents(std::initializer_list<const char*> events) {
    for (const char* e : events) {
        // The pointer e itself is captured, not a copy of its text, so event names must be
        // constants that outlive the binding.
        services::GlobalEvent::getInstance().Bind(e, [this, e](const services::EventArgs& a) {
            fired.push_back({e, a});
        });
    }
}

std::vector<Fired> BagTest::eventsNamed(const std::string& event) const {
    std::vector<Fired> out;
    for (const Fired& f : fired) {
        if (f.event == event) out.push_back(f);
    }
    return out;
}

std::vector<std::string> BagTest::trace() const {
    std::vector<std::string> out;
    for (const Fired& f : fired) {
        // Drops the part up to the first dot. With no dot, find gives npos, npos + 1 wraps to 0
        // and the whole name stays.
        std::string line = f.event.substr(f.event.find('.') + 1);
        for (size_t i = 0; i < f.args.size(); ++i) {
            const Value& a = f.args[i];
            if (!a.isTable()) {
                line += " " + a.toText();
                continue;
            }
            // A table argument is shown by its keys only. They are sorted so that the line does
            // not depend on the table's order: ids 3 and 1 give [1,3], an empty table [].
            std::vector<int64_t> keys;
            a.forEach([&](const engine::Key& k, const Value&) { keys.push_back(k.asInt()); });
            std::sort(keys.begin(), keys.end());
            line += " [";
            for (size_t j = 0; j < keys.size(); ++j)
                line += (j ? "," : "") + std::to_string(keys[j]);
            line += "]";
        }
        out.push_back(line);
    }
    return out;
}

std::vector<int64_t> BagTest::ids(int64_t bag) const {
    std::vector<int64_t> out;
    for (const auto& [id, vo] : data().getBagItemList(bag))
        out.push_back(id);
    return out;
}

std::vector<test_peer::Frame> BagTest::requests(uint16_t number) const {
    std::vector<test_peer::Frame> out;
    for (const test_peer::Frame& f : peer.received()) {
        if (f.number == number) out.push_back(f);
    }
    return out;
}

std::vector<Value> BagTest::sent(uint16_t number) const {
    std::vector<Value> out;
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Client);
    for (const test_peer::Frame& f : requests(number)) {
        // A frame that fails to decode, or whose number has no client class, still adds a nil, so
        // the results line up with requests(number).
        const auto decoded =
            cls ? base::MessageCodec::decode(*cls, f.body.data(), f.body.size()) : std::nullopt;
        out.push_back(decoded.value_or(Value()));
    }
    return out;
}

void BagTest::makeRole(std::initializer_list<std::pair<const char*, Value>> fields) {
    // These defaults come first, so the caller's fields can override them, such as lev 30.
    net.deliver(10301, tableOf({{"rid", Value(7)},
                                {"srv_id", Value("s1")},
                                {"name", Value("甲")},
                                {"lev", Value(30)}}));
    game::RoleVo* role = game::RoleCtrl::getInstance().getRoleVo();
    ASSERT_NE(role, nullptr);
    for (const auto& [k, v] : fields)
        role->setRoleAttribute(k, v);
}

}  // namespace bag_testing
