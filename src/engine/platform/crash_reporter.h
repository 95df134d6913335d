#pragma once

#include <memory>
#include <string>

namespace engine {

// The device's crash reporter. Only some builds have one, so there is none until one is
// installed and every caller checks get() first. Director::reset() removes it.
class CrashReporter {
  public:
    static CrashReporter* get();  // nullptr when none is installed
    // nullptr removes the installed one.
    static void install(std::unique_ptr<CrashReporter> reporter);

    virtual ~CrashReporter() = default;
    virtual void reportScriptException(const std::string& text, const std::string& trace) = 0;
};

// Records "crash.reportScriptException" [text, trace] in CallRecord.
class HeadlessCrashReporter : public CrashReporter {
  public:
    void reportScriptException(const std::string& text, const std::string& trace) override;
};

}  // namespace engine
