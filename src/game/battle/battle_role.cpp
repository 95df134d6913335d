/*
 * Turns one server record into a fighter on the battle screen and carries it through buffs, death
 * and revival. The constructor reads the record and picks a model; New then starts loading, and
 * the renderer is built at once or when the texture arrives. One frame later the bars, touch area
 * and tips panel are added and the battle is told the fighter is ready. State such as is_die
 * changes even with nothing on screen, while display steps first check root(). Delayed lambdas
 * hold weak pointers, so one that finds its fighter gone does nothing.
 */
#include "game/battle/battle_role.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/audio_mgr.h"
#include "common/common_tips_manager.h"
#include "common/global_constants.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/save_local_data.h"
#include "common/spine_pool.h"
#include "common/spine_renderer.h"
#include "common/toasts.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/layout.h"
#include "game/battle/battle.h"
#include "game/battle/battle_grid.h"
#include "game/battle/battle_view.h"
#include "game/battle/skill_act.h"
#include "services/global_time_ticket.h"

namespace game {

using engine::Value;

namespace {

// Models whose idle animation is called "stand2". standName compares the whole res, so a model
// missing here is asked for "stand".
constexpr std::array<std::string_view, 33> kStand2Bodies = {
    "R01000", "R01001", "R01002", "R01003", "R01004", "R03000", "R03001", "R03002", "R03003",
    "R03004", "R04104", "R05000", "R05001", "R05002", "R05003", "R05004", "R05100", "R05101",
    "R05102", "R05104", "R10000", "R10100", "R10101", "R10102", "R10103", "R10104", "R10503",
    "R10504", "R11000", "R11001", "R11002", "R11007", "R11008"};

// Compared with a buff's m_type, as are the kinds below. A fighter holding this one at the moment
// of death takes the branch of died() that allows no revival.
constexpr int64_t kDisableRelive = 2085;
constexpr std::array<int64_t, 3> kAbsorbKinds = {3020, 3030, 3031};

// A missing or malformed row comes back as nil, so callers need a single isTable test before
// reading columns.
Value row(const char* table, int64_t key) {
    const Value r = base::Config::get(table)[key];
    return r.isTable() ? r : Value();
}

// Ids and resource names may arrive as text or as numbers; both become text, and anything else
// becomes empty, which callers read as not set.
std::string textOrNumber(const Value& v) {
    return v.isText() ? v.toText() : (v.isNumber() ? v.toText() : std::string());
}

}  // namespace

std::shared_ptr<BattleRole> BattleRole::New(const Value& record) {
    auto fighter = std::make_shared<BattleRole>(record);
    // Loading cannot move into the constructor: it calls self(), and shared_from_this works only
    // once a shared_ptr owns the object.
    fighter->addToLayerOrLoad();
    return fighter;
}

BattleRole::BattleRole(const Value& r) : record(r) {
    id = r["id"].toInt(0);
    special_born = r["special_born"].truthy();
    lev = r["lev"].toInt(1);
    speed = r["speed"].toInt(0);
    is_main_role = r["is_main_role"].truthy();
    rid = r["rid"].toInt(0);
    srv_id = textOrNumber(r["srv_id"]);
    sex = r["sex"].toInt(0);
    // A starting value; chooseKind sets it to 0 for players.
    bid = rid;
    career = r["career"].toInt(0);
    anger = r["anger"].toInt(0);
    const std::string serv = srv_id.empty() ? std::string("demo_1") : srv_id;
    // Names come from other players: kept escaped, as every markup that shows them expects.
    name = common::escapeRichText(common::transformNameByServ(textOrNumber(r["name"]), serv));

    // The order matters from here on: the flags below and chooseKind all read the specials, which
    // must be filled first.
    readSpecials(r["specials"]);
    isFetterPartnerBorn = special(9) == 1;
    // Tests the career sent in the record, before chooseKind can replace it with the design row's.
    isReduceBorn = special(11) == 1 && career == 4;
    isFateWeapon = special(12) == 1;
    bianshen_bid = special(8);
    chooseKind();

    setGridPos(r);
    pos = r["pos"].toInt(0);
    hp = r["hp"].toInt(0);
    // The server may leave hp_max out or send 0; every percentage divides by it.
    hp_max = r["hp_max"].toInt(1);
    if (hp_max <= 0) {
        if (r["hp_max"].isNumber())
            engine::logError("battle: fighter %lld with hp_max %lld, taken as 1",
                             static_cast<long long>(id), static_cast<long long>(hp_max));
        hp_max = 1;
    }
}

BattleRole::~BattleRole() = default;

int64_t BattleRole::special(int64_t key) const {
    // An absent key reads as 0, and the callers treat 0 as not set, so a special sent with value 0
    // acts like one never sent.
    auto it = specials_.find(key);
    return it == specials_.end() ? 0 : it->second;
}

void BattleRole::readSpecials(const Value& specials) {
    for (int64_t i = 1; i <= specials.size(); ++i) {
        const int64_t key = specials[i]["key"].toInt(0);
        // The first entry for a key wins: key 5 sent with 3 and then with 4 stays 3.
        if (!specials_.contains(key)) specials_[key] = specials[i]["val"].toInt(0);
    }
}

// Picks type, model and size from srv_id, which doubles as a kind marker: "mon", "pet" and
// "destiny" have their own tables, and any other text means a player. Whatever the branch, the
// shared tail then fills in defaults and the columns the design rows have in common.
void BattleRole::chooseKind() {
    Value design;
    if (srv_id == "mon") {
        type = "mon";
        design = row("Mon", rid);
        if (design.isTable()) {
            if (design["res_id"].isText()) res = design["res_id"].toText();
            // The monster's own appearance list holds pairs of id and value.
            const Value& list = design["animate_res"];
            if (list.isTable() && list.size() > 0) {
                // Rewrites the pairs into the shape applyAppearance reads. A pair of 1 and "W5"
                // becomes ant_id 1 with ant_val "W5", and dis_method 1 puts it in the pass that
                // sets single parts, so it ends as the weapon.
                Value entries = Value::table();
                for (int64_t i = 1; i <= list.size(); ++i) {
                    Value e = Value::table();
                    e.set("ant_id", list[i][1]);
                    e.set("ant_val", list[i][2]);
                    e.set("dis_method", 1);
                    entries.append(e);
                }
                animate_res = entries;
            }
        }
        // A monster whose model is a role body is built from layers like a player and needs a
        // weapon. Its type becomes "role" while srv_id stays "mon".
        if (common::PathTool::getSpineTypeByName(res) == "role") {
            add_act_spine = true;
            weapon_res = common::PathTool::getCareerWeaponRes(design["career"].toInt(0), sex);
            type = "role";
        } else if (design.isTable()) {
            foot_res = textOrNumber(design["halo_id"]);
            if (design["model_size"].isNumber()) scale = design["model_size"].toNumber(1);
        }
    } else if (srv_id == "pet") {
        type = "pet";
        // A non-zero special 1 names the partner row to use; otherwise rid does.
        const int64_t partner = special(1) != 0 ? special(1) : rid;
        design = row("PartnerBase", partner);
        if (design.isTable()) {
            res = textOrNumber(design["resource"]);
            // The alternative model is used only when the row really has one, so the flag alone
            // cannot leave the fighter without a model.
            if (special(2) == 1 && !textOrNumber(design["by_resource"]).empty())
                res = textOrNumber(design["by_resource"]);
        }
        partnerExtras(design);
    } else if (srv_id == "destiny") {
        type = "destiny";
        design = row("DestinyInstrumentActivate", rid);
        if (design.isTable()) {
            res = textOrNumber(design["res"]);
            if (design["fight_size"].isNumber()) scale = design["fight_size"].toNumber(1);
        }
        // Leaves this kind without a name to show.
        name.clear();
    } else {
        // Career 0 has no row of its own here and is looked up as 1. The field itself keeps 0
        // unless the row supplies a career further down.
        const int64_t c = career == 0 ? 1 : career;
        design = row("RoleCareer", c);
        bid = 0;
        add_act_spine = true;
        res = common::PathTool::getCareerRes(design.isTable() ? design["career"].toInt(c) : c, sex);
        weapon_res = common::PathTool::getCareerWeaponRes(
            design.isTable() ? design["career"].toInt(c) : c, sex);
        // A developer's skin: on a test server every player shows that model instead.
        if (common::GlobalConstants::getInstance().IS_TEST_SERVER) {
            const std::string skin =
                common::SaveLocalData::getInstance().readStringForKey(kDebugResKey);
            if (!skin.empty()) {
                res = skin;
                is_mon_res = true;
                type = "mon";
                add_act_spine = false;
                weapon_res.clear();
            }
        }
    }
    // Every branch can end without a model, for instance when its row is missing; this one keeps
    // the later path lookups from getting an empty name.
    if (res.empty()) res = "H30000";

    // Both tests are needed: a monster drawn as a role no longer has type "mon", and a player
    // under the test skin has that type but not the srv_id.
    pingfen = (type == "mon" || srv_id == "mon" || srv_id == "pet") ? special(4) : 0;
    // A list from the monster's design row wins; the record's list is used only when there was
    // none.
    if (animate_res.isNil()) animate_res = record["animate_res"];

    height = 0;
    if (design.isTable()) {
        if (const double h = design["height"].toNumber(0); h != 0) {
            height = h;
            // Tells firstFrame to keep this height. Without it the height is measured from the
            // drawn model, as is a width still at 0.
            heightFromDesign_ = true;
        }
        if (const double w = design["width"].toNumber(0); w != 0) width = w;
        if (!textOrNumber(design["anime_die"]).empty())
            anime_die = textOrNumber(design["anime_die"]);
        if (!textOrNumber(design["die_effect"]).empty())
            die_effect = textOrNumber(design["die_effect"]);
        if (design["career"].isNumber()) career = design["career"].toInt(career);
    }
}

// Reads specials 5, 6, 7 and 10, each 0 when absent, and adds the matching effects. It also builds
// the shown name: a partner "Ann" at stage 3 becomes "Ann+3", and a rebirth prefix then goes in
// front of that.
void BattleRole::partnerExtras(const Value& design) {
    const int64_t stage = special(5);
    if (stage > 0) {
        const Value stageRow = row("PartnerStageEffect", stage);
        if (stageRow.isTable() && stageRow["has_surface"].toInt(0) == 1 &&
            !textOrNumber(stageRow["effect"]).empty())
            effect_spine_name = textOrNumber(stageRow["effect"]);
        // Without a partner row there is no ornament, but the stage still shows in the name.
        if (design.isTable()) {
            shipin_res = textOrNumber(design["sp_resource"]);
            // The ornament also takes the weapon slot, because SpineRenderer::New is given
            // weapon_res; shipin_res is handed over separately later.
            weapon_res = shipin_res;
        }
        name = name + "+" + std::to_string(stage);
    }
    if (const int64_t halo = special(6); halo != 0) {
        const Value haloRow = row("PartnerHaloEffect", halo);
        if (haloRow.isTable()) ring_effect_name = textOrNumber(haloRow["effect"]);
    }
    if (const int64_t rebirth = special(7); rebirth != 0) {
        const Value rebirthRow = row("PartnerRebirthEffect", rebirth);
        if (rebirthRow.isTable()) {
            if (!textOrNumber(rebirthRow["effect"]).empty())
                rebirth_effect_name = textOrNumber(rebirthRow["effect"]);
            Value vo = Value::table();
            vo.set("rebirth", rebirth);
            // The prefix comes through a feature link, so this code does not include the hero
            // feature. An answer that is neither text nor number adds nothing.
            name = textOrNumber(base::FeatureLinks::call("HeroCalculate.getPrefixNameByVo", {vo})) +
                   name;
        }
    }
    if (const int64_t blood = special(10); blood != 0) {
        const Value bloodRow = row("BloodStage", blood);
        if (bloodRow.isTable() && !textOrNumber(bloodRow[1]["res"]).empty())
            fightRingEffectName = textOrNumber(bloodRow[1]["res"]);
    }
}

void BattleRole::setGridPos(const Value& r) {
    const auto& g = common::GlobalConstants::getInstance();
    // Sides are relative to the battle's own group, so Battle's group has to be set before any
    // fighter is built.
    const bool own = r["group"].toInt(0) == Battle::getInstance().group;
    // Keeps a missing slot apart from slot 0: the first is passed on as nullopt, the second as a
    // number.
    const std::optional<int64_t> slot =
        r["pos"].isNumber() ? std::optional<int64_t>(r["pos"].toInt(0)) : std::nullopt;
    if (own) {
        // Own fighters enter at the left edge and the others at the right, both at half the
        // screen's height. The sign in obj_type serves as facing and as a multiplier for offsets
        // throughout the display code.
        enter_pos = {0, g.SCREEN_HEIGHT / 2.0};
        obj_type = 1;
    } else {
        enter_pos = {static_cast<double>(g.SCREEN_WIDTH), g.SCREEN_HEIGHT / 2.0};
        obj_type = -1;
    }
    // A slot the formation table lacks (logged there) stands on its side's first slot, as a
    // slot below 1 does, never at the grid's origin in the screen's corner.
    std::optional<engine::Vec2> at = BattleGrid::pos2grid(slot, own);
    if (!at) at = BattleGrid::pos2grid(1, own);
    grid_pos = at.value_or(engine::Vec2{});
    // The home place. Guarding may change grid_pos, and Battle::resetGuards restores it from this
    // copy.
    grid_pos_bak = grid_pos;
    group = r["group"].toInt(0);
}

void BattleRole::applyAppearance() {
    const Value& list = animate_res;
    // Pass 2 runs first because it can replace the whole model and set is_mon_res, which the body
    // and head cases of pass 1 test. In the other order those cases would act before the flag is
    // known.
    for (int pass : {2, 1}) {
        for (int64_t i = 1; i <= list.size(); ++i) {
            const Value& e = list[i];
            const std::string val = textOrNumber(e["ant_val"]);
            if (val.empty() || e["dis_method"].toInt(0) != pass) continue;
            if (pass == 2) {
                // The letter R anywhere in the value decides. "H30000" has none and replaces the
                // model itself; "R05000" has one and is kept in change_res, to be laid over the
                // finished body by changeRes.
                if (val.find('R') == std::string::npos) {
                    res = val;
                    is_mon_res = true;
                    type = "mon";
                    add_act_spine = false;
                } else {
                    change_res = val;
                }
                continue;
            }
            switch (e["ant_id"].toInt(0)) {
                case 1:
                    weapon_res = val;
                    break;
                case 5:
                    beast_spine_name = val;
                    break;
                case 6:
                    effect_spine_name = val;
                    break;
                case 7:
                    if (!is_mon_res) res = val;
                    break;
                case 8:
                    if (!is_mon_res) head_res = val;
                    break;
                case 11:
                    hola_spine_name = val;
                    break;
                case 14:
                    lingqi_spine_name = val;
                    break;
                case 15:
                    common_effect_name = val;
                    break;
                // Sets ornament and weapon together, as partnerExtras does.
                case 99:
                    shipin_res = val;
                    weapon_res = val;
                    break;
                default:
                    break;
            }
        }
    }
    // Cleared after both passes, since the weapon cases write without testing is_mon_res. The
    // ornament in shipin_res is left alone.
    if (is_mon_res) {
        weapon_res.clear();
        head_res.clear();
    }
}

std::string BattleRole::standName() const {
    return std::find(kStand2Bodies.begin(), kStand2Bodies.end(), res) != kStand2Bodies.end()
               ? "stand2"
               : "stand";
}

double BattleRole::hpPercent() const {
    if (hp_max <= 0) return 0;
    // Clamped to 0 to 100: 30 of 120 gives 25, 150 of 120 gives 100, and a negative hp gives 0.
    return std::clamp(100.0 * static_cast<double>(hp) / static_cast<double>(hp_max), 0.0, 100.0);
}

bool BattleRole::isFriend() const {
    return group == Battle::getInstance().group;
}

std::string BattleRole::plainName() const {
    // Undoes the constructor's escaping for text drawn without markup, such as the name firstFrame
    // passes to the bars. Anything that builds markup must use name itself.
    return common::unescapeRichText(name);
}

bool BattleRole::isDiableRelieve() const {
    // Looks at the buffs held now, so the answer is lost once died() has emptied magic_list.
    return std::any_of(magic_list.begin(), magic_list.end(),
                       [](const BattleBuff& b) { return b.m_type == kDisableRelive; });
}

bool BattleRole::hadXishou() const {
    return std::any_of(magic_list.begin(), magic_list.end(), [](const BattleBuff& b) {
        return std::find(kAbsorbKinds.begin(), kAbsorbKinds.end(), b.m_type) != kAbsorbKinds.end();
    });
}

// Builds one block of markup for each key in buff_icon, listing under it the buffs of magic_list
// with that type. A buff whose type has no key there is not shown. The name goes in as it is
// because it is already escaped.
std::string BattleRole::formatBuffStr() const {
    std::string out = "<div fontcolor=#00ff00>    " + name + "  </div><div>" + std::to_string(lev) +
                      "级                  出手顺序" + std::to_string(speed) + "</div><img src='" +
                      common::PathTool::getCommonRes("line3") + "'/><div>\n</div>";
    bool first = true;
    for (const auto& [group, on] : buff_icon) {
        const std::string icon =
            common::PathTool::getImage("battle", "magic_effect" + std::to_string(group));
        out += (first ? "<div>   </div><img src='" : "<div>\n   </div><img src='") + icon + "'/>";
        first = false;
        const char* title = group == 1 ? "减益效果" : (group == 2 ? "增益效果" : "控制效果");
        out += std::string("<div fontcolor=#ffff00>") + title + "</div>";
        for (const BattleBuff& b : magic_list) {
            if (b.type != group) continue;
            const Value magic = row("SkillMagic", b.bid);
            const std::string desc =
                magic.isTable() ? textOrNumber(magic["magic_desc"]) : std::string();
            if (!desc.empty()) {
                // A lasting buff shows only its description; any other gets its remaining rounds
                // after a comma.
                out += b.duration == kLastingDuration
                           ? "<div fontsize=18>\n         " + desc + "</div>"
                           : "<div fontsize=18>\n         " + desc + "," +
                                 std::to_string(b.duration) + "回合</div>";
            } else {
                // Without a description the buff's number is shown, so it still takes a line.
                out += "<div fontsize=18>\n         效果:" + std::to_string(b.bid) + "</div>";
            }
            for (int64_t i = 1; i <= b.effect_list.size(); ++i) {
                const Value& e = b.effect_list[i];
                const Value descRow = row("FabaoEffectDesc", e["effect_bid"].toInt(0));
                if (!descRow.isTable()) continue;
                std::string line;
                const Value& pairs = descRow["desc2"];
                for (int64_t k = 1; k <= pairs.size(); ++k) {
                    // The two defaults differ on purpose of the comparison: with both values
                    // missing, -1 never equals -2. The loop does not stop at a match, so the last
                    // matching pair gives the text.
                    if (pairs[k][1].toInt(-1) == e["index"].toInt(-2))
                        line = textOrNumber(pairs[k][2]);
                }
                out += "<div fontsize=18>\n           " + line + "</div>";
            }
        }
    }
    return out;
}

// ---- display

std::shared_ptr<BattleRole> BattleRole::self() {
    return std::static_pointer_cast<BattleRole>(shared_from_this());
}

engine::Node* BattleRole::root() const {
    // Null before the renderer is built and again once its node is gone, which makes this the
    // guard for the display methods. The pointer is borrowed from the renderer; fetch it again in
    // a delayed callback instead of keeping it.
    if (!spine_renderer || !spine_renderer->isRootLive()) return nullptr;
    return spine_renderer->root.get();
}

void BattleRole::actStart() {
    Battle::getInstance().actStart(*this);
}

void BattleRole::actFinish() {
    Battle::getInstance().actFinish(*this);
}

void BattleRole::attackPoint(const std::string& animation) {
    Battle::getInstance().attackPoint(*this, animation);
}

void BattleRole::calcMagicHurt() {
    Battle::getInstance().calcMagicHurt(*this);
}

// The k-th skill's effects load k seconds after joining, a second after the one before: one
// call waits at a time however many skills the fighter has, and a finished battle or a fighter
// gone ends the chain.
void BattleRole::loadSkillAfter(int64_t k) {
    if (k > record["skills"].size()) return;
    std::weak_ptr<BattleRole> weak = self();
    services::GlobalTimeTicket::getInstance().delayTimeTicket(1.0, [weak, k] {
        auto f = weak.lock();
        if (!f || Battle::getInstance().isFinish()) return;
        const Value& skills = f->record["skills"];
        if (k > skills.size()) return;
        SkillAct::addSpineBySkill(skills[k]["bid"].toInt(0), f->res, f->add_act_spine);
        f->loadSkillAfter(k + 1);
    });
}

void BattleRole::addToLayerOrLoad() {
    // Requested now, long before the death that needs it.
    if (!die_effect.empty()) SkillAct::addSpine(die_effect);
    loadSkillAfter(1);
    std::weak_ptr<BattleRole> weak = self();
    // A layered role is built straight away; only the other kinds wait for a texture.
    if (type == "role") {
        addToLayer();
        return;
    }
    const auto files = common::PathTool::getSpineByName(res);
    // Another live spine of this model means there is no need to wait for the load.
    if (common::SpinePool::getInstance().liveCount(files.json)) {
        addToLayer();
        return;
    }
    Battle::setSimpleColor();
    common::textureAddImageAsync(files.png, [weak](engine::TexturePtr) {
        // Put back before the early returns, so the setting is restored even when the fighter is
        // gone or the battle is over.
        Battle::setDefaultlColor();
        auto f = weak.lock();
        if (!f || Battle::getInstance().isFinish()) return;
        f->addToLayer();
    });
}

namespace {

std::optional<engine::Vec2> pairOf(const Value& v) {
    // Both entries must be numbers; half a pair counts as none, and the caller chooses what to use
    // instead.
    if (!v.isTable() || !v[1].isNumber() || !v[2].isNumber()) return std::nullopt;
    return engine::Vec2{v[1].toNumber(0), v[2].toNumber(0)};
}

engine::SkeletonAnimationPtr loopingSpine(const std::string& name, double facing,
                                          const std::string& action = "") {
    auto spine = common::createSpineByName(name);
    // The animation is taken to have the spine's own name unless another is given. If the spine
    // lacks it, the spine is still returned, just without that loop. A facing of -1 mirrors it.
    const std::string anim = action.empty() ? name : action;
    if (spine->findAnimation(anim)) spine->setAnimation(0, anim, true);
    spine->setScaleX(facing);
    return spine;
}

}  // namespace

void BattleRole::addToLayer() {
    const auto& view = Battle::getInstance().battle_view();
    // Needs a view with its role layer, and does nothing once a renderer exists, so a second call
    // cannot build the fighter twice.
    if (!view || !view->role_layer || spine_renderer) return;
    const engine::Vec2 point = BattleGrid::gridPosToScreenPos(grid_pos);
    // Has to come before the renderer is chosen, because it may change type, res, weapon and head,
    // all read just below.
    applyAppearance();

    if (type == "role" && (!weapon_res.empty() || add_act_spine)) {
        spine_renderer =
            common::SpineRenderer::New(point, res, scale, true, "stand", weapon_res, "", head_res);
        const Value args = base::Config::get("RoleResArgs2");
        if (sex == 1 && !head_res.empty())
            spine_renderer->chibang_xy_fix =
                pairOf(args["chibang"]["xy_fix"][career]).value_or(engine::Vec2{0, 0});
        // Config lists count from 1 while sex counts from 0, so sex 0 reads entry 1 and sex 1
        // reads entry 2. Without a valid pair the renderer's own offset stays.
        if (auto fix = pairOf(args["toushi_scene"]["xy_fix"][career][sex + 1]))
            spine_renderer->head_xy_fix = fix;
        spine_renderer->action_single = true;
        // Career 0 is read as 1 again: careers 0 and 1 both give "R00001", career 3 gives
        // "R00003".
        spine_renderer->event_res = "R0000" + std::to_string(career == 0 ? 1 : career);
        spine_renderer->event_spine = common::createSpineByName("R00001", "stand");
        if (spine_renderer->root) spine_renderer->root->addChild(spine_renderer->event_spine);
        spine_renderer->sex = sex;
        spine_renderer->career = career;
    } else {
        spine_renderer = common::SpineRenderer::New(point, res, scale, false, "", weapon_res);
    }
    common::SpineRenderer& r = *spine_renderer;
    r.id = id;
    r.stand = standName();

    const auto& spineRoot = r.spine_root;
    if (!foot_res.empty() && r.spine) {
        r.chibang = loopingSpine(foot_res, static_cast<double>(obj_type));
        r.root->addChild(r.chibang, -1);
        r.no_cb_act = true;
    }
    if (!beast_spine_name.empty()) {
        beast_spine = loopingSpine(beast_spine_name, static_cast<double>(obj_type), "stand");
        // Stands 70 units behind the fighter and 120 above: at x 300 that is 230 for the own side
        // and 370 for the other. It hangs on the role layer and not under the root, so leaveScreen
        // has to remove it separately.
        beast_spine->setPosition({point.x - 70.0 * static_cast<double>(obj_type), point.y + 120});
        view->role_layer->addChild(beast_spine);
    }
    const auto decorate = [&](const std::string& name, int z, engine::Node* parent) {
        // An empty name or a missing parent gives a null node, so each decoration field stays null
        // when there is nothing to show.
        if (name.empty() || !parent) return engine::NodePtr();
        auto spine = loopingSpine(name, static_cast<double>(obj_type));
        parent->addChild(spine, z);
        return engine::NodePtr(spine);
    };
    effect_spine = decorate(effect_spine_name, 99, spineRoot.get());
    common_effect_spine = decorate(common_effect_name, 0, spineRoot.get());
    const bool ringModel = base::FeatureLinks::call("HeroEquipCtrl.isRingModelOn").truthy();
    if (type == "pet" && !fightRingEffectName.empty() && ringModel)
        fightRingEffect = decorate(fightRingEffectName, -1, spineRoot.get());
    // The two rings exclude each other: the plain one is made only when the fight ring was not.
    if (!fightRingEffect) ring_effect = decorate(ring_effect_name, -1, spineRoot.get());
    hola_effect = decorate(hola_spine_name, -1, r.root.get());
    if (!lingqi_spine_name.empty() && spineRoot) {
        const auto made = common::createSpine("role", lingqi_spine_name, "", spineRoot, -1);
        lingqi_spine = made.node;
        // Plays the animation named after the spine when the file that was really loaded carries
        // that name, and "P10001" otherwise, as for a substitute resource.
        const std::string anim =
            made.json.find(lingqi_spine_name) != std::string::npos ? lingqi_spine_name : "P10001";
        if (lingqi_spine->findAnimation(anim)) lingqi_spine->setAnimation(0, anim, true);
        lingqi_spine->setScaleX(static_cast<double>(obj_type));
        lingqi_spine->setPositionY(0);
        const Value height2 = base::Config::get("SpiritHeight")[lingqi_spine_name]["height2"];
        // Raises the body to the height listed for this spirit; without a number the body stays
        // where it is.
        if (height2.isNumber()) spineRoot->setPositionY(height2.toNumber(0));
    }
    rebirth_effect = decorate(rebirth_effect_name, 1, spineRoot.get());

    r.anime_die = anime_die.empty() ? "die" : anime_die;
    r.is_mon_res = is_mon_res;
    r.shipin_res = shipin_res;
    r.addToLayer(view->role_layer);
    r.reverse(static_cast<double>(obj_type));
    // These are copies. A later change on the fighter must be written to the renderer as well, the
    // way relive does with grid_pos.
    r.pingfen = pingfen;
    r.res = res;
    r.obj_type = obj_type;
    r.grid_pos = grid_pos;
    r.is_main_role = is_main_role;
    r.is_friend = isFriend();
    r.type = type;
    r.bid = bid;

    // Only possible now: changeRes needs a live root and hides the layers that were just built.
    if (!change_res.empty()) changeRes(change_res);
    // A stand-by height until firstFrame sets the real one.
    r.role_height = 170;
    SkillAct::setAnimation(spine_renderer, r.stand, true);

    // A fighter that arrives with no hp goes straight to its death, which takes precedence over an
    // entrance.
    if (hp <= 0) {
        willDie();
    } else if (special_born) {
        playEntrance();
        special_born = false;
        std::weak_ptr<BattleRole> weak = self();
        r.playBorn([weak] {
            if (auto f = weak.lock()) Battle::getInstance().roleReady(*f);
        });
    }
    std::weak_ptr<BattleRole> weak = self();
    // The remaining setup waits one frame, since firstFrame reads the model's bounding box.
    services::GlobalTimeTicket::getInstance().delayTimeTicket(
        1.0 / common::GlobalConstants::getInstance().DEFAULT_FPS, [weak] {
            if (auto f = weak.lock()) f->firstFrame();
        });
    floatBattleFateWeapon();
}

// Plays the arrival effect for a special_born fighter. The partner kind also shakes the screen
// and, for a named pet, shows a message; its effect faces the fighter's way, while the ordinary
// one is mirrored.
void BattleRole::playEntrance() {
    SkillAct::EffectList fx;
    if (isFetterPartnerBorn) {
        fx.down = "E60408";
        SkillAct::effectUser(self(), std::nullopt, spine_renderer, fx,
                             static_cast<double>(obj_type), true);
        if (const auto& view = Battle::getInstance().battle_view()) view->shakeScreen(Value(50));
        if (type == "pet" && !name.empty()) {
            const std::string colour = common::tranformC3bTostr(310);
            // The name is already escaped, so it can stand inside this markup without breaking it.
            const std::string line = (isFriend() ? std::string("金光一闪，<div fontcolor=")
                                                 : "对方金光一闪，<div fontcolor=") +
                                     colour + ">" + name + "</div> 杀入场内！";
            common::message2(line);
        }
        return;
    }
    fx.down = "E60405";
    SkillAct::effectUser(self(), std::nullopt, spine_renderer, fx, -static_cast<double>(obj_type),
                         true);
}

void BattleRole::firstFrame() {
    // The battle may have ended or the node gone during the frame's wait; then nothing is built
    // and no readiness is reported.
    if (Battle::getInstance().isFinish() || !root()) return;
    common::SpineRenderer& r = *spine_renderer;
    engine::Rect box;
    if (r.spine) box = r.spine->getBoundingBox();
    if (width == 0) width = box.size.width;
    // A height from the design row is kept, any other is overwritten with the measured one.
    if (!heightFromDesign_) height = box.size.height;
    r.role_height = height;
    r.role_width = width;

    common::SpineRenderer::FighterUi ui;
    ui.id = id;
    ui.hp = hp;
    ui.hp_max = hp_max;
    ui.name = plainName();
    ui.own_side = isFriend();
    ui.is_partner = type == "pet";
    // The destiny kind gets no bars or name.
    if (type != "destiny") r.setupUI(ui);

    auto touch = engine::Layout::create();
    touch->setContentSize({90, 160});
    // Half of the 90 wide area to the left, so it is centred on the fighter's root.
    touch->setPosition({-45, 0});
    touch->setTouchEnabled(true);
    std::weak_ptr<BattleRole> weak = self();
    touch->addTouchEventListener([weak](engine::Widget* sender, engine::Widget::TouchEventType t) {
        auto f = weak.lock();
        // Reacts to the start of a touch only, and a fate weapon shows no tips. The record is
        // built inside the listener, so it lists the buffs held at the time of the touch.
        if (!f || t != engine::Widget::TouchEventType::BEGAN || f->isFateWeapon) return;
        common::CommonTipsManager::getInstance().showBattleBuffTips(
            f->buffTipsRecord(), sender->getTouchBeganPosition());
    });
    r.root->addChild(touch);
    touch_layer = touch;

    auto panel = engine::Layout::create();
    auto bg = engine::Scale9Sprite::create(common::PathTool::getCommonRes("bg_26"),
                                           engine::Rect{18, 18, 60, 60});
    panel->addChild(bg);
    common::RichLabelOptions options;
    options.charSpace = 0;
    options.fontSize = 20;
    options.lineSpace = 5;
    options.maxWidth = 500;
    auto label = common::RichLabel::create(options);
    panel->addChild(label);
    panel->setVisible(false);
    // The own side gets x 0, as obj_type - 1 is 0. For the other side it is -2, so 485 times -2,
    // divided by 8, times 3 gives -363.75, which pulls the panel towards the middle of the screen.
    panel->setPosition({(500.0 - 15) * static_cast<double>(obj_type - 1) / 8 * 3, box.size.height});
    r.root->addChild(panel, 2);
    buff_info_layer = panel;
    content = label;

    // Comes last, when size, bars and touch area are all in place.
    Battle::getInstance().roleReady(*this);
}

// Copies the fighter's state into plain values for the tips, which therefore need no pointer to
// the fighter. What changes later does not reach a record already handed out.
Value BattleRole::buffTipsRecord() const {
    Value v = Value::table();
    v.set("name", name);
    v.set("lev", lev);
    v.set("speed", speed);
    Value icons = Value::table();
    for (const auto& [group, on] : buff_icon)
        icons.set(group, on);
    v.set("buff_icon", icons);
    Value list = Value::table();
    for (const BattleBuff& b : magic_list) {
        Value e = Value::table();
        e.set("bid", b.bid);
        e.set("magic_bid", b.magic_bid);
        e.set("duration", b.duration);
        e.set("type", b.type);
        e.set("m_type", b.m_type);
        e.set("effect_list", b.effect_list);
        e.set("fold", b.fold);
        e.set("magic_group", b.magic_group);
        e.set("change_list", b.change_list);
        list.append(e);
    }
    v.set("magic_list", list);
    // Added only for a non-zero id, as a list of type and id. A fighter with a replaced model is
    // given as "role", whatever its type says.
    if (bianshen_bid != 0) {
        Value card = Value::table();
        card.append(is_mon_res ? std::string("role") : type);
        card.append(bianshen_bid);
        v.set("bianshen_effect", card);
    }
    return v;
}

void BattleRole::floatBattleFateWeapon() {
    if (!isFateWeapon || !spine_renderer || !engine::isLive(spine_renderer->spine)) return;
    // Ten units up and ten down, a second each; the moves cancel out, so the weapon does not drift
    // however long it floats.
    spine_renderer->spine->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(1, {0, 10}), engine::MoveBy::create(1, {0, -10})})));
}

