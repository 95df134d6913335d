/*
 * Turns what the ways-to-obtain code does into short text lines that tests can compare. SetUp
 * binds handlers on the global event bus that append to events, while answerLink puts functions
 * behind feature links that append to calls; describe spells out the arguments for both. The two
 * lists grow separately, so the order between an event and a link call is not kept. A role's level
 * and guild arrive as a played server message, and TearDown resets the global constants before the
 * base class closes down.
 */
#include "game/backpack/source_fixture.h"

#include "base/base_view.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_background.h"
#include "common/global_constants.h"
#include "common/global_message_mgr.h"
#include "engine/core/event_dispatcher.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace backpack_testing {

using engine::Value;

// Sets the client's switches only. The role's level stays as the test made it, so a test also has
// to play a role that is low enough.
void underRegionalLimit() {
    auto& k = common::GlobalConstants::getInstance();
    k.IS_LIMITFUNC_CONDITION_OPEN = true;
    k.INNER_PLATFORM = "torvak";
    k.IS_HTTPS = false;
    k.PROVINCE = "广东";
}

void SourceTest::SetUp() {
    GameServicesTest::SetUp();
    giveItemRows({30521});  // a drop of the shipped tower floors the sources open
    auto& bus = services::GlobalEvent::getInstance();
    bus.Bind(common::CommonBackground::CloseOtherPanel,
             [this](const services::EventArgs&) { events.push_back("close panel"); });
    bus.Bind(base::BaseView::CLOSE_OTHER_VIEW,
             [this](const services::EventArgs&) { events.push_back("close all"); });
    bus.Bind("ChongzhiEvent.OPENVIEW", [this](const services::EventArgs& a) {
        events.push_back("recharge " + (a.empty() ? std::string("nil") : describe(a[0])));
    });
}

engine::ScenePtr SourceTest::makeScene() {
    return services::ViewManager::getInstance().getMainScene();
}

void SourceTest::TearDown() {
    // The regional switches are process-wide.
    common::GlobalConstants::getInstance().reset();
    GameServicesTest::TearDown();
}

// Without record the caller still gets the answer, but no line is left in calls. The stored
// function holds its own copies of name and answer because it runs after this method has returned.
void SourceTest::answerLink(const std::string& name, Value answer, bool record) {
    base::FeatureLinks::fill(name, [this, name, answer, record](const std::vector<Value>& a) {
        if (!record) return answer;
        std::string line = name + "(";
        for (size_t i = 0; i < a.size(); ++i)
            line += (i ? ", " : "") + describe(a[i]);
        calls.push_back(line + ")");
        return answer;
    });
}

void SourceTest::recordLinks(std::initializer_list<const char*> names) {
    for (const char* name : names)
        answerLink(name, Value(), true);
}

void SourceTest::role(int lev, int gid) {
    play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": )" +
         std::to_string(lev) + R"(, "gid": )" + std::to_string(gid) + "}}]");
}

void SourceTest::addItem(int64_t bid, std::initializer_list<std::pair<const char*, Value>> fields) {
    // A record in place of the positional row reads as an already converted one.
    Value row = Value::table();
    row.set("bid", bid);
    // Written after bid, so a field that is itself named bid would win over the argument.
    for (const auto& [name, value] : fields)
        row.set(name, value);
    base::Config::get("ItemData").set(bid, row);
}

void SourceTest::tapNode(const engine::Node* node) {
    // A null node fails the test but returns from this helper only; the test body goes on after
    // the call.
    ASSERT_TRUE(node);
    const engine::Size size = node->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

std::string SourceTest::describe(const Value& v) {
    if (v.isNil()) return "nil";
    if (v.isBool()) return v.toBool() ? "true" : "false";
    if (!v.isTable()) return v.toText();
    std::string out = "{";
    bool first = true;
    v.forEach([&](const engine::Key& k, const Value& e) {
        out += first ? "" : ",";
        first = false;
        // Only text keys are written: a list of 1001 and 20 reads {1001,20}, while x = 20 reads
        // {x=20}.
        if (k.isText()) out += k.asText() + "=";
        out += describe(e);
    });
    return out + "}";
}

}  // namespace backpack_testing
