#include <cstdio>

#include "engine/log.h"

int main() {
    engine::logInfo("kestrava: starting headless");
    return 0;
}
