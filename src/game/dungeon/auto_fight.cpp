#include "game/dungeon/auto_fight.h"

namespace game {

void AutoFight::config() {}
void AutoFight::registerEvents() {}
void AutoFight::registerProtocals() {}
void AutoFight::start() {}
void AutoFight::cancel() {}
void AutoFight::getSceneMons() {}
void AutoFight::launch() {}
void AutoFight::pause() {}
void AutoFight::autoCheck() {}
void AutoFight::bindSceneEvents(bool) {}
void AutoFight::onEnterFight() {}
void AutoFight::onExitFight(bool) {}
void AutoFight::handle10221(const engine::Value&) {}
void AutoFight::handle10212(const engine::Value&) {}

}  // namespace game
