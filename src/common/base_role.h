#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/node.h"

namespace common {

// A model figure: a node holding the skeleton of a model resource (a monster's res_id, a
// career body). Missing files give the default skeleton, so a figure is never null.
class BaseRole : public engine::Node {
  public:
    // `animationSet` names the resource's action set ("" for its own); `career` is kept for
    // the callers that dress a career body.
    static std::shared_ptr<BaseRole> create(const std::string& resource,
                                            const std::string& animationSet = "",
                                            int64_t career = 0);

    const char* kind() const override { return "BaseRole"; }
    std::string describe() const override;

    void setAnimation(int track, const std::string& name, bool loop);
    void setTimeScale(double scale);

    const std::string& resource() const { return resource_; }
    int64_t career() const { return career_; }
    const engine::SkeletonAnimationPtr& skeleton() const { return skeleton_; }

  private:
    std::string resource_;
    int64_t career_ = 0;
    engine::SkeletonAnimationPtr skeleton_;
};

}  // namespace common
