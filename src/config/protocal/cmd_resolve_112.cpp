#include "config/protocal/cmd_resolve_112.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_112_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_11200", "cs", 11200, ""},
    {"SC_11200", "sc", 11200,
     "volume__C;volume_open__C;partner_bag__T__id@I##bid@I##type@C##color@C##lifttime@I##"
     "lev@C##exp@I##grow@H##score@I##stage@C##rebirth@C##acc@C##"
     "partner_attr@D|Dsc11200partner_attr|##power@I##aptitude@D|Dsc11200aptitude|##"
     "innate_skill@I##skill@D|Dsc11200skill|##jindan_skill@D|Dsc11200jindan_skill|##"
     "talisman_skill@D|Dsc11200talisman_skill|##ext@D|Dsc11200ext|;gratis__T__bid@I##type@C"},
    {"CS_11201", "cs", 11201, ""},
    {"SC_11201", "sc", 11201,
     "id__I;bid__I;type__C;color__C;lifttime__I;lev__C;exp__I;grow__H;score__I;stage__C;"
     "rebirth__C;acc__C;partner_attr__T__atk_s@I##atk_p@I##def_s@I##def_p@I##hp_max@I##"
     "atk_speed@I##hit@I##dodge@I##crit@I##tenacity@I##cure@I##be_cure@I##atk_abs@H##"
     "def_abs@H##red_def_s@I##red_def_p@I##hit_rate_show@I##dodge_rate_show@I##"
     "crit_rate_show@I##tenacity_rate_show@I;power__I;aptitude__T__code@I##val@I##val_max@I;"
     "innate_skill__I;skill__T__skill_bid@I;jindan_skill__T__skill_bid@I;"
     "talisman_skill__T__skill_bid@I;ext__T__key@I##val@I"},
    {"SC_11202", "sc", 11202, "id__I;exp__I"},
    {"CS_11203", "cs", 11203, "bid__I"},
    {"SC_11203", "sc", 11203, "code__C;msg__s"},
    {"CS_11204", "cs", 11204, "id__I"},
    {"SC_11204", "sc", 11204, "id__I;skill__T__skill_bid@I"},
    {"CS_11205", "cs", 11205, "id__I"},
    {"SC_11205", "sc", 11205, "code__C;msg__s;id__I"},
    {"CS_11206", "cs", 11206, "state__C"},
    {"SC_11206", "sc", 11206, "code__C;msg__s;volume__C;volume_open__C"},
    {"SC_11207", "sc", 11207, "lev_list__T__id@I##lev@C"},
    {"CS_11208", "cs", 11208, "id__I;state__C"},
    {"SC_11208", "sc", 11208, "code__C;msg__s"},
    {"SC_11209", "sc", 11209, "lift_list__T__id@I##lifttime@H"},
    {"SC_11210", "sc", 11210,
     "id__I;lev__H;exp__I;color__C;score__I;partner_attr__T__atk_s@I##atk_p@I##def_s@I##"
     "def_p@I##hp_max@I##atk_speed@I##hit@I##dodge@I##crit@I##tenacity@I##cure@I##be_cure@I##"
     "atk_abs@H##def_abs@H##red_def_s@I##red_def_p@I##hit_rate_show@I##dodge_rate_show@I##"
     "crit_rate_show@I##tenacity_rate_show@I;power__I"},
    {"SC_11211", "sc", 11211, "id__I;talisman_skill__T__skill_bid@I"},
    {"CS_11212", "cs", 11212, "bid__I;type__C"},
    {"SC_11212", "sc", 11212, "code__C;msg__s;bid__I;type__C"},
    {"CS_11213", "cs", 11213, "id__I;attr_code__H"},
    {"SC_11213", "sc", 11213, "code__C;msg__s;attr_code__H;attr_val__H"},
    {"CS_11214", "cs", 11214, "from_code__C;target_code__C;partner_id__I"},
    {"SC_11214", "sc", 11214, "code__C;msg__s;from_code__C;target_code__C;partner_id__I"},
    {"CS_11215", "cs", 11215, ""},
    {"SC_11215", "sc", 11215,
     "partner_list__T__id@I##bid@I##type@C##color@C##lifttime@I##lev@C##exp@I##grow@H##"
     "score@I##stage@C##rebirth@C##acc@C##partner_attr@D|Dsc11215partner_attr|##power@I##"
     "aptitude@D|Dsc11215aptitude|##innate_skill@I##skill@D|Dsc11215skill|##"
     "jindan_skill@D|Dsc11215jindan_skill|##talisman_skill@D|Dsc11215talisman_skill|##"
     "ext@D|Dsc11215ext|"},
    {"CS_11216", "cs", 11216, "partner_bid__I;state__C"},
    {"SC_11216", "sc", 11216, "code__C;msg__s;partner_bid__I"},
    {"CS_11217", "cs", 11217, "id__I;state__C"},
    {"SC_11217", "sc", 11217, "code__C;msg__s;id__I"},
    {"CS_11218", "cs", 11218, "id__I;state__C"},
    {"SC_11218", "sc", 11218, "code__C;msg__s;partner_bid__I"},
    {"CS_11221", "cs", 11221, "cache_id__I"},
    {"SC_11221", "sc", 11221,
     "cache_id__I;partner_list__T__id@I##bid@I##type@C##color@C##lifttime@I##lev@C##exp@I##"
     "grow@H##score@I##stage@C##rebirth@C##acc@C##partner_attr@D|Dsc11221partner_attr|##"
     "power@I##aptitude@D|Dsc11221aptitude|##innate_skill@I##skill@D|Dsc11221skill|##"
     "jindan_skill@D|Dsc11221jindan_skill|##talisman_skill@D|Dsc11221talisman_skill|##"
     "ext@D|Dsc11221ext|;eqm_list__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##"
     "pos@H##quantity@H##ctime@I##expire_ts@I##durable@H##object@C##"
     "attrs_ext@D|Dsc11221attrs_ext|##attrs_ext_list@D|Dsc11221attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc11221attrs_ext_one_list|##jewel_list@D|Dsc11221jewel_list|##"
     "str_ext_list@D|Dsc11221str_ext_list|"},
    {"CS_11222", "cs", 11222, "id__I"},
    {"SC_11222", "sc", 11222, "code__I;msg__s"},
    {"SC_11223", "sc", 11223, "power_list__T__id@I##power@I"},
    {"CS_11224", "cs", 11224, "rid__I;srv_id__s;id__I"},
    {"SC_11224", "sc", 11224,
     "id__I;partner_list__T__id@I##bid@I##type@C##color@C##lifttime@I##lev@C##exp@I##grow@H##"
     "score@I##stage@C##rebirth@C##acc@C##partner_attr@D|Dsc11224partner_attr|##power@I##"
     "aptitude@D|Dsc11224aptitude|##innate_skill@I##skill@D|Dsc11224skill|##"
     "jindan_skill@D|Dsc11224jindan_skill|##talisman_skill@D|Dsc11224talisman_skill|##"
     "ext@D|Dsc11224ext|;eqm_list__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##"
     "pos@H##quantity@H##ctime@I##expire_ts@I##durable@H##object@C##"
     "attrs_ext@D|Dsc11224attrs_ext|##attrs_ext_list@D|Dsc11224attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc11224attrs_ext_one_list|##jewel_list@D|Dsc11224jewel_list|##"
     "str_ext_list@D|Dsc11224str_ext_list|"},
    {"SC_11225", "sc", 11225, "id__I;ext__T__key@C##val@I"},
    {"CS_11226", "cs", 11226, "id__I;state__C"},
    {"SC_11226", "sc", 11226, "code__C;msg__s;id__I"},
    {"CS_11227", "cs", 11227, "id__I;hufu_id__I;fazhen_id__I"},
    {"SC_11227", "sc", 11227, "code__C;msg__s;id__I"},
    {"CS_11228", "cs", 11228, "id__I;lock__H"},
    {"SC_11228", "sc", 11228, "code__C;msg__s;id__I"},
    {"CS_11229", "cs", 11229, "partner_bid__I;start_index__I;end_index__I"},
    {"SC_11229", "sc", 11229,
     "partner_bid__I;top_num__C;normal_num__C;comment_list__T__id@I##rid@I##srv_id@s##"
     "name@s##lev@C##sex@C##career@C##comment@s##like_num@I##timestamp@I##is_top@C"},
    {"CS_11230", "cs", 11230, "partner_bid__I;comment__s"},
    {"SC_11230", "sc", 11230,
     "code__C;msg__s;partner_bid__I;top_num__C;normal_num__C;comment_list__T__id@I##rid@I##"
     "srv_id@s##name@s##lev@I##sex@C##career@C##comment@s##like_num@I##timestamp@I##is_top@C;"
     "replace_id__I"},
    {"CS_11231", "cs", 11231, "partner_bid__I;id__I"},
    {"SC_11231", "sc", 11231,
     "code__C;msg__s;partner_bid__I;top_num__C;normal_num__C;id__I;like_num__I;is_top__C;"
     "top_id__I"},
    {"CS_11232", "cs", 11232, "rid__I;srv_id__s;partner_bid__I"},
    {"SC_11232", "sc", 11232,
     "code__C;msg__s;rid__I;srv_id__s;partner_bid__I;partner_list__T__id@I##bid@I##type@C##"
     "color@C##lifttime@I##lev@C##exp@I##grow@H##score@I##stage@C##rebirth@C##acc@C##"
     "partner_attr@D|Dsc11232partner_attr|##power@I##aptitude@D|Dsc11232aptitude|##"
     "innate_skill@I##skill@D|Dsc11232skill|##jindan_skill@D|Dsc11232jindan_skill|##"
     "talisman_skill@D|Dsc11232talisman_skill|##ext@D|Dsc11232ext|;eqm_list__T__id@I##bid@I##"
     "hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##expire_ts@I##"
     "durable@H##object@C##attrs_ext@D|Dsc11232attrs_ext|##"
     "attrs_ext_list@D|Dsc11232attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc11232attrs_ext_one_list|##jewel_list@D|Dsc11232jewel_list|##"
     "str_ext_list@D|Dsc11232str_ext_list|"},
    {"CS_11233", "cs", 11233, "partner_bid__I"},
    {"SC_11233", "sc", 11233, "code__C;msg__s;partner_bid__I"},
    {"CS_11234", "cs", 11234, "start_index__I;end_index__I"},
    {"SC_11234", "sc", 11234,
     "tot_num__C;comment_list__T__id@I##partner_bid@I##comment@s##like_num@I##timestamp@I##"
     "is_top@C"},
    {"CS_11235", "cs", 11235, ""},
    {"SC_11235", "sc", 11235,
     "mission_list__T__id@I##val@I##tot_val@I##status@C##reward_list@D|Dsc11235reward_list|"},
    {"CS_11236", "cs", 11236, "id__I"},
    {"SC_11236", "sc", 11236, "code__I;msg__s;id__I;status__C"},
    {"CS_11237", "cs", 11237, "formation_type__I"},
    {"SC_11237", "sc", 11237,
     "code__I;msg__s;stage__I;star__I;open_index__I;rune_data__T__index@I##"
     "rune_list@D|Dsc11237rune_list|;formation_type__I;partner_list__T__index@I##partner_id@I;"
     "exp__I;crit_cnt__I;not_crit_cnt__I;break__I"},
    {"CS_11238", "cs", 11238, ""},
    {"SC_11238", "sc", 11238,
     "code__I;msg__s;stage__I;star__I;open_index__I;rune_data__T__index@I##"
     "rune_list@D|Dsc11238rune_list|;exp__I;crit_cnt__I;not_crit_cnt__I;break__I;is_crit__C"},
    {"CS_11239", "cs", 11239, "formation_type__I;index__I;partner_id__I;op_type__I"},
    {"SC_11239", "sc", 11239, "code__I;msg__s;formation_type__I;index__I;partner_id__I;op_type__I"},
    {"CS_11240", "cs", 11240, "index__I;rune_index__I;item_id__I;op_type__I"},
    {"SC_11240", "sc", 11240,
     "code__I;msg__s;index__I;rune_index__I;item_id__I;op_type__I;items__T__id@I##bid@I##"
     "hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##expire_ts@I##"
     "durable@H##object@C##attrs_ext@D|Dsc11240attrs_ext|##"
     "attrs_ext_list@D|Dsc11240attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc11240attrs_ext_one_list|##jewel_list@D|Dsc11240jewel_list|##"
     "str_ext_list@D|Dsc11240str_ext_list|"},
    {"CS_11241", "cs", 11241, "index__I;rune_index__I;item_id__I;item_list__T__item_id@I"},
    {"SC_11241", "sc", 11241,
     "code__I;msg__s;index__I;rune_index__I;item_id__I;item_lev__I;item_exp__I;"
     "item_list__T__item_id@I"},
    {"CS_11242", "cs", 11242, ""},
    {"SC_11242", "sc", 11242,
     "code__I;msg__s;stage__I;star__I;open_index__I;rune_data__T__index@I##"
     "rune_list@D|Dsc11242rune_list|;exp__I;crit_cnt__I;not_crit_cnt__I;break__I"},
    {"CS_11243", "cs", 11243, "partner_bid__I"},
    {"SC_11243", "sc", 11243, "code__I;msg__s;partner_bid__I"},
    {"CS_11244", "cs", 11244, "type__C"},
    {"SC_11244", "sc", 11244, "val__I"},
    {"CS_11245", "cs", 11245, ""},
    {"SC_11245", "sc", 11245,
     "stage__C;lev__C;exp__I;grow__H;is_hide__C;skill_list__T__skill_bid@I;"
     "ext_list__T__key@H##val@I;power__I"},
    {"CS_11246", "cs", 11246, "flag__C"},
    {"SC_11246", "sc", 11246, "code__C;msg__s;is_crit__C;add_exp__H"},
    {"CS_11247", "cs", 11247, ""},
    {"SC_11247", "sc", 11247, "code__C;msg__s;grow__H"},
    {"CS_11248", "cs", 11248, "partner_id__I;stage__C"},
    {"SC_11248", "sc", 11248, "code__C;msg__s;partner_id__I;stage__C"},
    {"CS_11249", "cs", 11249, ""},
    {"SC_11249", "sc", 11249, "code__C;msg__s;is_hide__C"},
    {"CS_11250", "cs", 11250, "skill_bid__I"},
    {"SC_11250", "sc", 11250, "code__C;msg__s;skill_bid__I;skill_bid2__I"},
    {"CS_11251", "cs", 11251, "type_list__T__type@C"},
    {"SC_11251", "sc", 11251, "type_list__T__type@C##lev@C##turn@C##check_point@C"},
    {"CS_11252", "cs", 11252, "type__C"},
    {"SC_11252", "sc", 11252, "code__C;msg__s;type__C;check_point__C"},
    {"CS_11253", "cs", 11253, "type__C"},
    {"SC_11253", "sc", 11253, "code__C;msg__s;type__C;lev__C;turn__C;check_point__C"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc11200partner_attr",
     "atk_s@I##atk_p@I##def_s@I##def_p@I##hp_max@I##atk_speed@I##hit@I##dodge@I##crit@I##"
     "tenacity@I##cure@I##be_cure@I##atk_abs@H##def_abs@H##red_def_s@I##red_def_p@I##"
     "hit_rate_show@I##dodge_rate_show@I##crit_rate_show@I##tenacity_rate_show@I"},
    {"Dsc11200aptitude", "code@I##val@I##val_max@I"},
    {"Dsc11200skill", "skill_bid@I"},
    {"Dsc11200jindan_skill", "skill_bid@I"},
    {"Dsc11200talisman_skill", "skill_bid@I"},
    {"Dsc11200ext", "key@I##val@I"},
    {"Dsc11215partner_attr",
     "atk_s@I##atk_p@I##def_s@I##def_p@I##hp_max@I##atk_speed@I##hit@I##dodge@I##crit@I##"
     "tenacity@I##cure@I##be_cure@I##atk_abs@H##def_abs@H##red_def_s@I##red_def_p@I##"
     "hit_rate_show@I##dodge_rate_show@I##crit_rate_show@I##tenacity_rate_show@I"},
    {"Dsc11215aptitude", "code@I##val@I##val_max@I"},
    {"Dsc11215skill", "skill_bid@I"},
    {"Dsc11215jindan_skill", "skill_bid@I"},
    {"Dsc11215talisman_skill", "skill_bid@I"},
    {"Dsc11215ext", "key@I##val@I"},
    {"Dsc11221partner_attr",
     "atk_s@I##atk_p@I##def_s@I##def_p@I##hp_max@I##atk_speed@I##hit@I##dodge@I##crit@I##"
     "tenacity@I##cure@I##be_cure@I##atk_abs@H##def_abs@H##red_def_s@I##red_def_p@I##"
     "hit_rate_show@I##dodge_rate_show@I##crit_rate_show@I##tenacity_rate_show@I"},
    {"Dsc11221aptitude", "code@I##val@I##val_max@I"},
    {"Dsc11221skill", "skill_bid@I"},
    {"Dsc11221jindan_skill", "skill_bid@I"},
    {"Dsc11221talisman_skill", "skill_bid@I"},
    {"Dsc11221ext", "key@I##val@I"},
    {"Dsc11221attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc11221attr", "state@C##code@C##value@I"},
    {"Dsc11221attrs_ext_list", "id@C##attr@D|Dsc11221attr|"},
    {"Dsc11221attr_one_list", "attr_val@I"},
    {"Dsc11221attrs_ext_one_list", "id@H##attr_one_list@D|Dsc11221attr_one_list|"},
    {"Dsc11221jewel_list", "bid@I##pos@I"},
    {"Dsc11221str_ext_list", "id@C##attr_str@s"},
    {"Dsc11224partner_attr",
     "atk_s@I##atk_p@I##def_s@I##def_p@I##hp_max@I##atk_speed@I##hit@I##dodge@I##crit@I##"
     "tenacity@I##cure@I##be_cure@I##atk_abs@H##def_abs@H##red_def_s@I##red_def_p@I##"
     "hit_rate_show@I##dodge_rate_show@I##crit_rate_show@I##tenacity_rate_show@I"},
    {"Dsc11224aptitude", "code@I##val@I##val_max@I"},
    {"Dsc11224skill", "skill_bid@I"},
    {"Dsc11224jindan_skill", "skill_bid@I"},
    {"Dsc11224talisman_skill", "skill_bid@I"},
    {"Dsc11224ext", "key@I##val@I"},
    {"Dsc11224attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc11224attr", "state@C##code@C##value@I"},
    {"Dsc11224attrs_ext_list", "id@C##attr@D|Dsc11224attr|"},
    {"Dsc11224attr_one_list", "attr_val@I"},
    {"Dsc11224attrs_ext_one_list", "id@H##attr_one_list@D|Dsc11224attr_one_list|"},
    {"Dsc11224jewel_list", "bid@I##pos@I"},
    {"Dsc11224str_ext_list", "id@C##attr_str@s"},
    {"Dsc11232partner_attr",
     "atk_s@I##atk_p@I##def_s@I##def_p@I##hp_max@I##atk_speed@I##hit@I##dodge@I##crit@I##"
     "tenacity@I##cure@I##be_cure@I##atk_abs@H##def_abs@H##red_def_s@I##red_def_p@I##"
     "hit_rate_show@I##dodge_rate_show@I##crit_rate_show@I##tenacity_rate_show@I"},
    {"Dsc11232aptitude", "code@I##val@I##val_max@I"},
    {"Dsc11232skill", "skill_bid@I"},
    {"Dsc11232jindan_skill", "skill_bid@I"},
    {"Dsc11232talisman_skill", "skill_bid@I"},
    {"Dsc11232ext", "key@I##val@I"},
    {"Dsc11232attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc11232attr", "state@C##code@C##value@I"},
    {"Dsc11232attrs_ext_list", "id@C##attr@D|Dsc11232attr|"},
    {"Dsc11232attr_one_list", "attr_val@I"},
    {"Dsc11232attrs_ext_one_list", "id@H##attr_one_list@D|Dsc11232attr_one_list|"},
    {"Dsc11232jewel_list", "bid@I##pos@I"},
    {"Dsc11232str_ext_list", "id@C##attr_str@s"},
    {"Dsc11235reward_list", "item_bid@I##cnt@I"},
    {"Dsc11237attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc11237attr", "state@C##code@C##value@I"},
    {"Dsc11237attrs_ext_list", "id@C##attr@D|Dsc11237attr|"},
    {"Dsc11237attr_one_list", "attr_val@I"},
    {"Dsc11237attrs_ext_one_list", "id@H##attr_one_list@D|Dsc11237attr_one_list|"},
    {"Dsc11237jewel_list", "bid@I##pos@I"},
    {"Dsc11237str_ext_list", "id@C##attr_str@s"},
    {"Dsc11237items",
     "id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##"
     "expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc11237attrs_ext|##"
     "attrs_ext_list@D|Dsc11237attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc11237attrs_ext_one_list|##jewel_list@D|Dsc11237jewel_list|##"
     "str_ext_list@D|Dsc11237str_ext_list|"},
    {"Dsc11237rune_list", "rune_index@I##status@I##items@D|Dsc11237items|"},
    {"Dsc11238attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc11238attr", "state@C##code@C##value@I"},
    {"Dsc11238attrs_ext_list", "id@C##attr@D|Dsc11238attr|"},
    {"Dsc11238attr_one_list", "attr_val@I"},
    {"Dsc11238attrs_ext_one_list", "id@H##attr_one_list@D|Dsc11238attr_one_list|"},
    {"Dsc11238jewel_list", "bid@I##pos@I"},
    {"Dsc11238str_ext_list", "id@C##attr_str@s"},
    {"Dsc11238items",
     "id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##"
     "expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc11238attrs_ext|##"
     "attrs_ext_list@D|Dsc11238attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc11238attrs_ext_one_list|##jewel_list@D|Dsc11238jewel_list|##"
     "str_ext_list@D|Dsc11238str_ext_list|"},
    {"Dsc11238rune_list", "rune_index@I##status@I##items@D|Dsc11238items|"},
    {"Dsc11240attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc11240attr", "state@C##code@C##value@I"},
    {"Dsc11240attrs_ext_list", "id@C##attr@D|Dsc11240attr|"},
    {"Dsc11240attr_one_list", "attr_val@I"},
    {"Dsc11240attrs_ext_one_list", "id@H##attr_one_list@D|Dsc11240attr_one_list|"},
    {"Dsc11240jewel_list", "bid@I##pos@I"},
    {"Dsc11240str_ext_list", "id@C##attr_str@s"},
    {"Dsc11242attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc11242attr", "state@C##code@C##value@I"},
    {"Dsc11242attrs_ext_list", "id@C##attr@D|Dsc11242attr|"},
    {"Dsc11242attr_one_list", "attr_val@I"},
    {"Dsc11242attrs_ext_one_list", "id@H##attr_one_list@D|Dsc11242attr_one_list|"},
    {"Dsc11242jewel_list", "bid@I##pos@I"},
    {"Dsc11242str_ext_list", "id@C##attr_str@s"},
    {"Dsc11242items",
     "id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##"
     "expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc11242attrs_ext|##"
     "attrs_ext_list@D|Dsc11242attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc11242attrs_ext_one_list|##jewel_list@D|Dsc11242jewel_list|##"
     "str_ext_list@D|Dsc11242str_ext_list|"},
    {"Dsc11242rune_list", "rune_index@I##status@I##items@D|Dsc11242items|"},
};

}  // namespace cmd_resolve_112_tables

void cmd_resolve_112() {
    base::ProtocalCatalogue::getInstance().registerModule(112, cmd_resolve_112_tables::kClasses,
                                                          cmd_resolve_112_tables::kRecords);
}

}  // namespace config
