// What the cost strip asks of the forge feature: its rules, partner tabs, events, requests and
// the kept materials.

#include <algorithm>

#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_const.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/view/equipforge_cost_view_parts.h"
#include "game/equipforge/view/gongming/equip_forge_select_resonance.h"
#include "game/equipforge/view/strength/equip_forge_select_stone.h"

namespace game::forge_cost {

using engine::Value;

namespace {

// A step counts only when the result is ok and carries a preview; otherwise the next item is null
// and the state text gives the reason, which isFullLev and its siblings test.
Step stepOf(const ForgeResult& result) {
    if (result.ok() && result.preview) return {result.preview, ""};
    return {nullptr, result.state.toText("")};
}

EquipForgeCtrl& forge() {
    return EquipForgeCtrl::getInstance();
}

}  // namespace

// A null item gives a default Step instead of being dereferenced; nextLevel and
// nextPartnerStrength do the same.
Step nextStrength(const common::GoodsVoPtr& vo) {
    return vo ? stepOf(EquipForgeCalculate::getEquipNextStrengthVo(*vo)) : Step{};
}

Step nextLevel(const common::GoodsVoPtr& vo) {
    return vo ? stepOf(EquipForgeCalculate::getNextLevEquipVo(*vo)) : Step{};
}

Step nextPartnerStrength(const common::GoodsVoPtr& vo) {
    return vo ? stepOf(EquipForgeCalculate::getPartnerNextStrengthVo(*vo)) : Step{};
}

StarState starState(const common::GoodsVoPtr& vo) {
    if (!vo) return {};
    const auto star = EquipForgeCalculate::getShowStarJieAndNum(*vo);
    return {star.stage, star.grid, star.state.toText("")};
}

// Without a next item the current level is returned, so a +12 item gives 12 and nothing counts as
// lost; a null item gives 0. The level-up asks about the inherit charm only when this result is
// below the current level.
int64_t intensifyLevAfterLevUp(const common::GoodsVoPtr& vo, const common::GoodsVoPtr& next) {
    if (!vo || !next) return vo ? vo->intensify_lev : 0;
    return EquipForgeCalculate::getIntensifyLevAfterLevUp(*vo, *next);
}

bool isFullLev(const std::string& state) {
    return state == EquipForgeStateConst::FULL_LEV;
}
bool isLevLimit(const std::string& state) {
    return state == EquipForgeStateConst::LEV_LIMIT;
}
bool isLevDown(const std::string& state) {
    return state == EquipForgeStateConst::LEV_DOWN;
}

const char* tabArtifactBreach() {
    return HERO_EQUIP_OPEN_TYPE::ARTIFACT_BREACH;
}
const char* tabArtifactUpdateLev() {
    return HERO_EQUIP_OPEN_TYPE::UPDATELEV;
}
const char* tabArtifactStrength() {
    return HERO_EQUIP_OPEN_TYPE::STRENGTH;
}
const char* tabArtifactExtends() {
    return HERO_EQUIP_OPEN_TYPE::ARTIFACT_EXTENDS;
}
const char* tabArtifactResolve() {
    return HERO_EQUIP_OPEN_TYPE::ARTIFACT_RESOLVE;
}

const char* evtChangeStone() {
    return EquipForgeEvents::CHANGE_STONE_SUCCESS;
}
const char* evtUseJicheng() {
    return EquipForgeEvents::EQUIPFORGE_USE_JICHENG;
}
const char* evtLevStrength() {
    return EquipForgeEvents::UPDATE_LEV_STRENGTH;
}

void openForge(const std::string& tab, int64_t itemId) {
    forge().openPanelByName(tab, itemId);
}

Value forgeKeptMaterials() {
    return forge().getCostMatrialData();
}

// Charm and stone are the is_add values of their cells, 0 when the row has none. State 1 lets the
// server buy what was counted short, 0 buys nothing.
void sendStrength(int64_t bag, int64_t id, int64_t charm, int64_t stone, int64_t count,
                  int64_t state) {
    forge().sender17700(bag, id, charm, stone, count, state);
}
// Flag 1 spends the inherit charm to keep the strengthen level, 0 goes without it; state works as
// in sendStrength.
void sendLevelUp(int64_t bag, int64_t id, int64_t flag, int64_t state) {
    forge().sender17703(bag, id, flag, state);
}
void sendSaveRecast(int64_t bag, int64_t id) {
    forge().sender17705(bag, id);
}
void sendRecast(int64_t bag, int64_t id, int64_t state) {
    forge().sender17704(bag, id, state);
}
void sendStar(int64_t id) {
    forge().sender10571(id);
}
void sendResonance(int64_t id, int64_t stoneBid) {
    forge().sender17709(id, stoneBid);
}
void sendSaveResonance(int64_t id) {
    forge().sender17710(id);
}
// Serves role equipment and worn partner artifacts alike; only the bag tells them apart.
void sendBreach(int64_t bag, int64_t id) {
    forge().sender17711(bag, id);
}
void sendArtifactAdvance(int64_t bag, int64_t id) {
    forge().sender17712(bag, id);
}
// Order matters: the first pair is the artifact that gives its strengthen level and drops to 0,
// the second the one that receives it. With levels 5 and 12, the +12 artifact goes first.
void sendInherit(int64_t bag1, int64_t id1, int64_t bag2, int64_t id2) {
    forge().sender17716(bag1, id1, bag2, id2);
}
void sendResolve(int64_t bag, int64_t id) {
    forge().sender17715(bag, id);
}

void showLuckyStonePicker(int64_t luckyBid, StoneChosen onChosen) {
    EquipForgeSelectStone::show(
        Value(luckyBid),
        [onChosen = std::move(onChosen)](const StoneCandidate& stone, int64_t count, int64_t rate) {
            // The picked stone is handed on as a record holding just its bid. The check is needed
            // because calling an empty std::function throws.
            if (onChosen) onChosen(record({{"bid", Value(stone.bid)}}), count, rate);
        });
}

void showResonancePicker(const common::GoodsVoPtr& vo, ResonanceChosen onChosen) {
    EquipForgeSelectResonance::show(vo, std::move(onChosen));
}

}  // namespace game::forge_cost
