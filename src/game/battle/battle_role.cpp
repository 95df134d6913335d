#include "game/battle/battle_role.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_text_escape.h"
#include "engine/core/log.h"
#include "game/battle/battle.h"
#include "game/battle/battle_grid.h"
#include "services/global_time_ticket.h"

namespace game {

using engine::Value;

namespace {

constexpr std::array<std::string_view, 33> kStand2Bodies = {
    "R01000", "R01001", "R01002", "R01003", "R01004", "R03000", "R03001", "R03002", "R03003",
    "R03004", "R04104", "R05000", "R05001", "R05002", "R05003", "R05004", "R05100", "R05101",
    "R05102", "R05104", "R10000", "R10100", "R10101", "R10102", "R10103", "R10104", "R10503",
    "R10504", "R11000", "R11001", "R11002", "R11007", "R11008"};

constexpr int64_t kDisableRelive = 2085;
constexpr std::array<int64_t, 3> kAbsorbKinds = {3020, 3030, 3031};

Value row(const char* table, int64_t key) {
    const Value r = base::Config::get(table)[key];
    return r.isTable() ? r : Value();
}

std::string text(const Value& v) {
    return v.isText() ? v.toText() : (v.isNumber() ? v.toText() : std::string());
}

}  // namespace

std::shared_ptr<BattleRole> BattleRole::New(const Value& record) {
    auto fighter = std::make_shared<BattleRole>(record);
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
    srv_id = text(r["srv_id"]);
    sex = r["sex"].toInt(0);
    bid = rid;
    career = r["career"].toInt(0);
    anger = r["anger"].toInt(0);
    const std::string serv = srv_id.empty() ? std::string("demo_1") : srv_id;
    name = common::transformNameByServ(text(r["name"]), serv);

    readSpecials(r["specials"]);
    isFetterPartnerBorn = special(9) == 1;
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
    auto it = specials_.find(key);
    return it == specials_.end() ? 0 : it->second;
}

void BattleRole::readSpecials(const Value& specials) {
    for (int64_t i = 1; i <= specials.size(); ++i) {
        const int64_t key = specials[i]["key"].toInt(0);
        if (!specials_.contains(key)) specials_[key] = specials[i]["val"].toInt(0);
    }
}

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
        if (common::PathTool::getSpineTypeByName(res) == "role") {
            add_act_spine = true;
            weapon_res = common::PathTool::getCareerWeaponRes(design["career"].toInt(0), sex);
            type = "role";
        } else if (design.isTable()) {
            foot_res = text(design["halo_id"]);
            if (design["model_size"].isNumber()) scale = design["model_size"].toNumber(1);
        }
    } else if (srv_id == "pet") {
        type = "pet";
        const int64_t partner = special(1) != 0 ? special(1) : rid;
        design = row("PartnerBase", partner);
        if (design.isTable()) {
            res = text(design["resource"]);
            if (special(2) == 1 && !text(design["by_resource"]).empty())
                res = text(design["by_resource"]);
        }
        partnerExtras(design);
    } else if (srv_id == "destiny") {
        type = "destiny";
        design = row("DestinyInstrumentActivate", rid);
        if (design.isTable()) {
            res = text(design["res"]);
            if (design["fight_size"].isNumber()) scale = design["fight_size"].toNumber(1);
        }
        name.clear();
    } else {
        const int64_t c = career == 0 ? 1 : career;
        design = row("RoleCareer", c);
        bid = 0;
        add_act_spine = true;
        res = common::PathTool::getCareerRes(design.isTable() ? design["career"].toInt(c) : c, sex);
        weapon_res = common::PathTool::getCareerWeaponRes(
            design.isTable() ? design["career"].toInt(c) : c, sex);
    }
    if (res.empty()) res = "H30000";

    pingfen = (type == "mon" || srv_id == "mon" || srv_id == "pet") ? special(4) : 0;
    if (animate_res.isNil()) animate_res = record["animate_res"];

    if (design.isTable()) {
        if (const double h = design["height"].toNumber(0); h != 0) height = h;
        if (const double w = design["width"].toNumber(0); w != 0) width = w;
        if (!text(design["anime_die"]).empty()) anime_die = text(design["anime_die"]);
        if (!text(design["die_effect"]).empty()) die_effect = text(design["die_effect"]);
        if (design["career"].isNumber()) career = design["career"].toInt(career);
    }
}

void BattleRole::partnerExtras(const Value& design) {
    const int64_t stage = special(5);
    if (stage > 0 && design.isTable()) {
        const Value stageRow = row("PartnerStageEffect", stage);
        if (stageRow.isTable() && stageRow["has_surface"].toInt(0) == 1 &&
            !text(stageRow["effect"]).empty())
            effect_spine_name = text(stageRow["effect"]);
        shipin_res = text(design["sp_resource"]);
        weapon_res = shipin_res;
        name = name + "+" + std::to_string(stage);
    }
    if (const int64_t halo = special(6); halo != 0) {
        const Value haloRow = row("PartnerHaloEffect", halo);
        if (haloRow.isTable()) ring_effect_name = text(haloRow["effect"]);
    }
    if (const int64_t rebirth = special(7); rebirth != 0) {
        const Value rebirthRow = row("PartnerRebirthEffect", rebirth);
        if (rebirthRow.isTable()) {
            if (!text(rebirthRow["effect"]).empty())
                rebirth_effect_name = text(rebirthRow["effect"]);
            Value vo = Value::table();
            vo.set("rebirth", rebirth);
            name = text(base::FeatureLinks::call("HeroCalculate.getPrefixNameByVo", {vo})) + name;
        }
    }
    if (const int64_t blood = special(10); blood != 0) {
        const Value bloodRow = row("BloodStage", blood);
        if (bloodRow.isTable() && !text(bloodRow[1]["res"]).empty())
            fightRingEffectName = text(bloodRow[1]["res"]);
    }
}

