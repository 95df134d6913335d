#pragma once

// Under callgrind (--collect-atstart=no) a benchmark counts only what it brackets with
// KESTRAVA_COUNT_TOGGLE(): its timed part. Without valgrind's header it does nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KESTRAVA_COUNT_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define KESTRAVA_COUNT_TOGGLE() ((void)0)
#endif
