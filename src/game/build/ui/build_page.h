#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/node.h"

namespace game {

class BuildMainUI;

// What a skill page offers the life-skill page that shows it.
class BuildPage {
  public:
    virtual ~BuildPage() = default;
    virtual engine::NodePtr getRoot() const = 0;
    virtual int64_t skill() const = 0;
    virtual void setVisible(bool flag) = 0;
    // Refreshes everything that depends on the skill level.
    virtual void updateLev() = 0;
    // Flashes the level when it changed.
    virtual void checkLevelUp() = 0;
    virtual void onTouchBuildBtn() = 0;
    virtual void updateAssets() {}
    virtual void updateResult(int64_t skill, int64_t code, int64_t itemBid) = 0;
    virtual void DeleteMe() = 0;
};

using BuildPagePtr = std::shared_ptr<BuildPage>;

// The page of tab 1 (talismans) to 4 (forging), built in `parent`; null for another index.
BuildPagePtr makeBuildPage(int64_t index, const engine::NodePtr& parent, BuildMainUI& window);

}  // namespace game