void BattleRole::setGridPos(const Value& r) {
    const auto& g = common::GlobalConstants::getInstance();
    const bool own = r["group"].toInt(0) == Battle::getInstance().group;
    const std::optional<int64_t> slot =
        r["pos"].isNumber() ? std::optional<int64_t>(r["pos"].toInt(0)) : std::nullopt;
    if (own) {
        enter_pos = {0, g.SCREEN_HEIGHT / 2.0};
        obj_type = 1;
    } else {
        enter_pos = {static_cast<double>(g.SCREEN_WIDTH), g.SCREEN_HEIGHT / 2.0};
        obj_type = -1;
    }
    grid_pos = BattleGrid::pos2grid(slot, own).value_or(engine::Vec2{});
    grid_pos_bak = grid_pos;
    group = r["group"].toInt(0);
}

void BattleRole::applyAppearance() {
    const Value& list = animate_res;
    for (int pass : {2, 1}) {
        for (int64_t i = 1; i <= list.size(); ++i) {
            const Value& e = list[i];
            const std::string val = text(e["ant_val"]);
            if (val.empty() || e["dis_method"].toInt(0) != pass) continue;
            if (pass == 2) {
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
                case 99:
                    shipin_res = val;
                    weapon_res = val;
                    break;
                default:
                    break;
            }
        }
    }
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
    return std::clamp(100.0 * static_cast<double>(hp) / static_cast<double>(hp_max), 0.0, 100.0);
}

bool BattleRole::isFriend() const {
    return group == Battle::getInstance().group;
}

std::string BattleRole::markupName() const {
    return common::escapeRichText(name);
}

bool BattleRole::isDiableRelieve() const {
    return std::any_of(magic_list.begin(), magic_list.end(),
                       [](const BattleBuff& b) { return b.m_type == kDisableRelive; });
}

bool BattleRole::hadXishou() const {
    return std::any_of(magic_list.begin(), magic_list.end(), [](const BattleBuff& b) {
        return std::find(kAbsorbKinds.begin(), kAbsorbKinds.end(), b.m_type) != kAbsorbKinds.end();
    });
}

std::string BattleRole::formatBuffStr() const {
    std::string out = "<div fontcolor=#00ff00>    " + markupName() + "  </div><div>" +
                      std::to_string(lev) + "级                  出手顺序" + std::to_string(speed) +
                      "</div><img src='" + common::PathTool::getCommonRes("line3") +
                      "'/><div>\n</div>";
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
            const std::string desc = magic.isTable() ? text(magic["magic_desc"]) : std::string();
            if (!desc.empty()) {
                out += b.duration == kLastingDuration
                           ? "<div fontsize=18>\n         " + desc + "</div>"
                           : "<div fontsize=18>\n         " + desc + "," +
                                 std::to_string(b.duration) + "回合</div>";
            } else {
                out += "<div fontsize=18>\n         效果:" + std::to_string(b.bid) + "</div>";
            }
            for (int64_t i = 1; i <= b.effect_list.size(); ++i) {
                const Value& e = b.effect_list[i];
                const Value descRow = row("FabaoEffectDesc", e["effect_bid"].toInt(0));
                if (!descRow.isTable()) continue;
                std::string line;
                const Value& pairs = descRow["desc2"];
                for (int64_t k = 1; k <= pairs.size(); ++k) {
                    if (pairs[k][1].toInt(-1) == e["index"].toInt(-2)) line = text(pairs[k][2]);
                }
                out += "<div fontsize=18>\n           " + line + "</div>";
            }
        }
    }
    return out;
}

// ---- display (the renderer lands with the skeleton renderer)

void BattleRole::addToLayerOrLoad() {
    std::weak_ptr<BattleRole> self = weak_from_this();
    services::GlobalTimeTicket::getInstance().add(
        [self] {
            if (auto f = self.lock()) Battle::getInstance().roleReady(*f);
        },
        1.0 / common::GlobalConstants::getInstance().DEFAULT_FPS, 1);
}
void BattleRole::addToLayer() {}
void BattleRole::floatBattleFateWeapon() {}
void BattleRole::firstFrame() {}
void BattleRole::playEntrance() {}
engine::Node* BattleRole::root() const {
    return nullptr;
}
void BattleRole::willDie() {
    is_die = true;
}
void BattleRole::died() {
    is_die = true;
}
void BattleRole::ActFinishCallBack() {
    died();
}
void BattleRole::dieRoleMoveBack() {}
void BattleRole::willRelive() {
    relive();
}
void BattleRole::relive() {
    is_die = false;
}
void BattleRole::playXishou() {}
void BattleRole::setBlack(bool) {}
void BattleRole::setBlack2(bool) {}
void BattleRole::setBlackDie(bool) {}
void BattleRole::resetZOrder() {}
void BattleRole::hideNameAndHp(bool) {}
void BattleRole::changeRes(const std::string&) {}
void BattleRole::clearRes() {}
void BattleRole::playMsg(const std::string&) {}

}  // namespace game
