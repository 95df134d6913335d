#pragma once

// What the item use and item dialog tests share: item rows, the role, recorded links, toasts
// and events, and the requests the test peer received.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/backpack/tips/goods_use.h"
#include "game/game_services_fixture.h"

namespace use_testing {

class UseTest : public game_testing::GameServicesTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    engine::ScenePtr makeScene() override;

    // An item row: name "物品<bid>", quality 2, the use codes and client effect given.
    static engine::Value item(int64_t bid, const std::string& clientEffect = "",
                              std::vector<int64_t> useType = {1});
    // A main-bag record (id, bid, quantity), wrapped as the tips pass it.
    static engine::Value bagItem(int64_t id, int64_t bid, int64_t quantity);
    // The own role from 10301 and 10302.
    void role(int64_t lev, int64_t sex = 0, int64_t career = 1, int64_t gold = 0);

    // Records every call of these links as "name(arg,arg)"; `answer` is what they give.
    void recordLinks(const std::vector<std::string>& names, engine::Value answer = {});
    // The host of a use from the tips: counts closes.
    game::GoodsUseHost host();

    // How many requests of this number the peer received so far.
    size_t sent(uint16_t number);

    static void tap(const engine::Node& node);
    static void tapAt(engine::Vec2 point);
    // The first node of that name anywhere below the node.
    static engine::Node* findDeep(const engine::Node& root, const std::string& name);
    static std::string textOf(const engine::Node* node);
    // Every label text on the screen, one a line.
    static std::string screenText();

    std::vector<std::string> calls;
    std::vector<std::string> toasts;
    std::vector<std::string> events;
    int closes = 0;

  private:
    std::vector<std::string> filled_;
};

}  // namespace use_testing
