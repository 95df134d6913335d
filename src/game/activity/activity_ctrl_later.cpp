#include "game/activity/activity_ctrl.h"

// The operations that the fixed icons, the announce, the opening alert, the dispatch and the
// power check fill; until they land the hub runs without them.
namespace game {

void ActivityCtrl::registerPowerChangeEvt() {}
void ActivityCtrl::outOfSkyExit() {}
void ActivityCtrl::activityExitAlert() {}

}  // namespace game
