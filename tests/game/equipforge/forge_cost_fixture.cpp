/*
 * Puts a role, item rows and a host node in place for the cost strip, then gives tests ways to
 * feed it, press it and read it. Server messages are built as JSON text and go in through play(),
 * while requests are read back from sent(). The strip is created on first use by strip(), and the
 * reading helpers never create it, returning an empty value while there is none. SetUp and
 * TearDown both clear the saved local times, which would otherwise carry over between tests.
 */
#include "game/equipforge/forge_cost_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/backpack/back_pack_const.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "services/view_manager.h"
#include "support/screen_width.h"

namespace forge_cost_testing {

using engine::Value;
namespace Bag_Code = game::BackPackConst::Bag_Code;

void ForgeCostTest::SetUp() {
    BagTest::SetUp();
    common::CommonAlert::SaveLocalTime().clear();
    // The role has to exist before assets(), which asserts on it.
    makeRole({{"lev", Value(60)}, {"career", Value(1)}, {"sex", Value(1)}});
    assets(1000000, 1000000, 0);
    standardItems();
    // Links answered here are recorded in calls, so a test can check which window a press would
    // have opened.
    for (const char* link :
         {"RoleEquipTips.openByBid", "ShopCtrl.openView", "GuiderCtrl.analyseStrengthBtnRoll"})
        answerLink(link);
    // Only the parent node is made here. The view waits, so a derived fixture can first build its
    // own with another host.
    host = engine::Node::create();
    host->setContentSize({680, 230});
    testing_support::windowPageHost(
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG))
        ->addChild(host);
}

// Goes through the children of the msg layer and lets each goods_tips window overwrite the last,
// so the latest child wins. Within a window the first node called "name", searched depth first,
// supplies the text.
std::string ForgeCostTest::newestTips() {
    // Held in a std::function captured by reference so that the lambda can call itself.
    const std::function<const engine::Node*(const engine::Node&)> nameOf =
        [&nameOf](const engine::Node& root) -> const engine::Node* {
        for (const engine::NodePtr& child : root.getChildren()) {
            if (child->getName() == "name") return child.get();
            if (const engine::Node* found = nameOf(*child)) return found;
        }
        return nullptr;
    };
    const engine::NodePtr msg = services::ViewManager::getInstance().getLayerByName("msg");
    std::string newest;
    for (const engine::NodePtr& child : msg->getChildren())
        if (child->getName() == "goods_tips")
            if (const engine::Node* name = nameOf(*child)) newest = name->describe();
    return newest;
}

void ForgeCostTest::TearDown() {
    // Screens are checked while the strip still stands, and the strip is deleted before the base
    // takes down what it was built on. view is null when a test never asked for the strip.
    checkScreensLeftOpen();
    if (view) view->DeleteMe();
    view.reset();
    common::CommonAlert::SaveLocalTime().clear();
    BagTest::TearDown();
}

void ForgeCostTest::standardItems() {
    itemRow(10040, {{"type", Value(100)},
                    {"lev", Value(40)},
                    {"quality", Value(3)},
                    {"name", Value("青锋剑")},
                    {"next_bid", list({Value(10050)})}});
    itemRow(10050, {{"type", Value(100)}, {"lev", Value(50)}, {"quality", Value(3)}});
    // The materials get a quality and nothing else. A test that needs a type or a name has to
    // replace the row.
    for (int64_t bid : {36090, 36091, 36114, 36001, 36002, 36003, 36009, 36031, 36033, 36040, 35042,
                        36004, 37001})
        itemRow(bid, {{"quality", Value(2)}});
}

// Each ext pair becomes one {attr_code, attr_val} record, so {{7, 20}} gives a single attribute
// with code 7 and value 20. Position and quantity are fixed at 1.
Value ForgeCostTest::equip(int64_t id, int64_t bid, int64_t intensifyLev,
                           std::initializer_list<std::pair<int64_t, int64_t>> ext) {
    Value attrs = Value::table();
    for (const auto& [code, value] : ext)
        attrs.append(record({{"attr_code", Value(code)}, {"attr_val", Value(value)}}));
    return record({{"id", Value(id)},
                   {"bid", Value(bid)},
                   {"pos", Value(1)},
                   {"quantity", Value(1)},
                   {"intensify_lev", Value(intensifyLev)},
                   {"attrs_ext", attrs}});
}

Value ForgeCostTest::stack(int64_t id, int64_t bid, int64_t quantity) {
    return record({{"id", Value(id)}, {"bid", Value(bid)}, {"quantity", Value(quantity)}});
}

