#pragma once

#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "engine/core/node.h"
#include "game/dungeon/dungeon_fixture.h"

namespace dungeon_testing {

// The dungeon client with look-ups on the screen tree.
class DungeonUiTest : public DungeonTest {
  protected:
    // The named node below `root` (depth first), as T; null when absent or of another kind.
    template <class T = engine::Node>
    static std::shared_ptr<T> node(const engine::NodePtr& root, const std::string& name) {
        return root ? std::dynamic_pointer_cast<T>(root->findDescendantByName(name)) : nullptr;
    }
    // The text of the named label, "<none>" without one.
    static std::string textOf(const engine::NodePtr& root, const std::string& name);
    // Taps the centre of the named node.
    static void tapNamed(const engine::NodePtr& root, const std::string& name);
    // The requests of that number the peer received.
    size_t requests(uint16_t number) { return sent(number); }
    // A fight through the real battle, up to its result (the finish display is up).
    void fightUntilTheResult();
    // The UI layer of the main scene.
    static engine::NodePtr uiLayer();
    static engine::NodePtr topLayer();
};

}  // namespace dungeon_testing
