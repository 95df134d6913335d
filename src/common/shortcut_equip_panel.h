#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace base {
class SizedLabel;
}

namespace common {

class GoodsItem;

// The small chooser of an empty equipment slot of the mount, beast, halo, seat, anima or
// footprint: the pieces of the main bag that fit the slot, each with its level; one touch
// sends the wear request and closes it. A full-screen layer on the top layer that lets touches
// through closes it on any touch end. The node tree owns it.
class ShortcutEquipPanel : public engine::Layout {
  public:
    static constexpr double kPanelWidth = 340;
    static constexpr double kPanelHeight = 160;
    static constexpr double kStep = 81;

    // Builds and shows the chooser; the panel's lower-left corner at the position (default:
    // the middle of the screen).
    static std::shared_ptr<ShortcutEquipPanel> create(int64_t slotType,
                                                      std::optional<engine::Vec2> position = {});
    // Closes the chooser show opened before, when still shown, and opens a new one (kept in Ins).
    static std::shared_ptr<ShortcutEquipPanel> show(int64_t slotType,
                                                    std::optional<engine::Vec2> position = {});
    static std::weak_ptr<ShortcutEquipPanel> Ins;

    // The level code of a piece's kind, and whether a piece of this type fits the slot.
    static std::optional<int64_t> levelCodeOf(int64_t bid);
    static bool fitsSlot(int64_t pieceType, int64_t slotType);

    ShortcutEquipPanel() = default;
    const char* kind() const override { return "ShortcutEquipPanel"; }
    // Removes the chooser by an action.
    void close();

    int64_t equip_type = 0;
    std::shared_ptr<engine::Widget> panel;
    std::shared_ptr<base::SizedLabel> desc_label;
    std::shared_ptr<base::SizedLabel> empty_label;
    engine::ScrollViewPtr list;
    std::vector<std::shared_ptr<GoodsItem>> cells;

  private:
    void build(int64_t slotType, engine::Vec2 position);
    void fill();
    void choose(int64_t itemId, int64_t bid);
    bool closing_ = false;
};

}  // namespace common
