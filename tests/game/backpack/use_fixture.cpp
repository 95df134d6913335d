/*
 * Gives the item-use tests their setup, fake data and records. SetUp binds listeners that collect
 * toasts and close events, recordLinks() turns feature links into entries in `calls`, and host()
 * counts closes of the tips. Role data arrives as server frames through play(), while item rows go
 * straight into the configuration. The remaining helpers count sent frames, tap nodes and read
 * text from the scene tree.
 */
#include "game/backpack/use_fixture.h"

#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_background.h"
#include "common/global_message_mgr.h"
#include "common/goods_vo.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace use_testing {

using engine::Value;

// The main scene is where dialogs and windows appear, so screenText() walks the same tree.
engine::ScenePtr UseTest::makeScene() {
    return services::ViewManager::getInstance().getMainScene();
}

void UseTest::SetUp() {
    GameServicesTest::SetUp();
    giveItemRows({10450});  // what the shipped convoy table asks for
    auto& bus = services::GlobalEvent::getInstance();
    bus.Bind(common::GlobalMessageMgr::Show_Global_Message,
             [this](const services::EventArgs& a) { toasts.push_back(a.at(0).toText()); });
    for (const char* name :
         {base::BaseView::CLOSE_OTHER_VIEW, common::CommonBackground::CloseOtherPanel}) {
        // `name` is captured by value: the loop variable is gone by the time the event fires.
        bus.Bind(name, [this, name](const services::EventArgs&) { events.emplace_back(name); });
    }
}

// The recorders hold `this`, so each filled link gets a harmless function before the fixture is
// destroyed. A name listed twice is just reset twice.
void UseTest::TearDown() {
    for (const auto& name : filled_) {
        base::FeatureLinks::fill(name, [](const std::vector<Value>&) { return Value(); });
    }
    GameServicesTest::TearDown();
}

// Registers the row under its bid, replacing an earlier one. The fixed name and quality 2 show up
// in expected toasts, such as 物品30001.
Value UseTest::item(int64_t bid, const std::string& clientEffect, std::vector<int64_t> useType) {
    Value row = Value::table();
    row.set("bid", bid);
    row.set("name", "物品" + std::to_string(bid));
    row.set("quality", 2);
    row.set("type", 1);
    row.set("lev", 1);
    Value codes = Value::table();
    for (const int64_t c : useType)
        codes.append(c);
    row.set("use_type", codes);
    row.set("client_effect", clientEffect);
    base::Config::get("ItemData").set(bid, row);
    return row;
}

// Makes a wrapped item without putting it into the backpack; a test that needs it there sends
// frame 10500.
Value UseTest::bagItem(int64_t id, int64_t bid, int64_t quantity) {
    auto vo = common::GoodsVo::New();
    vo->id = id;
    vo->bid = bid;
    vo->quantity = quantity;
    return common::GoodsVo::wrap(vo);
}

// The level goes into both frames, 10301 and 10302, so the two never disagree.
void UseTest::role(int64_t lev, int64_t sex, int64_t career, int64_t gold) {
    play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": )" +
         std::to_string(lev) + R"(, "sex": )" + std::to_string(sex) + R"(, "career": )" +
         std::to_string(career) + R"(}}, {"send": 10302, "fields": {"lev": )" +
         std::to_string(lev) + R"(, "gold": )" + std::to_string(gold) + "}}]");
}

void UseTest::recordLinks(const std::vector<std::string>& names, Value answer) {
    for (const auto& name : names) {
        filled_.push_back(name);
        base::FeatureLinks::fill(name, [this, name, answer](const std::vector<Value>& args) {
            std::string call = name + "(";
            for (size_t i = 0; i < args.size(); ++i) {
                // Arguments are joined by commas, a table shows as {} and nil as nothing:
                // "artifact" and nil give "(artifact,)".
                call += (i ? "," : "") + (args[i].isTable() ? std::string("{}") : args[i].toText());
            }
            calls.push_back(call + ")");
            return answer;
        });
    }
}

game::GoodsUseHost UseTest::host() {
    game::GoodsUseHost h;
    h.close = [this] { ++closes; };
    return h;
}

size_t UseTest::sent(uint16_t number) {
    // Frames still under way would be missed without this.
    drain();
    size_t n = 0;
    for (const auto& frame : peer.received())
        n += frame.number == number;
    return n;
}

void UseTest::tap(const engine::Node& node) {
    const auto size = node.getContentSize();
    // The middle is computed in the node's own space and then converted, so the position of its
    // parents is accounted for.
    tapAt(node.convertToWorldSpace({size.width / 2, size.height / 2}));
}

void UseTest::tapAt(engine::Vec2 point) {
    engine::EventDispatcher::getInstance().tap(point);
}

// Searches depth first and returns the first match or null. The root's own name is not compared.
engine::Node* UseTest::findDeep(const engine::Node& root, const std::string& name) {
    for (const auto& child : root.getChildren()) {
        if (child->getName() == name) return child.get();
        if (engine::Node* found = findDeep(*child, name)) return found;
    }
    return nullptr;
}

namespace {
// A null node is allowed: dynamic_cast then yields null and the text is empty.
std::string textOfAny(const engine::Node* node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) return label->getString();
    if (const auto* rich = dynamic_cast<const common::RichLabel*>(node)) return rich->getString();
    return {};
}
}  // namespace

std::string UseTest::textOf(const engine::Node* node) {
    return textOfAny(node);
}

namespace {
// Collects parents before children, one line per text. Visibility is not looked at, so hidden
// nodes count, and a phrase split over two labels will not be found as one.
void collectText(const engine::Node& node, std::string& out) {
    const std::string text = textOfAny(&node);
    if (!text.empty()) out += text + "\n";
    for (const auto& child : node.getChildren())
        collectText(*child, out);
}
}  // namespace

std::string UseTest::screenText() {
    std::string out;
    collectText(*services::ViewManager::getInstance().getMainScene(), out);
    return out;
}

}  // namespace use_testing