void BattleRole::leaveScreen() {
    if (engine::Node* node = root()) node->removeFromParent();
    // The beast is not a child of the root and would otherwise stay behind on the role layer.
    if (engine::isLive(beast_spine)) beast_spine->removeFromParent();
}

// ---- death, relive and display states

namespace {

constexpr double kDeathStagger = 5;
constexpr int kMoveBackTag = 0x4d42;  // the walk home after a guard

void playFightSound(const std::string& key, const std::string& fallback) {
    const Value sound = base::Config::get("FightSound")[key];
    // No entry means silence. The fallback is for an entry that exists but holds no usable name.
    if (sound.isNil()) return;
    std::string name = textOrNumber(sound);
    if (name.empty()) name = fallback;
    common::AudioMgr::getInstance().playEffect(common::AudioMgr::AUDIO_TYPE::BATTLE, name);
}

}  // namespace

// Starts a death. Without a screen node it happens at once; otherwise it is decided two frames
// later, about 0.07 seconds at 30 frames a second, and a fighter whose chain still has acts to
// wait for is only marked, so that its death comes when they finish.
void BattleRole::willDie() {
    will_die = true;
    if (!root()) {
        died();
        // Cleared on this path too, so the flag is true only while a death is pending.
        will_die = false;
        return;
    }
    std::weak_ptr<BattleRole> weak = self();
    const double frames = 2.0 / common::GlobalConstants::getInstance().DEFAULT_FPS;
    root()->runAction(engine::Sequence::create(
        {engine::DelayTime::create(frames), engine::CallFunc::create([weak] {
             auto f = weak.lock();
             if (!f) return;
             f->will_die = false;
             if (Battle::getInstance().waitAct(f->id) > 0)
                 Battle::getInstance().setWaitActFinish(f->id);
             else
                 f->died();
         })}));
}

