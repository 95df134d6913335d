#include "game/dungeon/dungeon_mgr.h"

#include "engine/core/node.h"

namespace game {

namespace {
std::unique_ptr<DungeonMgr>& instanceSlot() {
    static std::unique_ptr<DungeonMgr> slot;
    return slot;
}
}  // namespace

DungeonMgr& DungeonMgr::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<DungeonMgr>(Key{});
    return *slot;
}
bool DungeonMgr::hasInstance() {
    return instanceSlot() != nullptr;
}
DungeonMgr::DungeonMgr(Key) {}
DungeonMgr::~DungeonMgr() = default;
void DungeonMgr::enter(int64_t bid) {
    dung_bid = bid;
}
void DungeonMgr::exit() {}
std::optional<int64_t> DungeonMgr::getDungType() const {
    return std::nullopt;
}
bool DungeonMgr::getIsNewerDung() const {
    return false;
}
void DungeonMgr::judgeFbScene() {}
void DungeonMgr::delayAutoFight() {}
void DungeonMgr::showExitIcon(bool) {}
void DungeonMgr::showAutoIcon(bool) {}
void DungeonMgr::showSpecialIcon(bool) {}
void DungeonMgr::showKillingGameIcon(bool) {}
void DungeonMgr::showAutoEffect(bool) {}
engine::NodePtr DungeonMgr::mainRoot() {
    return nullptr;
}

}  // namespace game
