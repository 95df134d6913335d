// The walking aids: targets in the scene handed to the scene service.
#include "game/dungeon/dungeon_ctrl.h"

namespace game {

void DungeonCtrl::findTarget(const FindArgs&) {}
void DungeonCtrl::crossScene() {}
void DungeonCtrl::findNearElem() {}
void DungeonCtrl::moveToMon(int64_t) {}
void DungeonCtrl::autoKillMon() {}
void DungeonCtrl::moveToNpc(std::optional<int64_t>, bool) {}
void DungeonCtrl::autoMoveToNpc() {}
std::optional<bool> DungeonCtrl::isNanTianMen() const {
    return std::nullopt;
}
void DungeonCtrl::shakeScreen(const engine::NodePtr&, int64_t) {}

}  // namespace game
