#pragma once

#include <memory>

#include "engine/core/node.h"

namespace engine {

// The root of a screen: sized to the visible area, origin at its position.
class Scene : public Node {
  public:
    static std::shared_ptr<Scene> create();
    Scene();
    const char* kind() const override { return "Scene"; }
};

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace engine