void BattleRole::died() {
    // Makes a second call harmless: sound, fall number and buff removal happen once for each
    // death.
    if (is_die) return;
    playFightSound(res + "_die", "b_die");
    is_die = true;
    fell = Battle::getInstance().nextFall();
    if (spine_renderer) spine_renderer->is_die = true;
    if (spine_renderer && engine::isLive(spine_renderer->shadow))
        spine_renderer->shadow->setVisible(false);
    if (spine_renderer) SkillAct::clearAllEffect(spine_renderer);
    // Must be read before the loop below removes the buff that gives the answer.
    const bool noRelive = isDiableRelieve();
    // Ends only because removeBuff takes the front entry out of magic_list; that call must keep
    // doing so for the id it is given.
    while (!magic_list.empty())
        Battle::getInstance().removeBuff(*this, magic_list.front().magic_bid);
    // From here on it is display only. The state above is complete even for a fighter not on
    // screen.
    if (!root()) return;

    std::weak_ptr<BattleRole> weak = self();
    const auto fall = [weak](bool standFirst) {
        auto f = weak.lock();
        if (!f || !f->root()) return;
        if (standFirst) SkillAct::setAnimation(f->spine_renderer, f->spine_renderer->stand, false);
        f->root()->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.3), engine::CallFunc::create([weak] {
                 auto g = weak.lock();
                 // Checked again after the 0.3 seconds: a fighter revived meanwhile must not drop
                 // into its death pose or lose its hp bar.
                 if (!g || !g->is_die || !g->spine_renderer) return;
                 SkillAct::setAnimation(g->spine_renderer, g->spine_renderer->anime_die, false);
                 g->spine_renderer->setBlackDie(true);
                 if (engine::isLive(g->spine_renderer->hp_root))
                     g->spine_renderer->hp_root->setVisible(false);
             })}));
    };
    SkillAct::EffectList fx;
    fx.delay_time = kDeathStagger;
    if (!noRelive) {
        if (self_kill) {
            // Ten frames, a third of a second at 30 frames a second, before the fall of a fighter
            // that killed itself.
            const double wait = 5.0 / common::GlobalConstants::getInstance().DEFAULT_FPS * 2;
            if (const auto& view = Battle::getInstance().battle_view())
                view->runAction(
                    engine::Sequence::create({engine::DelayTime::create(wait),
                                              engine::CallFunc::create([fall] { fall(false); })}));
        } else if (!die_effect.empty()) {
            // Here the fall is the effect's callback, and the fighter is first set to its idle
            // pose.
            fx.up = die_effect;
            SkillAct::effectUser(self(), kDeathStagger, spine_renderer, fx,
                                 -static_cast<double>(obj_type), true, 0, 0,
                                 [fall] { fall(true); });
        }
        return;
    }
    // The death without revival: it has its own effect and uses the renderer's playDeath in place
    // of the fall above.
    is_disable_relieve = true;
    fx.up = "E62930";
    SkillAct::effectUser(self(), kDeathStagger, spine_renderer, fx, -static_cast<double>(obj_type),
                         true);
    // Holds the renderer and not the fighter, as the callback only hides the hp bar. It is weak,
    // so the callback does not keep the renderer alive.
    std::weak_ptr<common::SpineRenderer> renderer = spine_renderer;
    spine_renderer->playDeath([renderer] {
        if (auto r = renderer.lock(); r && engine::isLive(r->hp_root))
            r->hp_root->setVisible(false);
    });
}

