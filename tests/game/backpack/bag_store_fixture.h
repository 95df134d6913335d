#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/game_services_fixture.h"

namespace bag_testing {

// One event as the bus delivered it.
struct Fired {
    std::string event;
    std::vector<engine::Value> args;
};

// The game booted with the bag controller, a clock the server set, item rows the tests add, and
// the events, toasts and requests the bag gave.
class BagTest : public game_testing::GameServicesTest {
  protected:
    void SetUp() override;
    // The main scene with its screen layers, where reveals and popups go.
    engine::ScenePtr makeScene() override;

    static game::BackPackCtrl& ctrl() { return game::BackPackCtrl::getInstance(); }
    static game::BackPackData& data() { return ctrl().getData(); }

    // An Item row by field name: {"type", 150}, {"quality", 4} ...
    static void itemRow(int64_t bid,
                        std::initializer_list<std::pair<const char*, engine::Value>> fields = {});
    // A wire item: {"id", 5}, {"bid", 10001}, {"pos", 0}, {"quantity", 1} ...
    static engine::Value item(std::initializer_list<std::pair<const char*, engine::Value>> fields);
    static engine::Value list(std::initializer_list<engine::Value> entries) {
        return engine::Value::array(entries);
    }
    static engine::Value record(
        std::initializer_list<std::pair<const char*, engine::Value>> fields) {
        return item(fields);
    }

    // Bag events from now on, in firing order.
    void recordEvents(std::initializer_list<const char*> events);
    std::vector<Fired> eventsNamed(const std::string& event) const;
    // "ADD_GOODS 2 [7]": the event's short name, bag and the ids of its map.
    std::vector<std::string> trace() const;

    // Ids held by a bag, ascending, and the positions they hold.
    std::vector<int64_t> ids(int64_t bag) const;
    // Client requests of a number the peer received so far.
    std::vector<test_peer::Frame> requests(uint16_t number) const;
    // The same, decoded by the request's client class (nil for a frame that does not decode).
    std::vector<engine::Value> sent(uint16_t number) const;
    // An empty role record with these fields, as the role service holds it.
    void makeRole(std::initializer_list<std::pair<const char*, engine::Value>> fields);

    std::vector<Fired> fired;
    std::vector<std::string> toasts;
};

}  // namespace bag_testing
