#pragma once

namespace engine {

// SIGTERM and SIGINT as a request for the client's normal stop. The handler only notes the
// signal; the frame loop asks requested() each frame and ends the run the orderly way (the
// director reset that flushes pending writes and clears a download's staging). The first
// signal puts the default action back, so a second one ends a stop that hangs at once.
class StopSignals {
  public:
    static void install();
    // The signal that asked for a stop, 0 while none has.
    static int requested();
    // Default actions back, the request forgotten.
    static void uninstall();
};

}  // namespace engine
