#include "game/equipforge/view/equipforge_view.h"

namespace game {

// The operation tops arrive with their own views; until then a slot shows the cost strip alone.
void EquipForgeView::showTop(const std::string&, const common::GoodsVoPtr&) {}
void EquipForgeView::hideTops() {}
void EquipForgeView::updateTopSuits() {}
void EquipForgeView::deleteTops() {}

}  // namespace game