void BattleRole::ActFinishCallBack() {
    // Ends a death put off by willDie. If the fighter is dead already this does nothing, but the
    // black screen is cancelled in either case.
    died();
    Battle::getInstance().cancleBlackScreen();
}

// Sends a fighter home after guarding. One that killed itself does not walk; its chain simply
// plays on.
void BattleRole::dieRoleMoveBack() {
    if (self_kill) {
        Battle::getInstance().playOrder(*this);
        return;
    }
    if (!root()) return;
    std::weak_ptr<BattleRole> weak = self();
    const FighterPtr me = self();
    // The fighter fades out, is moved while it cannot be seen and fades in again. The place is
    // read when the move happens, so a grid_pos changed during the wait is respected. The wait
    // count is zeroed at the same moment.
    auto walk = engine::Sequence::create(
        {engine::DelayTime::create(1), SkillAct::fadeOut(me, spine_renderer, std::nullopt, 0.2),
         engine::DelayTime::create(0.2), engine::CallFunc::create([weak] {
             auto f = weak.lock();
             if (!f || !f->spine_renderer) return;
             f->spine_renderer->setPosByGrid(f->grid_pos);
             Battle::getInstance().setWaitAct(f->id, 0);
         }),
         SkillAct::fadeIn(me, spine_renderer, std::nullopt, 0.3)});
    // Lets cancelMoveBack find this walk among the other actions on the root.
    walk->setTag(kMoveBackTag);
    root()->runAction(std::move(walk));
}

