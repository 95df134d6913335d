/*
 * Wraps one skeleton in a scene node: create builds the skeleton from the resource name and adds
 * it as a child, and the animation calls go straight to that skeleton, so a figure has to come
 * from create.
 */
#include "common/base_role.h"

#include "common/spine_pool.h"

namespace common {

std::shared_ptr<BaseRole> BaseRole::create(const std::string& resource,
                                           const std::string& animationSet, int64_t career) {
    auto role = engine::Node::make<BaseRole>();
    role->resource_ = resource;
    role->career_ = career;
    role->skeleton_ = createSpineByName(resource, animationSet);
    role->addChild(role->skeleton_);
    return role;
}

std::string BaseRole::describe() const {
    return resource_;
}

void BaseRole::setAnimation(int track, const std::string& name, bool loop) {
    skeleton_->setAnimation(track, name, loop);
}

void BaseRole::setTimeScale(double scale) {
    skeleton_->setTimeScale(scale);
}

}  // namespace common
