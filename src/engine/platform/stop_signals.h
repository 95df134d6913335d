#pragma once

namespace engine {

// SIGTERM and SIGINT as a request for the client's normal stop. The handler only notes the
// signal; the frame loop asks requested() each frame and ends the run the orderly way (the
// director reset that flushes pending writes and clears a download's staging). Signals that
// come with the first one (a terminal's and a supervisor's together, a key pressed twice) are
// part of the same request; one that comes after the stop has had kGraceSeconds ends a stop
// that hangs at once.
class StopSignals {
  public:
    static constexpr double kGraceSeconds = 1;

    static void install();
    // The first signal that asked for a stop, 0 while none has.
    static int requested();
    // Default actions back, the request forgotten.
    static void uninstall();
};

}  // namespace engine
