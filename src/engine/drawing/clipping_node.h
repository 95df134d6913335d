#pragma once

#include <memory>

#include "engine/core/node.h"

namespace engine {

// Shows its children only where the stencil node covers (or, inverted, where it does not).
//
// The stencil is no child: the clipping node holds an engine reference on it, enters and
// exits it with itself, cleans it up with itself, and gives the reference up when the stencil
// is replaced or the clipping node is released.
class ClippingNode : public Node {
  public:
    static std::shared_ptr<ClippingNode> create(const NodePtr& stencil = nullptr);

    ClippingNode() = default;
    ~ClippingNode() override;
    const char* kind() const override { return "ClippingNode"; }

    void setStencil(const NodePtr& stencil);
    const NodePtr& getStencil() const { return stencil_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    // Pixels of the stencil with alpha above the threshold clip; 1 uses the whole stencil
    // shape. Clamped to [0, 1].
    void setAlphaThreshold(double threshold);
    double getAlphaThreshold() const { return alphaThreshold_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void onRelease() override;

  private:
    void dropStencil();

    NodePtr stencil_;
    bool inverted_ = false;
    double alphaThreshold_ = 1;
};

using ClippingNodePtr = std::shared_ptr<ClippingNode>;

}  // namespace engine
