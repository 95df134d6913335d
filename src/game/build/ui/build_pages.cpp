#include "game/build/ui/build_page.h"

namespace game {

BuildPagePtr makeBuildPage(int64_t, const engine::NodePtr&, BuildMainUI&) {
    return nullptr;
}

}  // namespace game
