/*
 * Gathers the module entries of the game's features into one vector by calling each feature's own
 * list function and appending what it returns. The order of the braced list decides the order of
 * the entries, and the order of the includes has no effect on it. A feature takes part only if its
 * header is included and its function is named in that list.
 */
#include "game/feature_modules.h"

#include "game/achieve/achieve_modules.h"
#include "game/action/action_modules.h"
#include "game/action/kaifu/event_pages_modules.h"
#include "game/action/rank/rank_modules.h"
#include "game/action/rotate/draws_modules.h"
#include "game/actionanswer/actionanswer_modules.h"
#include "game/actionfenmo/actionfenmo_modules.h"
#include "game/actionfuben/actionfuben_modules.h"
#include "game/activity/activity_modules.h"
#include "game/advance/advance_modules.h"
#include "game/alchemy/alchemy_modules.h"
#include "game/animaequip/animaequip_modules.h"
#include "game/answer/answer_modules.h"
#include "game/arena/arena_modules.h"
#include "game/arena/new/arena_new_modules.h"
#include "game/artifact/artifact_modules.h"
#include "game/auction/auction_modules.h"
#include "game/automate/automate_modules.h"
#include "game/backpack/backpack_modules.h"
#include "game/battle/battle_modules.h"
#include "game/beast/beast_modules.h"
#include "game/boss/boss_modules.h"
#include "game/build/build_modules.h"
#include "game/cash/cash_modules.h"
#include "game/chair/chair_modules.h"
#include "game/chat/chat_modules.h"
#include "game/chief/chief_modules.h"
#include "game/chongzhi/chongzhi_modules.h"
#include "game/convoy/convoy_modules.h"
#include "game/crossserver/crossserver_modules.h"
#include "game/daily/daily_modules.h"
#include "game/dailygoal/dailygoal_modules.h"
#include "game/dailysign/dailysign_modules.h"
#include "game/daydoing/daydoing_modules.h"
#include "game/demontower/demontower_modules.h"
#include "game/deviltrain/deviltrain_modules.h"
#include "game/drop/drop_modules.h"
#include "game/dungeon/dungeon_modules.h"
#include "game/dungeon/escort/escort_modules.h"
#include "game/dungeon/gang/gang_dung_modules.h"
#include "game/dungeon/gaolaozhuang/glz_modules.h"
#include "game/dungeon/goldencicada/goldencicada_modules.h"
#include "game/endless/endless_modules.h"
#include "game/endless/partner/endless_partner_modules.h"
#include "game/equip/equip_modules.h"
#include "game/equipforge/equipforge_modules.h"
#include "game/fatestone/fatestone_modules.h"

namespace game {

// Nothing is cached: each call runs all the list functions again and gives the caller a new
// vector. Entries are neither sorted nor checked for duplicates, so a function named twice would
// add its entries twice.
std::vector<base::ModuleEntry> featureModules() {
    std::vector<base::ModuleEntry> all;
    // The names turn into function pointers, and the loop compiles only if they all have the same
    // type. A new feature's function must therefore have the same signature as the others.
    for (auto list :
         {achieveModules,      chatModules,         battleModules,         backpackModules,
          equipModules,        equipforgeModules,   dungeonModules,        actionModules,
          activityModules,     arenaNewModules,     cashModules,           arenaModules,
          auctionModules,      chongzhiModules,     dailyModules,          dailysignModules,
          dailygoalModules,    daydoingModules,     buildModules,          deviltrainModules,
          chairModules,        endlessModules,      endlessPartnerModules, gangDungModules,
          artifactModules,     demontowerModules,   dropModules,           beastModules,
          escortModules,       animaequipModules,   actionfenmoModules,    actionfubenModules,
          goldencicadaModules, glzModules,          fatestoneModules,      eventPagesModules,
          answerModules,       actionanswerModules, alchemyModules,        rankModules,
          crossserverModules,  chiefModules,        advanceModules,        automateModules,
          convoyModules,       bossModules,         drawsModules}) {
        // The result is kept in a variable so that begin() and end() belong to the same container;
        // calling list() once for each would pair iterators of two different temporaries.
        auto modules = list();
        // Appending keeps the earlier entries in place: a list of three followed by one of two
        // fills positions 0 to 2 and then 3 to 4. An empty list adds nothing.
        all.insert(all.end(), modules.begin(), modules.end());
    }
    return all;
}

}  // namespace game