// Completes a walk home at once. Without a tagged walk it changes nothing, so it can be called at
// the start of any chain.
void BattleRole::cancelMoveBack() {
    if (!root() || !root()->getActionByTag(kMoveBackTag)) return;
    root()->stopActionByTag(kMoveBackTag);
    // The walk may have been stopped in mid-fade, which would leave the layers half transparent.
    for (const auto& layer : spine_renderer->layers())
        layer->setOpacity(255);
    spine_renderer->setPosByGrid(grid_pos);
    // The stopped walk can no longer do this itself, and a count left over would make a later
    // willDie wait.
    Battle::getInstance().setWaitAct(id, 0);
}

void BattleRole::willRelive() {
    will_relive = true;
    std::weak_ptr<BattleRole> weak = self();
    const auto& view = Battle::getInstance().battle_view();
    if (!view) return;
    const double frames = 2.0 / common::GlobalConstants::getInstance().DEFAULT_FPS;
    // Runs on the view and not on the fighter's root, so a missing root does not prevent it:
    // relive clears is_die either way.
    view->runAction(engine::Sequence::create(
        {engine::DelayTime::create(frames), engine::CallFunc::create([weak] {
             auto f = weak.lock();
             if (!f) return;
             f->will_relive = false;
             f->relive();
         })}));
}

