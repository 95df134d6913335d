#include "config/protocal/cmd_resolve_129.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_129_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_12901", "cs", 12901, "ord__C;num__C;flag__C"},
    {"SC_12901", "sc", 12901,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@H##"
     "val@I"},
    {"CS_12902", "cs", 12902, "ord__C;num__C;flag__C"},
    {"SC_12902", "sc", 12902,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@H##"
     "val@I"},
    {"CS_12903", "cs", 12903, "ord__C;num__C;flag__C"},
    {"SC_12903", "sc", 12903,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##"
     "hero_bid@I##val@I##color@I"},
    {"CS_12904", "cs", 12904, "ord__C;num__C;flag__C"},
    {"SC_12904", "sc", 12904,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@H##"
     "val@I"},
    {"CS_12911", "cs", 12911, "ord__C;num__C;flag__C"},
    {"SC_12911", "sc", 12911,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@H##"
     "val@I"},
    {"CS_12912", "cs", 12912, "ord__C;num__C;flag__C"},
    {"SC_12912", "sc", 12912,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@H##"
     "val@I"},
    {"CS_12913", "cs", 12913, "ord__C;num__C;flag__C"},
    {"SC_12913", "sc", 12913,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@H##"
     "val@H##time@H"},
    {"CS_12914", "cs", 12914, "ord__C;num__C;flag__C"},
    {"SC_12914", "sc", 12914,
     "my_ord__C;my_val__I;my_hero_bid__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "sex@C##hero_bid@I##val@I"},
    {"CS_12915", "cs", 12915, "ord__C;num__C;flag__C"},
    {"SC_12915", "sc", 12915,
     "my_ord__C;my_val__I;my_hero_bid__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "sex@C##hero_bid@I##val@I"},
    {"CS_12916", "cs", 12916, "ord__C;num__C;flag__C"},
    {"SC_12916", "sc", 12916,
     "my_ord__C;my_val__I;my_hero_bid__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "sex@C##hero_bid@I##val@I"},
    {"CS_12917", "cs", 12917, "ord__C;num__C;flag__C"},
    {"SC_12917", "sc", 12917,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@H"},
    {"CS_12918", "cs", 12918, "ord__C;num__C;flag__C"},
    {"SC_12918", "sc", 12918,
     "my_ord__C;my_val__I;rank_list__T__ord@C##gid@I##g_srv_id@s##g_name@s##head_name@s##"
     "g_num@H##val@H"},
    {"CS_12919", "cs", 12919, "ord__C;num__C;flag__C"},
    {"SC_12919", "sc", 12919,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##award@H##val@H"},
    {"CS_12920", "cs", 12920, "ord__C;num__C;flag__C"},
    {"SC_12920", "sc", 12920,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@H"},
    {"CS_12921", "cs", 12921, "ord__C;num__C;flag__C"},
    {"SC_12921", "sc", 12921,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##hero_bid@I##val@I"},
    {"CS_12922", "cs", 12922, "ord__C;num__C;flag__C"},
    {"SC_12922", "sc", 12922,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "lev@C##power@I##val@H"},
    {"CS_12923", "cs", 12923, "ord__C;num__C;flag__C"},
    {"SC_12923", "sc", 12923,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@H"},
    {"CS_12924", "cs", 12924, "ord__C;num__C;flag__C"},
    {"SC_12924", "sc", 12924,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "lev@C##val@I"},
    {"CS_12925", "cs", 12925, "ord__C;num__C;flag__C"},
    {"SC_12925", "sc", 12925,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_12926", "cs", 12926, "ord__C;num__C;flag__C"},
    {"SC_12926", "sc", 12926,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_12927", "cs", 12927, "ord__C;num__C;flag__C"},
    {"SC_12927", "sc", 12927,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_12928", "cs", 12928, "ord__C;num__C;flag__C"},
    {"SC_12928", "sc", 12928,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_12929", "cs", 12929, "ord__C;num__C;flag__C"},
    {"SC_12929", "sc", 12929,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_12930", "cs", 12930, "ord__C;num__C;flag__C"},
    {"SC_12930", "sc", 12930,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_12931", "cs", 12931, "ord__C;num__C;flag__C"},
    {"SC_12931", "sc", 12931,
     "my_ord__C;my_val__I;my_partner_list__T__rid@I##srv_id@s##bid@I##partner_id@I##"
     "color@C##rebirth@C;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##lev@C##"
     "val@I##partner_list@D|Dsc12931partner_list|##career@C"},
    {"CS_12932", "cs", 12932, "ord__C;num__C;flag__C"},
    {"SC_12932", "sc", 12932,
     "my_ord__C;my_val__I;self_bid__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "sex@C##all_power@I##fabao_list@D|Dsc12932fabao_list|"},
    {"CS_12933", "cs", 12933, "ord__C;num__C;flag__C"},
    {"SC_12933", "sc", 12933,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_12934", "cs", 12934, "ord__C;num__C;flag__C"},
    {"SC_12934", "sc", 12934,
     "my_ord__C;my_val__I;my_hero_bid__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "sex@C##val@I##hero_bid@I##grow@I"},
    {"CS_12971", "cs", 12971, "type__H;rid__I;srv_id__s;flag__C"},
    {"SC_12971", "sc", 12971,
     "type__H;rid__I;srv_id__s;role_list__T__name@s##sex@C##career@H##lev@C##power@I##"
     "power_eqm_role@I##power_lev@I##power_skill@I##power_xiulian@I##power_hero@I##"
     "power_ride@I##power_lingshou@I##power_shenqi@I##power_wing@I##my_power@I##"
     "my_power_eqm_role@I##my_power_lev@I##my_power_skill@I##my_power_xiulian@I##"
     "my_power_hero@I##my_power_ride@I##my_power_lingshou@I##my_power_shenqi@I##"
     "my_power_wing@I##items@D|Dsc12971items|"},
    {"CS_12972", "cs", 12972, "type__H;rid__I;srv_id__s;flag__C"},
    {"SC_12972", "sc", 12972,
     "type__H;rid__I;srv_id__s;role_list__T__partner_list@D|Dsc12972partner_list|##"
     "eqm_list@D|Dsc12972eqm_list|##destiny_list@D|Dsc12972destiny_list|"},
    {"CS_12973", "cs", 12973, "ord__C;num__C;flag__C"},
    {"SC_12973", "sc", 12973,
     "my_ord__C;my_type__C;my_val__I;partner_list__T__rid@I##srv_id@s##bid@I##"
     "partner_id@I##color@C##rebirth@C;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "sex@C##career@C##type@C##val@I##partner_list@D|Dsc12973partner_list|"},
    {"CS_12974", "cs", 12974, "rid__I;srv_id__s;bid__I"},
    {"SC_12974", "sc", 12974,
     "ord__H;rid__I;srv_id__s;role_list__T__partner_list@D|Dsc12974partner_list|##"
     "eqm_list@D|Dsc12974eqm_list|"},
    {"CS_12975", "cs", 12975, "ord__C;num__C;flag__C"},
    {"SC_12975", "sc", 12975,
     "my_ord__H;my_val__I;rank_list__T__ord@C##love_val@I##role_list@D|Dsc12975role_list|"},
    {"CS_12976", "cs", 12976, "ord__C;num__C;flag__C"},
    {"SC_12976", "sc", 12976,
     "my_ord__H;my_val__I;rank_list__T__ord@C##love_val@I##role_list@D|Dsc12976role_list|"},
    {"CS_12977", "cs", 12977, "ord__C;num__C;flag__C"},
    {"SC_12977", "sc", 12977,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_12978", "cs", 12978, "ord__C;num__C;flag__C"},
    {"SC_12978", "sc", 12978,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_12979", "cs", 12979, "ord__C;num__C;flag__C"},
    {"SC_12979", "sc", 12979,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_12980", "cs", 12980, "bid__I;ord__C;num__C;flag__C"},
    {"SC_12980", "sc", 12980,
     "bid__I;my_ord__C;my_val__C;my_sec__I;my_team_member__T__leader@C##rid@I##srv_id@s##"
     "name@s##sex@C##career@C##lev@C##head_bid@I;rank_list__T__ord@C##floor@C##"
     "use_sec@I##team_member@D|Dsc12980team_member|"},
    {"CS_12981", "cs", 12981, "ord__C;num__C;flag__C"},
    {"SC_12981", "sc", 12981,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_12982", "cs", 12982, "ord__C;num__C;flag__C"},
    {"SC_12982", "sc", 12982,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_12983", "cs", 12983, "ord__C;num__C;flag__C"},
    {"SC_12983", "sc", 12983,
     "my_ord__C;my_val__I;role_name__s;career__C;sex__C;rid__I;srv_id__s;g_name__s;"
     "rank_list__T__ord@C##rid@I##srv_id@s##name@s##career@C##sex@C##val@I##gid@I##"
     "gsrv_id@s##g_name@s##lev@C"},
    {"CS_12984", "cs", 12984, "ord__C;num__C;flag__C"},
    {"SC_12984", "sc", 12984,
     "bid__I;my_ord__C;my_val__C;my_sec__I;my_team_member__T__leader@C##rid@I##srv_id@s##"
     "name@s##sex@C##career@C##lev@C##head_bid@I;rank_list__T__ord@C##floor@C##"
     "use_sec@I##team_member@D|Dsc12984team_member|"},
    {"CS_12985", "cs", 12985, "ord__C;num__C;flag__C"},
    {"SC_12985", "sc", 12985,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##career@C##sex@C##"
     "val@I##head_bid@I##lev@C##title_bid@I"},
    {"CS_12986", "cs", 12986, "ord__C;num__C;flag__C"},
    {"SC_12986", "sc", 12986,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##lev@C##career@C##"
     "sex@C##head_bid@I##val@I##mingge_stage@C"},
    {"CS_12987", "cs", 12987, "ord__C;num__C;flag__C"},
    {"SC_12987", "sc", 12987,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##lev@C##career@C##"
     "sex@C##head_bid@I##title@s##val@I"},
    {"CS_12988", "cs", 12988, "ord__C;num__C;flag__C"},
    {"SC_12988", "sc", 12988,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##lev@C##career@C##"
     "sex@C##head_bid@I##val@I"},
    {"CS_12989", "cs", 12989, "ord__C;num__C;flag__C"},
    {"SC_12989", "sc", 12989,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##lev@C##career@C##"
     "sex@C##head_bid@I##val@I"},
    {"CS_12990", "cs", 12990, "ord__C;num__C;flag__C"},
    {"SC_12990", "sc", 12990,
     "my_ord__C;my_val__I;my_team_member__T__leader@C##rid@I##srv_id@s##name@s##sex@C##"
     "career@C##lev@C##head_bid@I;rank_list__T__ord@C##val@I##"
     "team_member@D|Dsc12990team_member|"},
    {"CS_12991", "cs", 12991, "ord__C;num__C;flag__C"},
    {"SC_12991", "sc", 12991,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##lev@C##career@C##"
     "sex@C##active_cnt@H##val@I"},
    {"CS_12992", "cs", 12992, "ord__C;num__C;flag__C"},
    {"SC_12992", "sc", 12992,
     "my_ord__C;my_score__I;my_floor__C;rank_list__T__ord@C##score@I##floor@C##rid@I##"
     "srv_id@s##name@s##sex@C##career@C##lev@C##head_bid@I##face_id@I"},
    {"CS_12993", "cs", 12993, "ord__C;num__C;flag__C"},
    {"SC_12993", "sc", 12993,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##lev@C##career@C##"
     "sex@C##head_bid@I##val@I"},
    {"CS_12994", "cs", 12994, "ord__C;num__C;flag__C"},
    {"SC_12994", "sc", 12994,
     "my_ord__H;my_val__I;rank_list__T__ord@C##friend_val@I##"
     "role_list@D|Dsc12994role_list|"},
    {"CS_12995", "cs", 12995, "ord__C;num__C;flag__C"},
    {"SC_12995", "sc", 12995,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##lev@C##career@C##"
     "sex@C##head_bid@I##val@I"},
    {"CS_12996", "cs", 12996, "ord__C;num__C;flag__C"},
    {"SC_12996", "sc", 12996,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_12997", "cs", 12997, "ord__C;num__C;flag__C"},
    {"SC_12997", "sc", 12997,
     "my_ord__C;my_val__I;my_hero_bid__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "sex@C##val@I##hero_bid@I##grow@I"},
    {"CS_12998", "cs", 12998, "ord__C;num__C;flag__C"},
    {"SC_12998", "sc", 12998,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_12999", "cs", 12999, "ord__C;num__C;flag__C"},
    {"SC_12999", "sc", 12999,
     "my_ord__C;succ_times__I;fail_times__I;my_partner_list__T__rid@I##srv_id@s##bid@I##"
     "partner_id@I##color@C##rebirth@C;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "sex@C##lev@C##succ_times@I##fail_times@I##partner_list@D|Dsc12999partner_list|##"
     "career@C"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc12931partner_list", "rid@I##srv_id@s##bid@I##partner_id@I##color@C##rebirth@C"},
    {"Dsc12932skill_list", "stage@H##yinyang@C"},
    {"Dsc12932fabao_list",
     "bid@I##power@I##level@H##stage@C##skill_list@D|Dsc12932skill_list|##effect_level@H"},
    {"Dsc12971attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc12971attr", "state@C##code@C##value@I"},
    {"Dsc12971attrs_ext_list", "id@C##attr@D|Dsc12971attr|"},
    {"Dsc12971attr_one_list", "attr_val@I"},
    {"Dsc12971attrs_ext_one_list", "id@H##attr_one_list@D|Dsc12971attr_one_list|"},
    {"Dsc12971jewel_list", "bid@I##pos@I"},
    {"Dsc12971str_ext_list", "id@C##attr_str@s"},
    {"Dsc12971items",
     "id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##"
     "expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc12971attrs_ext|##"
     "attrs_ext_list@D|Dsc12971attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc12971attrs_ext_one_list|##"
     "jewel_list@D|Dsc12971jewel_list|##str_ext_list@D|Dsc12971str_ext_list|"},
    {"Dsc12972partner_attr",
     "atk_s@I##atk_p@I##def_s@I##def_p@I##hp_max@I##atk_speed@I##hit@I##dodge@I##crit@I##"
     "tenacity@I##cure@I##be_cure@I##atk_abs@H##def_abs@H##red_def_s@I##red_def_p@I##"
     "hit_rate_show@I##dodge_rate_show@I##crit_rate_show@I##tenacity_rate_show@I"},
    {"Dsc12972aptitude", "code@I##val@I##val_max@I"},
    {"Dsc12972skill", "skill_bid@I"},
    {"Dsc12972jindan_skill", "skill_bid@I"},
    {"Dsc12972talisman_skill", "skill_bid@I"},
    {"Dsc12972ext", "key@I##val@I"},
    {"Dsc12972partner_list",
     "id@I##bid@I##type@C##color@C##lifttime@I##lev@C##exp@I##grow@H##score@I##stage@C##"
     "rebirth@C##acc@C##partner_attr@D|Dsc12972partner_attr|##power@I##"
     "aptitude@D|Dsc12972aptitude|##innate_skill@I##skill@D|Dsc12972skill|##"
     "jindan_skill@D|Dsc12972jindan_skill|##talisman_skill@D|Dsc12972talisman_skill|##"
     "ext@D|Dsc12972ext|"},
    {"Dsc12972attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc12972attr", "state@C##code@C##value@I"},
    {"Dsc12972attrs_ext_list", "id@C##attr@D|Dsc12972attr|"},
    {"Dsc12972attr_one_list", "attr_val@I"},
    {"Dsc12972attrs_ext_one_list", "id@H##attr_one_list@D|Dsc12972attr_one_list|"},
    {"Dsc12972jewel_list", "bid@I##pos@I"},
    {"Dsc12972str_ext_list", "id@C##attr_str@s"},
    {"Dsc12972eqm_list",
     "id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##"
     "expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc12972attrs_ext|##"
     "attrs_ext_list@D|Dsc12972attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc12972attrs_ext_one_list|##"
     "jewel_list@D|Dsc12972jewel_list|##str_ext_list@D|Dsc12972str_ext_list|"},
    {"Dsc12972destiny_list",
     "id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##"
     "expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc12972attrs_ext|##"
     "attrs_ext_list@D|Dsc12972attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc12972attrs_ext_one_list|##"
     "jewel_list@D|Dsc12972jewel_list|##str_ext_list@D|Dsc12972str_ext_list|"},
    {"Dsc12973partner_list", "rid@I##srv_id@s##bid@I##partner_id@I##color@C##rebirth@C"},
    {"Dsc12974partner_attr",
     "atk_s@I##atk_p@I##def_s@I##def_p@I##hp_max@I##atk_speed@I##hit@I##dodge@I##crit@I##"
     "tenacity@I##cure@I##be_cure@I##atk_abs@H##def_abs@H##red_def_s@I##red_def_p@I##"
     "hit_rate_show@I##dodge_rate_show@I##crit_rate_show@I##tenacity_rate_show@I"},
    {"Dsc12974aptitude", "code@I##val@I##val_max@I"},
    {"Dsc12974skill", "skill_bid@I"},
    {"Dsc12974jindan_skill", "skill_bid@I"},
    {"Dsc12974talisman_skill", "skill_bid@I"},
    {"Dsc12974ext", "key@I##val@I"},
    {"Dsc12974partner_list",
     "id@I##bid@I##type@C##color@C##lifttime@I##lev@C##exp@I##grow@H##score@I##stage@C##"
     "rebirth@C##acc@C##partner_attr@D|Dsc12974partner_attr|##power@I##"
     "aptitude@D|Dsc12974aptitude|##innate_skill@I##skill@D|Dsc12974skill|##"
     "jindan_skill@D|Dsc12974jindan_skill|##talisman_skill@D|Dsc12974talisman_skill|##"
     "ext@D|Dsc12974ext|"},
    {"Dsc12974attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc12974attr", "state@C##code@C##value@I"},
    {"Dsc12974attrs_ext_list", "id@C##attr@D|Dsc12974attr|"},
    {"Dsc12974attr_one_list", "attr_val@I"},
    {"Dsc12974attrs_ext_one_list", "id@H##attr_one_list@D|Dsc12974attr_one_list|"},
    {"Dsc12974jewel_list", "bid@I##pos@I"},
    {"Dsc12974str_ext_list", "id@C##attr_str@s"},
    {"Dsc12974eqm_list",
     "id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##"
     "expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc12974attrs_ext|##"
     "attrs_ext_list@D|Dsc12974attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc12974attrs_ext_one_list|##"
     "jewel_list@D|Dsc12974jewel_list|##str_ext_list@D|Dsc12974str_ext_list|"},
    {"Dsc12975role_list", "rid@I##srv_id@s##name@s##sex@C##career@C##lev@C"},
    {"Dsc12976role_list", "rid@I##srv_id@s##name@s##sex@C##career@C##lev@C"},
    {"Dsc12980team_member",
     "leader@C##rid@I##srv_id@s##name@s##sex@C##career@C##lev@C##head_bid@I"},
    {"Dsc12984team_member",
     "leader@C##rid@I##srv_id@s##name@s##sex@C##career@C##lev@C##head_bid@I"},
    {"Dsc12990team_member",
     "leader@C##rid@I##srv_id@s##name@s##sex@C##career@C##lev@C##head_bid@I"},
    {"Dsc12994role_list", "rid@I##srv_id@s##name@s##sex@C##career@C##lev@C"},
    {"Dsc12999partner_list", "rid@I##srv_id@s##bid@I##partner_id@I##color@C##rebirth@C"},
};

}  // namespace cmd_resolve_129_tables

void cmd_resolve_129() {
    base::ProtocalCatalogue::getInstance().registerModule(129, cmd_resolve_129_tables::kClasses,
                                                          cmd_resolve_129_tables::kRecords);
}

}  // namespace config
