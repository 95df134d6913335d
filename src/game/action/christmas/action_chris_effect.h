#pragma once

#include <memory>
#include <random>
#include <string>

#include "engine/core/node.h"

namespace game {

// The candy celebration: a skeleton effect at the screen centre on the "top" layer and two
// candy rains. One plays at a time; a push while it plays is dropped.
class ActionChrisEffect {
  public:
    static constexpr double kStaySeconds = 4;
    static ActionChrisEffect& getInstance();
    ActionChrisEffect();
    ActionChrisEffect(const ActionChrisEffect&) = delete;
    ActionChrisEffect& operator=(const ActionChrisEffect&) = delete;

    void showEffect(const std::string& effectName, const std::string& sprite);
    void showFallEffect(const std::string& sprite);
    // Forgets a celebration whose nodes went with a reset.
    void reset();

    bool running = false;
    engine::NodePtr root;

  private:
    std::mt19937 rng{std::random_device{}()};
};

}  // namespace game
