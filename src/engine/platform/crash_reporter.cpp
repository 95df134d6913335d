#include "engine/platform/crash_reporter.h"

#include <utility>

#include "engine/core/director.h"
#include "engine/platform/call_record.h"

namespace engine {
namespace {

struct Registry {
    std::unique_ptr<CrashReporter> current;
    Registry() {
        Director::getInstance().addResetHook("CrashReporter", [this] { current.reset(); });
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

CrashReporter* CrashReporter::get() {
    return registry().current.get();
}

void CrashReporter::install(std::unique_ptr<CrashReporter> reporter) {
    registry().current = std::move(reporter);
}

void HeadlessCrashReporter::reportScriptException(const std::string& text,
                                                  const std::string& trace) {
    CallRecord::add("crash.reportScriptException", {text, trace});
}

}  // namespace engine
