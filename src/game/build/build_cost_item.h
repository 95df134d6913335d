#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/label_sizing.h"
#include "engine/core/geometry.h"
#include "engine/widgets/layout.h"

namespace game {

// A cost row of the life-skill page: caption, a 155 x 32 box with the value, the currency icon.
class BuildCostItem : public std::enable_shared_from_this<BuildCostItem> {
  public:
    static constexpr double kBoxWidth = 155;
    static constexpr double kBoxHeight = 32;
    static const engine::Color4B kValueColor;
    static const engine::Color4B kOverColor;

    static std::shared_ptr<BuildCostItem> create(const std::string& caption,
                                                 const std::string& iconPath);
    // With a limit the value turns red above it; without one the colour stays.
    void setText(int64_t value, std::optional<int64_t> limit = {});
    void setColor(const engine::Color4B& colour);

    engine::LayoutPtr root;
    base::SizedLabelPtr caption;
    engine::LayoutPtr box;
    base::SizedLabelPtr value;
};

using BuildCostItemPtr = std::shared_ptr<BuildCostItem>;

}  // namespace game
