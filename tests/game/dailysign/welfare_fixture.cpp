/*
 * Gives the welfare tests their login, touches, dots and event log. Traced events collect in one
 * list, which traced() filters, and their handlers stay bound until the test is torn down.
 */
#include "game/dailysign/welfare_fixture.h"

#include <gtest/gtest.h>

#include "common/save_local_data.h"
#include "common/tab_select_bar.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"

namespace welfare_testing {

using engine::Value;

namespace {

std::string text(const Value& v) {
    if (v.isText()) return v.toText();
    if (v.isBool()) return v.toBool() ? "true" : "false";
    if (v.isNil()) return "nil";
    return v.debugString();
}

}  // namespace

void WelfareTest::SetUp() {
    ActivityTest::SetUp();
    common::SaveLocalData::getInstance().writeTableData("load_res", Value(""));
}

// The check for open screens comes before the window is closed here, or it would miss that window.
// Handlers go before the close as well, since they write into this fixture and closing may fire
// events.
void WelfareTest::TearDown() {
    checkScreensLeftOpen();
    for (const auto h : handles)
        services::GlobalEvent::getInstance().UnBind(h);
    handles.clear();
    if (sign().getView() && sign().getView()->isOpen()) sign().closeView();
    frame();
    ActivityTest::TearDown();
}

void WelfareTest::loginWelfare(int64_t level) {
    login(level);
    play(R"([{"expect": 14100}])");
    frame();
}

void WelfareTest::frame() {
    step(1.0 / 60);
}

void WelfareTest::trace(const char* event) {
    const std::string name = event;
    handles.push_back(services::GlobalEvent::getInstance().Bind(
        event, [this, name](const services::EventArgs& a) {
            // Keeps what follows the first dot: "A.B" becomes "B". Without a dot, npos + 1 wraps
            // to 0 and the whole name stays.
            std::string line = name.substr(name.find('.') + 1);
            for (const Value& v : a)
                line += " " + text(v);
            events.push_back(line);
        }));
}

std::vector<std::string> WelfareTest::traced(const std::string& prefix) const {
    std::vector<std::string> out;
    // True when the line starts with the prefix, so "Get" also finds "GetData".
    for (const std::string& e : events)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

void WelfareTest::tap(const engine::Node* node) {
    ASSERT_TRUE(node);
    const engine::Size size = node->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
    frame();
}

bool WelfareTest::rewardDot() {
    const game::ActivityItemPtr reward = item("reward");
    return reward && reward->isShowTishi();
}

bool WelfareTest::tabDot(const std::string& name) {
    // The bar, the tab and its dot may each be absent, and each absence reads as no dot.
    common::TabSelectBar* bar = window().leftBar();
    if (!bar) return false;
    const common::TabSelectBtnPtr tab = bar->getBtnByName(Value(name));
    return tab && tab->getCircleIcon() && tab->getCircleIcon()->isVisible();
}

}  // namespace welfare_testing
