/*
 * Runs a test inside a phone-edition game with the developer tools installed, and gives it helpers
 * that act on the game by touch and read what it sent. SetUp resets the global flags before it
 * installs the tools, and TearDown removes the tools and resets the flags again, so neither
 * carries over to the next test. Nodes found by name feed the touch helpers, which go through the
 * shared event dispatcher.
 */
#include "debug/devtools_fixture.h"

#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "common/debug_layer.h"
#include "common/global_constants.h"
#include "debug/devtools.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/slider.h"
#include "services/view_manager.h"

namespace debug_testing {

void DevtoolsTest::SetUp() {
    GameServicesTest::SetUp();
    // A phone edition: the GM button shows only by the stored switch or show().
    common::GlobalConstants::getInstance().reset();
    common::GlobalConstants::getInstance().IS_WINDOW = false;
    debug::installDevtools();
}

engine::ScenePtr DevtoolsTest::makeScene() {
    return services::ViewManager::getInstance().getMainScene();
}

void DevtoolsTest::TearDown() {
    checkScreensLeftOpen();
    // The debug layer is a singleton that outlives the test, so an empty set takes the place of
    // the installed tools.
    common::DebugLayer::getInstance().installTools({});
    GameServicesTest::TearDown();
    common::GlobalConstants::getInstance().reset();
}

void DevtoolsTest::setUpDebugLayer() {
    common::DebugLayer::getInstance().setUp();
}

engine::NodePtr DevtoolsTest::find(const engine::NodePtr& root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    // A match deep inside an early child wins over a later sibling, so a repeated name needs a
    // narrower root.
    for (const auto& c : root->getChildren()) {
        if (auto f = find(c, name)) return f;
    }
    return nullptr;
}

void DevtoolsTest::tapOn(const engine::NodePtr& node) {
    ASSERT_TRUE(node);
    const engine::Size size = node->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

void DevtoolsTest::dragKnob(const engine::Slider& slider, const std::vector<double>& percents) {
    const auto at = [&slider](double percent) {
        const engine::Size size = slider.getContentSize();
        return slider.convertToWorldSpace({size.width * percent / 100, size.height / 2});
    };
    auto& touches = engine::EventDispatcher::getInstance();
    constexpr int kFinger = 7;
    touches.touchBegan(kFinger, at(slider.getPercent()));
    // Each point is taken where the slider lies now: a move may scale what holds it.
    for (const double p : percents)
        touches.touchMoved(kFinger, at(p));
    touches.touchEnded(kFinger, at(slider.getPercent()));
}

std::vector<std::string> DevtoolsTest::gmSent() {
    drain();
    std::vector<std::string> out;
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(10399, base::Direction::Client);
    for (const auto& frame : peer.received()) {
        // Without a catalogue entry every frame is skipped and the list stays empty. A frame that
        // fails to decode is dropped too, so the list can be shorter than sentCount(10399).
        if (!cls || frame.number != 10399) continue;
        const auto m = base::MessageCodec::decode(*cls, frame.body.data(), frame.body.size());
        if (m) out.push_back((*m)["msg"].toText());
    }
    return out;
}

size_t DevtoolsTest::sentCount(uint16_t number) {
    drain();
    size_t n = 0;
    for (const auto& frame : peer.received())
        n += frame.number == number;
    return n;
}

}  // namespace debug_testing
