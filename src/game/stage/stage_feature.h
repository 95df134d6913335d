#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/seat_tables.h"

namespace game {

// What makes one staged feature (the immortal seat, the spirit artifact) out of the shared
// controller, model and pages: its messages, tables, texts, appearance kind, events and the few
// rules in which the two differ. Every member is fixed data; a feature is one constant of it.
struct StageFeature {
    // ---- names
    const char* ctrlName;   // the controller's class name: prefix of its events and links
    const char* modelName;  // the model's class name: its links
    uint32_t base;          // the info message; the nine others follow it (base + 1 .. base + 9)
    config::GrowthSystem tables;

    // ---- events, fired on GlobalEvent ("<ctrlName>.<member>")
    struct Events {
        std::string ADD_STAR_RESULT, HALO_SELECT, HALO_SURFACE, HALO_UPDATE, SELECTE_EAT_EQUIP,
            UPDATE_TAB_VIEW;
    } events;

    // ---- neighbours
    int64_t appearanceKind;  // the role record's animate_res kind while the feature shows
    int64_t eqmLevCode;      // the attrs_ext codes of a piece's level and experience
    int64_t eqmExpCode;
    const char* godSoulType;       // GodSoulConst.GodSoulType member
    const char* surfacePanelType;  // SurfaceShowPanel.Type member of the new-look window
    const char* roleTab;           // RoleTabConstants member of the role window's tab

    // ---- texts
    struct Texts {
        const char* topStage;  // isCanUplevel(true) at the top stage
        const char* inFight;
        const char* badScene;
        const char* growTitle;      // the growth tips' title line
        const char* growFromStage;  // "…达到四阶即可使用\n"
        const char* growAttrHead;
        const char* growSource;
        const char* growStageLine;  // "%s阶…%s个" (numeral, cap)
    } texts;

    // ---- the advance page
    struct AdvancePage {
        const char* shortageKey;            // "今日不再提示" memory of the purchase question
        const char* heading;                // "仙座进阶"
        std::vector<int64_t> luckEvents;    // open at build time: luck survives midnight
        const char* guideLink;              // the new-player guide check of the advance button
        std::vector<std::string> luckTips;  // joined; {0} the luck, {1} the countdown
        bool spineNamedAfterRes;            // false: the "stand" action
        double spineBottom;                 // the skeleton's bottom centre above the page's
    } page;

    // ---- the show panel
    struct Show {
        const char* skillsTitle;  // "仙座技能"
        const char* growImage;    // the text image of the growth area
        const char* swinRefusal;  // the ride button while the role is transformed
        const char* alreadyOn;    // the ride button while the feature shows on the role
        // Slot order of the panel: two columns, lower row first.
        std::vector<int64_t> slotOrder;
        double spineLift;  // the skeleton's area above the seat's
        // The ride button shows and hides the feature and carries the image of the state
        // ("hide" while shown); else it only puts the feature on and keeps its image.
        bool toggles;
        bool statusAtLeft;  // the ride button at the title strip's left end, god-soul at its right
    } show;
    // The name image of a stage or look resource.
    std::string (*nameImage)(const std::string& res);

    // ---- the equipment slots and the devour page
    struct Equip {
        std::vector<std::pair<int64_t, const char*>> slots;  // item type, slot name
        std::vector<std::string> eatHelp;                    // joined into one rich text
        int64_t barMin;    // the smallest percentage the experience bar shows
        bool barHideZero;  // a percentage of 0 hides the fill instead of showing barMin
    } equip;

    // ---- the looks page and the look star-up window
    struct Looks {
        const char* heading;  // "仙座幻化"
        double spineBottom;   // the skeleton's bottom centre in the display area
    } looks;
    // The icon image of a stage or look ("show" followed by its id).
    std::string (*lookIcon)(const std::string& name);

    // ---- the attribute page
    struct Info {
        const char* heading;             // "仙座说明"
        std::vector<std::string> lines;  // one rich-text line each
    } info;

    // ---- the window
    struct Window {
        bool asksInfo;              // every register(true) asks for the record
        const char* leadCondition;  // the lead view's second condition line
    } window;

    // ---- rules in which the features differ
    bool sceneTimerOnFirstRecord;   // the first record tells the scene object to check its timer
    bool rideOnRise;                // a stage rise re-sends the show request (checkDress)
    bool quietLeaveInScenes;        // a leave answer (flag 0) is silent in scene type 3 / 11000
    bool takeOffBySceneObject;      // takeOff leaves through the scene object, else a hide request
    bool askAtSceneStartWhenShown;  // the first scene start asks for the record while shown
    int guardLimit;                 // unanswered ticks before the automatic advance gives up
    bool askOnRelink;               // a reconnection asks again for a record already held

    std::string event(const char* member) const { return std::string(ctrlName) + "." + member; }
};

// The pages of a staged feature's window (the view tag of its controller).
namespace StageSubTab {
inline constexpr const char* info = "info";
inline constexpr const char* state = "state";
inline constexpr const char* eat = "eat";
inline constexpr const char* fashion = "fashion";
}  // namespace StageSubTab

}  // namespace game
