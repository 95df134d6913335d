// Editor layouts (a patch may replace them): the loader, a clone of what it made and a dump of
// both trees.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/ui_loader.h"
#include "quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        fuzz::quietLog();
        engine::Director::getInstance().runWithScene(engine::Scene::create());
        return true;
    }();
    (void)ready;
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    if (const engine::NodePtr root = engine::UiLoader::createNodeFromJson(json)) {
        engine::dumpScreenTree(*root);
        if (const engine::NodePtr copy = engine::UiLoader::cloneNode(root))
            engine::dumpScreenTreeJson(*copy);
        engine::UiLoader::findChildByName(root, "x");
    }
    // Ends the frame: the nodes made are given back.
    engine::Director::getInstance().step(0);
    return 0;
}
