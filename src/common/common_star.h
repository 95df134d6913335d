#pragma once

#include <memory>
#include <vector>

#include "engine/core/node.h"

namespace engine {
class Sprite;
}

namespace common {

// A centred row of star images showing a count; star images are kept and reused.
class CommonStar : public engine::Node {
  public:
    static constexpr int kMaxStars = 100;

    static std::shared_ptr<CommonStar> create();
    CommonStar() = default;
    const char* kind() const override { return "CommonStar"; }

    // Nothing when the count is the one shown. A negative count counts as 0 and a count above
    // kMaxStars as kMaxStars, each with a logged error.
    void showStar(int count, double gap = 10);
    void dispose();

    int getStarNum() const { return star_num; }
    const std::vector<std::shared_ptr<engine::Sprite>>& getStars() const { return star_list; }

  private:
    int star_num = -1;
    std::vector<std::shared_ptr<engine::Sprite>> star_list;
};

using CommonStarPtr = std::shared_ptr<CommonStar>;

}  // namespace common
