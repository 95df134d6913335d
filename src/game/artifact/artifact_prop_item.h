#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/widgets/layout.h"

namespace common {
class AwardItem;
class RichLabel;
}  // namespace common

namespace game {

// One line of the upgrade cost: the item or asset icon with its amount beside it. An item
// shows "held/needed", red while the main bag holds too few; a custom text replaces the amount.
class ArtifactPropItem : public std::enable_shared_from_this<ArtifactPropItem> {
  public:
    static std::shared_ptr<ArtifactPropItem> New(const engine::NodePtr& parent);

    void init(int64_t bid, int64_t count);
    void setCustomText(const std::string& markup);
    // The amount shown, as markup.
    const std::string& amountText() const;
    const engine::LayoutPtr& getRoot() const { return root; }

    int64_t bid = 0;
    int64_t count = 0;

  private:
    engine::LayoutPtr root;
    std::shared_ptr<common::AwardItem> icon;
    std::shared_ptr<common::RichLabel> amount;
};

using ArtifactPropItemPtr = std::shared_ptr<ArtifactPropItem>;

}  // namespace game
