/*
 * Lists one module whose loader fills the team widgets' links and gives back a nil value.
 */
#include "game/team/team_widget_modules.h"

#include "engine/core/value.h"
#include "game/team/sidebar_team_ui.h"

namespace game {

std::vector<base::ModuleEntry> teamWidgetModules() {
    return {{"game/team/sidebar_team_ui", [] {
                 fillTeamWidgetLinks();
                 return engine::Value();
             }}};
}

}  // namespace game
