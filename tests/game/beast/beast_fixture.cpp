/*
 * Builds the state the beast tests start from and turns what the beast code announces into text
 * lines they can compare. SetUp runs the bag fixture first, then adds item rows and a role, and
 * hooks the recorders in last, so nothing fired while the role is made appears in the traces. The
 * other helpers feed records in through the peer, put pieces straight into the bag store, and
 * find, read or tap nodes of the built views.
 */
#include "game/beast/beast_fixture.h"

#include <gtest/gtest.h>
#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"

#include "game/backpack/back_pack_const.h"
#include "game/battle/screen_fixture.h"
#include "game/beast/beast_const.h"
#include "game/beast/beast_events.h"
#include "services/global_event.h"
#include "support/screen_width.h"

namespace beast_testing {

using engine::Value;
namespace Bag = game::BackPackConst::Bag_Code;

namespace {

// Drops everything up to the first dot, so "A.B" becomes "B"; a name without a dot stays whole.
std::string shortName(const std::string& event) {
    const auto dot = event.find('.');
    return dot == std::string::npos ? event : event.substr(dot + 1);
}

// A table is shown by its code alone, as in "{code 0}", or as "{}" without one, so a trace line
// does not change with the answer's other fields.
std::string argText(const Value& v) {
    if (v.isTable()) return v["code"].isNil() ? "{}" : "{code " + v["code"].toText() + "}";
    if (v.isBool()) return v.toBool() ? "true" : "false";
    return v.toText();
}

}  // namespace

void BeastTest::SetUp() {
    BagTest::SetUp();
    // The materials the shipped beast tables ask for.
    giveItemRows({25368, 36003, 36004, 36071, 36073});
    makeRole(
        {{"lev", Value(50)}, {"coin", Value(100000)}, {"gold", Value(1000)}, {"sex", Value(1)}});
    auto& bus = services::GlobalEvent::getInstance();
    using namespace game::BeastEvent;
    for (const char* e :
         {INFO_CHANGE, SHOW_TISHI, FACE_CHANGE, ONRIDE_CHANGE, SELECTE_EAT_EQUIP, NEW_ADD,
          UP_STATE_RESULT, ADD_STAR_RESULT, game::BeastOutsideEvent::GODSOUL_PUTON_EQUIP_SUCC,
          game::BeastOutsideEvent::GODSOUL_TAKEOFF_EQUIP_SUCC}) {
        // The name is captured by value because the loop variable moves on before any event fires.
        bus.Bind(e, [this, e](const services::EventArgs& a) {
            std::string line = shortName(e);
            for (const Value& v : a)
                line += " " + argText(v);
            beastTrace.push_back(line);
        });
    }
    for (const char* link : {"RoleCtrl.openRoleHeroPanel", "GuiderCtrl.showSurfacePanel"}) {
        // Each call is kept as the link name followed by its arguments, and the caller gets an
        // empty value back.
        base::FeatureLinks::fill(link, [this, link](const std::vector<Value>& a) {
            std::string line = link;
            for (const Value& v : a)
                line += " " + argText(v);
            linkCalls.push_back(line);
            return Value();
        });
    }
}

Value BeastTest::json(const std::string& text) {
    return battle_testing::json(text);
}

// The text is pasted into the script as it is, so it must be a complete JSON object with its
// braces.
void BeastTest::info(const std::string& fields) {
    play(R"([{"send": 15801, "fields": )" + fields + "}]");
}

// The level travels as attribute 22 and the experience as attribute 23: worn(5, 2160, 1, 20) gives
// 22 the value 1 and 23 the value 20.
std::string BeastTest::worn(int64_t id, int64_t bid, int64_t lev, int64_t exp) {
    return R"({"id": )" + std::to_string(id) + R"(, "bid": )" + std::to_string(bid) +
           R"(, "quantity": 1, "attrs_ext": [{"attr_code": 22, "attr_val": )" +
           std::to_string(lev) + R"(}, {"attr_code": 23, "attr_val": )" + std::to_string(exp) +
           "}]}";
}

// Goes directly into the bag store, not through the peer. Only the level attribute, 22, is
// written, so a bag piece carries no experience of its own.
void BeastTest::bagPiece(int64_t id, int64_t bid, int64_t lev, int64_t quantity) {
    Value entry = Value::table();
    entry.set("id", Value(id));
    entry.set("bid", Value(bid));
    entry.set("quantity", Value(quantity));
    Value ext = Value::table();
    ext.set("attr_code", Value(22));
    ext.set("attr_val", Value(lev));
    entry.set("attrs_ext", Value::array({ext}));
    Value add = Value::table();
    add.set("bag_code", Value(Bag::BACKPACK));
    add.set("items", Value::array({entry}));
    data().addItemInBagCode(add);
}

void BeastTest::equipRows() {
    for (const int64_t type : game::BeastConst::kSlotTypes)
        itemRow(2000 + type, {{"type", Value(type)}, {"quality", Value(2)}});
}

// The root itself can match, and the first match wins. Where a name occurs more than once, search
// from a narrower root, as the information page test does for the cell inside gift_area.
engine::NodePtr BeastTest::findByName(const engine::NodePtr& root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (const engine::NodePtr& child : root->getChildren())
        if (auto found = findByName(child, name)) return found;
    return nullptr;
}

std::string BeastTest::labelText(const engine::NodePtr& root, const std::string& name) {
    const auto label = std::dynamic_pointer_cast<base::SizedLabel>(findByName(root, name));
    return label ? label->getString() : "<none>";
}

void BeastTest::tapNode(const engine::NodePtr& node) {
    // A failed assertion leaves only this helper; the calling test goes on without the tap.
    ASSERT_TRUE(node);
    const engine::Size size = node->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

void BeastTest::wait(double seconds) {
    // The small margin keeps rounding in the summed steps from adding a frame. Times between
    // frames round up: 0.12 s takes three frames.
    for (double t = 0; t < seconds - 1e-9; t += 0.05)
        step(0.05);
}

engine::NodePtr BeastTest::pageParent() {
    auto parent = engine::Node::create();
    parent->setContentSize({520, 517});
    testing_support::windowPageHost(scene)->addChild(parent);
    return parent;
}

}  // namespace beast_testing
