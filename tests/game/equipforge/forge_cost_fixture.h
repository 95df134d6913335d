#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/backpack/bag_store_fixture.h"
#include "game/equipforge/view/equipforge_cost_view.h"

namespace forge_cost_testing {

// The game booted with a role, the item rows and forge rows the strip reads, bags filled by
// scripted 10502 messages and a cost strip on the main screen's UI layer.
class ForgeCostTest : public bag_testing::BagTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The item rows every test uses: equipment 10040 (type 100, level 40) levelling into 10050,
    // and the materials.
    static void standardItems();
    // A wire item of the role's worn bag with extension values {code, value}.
    static engine::Value equip(int64_t id, int64_t bid, int64_t intensifyLev = 0,
                               std::initializer_list<std::pair<int64_t, int64_t>> ext = {});
    static engine::Value stack(int64_t id, int64_t bid, int64_t quantity);
    // Sends the whole bag by 10502.
    void fillBag(int64_t bag, std::initializer_list<engine::Value> items);
    // The role's assets and level.
    void assets(int64_t coin, int64_t coupon = 0, int64_t gold = 0, int64_t lev = 60);

    // The strip (made on first use) refilled for the worn item on the tab.
    // The page shows the item on that tab (the server answered the last forge request first:
    // one goes at a time).
    game::EquipForgeCostView& show(int64_t itemId, const std::string& tab);
    // The server refuses every forge request it has not answered yet.
    void answerForge();
    game::EquipForgeCostView& strip();
    common::GoodsVoPtr worn(int64_t id) const;

    // "owned/need" of cell k as shown, with its colour index (302 or 311), and its name.
    std::string count(int k) const;
    int64_t countColour(int k) const;
    std::string name(int k) const;
    std::string price(int k) const;
    int visibleCells() const;

    // A touch on the make button, the clock past the cooldown.
    void make();
    // A touch in the middle of a node; the button of an open dialog by its word.
    static void tapNode(const engine::Node* node);
    void tapDialogButton(const std::string& word);
    bool dialogShows(const std::string& text) const;
    std::string screenText() const;

    // Feature links answered (recorded as "Owner.op(args)").
    void answerLink(const std::string& name, engine::Value answer = {});
    std::vector<std::string> calls;
    std::string lastCall() const { return calls.empty() ? "" : calls.back(); }
    // The item name the newest item tips window on screen shows, "" with none open.
    static std::string newestTips();

    // The answers of the quotes, as the server sends them.
    void answerGold(int64_t gold);
    void answerPrices(std::initializer_list<std::tuple<int64_t, int64_t, int64_t>> quotes);

    static engine::Value list(std::initializer_list<engine::Value> entries) {
        return engine::Value::array(entries);
    }
    static engine::Value row(std::initializer_list<std::pair<const char*, engine::Value>> f) {
        return record(f);
    }

    engine::NodePtr host;
    game::EquipForgeCostViewPtr view;

  private:
    std::map<uint16_t, size_t> answered_;  // forge requests answered, by number
};

}  // namespace forge_cost_testing