void BattleRole::relive() {
    // Cleared before the display check, so a fighter not on screen is revived as well. The rest
    // undoes what died() did to the picture: tint, shadow, hp bar and pose. The removed buffs do
    // not come back.
    is_die = false;
    if (!root()) return;
    common::SpineRenderer& r = *spine_renderer;
    common::setChildRes(false, r.root);
    r.setBlackDie(false);
    r.is_die = false;
    if (engine::isLive(r.shadow)) r.shadow->setVisible(true);
    // Refreshes the renderer's own copy, which may date from when the fighter was first shown.
    r.grid_pos = grid_pos;
    r.setPosByGrid(grid_pos);
    if (engine::isLive(r.hp_root)) r.hp_root->setVisible(true);
    SkillAct::setAnimation(spine_renderer, r.stand, true);
    r.setHpPercent(hpPercent());
    std::weak_ptr<BattleRole> weak = self();
    // Readiness is reported when the birth animation ends, not when the revival starts.
    r.playBorn([weak] {
        if (auto f = weak.lock()) Battle::getInstance().roleReady(*f);
    });
}

void BattleRole::playXishou() {
    // Shown only while an absorbing buff is held. Without a view the message is given a null
    // layer.
    if (!hadXishou() || !root()) return;
    const auto& view = Battle::getInstance().battle_view();
    spine_renderer->playFontMessage(common::PathTool::getTxtRes("xishou"), nullptr, true,
                                    view ? view->effect_layer2 : nullptr, -50);
}