namespace {

// A value as script JSON: tables with text keys as objects, the others as arrays.
std::string json(const Value& v) {
    // Text is put between quotes as it stands, so item fields must hold no quotes or backslashes.
    if (!v.isTable()) return v.isText() ? "\"" + v.toText() + "\"" : v.toText();
    bool keyed = false;
    // One text key is enough to make the table an object, and returning false ends the walk there.
    // An empty table has no such key and comes out as [], which suits an item without extension
    // values.
    v.forEach([&](const engine::Key& k, const Value&) {
        keyed = keyed || k.isText();
        return !keyed;
    });
    std::string out;
    if (!keyed) {
        for (const Value& e : v.elements())
            out += (out.empty() ? "" : ",") + json(e);
        return "[" + out + "]";
    }
    v.forEach([&](const engine::Key& k, const Value& e) {
        out += (out.empty() ? "" : ",") + ("\"" + k.asText() + "\":") + json(e);
        return true;
    });
    return "{" + out + "}";
}

}  // namespace

// The closing text ends the fields, the message and the script in that order. One stack of two
// gives an items array with a single object holding id, bid and quantity.
void ForgeCostTest::fillBag(int64_t bag, std::initializer_list<Value> items) {
    play(R"([{"send": 10502, "fields": {"bag_code": )" + std::to_string(bag) + R"(, "items": )" +
         json(list(items)) + "}}]");
}

// Sets all four attributes on each call, so assets(1000) also puts coupon and gold to 0 and the
// level to 60.
void ForgeCostTest::assets(int64_t coin, int64_t coupon, int64_t gold, int64_t lev) {
    game::RoleVo* role = game::RoleCtrl::getInstance().getRoleVo();
    // A fatal assertion leaves only this helper; the calling test runs on.
    ASSERT_NE(role, nullptr);
    role->setRoleAttribute("coin", Value(coin));
    role->setRoleAttribute("coupon", Value(coupon));
    role->setRoleAttribute("gold", Value(gold));
    role->setRoleAttribute("lev", Value(lev));
}

game::EquipForgeCostView& ForgeCostTest::strip() {
    if (!view) view = game::EquipForgeCostView::New(game::EquipForgeCostView::forgeHost(), host);
    return *view;
}

common::GoodsVoPtr ForgeCostTest::worn(int64_t id) const {
    return data().getBagItemById(Bag_Code::ROLE_EQUIP, id);
}

// Compares the requests sent so far with those already answered, per number. With three sent and
// one answered, two replies are played and the tally ends at three, so a second call right after
// plays none.
void ForgeCostTest::answerForge() {
    // As the server does: every request is answered, in the order it came.
    for (const uint16_t number : {17700, 17703, 17704}) {
        const size_t asked = sent(number).size();
        // A reference into the map, so the count lasts until the next call.
        size_t& done = answered_[number];
        if (done > asked) done = 0;  // the peer's list was cleared
        for (; done < asked; ++done)
            play(R"([{"send": )" + std::to_string(number) +
                 R"(, "fields": {"code": 0, "msg": ""}}])");
    }
}

game::EquipForgeCostView& ForgeCostTest::show(int64_t itemId, const std::string& tab) {
    // Comes before the new item is set, so that no earlier forge request is still waiting for its
    // reply.
    answerForge();
    const auto vo = worn(itemId);
    EXPECT_TRUE(vo) << "no worn item " << itemId;
    strip().setDataVo(vo, tab);
    drain();
    return strip();
}

// An empty string covers a missing view, cell or label as well as a hidden label, so a test
// expecting "" cannot tell these apart.
std::string ForgeCostTest::count(int k) const {
    const auto cell = view ? view->goodsItem(k) : nullptr;
    return cell && cell->num_label && cell->num_label->isVisible() ? cell->num_label->getString()
                                                                   : "";
}

// Only 311 is compared; any other colour is reported as 302. A result of 0 means there is no cell
// or label to read.
int64_t ForgeCostTest::countColour(int k) const {
    const auto cell = view ? view->goodsItem(k) : nullptr;
    if (!cell || !cell->num_label) return 0;
    const auto colour = cell->num_label->getTextColor();
    return colour == config::ConfigColor::labelColor(311) ? 311 : 302;
}

std::string ForgeCostTest::name(int k) const {
    const auto label = view ? view->nameLabel(k) : nullptr;
    return label && label->isVisible() ? label->getString() : "";
}

std::string ForgeCostTest::price(int k) const {
    const auto label = view ? view->priceLabel(k) : nullptr;
    return label && label->isVisible() ? label->getString() : "";
}

