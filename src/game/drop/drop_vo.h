#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/value.h"

namespace game {

// The record of an item lying in the map scene: the scene's element record, whose `args` start
// with the map the drop lies in.
class DropVo {
  public:
    DropVo() = default;
    explicit DropVo(engine::Value element) : record(std::move(element)) {}

    engine::Value getSceneId() const { return record["args"][1]; }
    engine::Value getToPosition() const { return record["args"]; }
    engine::Vec2 getPosition() const { return {record["x"].toNumber(0), record["y"].toNumber(0)}; }
    std::string getName() const { return record["name"].toText(""); }

    // The element record as the scene gave it; the click event carries it.
    engine::Value record;
};

}  // namespace game
