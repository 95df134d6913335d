#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/auction/auction_ctrl.h"
#include "game/auction/components/auction_main_ui.h"
#include "game/game_services_fixture.h"
#include "services/global_event.h"

namespace auction_testing {

// The auction after a role login over the loopback peer; the controller's events are traced
// as "ItemList", "ItemCrud 1 [3,4]", "VOArgs 3 is_new 1", "Notice", "Records 0".
class AuctionTest : public game_testing::GameServicesTest {
  protected:
    engine::ScenePtr makeScene() override;
    void SetUp() override;
    void TearDown() override;

    // Logs role 7 of "s1_3" in, in guild `gid` (0: none) with this guild contribution.
    void login(int64_t gid = 5, int64_t contrib = 1000);
    // A listing record for a script: {"id": .., ...}.
    static std::string listing(int64_t id, int64_t status, int64_t itemBid = 30955,
                               int64_t lastPrice = 100, int64_t buyPrice = 500, int64_t endIn = 0,
                               int64_t rid = 0, const std::string& srvId = "");
    // 18020 with code 1 and these listings, buy list and follow list.
    void fullList(const std::vector<std::string>& listings, const std::vector<int64_t>& buy = {},
                  const std::vector<int64_t>& notice = {});
    void pushList(int64_t type, const std::vector<std::string>& listings);
    // The requests of one number the peer received so far (drained first).
    size_t sentCount(uint32_t number);
    std::vector<engine::Value> sentOf(uint32_t number);
    // Ids of the model's sorted source, in its order.
    static std::vector<int64_t> sourceIds();
    // Server time now.
    double now() const;
    void tick(double seconds);

    // A new auction page on the main scene (it asks for 18020, answered by the test).
    game::AuctionMainUIPtr openPage();
    static void tapAt(const engine::Node* node);
    static void tapAt(const engine::NodePtr& node) { tapAt(node.get()); }
    // A tap at a point of the node's own space.
    static void tapAt(const engine::NodePtr& node, engine::Vec2 local);
    // The text of the label named `name` below `root`; "<none>" without one.
    static std::string textOf(const engine::NodePtr& root, const std::string& name);
    // Taps the button labelled `word` drawn last on the screen (the question on top); false
    // when there is none.
    static bool tapButton(const std::string& word);
    // Whether a visible label on the screen reads `word`.
    static bool shows(const std::string& word);
    // Frames of 1/60 s until `seconds` passed.
    void frames(double seconds) { tick(seconds); }

    game::AuctionCtrl& ctrl() { return game::AuctionCtrl::getInstance(); }
    game::AuctionModel& model() { return game::AuctionModel::getInstance(); }

    std::vector<std::string> events;
    game::AuctionMainUIPtr page_;
    engine::LayoutPtr window_;
    std::vector<services::GlobalEvent::Handle> handles_;
};

}  // namespace auction_testing
