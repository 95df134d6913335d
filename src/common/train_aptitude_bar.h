#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class Layout;
}  // namespace engine

namespace game {

// A progress bar: a background image, a fill resized to the value's share and a centred text.
class TrainAptitudeBar {
  public:
    TrainAptitudeBar(const engine::NodePtr& parent, const std::string& background,
                     const engine::Size& size, const engine::Size& fill);
    void updateExpBar(double value, double maximum);
    // The fill's picture, stretched over the share the bar shows.
    void setBarImage(const std::string& image);
    void setBarLabel(const std::string& text);
    void setPosition(double x, double y);
    // The fill's share, 0 to 1.
    double ratio() const { return ratio_; }
    std::string label() const;
    const std::shared_ptr<engine::Layout>& getRoot() const { return root_; }

  private:
    std::shared_ptr<engine::Layout> root_;
    std::shared_ptr<engine::Layout> exp_loading_bar;
    std::shared_ptr<base::SizedLabel> text_;
    engine::Size fill_;
    double ratio_ = 0;
};

}  // namespace game
