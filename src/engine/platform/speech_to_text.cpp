#include "engine/platform/speech_to_text.h"

#include <utility>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/call_record.h"

namespace engine {
namespace {

struct SpeechRegistry {
    std::unique_ptr<SpeechToText> current = std::make_unique<HeadlessSpeechToText>();
    SpeechRegistry() {
        Director::getInstance().addResetHook(
            "SpeechToText", [this] { current = std::make_unique<HeadlessSpeechToText>(); });
    }
};

SpeechRegistry& speechRegistry() {
    static SpeechRegistry r;
    return r;
}

}  // namespace

SpeechToText& SpeechToText::get() {
    return *speechRegistry().current;
}

void SpeechToText::install(std::unique_ptr<SpeechToText> service) {
    speechRegistry().current =
        service ? std::move(service) : std::make_unique<HeadlessSpeechToText>();
}

HeadlessSpeechToText* HeadlessSpeechToText::active() {
    return dynamic_cast<HeadlessSpeechToText*>(&SpeechToText::get());
}

HeadlessSpeechToText::~HeadlessSpeechToText() {
    Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

void HeadlessSpeechToText::setListener(Listener listener) {
    CallRecord::add("speech.setListener", {static_cast<bool>(listener)});
    listener_ = std::move(listener);
}

void HeadlessSpeechToText::start() {
    CallRecord::add("speech.start");
    listening_ = true;
}

void HeadlessSpeechToText::stop() {
    CallRecord::add("speech.stop");
    listening_ = false;
}

bool HeadlessSpeechToText::isListening() const {
    CallRecord::add("speech.isListening");
    return listening_;
}

void HeadlessSpeechToText::deliverText(const std::string& text, double delay) {
    deliverLater(this, delay, [this, text] {
        if (!listener_) {
            logWarning("speech: recognised text with no listener; dropped");
            return;
        }
        // A copy: the listener may replace itself.
        const Listener listener = listener_;
        listener(text);
    });
}

}  // namespace engine
