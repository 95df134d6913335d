#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/protocal_catalogue.h"
#include "config/protocal/catalogue_modules.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/action/action_ctrl.h"
#include "game/action/integralrotate/integral_rotate_ctrl.h"
#include "game/activity/activity_fixture.h"
#include "game/cash/cash_ctrl.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/server_list_caps.h"
#include "game/server_list_frames.h"
#include "services/game_net.h"

namespace {

using base::MessageClass;
using server_list_frames::ListPath;

// Classes a frame through the loopback peer cannot reach, with why.
const std::map<uint32_t, const char*> kUnreachable = {
    {10099, "the heartbeat: the fixture's own drain binds it"},
};

// The screen a class fills, opened as the player opens it, for the classes whose handler does
// more while it is open.
struct Opener {
    uint32_t number;
    std::function<void()> open;
};

// What a frame leaves behind: the nodes of the running scene, the actions they run (the delayed
// calls among them), the scheduler's entries and the bytes held on the heap and in the value
// pool.
struct Cost {
    long nodes = 0;
    long actions = 0;
    long timers = 0;
    long long bytes = 0;
};

void countUnder(const engine::Node& n, Cost& c) {
    ++c.nodes;
    c.actions += static_cast<long>(n.getNumberOfRunningActions());
    for (const engine::NodePtr& child : n.getChildren())
        countUnder(*child, c);
}

Cost costNow() {
    Cost c;
    if (const auto scene = engine::Director::getInstance().getRunningScene()) countUnder(*scene, c);
    c.timers = static_cast<long>(engine::Director::getInstance().getScheduler().entryCount());
    const struct mallinfo2 heap = mallinfo2();
    const engine::ValuePoolStats pool = engine::valuePoolStats();
    // A pooled block waiting for reuse is held by nobody; blocks average some 48 bytes.
    c.bytes = static_cast<long long>(heap.uordblks + heap.hblkhd + pool.carved) -
              48LL * static_cast<long long>(pool.free);
    return c;
}

Cost minus(const Cost& a, const Cost& b) {
    return {a.nodes - b.nodes, a.actions - b.actions, a.timers - b.timers, a.bytes - b.bytes};
}

// What a frame may cost beyond what a frame at the cap costs: a toast, a line of the log, and
// the blocks (some 2 MiB) the value arenas keep for the next frame. A list of 65,535 records
// held takes more than 4 MiB.
constexpr long kNodeSlack = 40;
constexpr long kActionSlack = 40;
constexpr long kTimerSlack = 10;
constexpr long long kByteSlack = 4LL << 20;

// The catalogue's modules, one test each.
std::vector<int> catalogueModules() {
    config::loadCatalogueModules();
    return base::ProtocalCatalogue::getInstance().modules();
}

class ServerListsGeneratedTest : public activity_testing::ActivityTest,
                                 public testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        login();
        // The read buffers grow once to the largest frame; after that a frame costs its
        // handler's work only.
        peer.send(kWarmUpNumber, std::vector<uint8_t>(services::GameNet::kMaxFrameBody - 3, 0));
        drain();
    }

    // One frame of the class with the list of the path at n entries, then the seconds in which
    // its delayed calls run.
    void sendFrame(const MessageClass& cls, const ListPath& path, int n) {
        peer.send(static_cast<uint16_t>(cls.number), server_list_frames::body(cls, path, n));
        // Long enough for the calls a handler delays by a second or two.
        for (int i = 0; i < 5; ++i) {
            drain();
            step(0.5);
        }
        drain();
    }

    // A frame of 65,535 entries (or what one frame holds) leaves no more nodes, actions and
    // timers than one at the cap, and a second one holds no more than a second one at the cap:
    // what frames leave does not pile up. (A handler that keeps the last frame until the next
    // holds what the decoding budget bounds.)
    void checkPath(const MessageClass& cls, const ListPath& path, const char* window) {
        const int largest = server_list_frames::largest(cls, path);
        const auto cap = static_cast<int>(
            std::min<size_t>(game::serverListCapOf(cls.number, path.name), largest));
        const std::string what = std::to_string(cls.number) + " " + cls.name + " " + path.name +
                                 " (" + window + "), cap " + std::to_string(cap) + ", largest " +
                                 std::to_string(largest);
        SCOPED_TRACE(what);
        std::vector<Cost> after;
        for (const int n : {cap, cap, largest, largest}) {
            sendFrame(cls, path, n);
            after.push_back(costNow());
        }
        const Cost atCap = minus(after[1], after[0]);
        const Cost atLargest = minus(after[2], after[1]);
        const Cost again = minus(after[3], after[2]);
        EXPECT_LE(atLargest.nodes, std::max(atCap.nodes, 0L) + kNodeSlack) << what;
        EXPECT_LE(atLargest.actions, std::max(atCap.actions, 0L) + kActionSlack) << what;
        EXPECT_LE(atLargest.timers, std::max(atCap.timers, 0L) + kTimerSlack) << what;
        EXPECT_LE(again.bytes, std::max(atCap.bytes, 0LL) + kByteSlack) << what;
    }

    static constexpr uint16_t kWarmUpNumber = 1;  // no class has it: read, then dropped
};

TEST_P(ServerListsGeneratedTest, EveryBoundListAtItsLargestCostsWhatItsCapCosts) {
    using game::CashCtrl;
    using game::ChongzhiCtrl;
    const std::vector<Opener> openers = {
        {13410, [] { CashCtrl::getInstance().openRecordPanel(); }},
        {13411, [] { CashCtrl::getInstance().openMyExchangePanel(); }},
        {13901, [] { ChongzhiCtrl::getInstance().openView(); }},
        // The frame's label is 1: the ingot grid shows the list.
        {13906, [] { ChongzhiCtrl::getInstance().openView(engine::Value(1)); }},
        {16621, [] { game::ActionCtrl::getInstance().openTurnTablePanel(); }},
        {16667, [] { game::ActionCtrl::getInstance().openFirecrackerPanel(true); }},
        {16679, [] { game::IntegralRotateCtrl::getInstance().openIntegralRotatePanel(); }},
        {16686, [] { game::ActionCtrl::getInstance().openBreakEggsPanel(true); }},
    };
    auto& catalogue = base::ProtocalCatalogue::getInstance();
    for (const MessageClass* cls : catalogue.messageClasses()) {
        if (cls->direction != base::Direction::Server || !cls->valid) continue;
        if (cls->module != GetParam()) continue;
        if (net.bindingCount(cls->number) == 0 || kUnreachable.contains(cls->number)) continue;
        for (const ListPath& path : server_list_frames::listPaths(*cls)) {
            checkPath(*cls, path, "closed");
            for (const Opener& o : openers) {
                if (o.number != cls->number) continue;
                o.open();
                drain();
                checkPath(*cls, path, "open");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ServerListsGeneratedTest, testing::ValuesIn(catalogueModules()),
                         [](const testing::TestParamInfo<int>& module) {
                             return "module_" + std::to_string(module.param);
                         });

}  // namespace
