#pragma once

#include <memory>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class ImageView;
}

namespace game {

// An 80 x 80 reward cell of the ranked arena: the cell background only, keeping its record.
class ArenaAward : public std::enable_shared_from_this<ArenaAward> {
  public:
    static constexpr double kSize = 80;

    static std::shared_ptr<ArenaAward> New(const engine::NodePtr& parent, double x, double y,
                                           const engine::Value& record);
    const engine::Value& getData() const { return data; }
    const engine::NodePtr& getRoot() const { return root; }

  private:
    struct Key {};

  public:
    explicit ArenaAward(Key) {}

  private:
    engine::NodePtr root;
    engine::Value data;
};

}  // namespace game
