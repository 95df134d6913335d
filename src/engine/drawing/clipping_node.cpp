/*
 * Ties a stencil node to the running state and the life of the node that holds it. Giving the
 * stencil up goes through dropStencil, whether it is replaced, released or destroyed with its
 * owner. Enter and exit reach it only when the running state really changes.
 */
#include "engine/drawing/clipping_node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<ClippingNode> ClippingNode::create(const NodePtr& stencil) {
    auto node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

ClippingNode::~ClippingNode() {
    dropStencil();
}

void ClippingNode::dropStencil() {
    releaseHeld(stencil_);
}

void ClippingNode::setStencil(const NodePtr& stencil) {
    if (stencil == stencil_) return;
    if (stencil && (stencil.get() == this || stencil->isAncestorOf(this))) {
        logError("ClippingNode: a node cannot be the stencil of itself or of its descendant");
        return;
    }
    if (stencil && stencil->isReleased()) {
        logError("ClippingNode: stencil %s node is already released", stencil->kind());
        return;
    }
    // The old stencil exits while it is still held, since dropping the reference may release it.
    if (stencil_ && isRunning()) stencil_->onExit();
    dropStencil();
    if (!stencil) return;
    stencil->retain();
    stencil_ = stencil;
    if (isRunning()) stencil_->onEnter();
}

void ClippingNode::setAlphaThreshold(double threshold) {
    // std::clamp would pass NaN through unchanged, so it is refused first; 1.5 still becomes 1.
    if (!std::isfinite(threshold)) {
        logError("ClippingNode: alpha threshold %g is not a number; ignored", threshold);
        return;
    }
    alphaThreshold_ = std::clamp(threshold, 0.0, 1.0);
}

void ClippingNode::onEnter() {
    // Read before the base call, so that entering twice does not enter the stencil twice.
    const bool entering = !isRunning();
    Node::onEnter();
    if (entering && stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
    const bool leaving = isRunning();
    if (leaving && stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (stencil_) stencil_->cleanup();
}

// Giving up the reference releases the stencil when nothing else holds it.
void ClippingNode::onRelease() {
    dropStencil();
}

}  // namespace engine