void BattleRole::setBlack(bool on) {
    // The dead are left out so that this tint does not mix with the one set by setBlackDie, which
    // has no such test because died() and relive use it themselves.
    if (!is_die && root()) spine_renderer->setBlack(on);
}

void BattleRole::setBlack2(bool on) {
    if (!is_die && root()) spine_renderer->setBlack2(on);
}

void BattleRole::setBlackDie(bool on) {
    if (root()) spine_renderer->setBlackDie(on);
}

void BattleRole::resetZOrder() {
    if (!root()) return;
    const auto& g = common::GlobalConstants::getInstance();
    // Lower on the screen means further in front: with a height of 800, y 300 gives order 500 and
    // y 500 gives 300, so the nearer fighter covers the one behind.
    root()->setLocalZOrder(
        static_cast<int>(g.SCREEN_HEIGHT - BattleGrid::gridPosToScreenPos(grid_pos).y));
}

void BattleRole::hideNameAndHp(bool hide) {
    if (!root()) return;
    if (engine::isLive(spine_renderer->hp_root)) spine_renderer->hp_root->setVisible(!hide);
    if (engine::isLive(spine_renderer->shadow)) spine_renderer->shadow->setVisible(!hide);
}

void BattleRole::changeRes(const std::string& model) {
    // One skin at a time: while change_spine is set, another call is ignored until clearRes
    // removes it.
    if (!Battle::getInstance().inFight() || !root() || spine_renderer->change_spine) return;
    common::SpineRenderer& r = *spine_renderer;
    // The original layers are hidden, not removed, so clearRes can show them again. The new skin
    // hangs under the same root and moves with the fighter.
    for (const auto& layer : r.layers())
        layer->setVisible(false);
    auto skin = common::SpineRenderer::New({0, 0}, model, scale);
    skin->res = model;
    skin->reverse(static_cast<double>(obj_type));
    skin->obj_type = obj_type;
    if (skin->root) r.root->addChild(skin->root, -1);
    r.change_spine = skin;
    SkillAct::setAnimation(spine_renderer, r.stand, true);
}

void BattleRole::clearRes() {
    if (!root()) return;
    common::SpineRenderer& r = *spine_renderer;
    if (r.change_spine) {
        if (engine::isLive(r.change_spine->root)) r.change_spine->root->removeFromParent();
        r.change_spine.reset();
    }
    // The skin is gone at this point, but a dead fighter's layers are not made visible again here.
    if (is_die) return;
    for (const auto& layer : r.layers())
        layer->setVisible(true);
}

void BattleRole::playMsg(const std::string& message) {
    // Debug text only: outside DEBUG_MODE the message is dropped.
    if (!common::GlobalConstants::getInstance().DEBUG_MODE || !root()) return;
    spine_renderer->playStaticMsg(message, 2, {0, 200});
}

}  // namespace game
