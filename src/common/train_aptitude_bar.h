#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/source_location.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class Layout;
}  // namespace engine

namespace game {

// A progress bar: a background image nine-sliced to the bar, a fill resized to the value's share
// and a centred text. The fill draws its picture (setBarImage): a bar shown on screen without
// one is reported as a bar with nothing to fill (engine/core/size_check.h), named by the call
// that made the bar.
class TrainAptitudeBar {
  public:
    TrainAptitudeBar(const engine::NodePtr& parent, const std::string& background,
                     const engine::Size& size, const engine::Size& fill,
                     engine::SourceLocation where = engine::SourceLocation::current());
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
