#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Speech to text for voice chat. The native side recognises a recording on its own and hands
// each recognised text to the listener, one text per call, on a later frame. Director::reset()
// returns to the headless service.
class SpeechToText {
  public:
    using Listener = std::function<void(const std::string& text)>;

    static SpeechToText& get();
    // nullptr returns to a fresh headless service.
    static void install(std::unique_ptr<SpeechToText> service);

    virtual ~SpeechToText() = default;
    // Replaces the listener; an empty one stops deliveries.
    virtual void setListener(Listener listener) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isListening() const = 0;
};

// Recognises nothing by itself; a test plays the native side with deliverText. Calls are
// recorded as "speech.<method>".
class HeadlessSpeechToText : public SpeechToText {
  public:
    static HeadlessSpeechToText* active();  // the installed service when headless, else nullptr

    ~HeadlessSpeechToText() override;

    void setListener(Listener listener) override;
    void start() override;
    void stop() override;
    bool isListening() const override;

    // The listener set at delivery time gets `text` `delay` seconds on (0: next frame); with
    // no listener then, the text is logged and dropped.
    void deliverText(const std::string& text, double delay = 0);
    bool hasListener() const { return static_cast<bool>(listener_); }

  private:
    Listener listener_;
    bool listening_ = false;
};

}  // namespace engine