// Cells are numbered from 1. A cell that exists but is hidden does not count.
int ForgeCostTest::visibleCells() const {
    int n = 0;
    for (int k = 1; k <= game::EquipForgeCostView::kMaxCells; ++k) {
        const auto cell = view ? view->goodsItem(k) : nullptr;
        if (cell && cell->isVisible()) ++n;
    }
    return n;
}

void ForgeCostTest::tapNode(const engine::Node* node) {
    ASSERT_TRUE(node);
    const engine::Size size = node->getContentSize();
    // The tap takes world coordinates, so the middle is worked out in the node's own space and
    // converted: a 100 by 40 node is hit at its local (50, 20).
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

// Needs a strip already shown, as it does not build one. The clock moves on after the press so
// that a following make() is not swallowed by the button's cooldown.
void ForgeCostTest::make() {
    ASSERT_TRUE(view && view->make_btn);
    tapNode(view->make_btn->getButton());
    drain();
    engine::Director::getInstance().advance(0.35, 1.0 / 60);
}

namespace {

// The button beside the last visible label under the node that reads the word.
const engine::Node* buttonLabelled(const engine::Node& node, const std::string& word) {
    const engine::Node* found = nullptr;
    // Depth-first search that takes the starting node itself if it is a button, so a label placed
    // directly on a button finds it too.
    std::function<const engine::Node*(const engine::Node&)> buttonIn =
        [&](const engine::Node& n) -> const engine::Node* {
        if (dynamic_cast<const engine::Button*>(&n)) return &n;
        for (const auto& c : n.getChildren())
            if (const engine::Node* b = buttonIn(*c)) return b;
        return nullptr;
    };
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        // A hidden node ends the walk for its whole subtree, so labels of closed parts do not
        // match.
        if (!n.isVisible()) return;
        const auto* label = dynamic_cast<const engine::Label*>(&n);
        if (label && label->getString() == word && n.getParent()) {
            // Later matches replace earlier ones, which favours a dialog added last. A matching
            // label with no button beside it leaves the earlier find in place.
            if (const engine::Node* b = buttonIn(*n.getParent())) found = b;
        }
        for (const auto& c : n.getChildren())
            walk(*c);
    };
    walk(node);
    return found;
}

}  // namespace

void ForgeCostTest::tapDialogButton(const std::string& word) {
    const engine::Node* button =
        buttonLabelled(*engine::Director::getInstance().getRunningScene(), word);
    // Stops before the tap when nothing matches, and prints the screen so the failure shows what
    // was there.
    ASSERT_TRUE(button) << "no button " << word << " in\n" << screenText();
    tapNode(button);
    drain();
}

std::string ForgeCostTest::screenText() const {
    return engine::dumpScreenTree(*engine::Director::getInstance().getRunningScene());
}

bool ForgeCostTest::dialogShows(const std::string& text) const {
    // Searches the dump of the whole running scene, not just dialogs, so the text should be one
    // that appears nowhere else.
    return screenText().find(text) != std::string::npos;
}

void ForgeCostTest::answerLink(const std::string& linkName, Value answer) {
    // Builds a line such as "RoleEquipTips.openByBid(20402)". Object arguments are written as
    // "node" and empty ones as "nil", which keeps the text the same from run to run.
    base::FeatureLinks::fill(linkName, [this, linkName, answer](const std::vector<Value>& a) {
        std::string line = linkName + "(";
        for (size_t i = 0; i < a.size(); ++i)
            line += (i ? ", " : "") + (a[i].isObject() ? std::string("node") : a[i].toText("nil"));
        calls.push_back(line + ")");
        return answer;
    });
}

void ForgeCostTest::answerGold(int64_t gold) {
    play(R"([{"send": 10532, "fields": {"val": )" + std::to_string(gold) + "}}]");
}

// Each tuple is id, type and num. {36001, 1, 20} becomes {"id": 36001, "type": 1, "num": 20},
// further quotes follow after a comma, and an empty list sends an empty args array.
void ForgeCostTest::answerPrices(
    std::initializer_list<std::tuple<int64_t, int64_t, int64_t>> quotes) {
    std::string args;
    for (const auto& [id, type, num] : quotes)
        args += (args.empty() ? "" : ",") +
                ("{\"id\": " + std::to_string(id) + ", \"type\": " + std::to_string(type) +
                 ", \"num\": " + std::to_string(num) + "}");
    play(R"([{"send": 10560, "fields": {"args": [)" + args + "]}}]");
}

}  // namespace forge_cost_testing
