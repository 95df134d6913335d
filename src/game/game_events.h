#pragma once

// The event tables of the game services. An event is the text "<Table>.<MEMBER>", so that a
// feature which only knows the name (a widget of src/common, a feature link) fires and binds the
// same event. Members that features bind on the own role record rather than the event bus are
// marked.
namespace game {

namespace SceneEvent {
// First scene entry of a run (no arguments).
inline constexpr const char* SCENE_START = "SceneEvent.SCENE_START";
// After every scene entry, once the scene is up (no arguments).
inline constexpr const char* SCENE_LAYOUT_FINISH = "SceneEvent.SCENE_LAYOUT_FINISH";
// Every scene entry: a list whose first element holds the entered scene's `bid`.
inline constexpr const char* SCENE_SUCCESS = "SceneEvent.SCENE_SUCCESS";
// Before a scene entry that leaves another scene: a record with `preId`, the scene left.
inline constexpr const char* SCENE_CHANGE = "SceneEvent.SCENE_CHANGE";
// Fired by the battle: a fight starts (no arguments), a fight ends (won, watching).
inline constexpr const char* ENTER_FIGHT = "SceneEvent.ENTER_FIGHT";
inline constexpr const char* EXIT_FIGHT = "SceneEvent.EXIT_FIGHT";
inline constexpr const char* FIGHT_VIEW_CHANGE = "SceneEvent.FIGHT_VIEW_CHANGE";
inline constexpr const char* SCENE_WALKEND = "SceneEvent.SCENE_WALKEND";
inline constexpr const char* SCENE_WALKING = "SceneEvent.SCENE_WALKING";
inline constexpr const char* SCENE_ADDMON = "SceneEvent.SCENE_ADDMON";
inline constexpr const char* SCENE_ELEMENT_CLICK = "SceneEvent.SCENE_ELEMENT_CLICK";
inline constexpr const char* ONTOUCHSCENE_END = "SceneEvent.ONTOUCHSCENE_END";
// Fired by the map view: the role moves by a walk of its own; a touch on the scene begins.
inline constexpr const char* SCENE_WALKING_EXT = "SceneEvent.SCENE_WALKING_EXT";
inline constexpr const char* ONTOUCHSCENE_BEGAN = "SceneEvent.ONTOUCHSCENE_BEGAN";
}  // namespace SceneEvent

namespace NavContants {
// The navigation bar's style number (2 inside the guild-defence scene, 1 after leaving it).
inline constexpr const char* NAV_STYLE = "NavContants.NAV_STYLE";
}  // namespace NavContants

namespace RoleRpgEvents {
// On the own role record (RoleVo::Bind): (attribute key, new value) per changed key.
inline constexpr const char* UPDATE_ROLE_ATTRIBUTE = "RoleRpgEvents.UPDATE_ROLE_ATTRIBUTE";
inline constexpr const char* ROLE_CHANGE_ATTR = "RoleRpgEvents.ROLE_CHANGE_ATTR";
// On the own role record: an asset balance changed (no arguments), once per message.
inline constexpr const char* UPDATE_ROLE_ASSETS = "RoleRpgEvents.UPDATE_ROLE_ASSETS";
// On the event bus: the own level changed (new level).
inline constexpr const char* ROLE_LEVEL_CHANGE = "RoleRpgEvents.ROLE_LEVEL_CHANGE";
inline constexpr const char* ROLE_RENAME_SUCCESS = "RoleRpgEvents.ROLE_RENAME_SUCCESS";
inline constexpr const char* ROLE_SEX_SUCCESS = "RoleRpgEvents.ROLE_SEX_SUCCESS";
inline constexpr const char* DISPATCH_PLAYER_SHOWDATA = "RoleRpgEvents.DISPATCH_PLAYER_SHOWDATA";
inline constexpr const char* FASHION_ADDSTAR_EVT = "RoleRpgEvents.FASHION_ADDSTAR_EVT";
}  // namespace RoleRpgEvents

namespace EventId {
// The own role exists (after its first base record of the run).
inline constexpr const char* ROLE_CREATE_SUCCESS = "EventId.ROLE_CREATE_SUCCESS";
inline constexpr const char* BASEVIEW_POPUP = "EventId.BASEVIEW_POPUP";
inline constexpr const char* BATTLE_FINISH_UI_CLOSE = "EventId.BATTLE_FINISH_UI_CLOSE";
inline constexpr const char* BATTLE_ADD_ROLE = "EventId.BATTLE_ADD_ROLE";
inline constexpr const char* BATTLE_SKILL_TIMEOUT = "EventId.BATTLE_SKILL_TIMEOUT";
inline constexpr const char* BATTLE_SELECT_SKILL = "EventId.BATTLE_SELECT_SKILL";
inline constexpr const char* DISCONNECT = "EventId.DISCONNECT";
inline constexpr const char* DUNGEON_ENTER_DUNG = "EventId.DUNGEON_ENTER_DUNG";
inline constexpr const char* DUNGEON_EXIT_DUNG = "EventId.DUNGEON_EXIT_DUNG";
}  // namespace EventId

namespace MainContants {
// The world level or the opening day changed (the world data record).
inline constexpr const char* CHANGE_WORLD_LEV = "MainContants.CHANGE_WORLD_LEV";
inline constexpr const char* SHOW_UI = "MainContants.SHOW_UI";
}  // namespace MainContants

namespace VipConst {
// The own VIP level changed (new level).
inline constexpr const char* LEVEL_CHANGE = "VipConst.LEVEL_CHANGE";
}  // namespace VipConst

namespace SideBarEvents {
// The own team's data arrived or was cleared (no arguments).
inline constexpr const char* UPDATE_TEAM = "SideBarEvents.UPDATE_TEAM";
}  // namespace SideBarEvents

namespace DengluEvent {
// A relogin after a lost connection succeeded (no arguments).
inline constexpr const char* RE_LINK_GAME = "DengluEvent.RE_LINK_GAME";
}  // namespace DengluEvent

namespace PartnerEvent {
// An own partner arrived (partner record).
inline constexpr const char* ADD_PARTNER_VO = "PartnerEvent.ADD_PARTNER_VO";
// An own partner's record was renewed (partner id, record), after its UPDATE_PARTNER_ATTRs.
inline constexpr const char* UPDATE_PARTNER_VO = "PartnerEvent.UPDATE_PARTNER_VO";
// One field of an own partner changed (partner id, field name, new value).
inline constexpr const char* UPDATE_PARTNER_ATTR = "PartnerEvent.UPDATE_PARTNER_ATTR";
// Chosen by the common layer for attribute toasts (key, value).
inline constexpr const char* PARTNER_CHANGE_ATTR = "PartnerEvent.PARTNER_CHANGE_ATTR";
}  // namespace PartnerEvent

namespace CrossServerEvent {
inline constexpr const char* STEP_UPDATE = "CrossServerEvent.STEP_UPDATE";
}  // namespace CrossServerEvent

namespace StoryEvent {
// A story turns a unit into another model: (unit bid, model name).
inline constexpr const char* UNIT_MORPH = "StoryEvent.UNIT_MORPH";
}  // namespace StoryEvent

}  // namespace game
