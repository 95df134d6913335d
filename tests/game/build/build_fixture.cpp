/*
 * Sets up the shared state of the life-skill tests. SetUp starts the base fixture first, then lays
 * small product and level tables over config_live, and last binds a recorder that turns each
 * watched event into one line of buildEvents. Login and role changes go through the controllers'
 * singletons, so the pages under test read the same values.
 */
#include "game/build/build_fixture.h"

#include <gtest/gtest.h>

#include <string>

#include "game/build/build_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/global_event.h"

namespace build_testing {

using engine::Value;

namespace {

// Builds the LiveLev entry as text, one object per skill type in type order, each keyed by level
// from 0. Type 1 rises with the level, so leaving level 0 takes 160 coin and leaving level 2 takes
// 480.
std::string liveLev() {
    std::string s = R"("LiveLev": [{)";
    for (int lev = 0; lev <= 5; ++lev)
        s += (lev ? "," : "") + std::string("\"") + std::to_string(lev) + R"(": {"lev": )" +
             std::to_string(lev) + R"(, "learn_coin": )" + std::to_string(160 * (lev + 1)) +
             R"(, "learn_guild_contrib": 0})";
    // Same price at each level from 0 to top inclusive: top 3 gives four rows, hence four
    // level-ups.
    const auto flat = [](int coin, int contrib, int top) {
        std::string t = "{";
        for (int lev = 0; lev <= top; ++lev)
            t += (lev ? "," : "") + std::string("\"") + std::to_string(lev) + R"(": {"lev": )" +
                 std::to_string(lev) + R"(, "learn_coin": )" + std::to_string(coin) +
                 R"(, "learn_guild_contrib": )" + std::to_string(contrib) + "}";
        return t + "}";
    };
    s += "}, " + flat(10, 0, 30) + ", " + flat(100, 10, 3) + ", " + flat(10, 0, 30) + "]";
    return s;
}

}  // namespace

void BuildTest::SetUp() {
    DailyTest::SetUp();
    patch("config/config_live", "{" + liveLev() + R"(,
      "LiveGuild_contrib2coin": 1600,
      "LiveFu": [
        {"lev_min": 5, "lev_max": 9, "huoli": 10, "out": {"1": 100, "2": 101},
         "attr_str": {"1": {"attr_str": "攻击", "attr_num": "+10"}}},
        {"lev_min": 10, "lev_max": 19, "huoli": 20, "out": {"1": 200, "2": 201}},
        {"lev_min": 20, "lev_max": 29, "huoli": 30, "out": {"1": 300, "2": 301}}],
      "LivePeng": [
        {"lev_min": 1, "lev_max": 10, "out_item_bid": 501, "learn_item_bid": 0, "huoli": 5},
        {"lev_min": 5, "lev_max": 20, "out_item_bid": 502, "learn_item_bid": 9502, "huoli": 8},
        {"lev_min": 15, "lev_max": 30, "out_item_bid": 503, "learn_item_bid": 0, "huoli": 12}],
      "LiveCai": [{"open_lev": 2, "out": 601, "huoli": 4}, {"open_lev": 5, "out": 602, "huoli": 6},
                  {"open_lev": 10, "out": 603, "huoli": 8}],
      "LiveDa": [{"open_lev": 3, "out": 701, "huoli": 5}, {"open_lev": 6, "out": 702, "huoli": 7}]
    })");
    // The products and recipes above are items of the tables: their icons show them.
    giveItemRows({100, 101, 200, 201, 300, 301, 501, 502, 503, 601, 602, 603, 701, 702, 9502});
    auto& bus = services::GlobalEvent::getInstance();
    for (const char* e : {game::EventId::BUILD_SKILL_UPDATE, game::EventId::BUILD_UPGRADE_EVENT,
                          game::EventId::BUILD_RESULT_FLAG, game::Hunger::UPDATE_INFO,
                          game::Hunger::UPDATE_SELECT_STATE}) {
        // The handler keeps its own copy of the name, since it runs long after this loop.
        const std::string name = e;
        bus.Bind(name, [this, name](const services::EventArgs& a) {
            // Cuts the prefix up to the first dot. A name without a dot stays whole, because npos
            // + 1 wraps to 0.
            std::string line = name.substr(name.find('.') + 1);
            if (name.rfind("Hunger", 0) == 0) line = name;
            for (const Value& v : a)
                line += " " + v.toText();
            buildEvents.push_back(line);
        });
    }
}

// Drains after the login so that its traffic is not left pending when a test begins to count
// requests.
void BuildTest::login(int64_t level) {
    DailyTest::login(level);
    drain();
}

void BuildTest::setRole(const std::string& key, int64_t value) {
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute(key, Value(value));
}

}  // namespace build_testing
