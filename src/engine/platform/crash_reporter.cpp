/*
 * Holds at most one crash reporter for the process, lent out as a plain pointer that stays valid
 * until another is installed or the director resets, and implements the variant that only writes
 * its reports to CallRecord.
 */
#include "engine/platform/crash_reporter.h"

#include <utility>

#include "engine/core/director.h"
#include "engine/platform/call_record.h"

namespace engine {
namespace {

struct CrashRegistry {
    std::unique_ptr<CrashReporter> current;
    CrashRegistry() {
        Director::getInstance().addResetHook("CrashReporter", [this] { current.reset(); });
    }
};

CrashRegistry& crashRegistry() {
    static CrashRegistry r;
    return r;
}

}  // namespace

CrashReporter* CrashReporter::get() {
    return crashRegistry().current.get();
}

void CrashReporter::install(std::unique_ptr<CrashReporter> reporter) {
    crashRegistry().current = std::move(reporter);
}

void HeadlessCrashReporter::reportScriptException(const std::string& text,
                                                  const std::string& trace) {
    CallRecord::add("crash.reportScriptException", {text, trace});
}

}  // namespace engine
