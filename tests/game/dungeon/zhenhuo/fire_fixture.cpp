/*
 * Prepares a small set of type 5 dungeons and gives tests the steps to drive their lobby. SetUp
 * must run first, since the lobby reads the tables it replaces. A test then opens the lobby,
 * switches tabs by index, and collects the dungeon ids that the client asked for with message
 * 13058. The controller and the loopback peer are shared with the base fixture.
 */
#include "game/dungeon/zhenhuo/fire_fixture.h"

#include <gtest/gtest.h>

#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "game/dungeon/ui/dung_button.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace fire_testing {

using engine::Value;
using testing_support::record;

void FireTest::SetUp() {
    DungeonUiTest::SetUp();
    Value dungeons = Value::table();
    base::Config::get("Dungeon").forEach(
        [&](const engine::Key& k, const Value& row) { dungeons.set(k, row); });
    const auto fireRow = [&](int64_t bid, int64_t level, int64_t confirm, int64_t hard) {
        dungeons.set(bid, record({{"dung_id", Value(bid)},
                                  {"type", Value(5)},
                                  {"type_team", Value(2)},
                                  {"level_low", Value(level)},
                                  {"team_confirm", Value(confirm)},
                                  {"hard", Value(hard)},
                                  {"name", Value("真火" + std::to_string(bid))},
                                  {"desc", Value("描述" + std::to_string(bid))}}));
    };
    // The rows differ in minimum level, confirmation and hardness, so tests can tell them apart.
    // For example, a level 35 player meets the minimum of 50001 and 50002 but not of 50003, which
    // needs 38.
    fireRow(50001, 20, 0, 1);
    fireRow(50002, 30, 1, 3);
    fireRow(50003, 38, 0, 2);
    fireRow(50004, 45, 0, 1);
    testing_support::ConfigTest::replaceTable("Dungeon", dungeons);
    Value kinds = Value::table();
    kinds.set(5,
              Value::array({Value(50009), Value(50001), Value(50002), Value(50003), Value(50004)}));
    testing_support::ConfigTest::replaceTable("DungeonTypeDung", kinds);
    Value groups = Value::table();
    groups.set(5, 59000);
    testing_support::ConfigTest::replaceTable("TypeGroup", groups);
}

void FireTest::openLobby(std::optional<int64_t> bid) {
    ctrl.openFireFb(true, bid, true);
    run(0.2);
}

std::shared_ptr<game::FireMainUI> FireTest::lobby() const {
    return ctrl.fire_ui.toObject<game::FireMainUI>();
}

std::vector<int64_t> FireTest::recordRequests() {
    // Draining comes first so that messages still under way are counted.
    drain();
    std::vector<int64_t> out;
    for (const auto& f : peer.received()) {
        if (f.number != 13058) continue;
        const base::MessageClass* cls =
            base::ProtocalCatalogue::getInstance().find(f.number, base::Direction::Client);
        const auto decoded =
            cls ? base::MessageCodec::decode(*cls, f.body.data(), f.body.size()) : std::nullopt;
        // A body that cannot be decoded, or has no bid, is recorded as 0, so the number of
        // requests stays right.
        out.push_back(decoded ? (*decoded)["bid"].toInt(0) : 0);
    }
    // Clears every received message, not just 13058, so a second call reports only newer requests
    // and other checks on earlier traffic must come before it.
    peer.clearReceived();
    return out;
}

void FireTest::tapTab(int64_t index) {
    const auto view = lobby();
    // A failed ASSERT returns from this helper only; the calling test carries on unless it checks
    // for fatal failures.
    ASSERT_TRUE(view);
    const auto btn = view->tab(index);
    ASSERT_TRUE(btn) << index;
    tap(btn.get());
}

}  // namespace fire_testing
