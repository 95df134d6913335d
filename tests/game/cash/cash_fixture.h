#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/cash/cash_ctrl.h"
#include "game/game_services_fixture.h"
#include "services/global_event.h"

namespace cash_testing {

// The booted game with the cash-coupon shop; its events and the shop service's traced as
// "GET_SERVICE_RECORD" or "UPDATE_EXCHNAGE 3002".
class CashTest : public game_testing::GameServicesTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    engine::ScenePtr makeScene() override;

    static game::CashCtrl& ctrl() { return game::CashCtrl::getInstance(); }
    static game::CashData& data() { return ctrl().getData(); }

    // The requests `number` the peer received so far, decoded.
    std::vector<engine::Value> sent(uint16_t number) const;
    // The trace since the last call, then cleared.
    std::vector<std::string> take();

    // The cash shop's goods rows: `count` goods 3001 ... of item `bid` (goods `pick` of item
    // 10009 when given), priced 100 coupons each.
    static void shopRows(int count, int pick = 0);
    // Four potions 3001 to 3004 of items 10001, 10003, 10005 (two a time) and 10009, priced
    // 100, 300, 800 and 2000 coupons.
    static void potionRows();
    // A 13401 answer of the cash shop; `lists` is the JSON of buy_list and init_args.
    void answer13401(const std::string& buyList = "[]", const std::string& initArgs = "[]");
    static void setCoupons(int64_t amount);

    std::vector<std::string> trace;

  private:
    std::vector<services::GlobalEvent::Handle> bound;
};

// ---- screen helpers
engine::NodePtr named(const engine::NodePtr& root, const std::string& name);
std::vector<engine::NodePtr> allNamed(const engine::NodePtr& root, const std::string& name);
// A label's or rich label's text; "<none>" for anything else.
std::string text(const engine::NodePtr& node);
void tapNode(const engine::NodePtr& node);

}  // namespace cash_testing
