/*
 * Builds the ordered list of game service modules, each a path paired with a loader lambda.
 * Building the list registers nothing, because the work sits inside the lambdas and happens when
 * an entry is loaded. Each loader but the last registers one controller or manager; the last only
 * installs the gate on server lists. The entries share no data here, so their position in the
 * vector is the only link between them.
 */
#include "game/service_modules.h"

#include "base/base_controller.h"
#include "base/lazy_loader.h"
#include "engine/core/value.h"
#include "game/cross/cross_model.h"
#include "game/form/form_ctrl.h"
#include "game/friend/friend_ctrl.h"
#include "game/guild/guild_ctrl.h"
#include "game/hero/hero_equip_ctrl.h"
#include "game/login/denglu_mgr.h"
#include "game/mainui/main_ctrl.h"
#include "game/mission/mission_ctrl.h"
#include "game/paid_requests.h"
#include "game/rechargedaily/recharge_daily_ctrl.h"
#include "game/rechargedaily/recharge_daily_model.h"
#include "game/role/role_ctrl.h"
#include "game/scene/scene_model.h"
#include "game/server_list.h"
#include "game/setting/set_ctrl.h"
#include "game/shop/shop_ctrl.h"
#include "game/story/story_ctrl.h"
#include "game/team/team_ctrl.h"
#include "game/title/title_ctrl.h"
#include "game/video/video_ctrl.h"
#include "game/vip/vip_ctrl.h"
#include "game/vip/vip_model.h"

namespace game {

// Each call returns a fresh vector, and the lambdas capture nothing, so a caller may keep, copy or
// drop the list freely. A new service needs its header included above and an entry here, placed
// after any service whose state its own setup reads.
std::vector<base::ModuleEntry> serviceModules() {
    // The role first: the others read the role record.
    return {
        {"game/role/role_ctrl",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(RoleCtrl);
             // The registration is the loader's whole effect; the default value returned only
             // satisfies the loader's signature, as there is no module table to hand back.
             return engine::Value();
         }},
        {"game/login/denglu_mgr",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(DengluMgr);
             return engine::Value();
         }},
        {"game/scene/scene_model",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(SceneModel);
             return engine::Value();
         }},
        {"game/vip/vip_model",
         [] {
             // The model's entry stands ahead of the controller's, so a walk in list order has
             // VipModel registered before VipCtrl loads. The daily recharge pair further down
             // keeps the same order.
             KESTRAVA_REGISTER_CONTROLLER(VipModel);
             return engine::Value();
         }},
        {"game/vip/vip_ctrl",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(VipCtrl);
             return engine::Value();
         }},
        {"game/mainui/main_ctrl",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(MainCtrl);
             return engine::Value();
         }},
        {"game/team/team_ctrl",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(TeamCtrl);
             return engine::Value();
         }},
        {"game/cross/cross_model",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(CrossModel);
             return engine::Value();
         }},
        {"game/story/story_ctrl",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(StoryCtrl);
             return engine::Value();
         }},
        {"game/setting/set_ctrl",
         [] {
             // SetCtrl's config reads the stored settings and fills the link "SetCtrl.getVo", so a
             // caller of that link depends on this entry having been set up.
             KESTRAVA_REGISTER_CONTROLLER(SetCtrl);
             return engine::Value();
         }},
        {"game/guild/guild_ctrl",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(GuildCtrl);
             return engine::Value();
         }},
        {"game/mission/mission_ctrl",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(MissionCtrl);
             return engine::Value();
         }},
        {"game/shop/shop_ctrl",
         [] {
             // ShopModel has no entry of its own: ShopCtrl holds it as a member, and
             // ShopModel::getInstance reaches it through ShopCtrl::getInstance.
             KESTRAVA_REGISTER_CONTROLLER(ShopCtrl);
             return engine::Value();
         }},
        {"game/form/form_ctrl",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(FormCtrl);
             return engine::Value();
         }},
        {"game/hero/hero_equip_ctrl",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(HeroEquipCtrl);
             return engine::Value();
         }},
        {"game/friend/friend_ctrl",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(FriendCtrl);
             return engine::Value();
         }},
        {"game/title/title_ctrl",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(TitleCtrl);
             return engine::Value();
         }},
        {"game/video/video_ctrl",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(VideoCtrl);
             return engine::Value();
         }},
        {"game/rechargedaily/recharge_daily_model",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(RechargeDailyModel);
             return engine::Value();
         }},
        {"game/rechargedaily/recharge_daily_ctrl",
         [] {
             KESTRAVA_REGISTER_CONTROLLER(RechargeDailyCtrl);
             return engine::Value();
         }},
        {"game/paid_requests",
         [] {
             // This one goes through the manager macro, not the controller macro, and it is
             // registered before its send gate is installed.
             KESTRAVA_REGISTER_MANAGER(PaidRequests);
             // Every request of a paid number passes its rule from the start.
             PaidRequests::installSendGate();
             return engine::Value();
         }},
        {"game/server_list",
         [] {
             // Every list a server message carries is bounded before any handler keeps it.
             installServerListGate();
             return engine::Value();
         }},
    };
}

}  // namespace game
