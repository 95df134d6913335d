#pragma once

#include <exception>
#include <functional>
#include <string>

namespace engine {

// Where errors thrown by callbacks stop. Every dispatch point of the engine (scheduler
// callbacks, node actions, touch and key listeners, node life hooks) runs its callback through
// guarded(): an error goes to the installed handler (the client's top-level error handler) and
// the frame goes on. Without a handler the error is logged.
using ErrorHandler = std::function<void(const std::string& what, const std::string& where)>;

void setErrorHandler(ErrorHandler handler);
void reportCallbackError(const std::string& what, const char* where);

// Runs fn; gives false when it threw.
template <class F>
bool guarded(const char* where, F&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        reportCallbackError(e.what(), where);
    } catch (...) {
        reportCallbackError("unknown error", where);
    }
    return false;
}

}  // namespace engine
