/*
 * Reads back what the client sent to the peer, taps nodes at their centre and records fired events
 * as text lines. trace() binds one recorder for each named event and keeps its handle, take()
 * hands over the lines gathered since the last call, and TearDown() unbinds the recorders before
 * the base fixture is torn down.
 */
#include "game/answer/quiz_fixture.h"

#include <gtest/gtest.h>

#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "engine/core/event_dispatcher.h"
#include "services/view_manager.h"

namespace quiz_testing {

using engine::Value;

std::string text(const Value& v) {
    if (v.isText()) return v.toText();
    if (v.isBool()) return v.toBool() ? "true" : "false";
    if (v.isNil()) return "nil";
    if (v.isInt()) return std::to_string(v.toInt());
    return v.debugString();
}

void QuizTest::TearDown() {
    // The recorders capture this test object while the event bus is a singleton, so a handler left
    // bound could write into a destroyed test.
    for (const auto h : handles)
        services::GlobalEvent::getInstance().UnBind(h);
    handles.clear();
    ActivityTest::TearDown();
}

std::vector<Value> QuizTest::sent(uint32_t number) {
    drain();
    std::vector<Value> out;
    // Requests and answers share numbers, 16114 for one, so the client's direction is named to
    // decode with the right layout.
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Client);
    if (!cls) return out;
    for (const auto& frame : peer.received()) {
        if (frame.number != number) continue;
        const auto decoded = base::MessageCodec::decode(*cls, frame.body.data(), frame.body.size());
        if (decoded) out.push_back(*decoded);
    }
    return out;
}

void QuizTest::tapNode(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

void QuizTest::tapNode(const engine::NodePtr& node) {
    tapNode(node.get());
}

engine::NodePtr QuizTest::find(const std::string& name) {
    return services::ViewManager::getInstance().getMainScene()->findDescendantByName(name);
}

void QuizTest::trace(const std::vector<std::string>& events) {
    for (const std::string& e : events)
        handles.push_back(services::GlobalEvent::getInstance().Bind(e, [this, e](const auto& args) {
            // An event fired with the number 1 becomes its name, a space and "1"; without
            // arguments the line is the bare name.
            std::string line = e;
            for (const Value& a : args)
                line += " " + text(a);
            traced.push_back(line);
        }));
}

std::vector<std::string> QuizTest::take() {
    auto out = std::move(traced);
    // A moved-from vector has no guaranteed content, so it is cleared to start the next recording
    // empty.
    traced.clear();
    return out;
}

}  // namespace quiz_testing
