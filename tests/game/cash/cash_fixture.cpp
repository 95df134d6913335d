/*
 * Prepares the running game for the cash tests and gives them ways to feed it and to look at the
 * result. SetUp logs a role in and binds a handler for each traced event; the handlers append to
 * trace, which take() hands out and empties, and TearDown unbinds them before the base fixture
 * goes down. shopRows and potionRows replace the exchange table and belong before the 13401 answer
 * that is joined with it. The free functions at the end search the node tree, read texts and tap
 * by position.
 */
#include "cash_fixture.h"

#include <gtest/gtest.h>

#include "base/label_sizing.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "game/cash/cash_const.h"
#include "game/cash/cash_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/shop/shop_events.h"
#include "services/view_manager.h"

namespace cash_testing {

using engine::Value;

// Uses the view manager's own main scene instead of a new one, so the tests act on the scene in
// which the game opens its views.
engine::ScenePtr CashTest::makeScene() {
    return services::ViewManager::getInstance().getMainScene();
}

void CashTest::SetUp() {
    GameServicesTest::SetUp();
    play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1", "name": "甲", "lev": 30}}])");
    // setCoupons relies on this role. A fatal failure in SetUp makes the test framework skip the
    // test body, while TearDown still runs, then with no handlers bound.
    ASSERT_NE(game::RoleCtrl::getInstance().getRoleVo(), nullptr);
    auto& bus = services::GlobalEvent::getInstance();
    namespace C = game::CashConstants;
    for (const char* event :
         {C::GET_SERVICE_RECORD, C::GET_MY_RECORD, C::RECODE_MESSAGE_SUCCESS, C::GET_MY_MESSAGE,
          game::ShopEvent::RENDER_EXCHNAGE, game::ShopEvent::UPDATE_EXCHNAGE}) {
        // Keeps what follows the first dot. With no dot, find returns npos, and npos + 1 wraps to
        // 0, so the whole name is kept.
        const std::string name = std::string(event).substr(std::string(event).find('.') + 1);
        // The name is captured by value because the loop's string ends with each round. The
        // captured fixture pointer is why TearDown has to unbind every handle.
        bound.push_back(bus.Bind(event, [this, name](const services::EventArgs& args) {
            std::string line = name;
            if (name == "UPDATE_EXCHNAGE" && !args.empty()) line += " " + args[0].toText();
            trace.push_back(line);
        }));
    }
}

void CashTest::TearDown() {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : bound)
        bus.UnBind(h);
    // This list is static and outlives the test, so it is emptied for the next one.
    common::CommonBackground::view_tag_list().clear();
    GameServicesTest::TearDown();
}

std::vector<Value> CashTest::sent(uint16_t number) const {
    std::vector<Value> out;
    // Requests are decoded with the client direction's layout. A number without one gives an empty
    // result, which looks the same as nothing sent.
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Client);
    if (!cls) return out;
    for (const test_peer::Frame& f : peer.received()) {
        if (f.number != number) continue;
        // A frame that does not decode is left out, so the result can be shorter than the number
        // of frames received.
        if (auto decoded = base::MessageCodec::decode(*cls, f.body.data(), f.body.size()))
            out.push_back(*decoded);
    }
    return out;
}

std::vector<std::string> CashTest::take() {
    std::vector<std::string> out;
    out.swap(trace);
    return out;
}

void CashTest::shopRows(int count, int pick) {
    Value shops = Value::table();
    // The table is keyed by shop type, then by goods id. Types 1 and 2 are present but empty.
    shops.set(1, Value::table());
    shops.set(2, Value::table());
    Value cash = Value::table();
    for (int i = 1; i <= count; ++i) {
        Value row = Value::table();
        row.set("id", Value(3000 + i));
        row.set("type", Value(game::CashShopType));
        // Counting starts at 1, so the default pick of 0 matches no row and all goods are of item
        // 10001. With a pick of 20, goods 3020 is the one of item 10009.
        row.set("item_bid", Value(i == pick ? 10009 : 10001));
        row.set("item_num", Value(1));
        row.set("pay_type", Value("cash_coupon"));
        row.set("price", Value(100));
        row.set("order", Value(i));
        cash.set(3000 + i, row);
    }
    shops.set(game::CashShopType, cash);
    replaceTable("ExchangeByType", shops);
}

void CashTest::potionRows() {
    struct Row {
        int64_t bid, num, price;
    };
    const Row rows[] = {{10001, 1, 100}, {10003, 1, 300}, {10005, 2, 800}, {10009, 1, 2000}};
    Value shops = Value::table();
    shops.set(1, Value::table());
    shops.set(2, Value::table());
    Value cash = Value::table();
    int64_t id = 3000;
    for (const Row& r : rows) {
        Value row = Value::table();
        // Incremented before use: the first row gets id 3001 and, below, order 3001 - 3000 = 1.
        row.set("id", Value(++id));
        row.set("type", Value(game::CashShopType));
        row.set("item_bid", Value(r.bid));
        row.set("item_num", Value(r.num));
        row.set("pay_type", Value("cash_coupon"));
        row.set("price", Value(r.price));
        row.set("order", Value(id - 3000));
        cash.set(id, row);
    }
    shops.set(game::CashShopType, cash);
    replaceTable("ExchangeByType", shops);
}

void CashTest::answer13401(const std::string& buyList, const std::string& initArgs) {
    // Both arguments are pasted into the script as they are, so each has to be a complete JSON
    // array.
    play(R"([{"send": 13401, "fields": {"type": 3, "buy_list": )" + buyList + R"(, "init_args": )" +
         initArgs + "}}]");
}

void CashTest::setCoupons(int64_t amount) {
    // The attribute has the same name as the pay_type of the goods rows above.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("cash_coupon", Value(amount));
}

// ---- screen helpers

engine::NodePtr named(const engine::NodePtr& root, const std::string& name) {
    // Checked before the node is touched. The search then goes depth first, the node before its
    // children, and the first match wins.
    if (!engine::isLive(root)) return nullptr;
    if (root->getName() == name) return root;
    for (const auto& c : root->getChildren())
        if (auto found = named(c, name)) return found;
    return nullptr;
}

std::vector<engine::NodePtr> allNamed(const engine::NodePtr& root, const std::string& name) {
    std::vector<engine::NodePtr> out;
    if (!engine::isLive(root)) return out;
    if (root->getName() == name) out.push_back(root);
    // Goes on below a node that matched, so matches nested in one another are all returned.
    for (const auto& c : root->getChildren())
        for (auto& n : allNamed(c, name))
            out.push_back(n);
    return out;
}

std::string text(const engine::NodePtr& node) {
    if (const auto l = std::dynamic_pointer_cast<engine::Label>(node)) return l->getString();
    if (const auto r = std::dynamic_pointer_cast<common::RichLabel>(node)) return r->getString();
    return "<none>";
}

void tapNode(const engine::NodePtr& node) {
    // Leaves only this function on failure; the calling test goes on after a missed tap.
    ASSERT_NE(node, nullptr);
    const engine::Size s = node->getContentSize();
    // The tap goes to a place on the screen, not to the node: the centre of a 100 by 40 node is
    // (50, 20) in its own space, converted to world space.
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({s.width / 2, s.height / 2}));
}

}  // namespace cash_testing
