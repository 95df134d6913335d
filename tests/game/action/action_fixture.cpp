/*
 * Boots the shared game services for every test, gives the item rows the tests hand out, and
 * subscribes to the event bus, so that what the controller fires ends up as text lines in `trace`.
 * take() drains those lines, so a test reads them step by step. sentField() looks the other way,
 * decoding the frames the peer received from the client. The subscriptions capture the fixture
 * itself, so they have to be undone before it goes.
 */
#include "game/action/action_fixture.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "game/action/action_events.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_events.h"
#include "game/activity/activity_item.h"
#include "services/view_manager.h"

namespace action_testing {

using engine::Value;

namespace {

// Writes one event argument for the trace. A table is cut down to its size, so one with three
// entries reads "[3]"; its contents have to be checked elsewhere.
std::string word(const Value& v) {
    if (v.isBool()) return v.toBool() ? "true" : "false";
    if (v.isTable()) return "[" + std::to_string(v.size()) + "]";
    return v.toText();
}

}  // namespace

engine::ScenePtr ActionTest::makeScene() {
    return services::ViewManager::getInstance().getMainScene();
}

void ActionTest::SetUp() {
    GameServicesTest::SetUp();
    // The items the tests' event records hand out, and what the shipped golden tower and
    // festival tables do: their reward cells show them.
    std::vector<int64_t> rewards = {201,   202,   203,   210,   211,   212,   213,   214,   220,
                                    221,   230,   501,   502,   777,   902,   10203, 18094, 20310,
                                    20311, 20312, 25288, 25290, 25327, 25422, 25933, 25934, 30035,
                                    30955, 30957, 30959, 30960, 31289, 31718, 31832, 31833, 31850,
                                    32010, 32011, 32012, 36010, 36020, 36021, 36500, 36510, 36518};
    for (int64_t bid = 101; bid <= 120; ++bid)
        rewards.push_back(bid);
    for (int64_t bid = 301; bid <= 308; ++bid)
        rewards.push_back(bid);
    giveItemRows(rewards);
    auto& bus = services::GlobalEvent::getInstance();
    namespace A = game::ActionConstants;
    for (const char* event : {A::GET_HOLIDAY_LIST, A::GET_ACTION_REWARD_LIST, A::GET_SINGLE_HOLIDAY,
                              A::GET_MULTI_HOLIDAY_DATA, A::GET_REWARD_SUCCESS}) {
        // Keeps what follows the first dot. A name without a dot stays whole, because npos + 1
        // wraps round to 0.
        const std::string name = std::string(event).substr(std::string(event).find('.') + 1);
        // `name` is captured by value, since the loop's copy is gone when the event fires.
        bound.push_back(bus.Bind(event, [this, name](const services::EventArgs& args) {
            std::string line = name;
            for (const Value& a : args)
                line += " " + word(a);
            trace.push_back(line);
        }));
    }
    bound.push_back(bus.Bind(game::ActivityContants::ACTIVITIES_ICON, [this](const auto& args) {
        const Value& icon = args.at(0);
        std::string line = "icon " + icon["name"].toText() + " effect=" + word(icon["effect"]);
        // Without a label the line ends after the effect, as in "icon 11 effect=true".
        if (!icon["label"].isNil()) line += " label=" + icon["label"].toText();
        trace.push_back(line);
    }));
}

void ActionTest::showIcons(const std::vector<std::string>& names) {
    auto& hub = game::ActivityCtrl::getInstance();
    hub.openView();
    for (const std::string& name : names) {
        Value icon = Value::table();
        icon.set("name", Value(name));
        hub.iconHandler(icon, true);
    }
}

void ActionTest::hideIcons(const std::vector<std::string>& names) {
    auto& hub = game::ActivityCtrl::getInstance();
    for (const std::string& name : names) {
        Value icon = Value::table();
        icon.set("name", Value(name));
        hub.iconHandler(icon, false);
    }
}

bool ActionTest::dotOn(const std::string& name) {
    const game::ActivityItemPtr item = game::ActivityCtrl::getInstance().getActivityItem(name);
    return item && item->isShowTishi();
}

void ActionTest::TearDown() {
    auto& bus = services::GlobalEvent::getInstance();
    // Unbinding comes before the base teardown, so that an event fired while the services go down
    // cannot reach a callback holding this fixture.
    for (const auto h : bound)
        bus.UnBind(h);
    GameServicesTest::TearDown();
}

std::vector<int64_t> ActionTest::sentField(uint16_t number, const char* field) const {
    std::vector<int64_t> out;
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Client);
    // An unknown number gives an empty list, just as a number nobody has sent yet.
    if (!cls) return out;
    for (const test_peer::Frame& f : peer.received()) {
        if (f.number != number) continue;
        const auto decoded = base::MessageCodec::decode(*cls, f.body.data(), f.body.size());
        // A frame that does not decode is skipped, so the size of the result counts decoded
        // requests only.
        if (decoded) out.push_back((*decoded)[field].toInt());
    }
    return out;
}

std::vector<std::string> ActionTest::take() {
    std::vector<std::string> out;
    // The swap hands the lines over and leaves `trace` empty in one step.
    out.swap(trace);
    return out;
}

}  // namespace action_testing
