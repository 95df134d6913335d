/*
 * Keeps one process-wide handler for the errors guarded() catches, and falls back to the log when
 * none is set or it throws.
 */
#include "engine/core/error_boundary.h"

#include "engine/core/log.h"

namespace engine {
namespace {

ErrorHandler& handler() {
    static ErrorHandler h;
    return h;
}

}  // namespace

void setErrorHandler(ErrorHandler h) {
    handler() = std::move(h);
}

void reportCallbackError(const std::string& what, const char* where) {
    if (handler()) {
        // The handler itself must never take the frame down.
        try {
            handler()(what, where);
            return;
        } catch (const std::exception& e) {
            logError("error handler failed on %s: %s", where, e.what());
        } catch (...) {
            logError("error handler failed on %s", where);
        }
    }
    // Also reached after the handler threw, so the callback's own error is still logged.
    logError("%s: %s", where, what.c_str());
}

}  // namespace engine
