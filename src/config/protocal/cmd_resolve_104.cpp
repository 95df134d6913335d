/*
 * Registers the message classes of module 104 with the shared catalogue, along with the one record
 * class used by the hero list of SCHeroBag_10401.
 */
#include "config/protocal/cmd_resolve_104.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_104_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// Field order and codes are particular to each message. SCHeroInfo_10402 and SCHeroBase_10404
// carry the same four fields, but the first puts color before exp and the second after it.
// Likewise bid is H in those replies, while the requests give hero_bid as I. Numbers 10408, 10412
// and 10414 have only an sc row.
constexpr MessageClassDef kClasses[] = {
    {"CSHeroBag_10401", "cs", 10401, ""},
    {"SCHeroBag_10401", "sc", 10401,
     "hero_bag__T__bid@I##color@C##lev@C##exp@I##state@C##chip@H##skill@D|Dsc10401skill|;"
     "hero_chip__T__bid@I##chip@H"},
    {"CSHeroInfo_10402", "cs", 10402, "hero_bid__I"},
    {"SCHeroInfo_10402", "sc", 10402, "bid__H;lev__C;color__C;exp__I"},
    {"CSHeroAll_10403", "cs", 10403, "hero_bid__I"},
    {"SCHeroAll_10403", "sc", 10403, "bid__H;attr__T__code@H##value@I"},
    {"CSHeroBase_10404", "cs", 10404, "hero_bid__I"},
    {"SCHeroBase_10404", "sc", 10404, "bid__H;lev__C;exp__I;color__C"},
    {"CSHeroUpQ_10405", "cs", 10405, "hero_bid__I"},
    {"SCHeroUpQ_10405", "sc", 10405,
     "code__C;msg__s;hero_bid__I;color__C;chip__H;skills__T__color1@C##skill_bid@I"},
    {"CSHeroUpStar_10406", "cs", 10406, "hero_bid__I"},
    {"SCHeroUpStar_10406", "sc", 10406, "hero_bid__I;code__C;msg__s"},
    {"CSHerosAll_10407", "cs", 10407, "args__T__hero_bid@I##power@I"},
    {"SCHerosAll_10407", "sc", 10407, "hero_error__T__bid@I"},
    {"SCHeroUpDataChipNum_10408", "sc", 10408, "hero_chips__T__hero_bid@C##chip@I"},
    {"CSHeroAddExp_10409", "cs", 10409, "hero_bid__I"},
    {"SCHeroAddExp_10409", "sc", 10409, "hero_bid__I;exp__I"},
    {"CS_10410", "cs", 10410, "hero_bid__I"},
    {"SC_10410", "sc", 10410, "code__C;msg__s"},
    {"CSHeroSkill_10411", "cs", 10411, "hero_bid__I"},
    {"SCHeroSkill_10411", "sc", 10411, "bid__H;skills__T__skill_bid@I"},
    {"SCHeroState_10412", "sc", 10412, "hero_bid__I;state__C"},
    {"CSHeroStates_10413", "cs", 10413, ""},
    {"SCHeroStates_10413", "sc", 10413, "hero_states__T__hero_bid@I##state@C"},
    {"SC_10414", "sc", 10414, "lev__C"},
    {"CSSkillPointInfo_10421", "cs", 10421, ""},
    {"SCSkillPointInfo_10421", "sc", 10421, "max_point__C;cur_point__C;sec__H"},
    {"CSQryBuySkillPoint_10422", "cs", 10422, ""},
    {"SCQryBuySkillPoint_10422", "sc", 10422, "count__C;gold__H;add_point__H"},
    {"CSBuySkillPoint_10423", "cs", 10423, ""},
    {"SCBuySkillPoint_10423", "sc", 10423, "code__C;msg__s;cur_point__H"},
    {"CSSkillUpLev_10424", "cs", 10424, "bid__I;skill_bid__I"},
    {"SCSkillUpLev_10424", "sc", 10424, "code__C;msg__s;bid__I;skill_bid__I;new_skill_bid__I"},
};

// The columns match the skills list of SCHeroUpQ_10405, which spells them out directly because it
// is a top-level list. Here they describe a column inside hero_bag, hence the named record; the
// two places are edited separately.
constexpr RecordClassDef kRecords[] = {
    {"Dsc10401skill", "color1@C##skill_bid@I"},
};

}  // namespace cmd_resolve_104_tables

// Both tables go in through a single call, so the skill record is supplied together with the
// message that names it.
void cmd_resolve_104() {
    base::ProtocalCatalogue::getInstance().registerModule(104, cmd_resolve_104_tables::kClasses,
                                                          cmd_resolve_104_tables::kRecords);
}

}  // namespace config
