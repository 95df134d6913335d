#pragma once

#include <cstdio>

#include "engine/core/director.h"

// Helpers that several platform modules share, kept once so they can build together.
namespace engine::platform_helpers {

// Platform services time their work on the frame clock, so tests can step it.
inline double now() {
    return Director::getInstance().getTime();
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace engine::platform_helpers
