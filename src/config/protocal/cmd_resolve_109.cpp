#include "config/protocal/cmd_resolve_109.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_109_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_10900", "cs", 10900, "rid__I;srv_id__s;hour__I;interdict__s"},
    {"SC_10900", "sc", 10900, "code__C;msg__s"},
    {"CS_10901", "cs", 10901, "rid__I;srv_id__s;hour__I;banned__s"},
    {"SC_10901", "sc", 10901, "code__C;msg__s"},
    {"CS_10902", "cs", 10902, "rid__I;srv_id__s;stop_role__s"},
    {"SC_10902", "sc", 10902, "code__C;msg__s"},
    {"CS_10910", "cs", 10910, ""},
    {"SC_10910", "sc", 10910,
     "dnf_info__T__chapter@C##rid@I##srv_id@s##face_id@H##lev@C##name@s##x@h##y@h##time@I"},
    {"SC_10911", "sc", 10911,
     "rid__I;srv_id__s;buffs__T__bid@I##duration@I##count@C##effect@D|Dsc10911effect|"},
    {"SC_10912", "sc", 10912, "bid__I;effect__T__key@C##val@I"},
    {"SC_10913", "sc", 10913,
     "buffs__T__change_type@C##bid@I##duration@I##count@C##effect@D|Dsc10913effect|"},
    {"CS_10914", "cs", 10914, "bid__I"},
    {"SC_10914", "sc", 10914, "code__C;msg__s;bid__I"},
    {"CS_10921", "cs", 10921, ""},
    {"SC_10921", "sc", 10921, "world_lev__C;next__I;exp__H;dec_exp__H;open_day__H"},
    {"CS_10922", "cs", 10922, ""},
    {"SC_10922", "sc", 10922, "act_list__T__id@H##status@C##int_args@D|Dsc10922int_args|"},
    {"CS_10923", "cs", 10923, "id__H"},
    {"SC_10923", "sc", 10923, "id__H;status__C;int_args__T__val@I"},
    {"CS_10924", "cs", 10924, ""},
    {"SC_10924", "sc", 10924, "act_list__T__id@H##status@C##int_args@D|Dsc10924int_args|"},
    {"CS_10925", "cs", 10925, "id__H"},
    {"SC_10925", "sc", 10925, "id__H;status__C;int_args__T__val@I"},
    {"CS_10930", "cs", 10930, ""},
    {"SC_10930", "sc", 10930, "code__C;msg__s;double__H;double_sum__H"},
    {"CS_10931", "cs", 10931, ""},
    {"SC_10931", "sc", 10931, "code__C;msg__s"},
    {"CS_10932", "cs", 10932, ""},
    {"SC_10932", "sc", 10932, "double__H;double_sum__H;double_state__H;off_state__H"},
    {"CS_10933", "cs", 10933, ""},
    {"SC_10933", "sc", 10933, "code__C;msg__s"},
    {"CS_10934", "cs", 10934, ""},
    {"SC_10934", "sc", 10934, "code__C;msg__s"},
    {"SC_10935", "sc", 10935, "double__H"},
    {"SC_10941", "sc", 10941, "id__C"},
    {"CS_10942", "cs", 10942, "id__C"},
    {"SC_10942", "sc", 10942, ""},
    {"CS_10945", "cs", 10945, "card_id__s"},
    {"SC_10945", "sc", 10945, "code__C;msg__s"},
    {"CS_10946", "cs", 10946, ""},
    {"SC_10946", "sc", 10946, "code__C;msg__s;item_bid__I"},
    {"CS_10947", "cs", 10947, "rid__I;srv_id__s"},
    {"SC_10947", "sc", 10947,
     "rid__I;srv_id__s;name__s;lev__H;career__H;sex__C;is_vip__C;vip_lev__C;gname__s;"
     "cur_title__I;marry_state__C;spouse_name__s;head_bid__I;animate_res__T__ant_id@H##"
     "ant_val@s##ent_lev@C##dis_method@C;attr__T__atk_s@I##atk_p@I##def_s@I##def_p@I##"
     "hp_max@I##atk_speed@I##hit@I##dodge@I##crit@I##tenacity@I##hit_rate_show@I##"
     "dodge_rate_show@I##crit_rate_show@I##tenacity_rate_show@I;power__I;all_power__I;"
     "face_id__I;ride__C;lingshou__C;wing__C;has_shenqi__C;refine_suit__H;refine_suit_next__H;"
     "halo_jie__C;misc_uint32__T__key@C##value@I;chair__C;spirit__C;flyup_lev__C;foot_print__C"},
    {"CS_10948", "cs", 10948, "rid__I;srv_id__s"},
    {"SC_10948", "sc", 10948,
     "rid__I;srv_id__s;items__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##"
     "quantity@H##ctime@I##expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc10948attrs_ext|##"
     "attrs_ext_list@D|Dsc10948attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc10948attrs_ext_one_list|##jewel_list@D|Dsc10948jewel_list|##"
     "str_ext_list@D|Dsc10948str_ext_list|"},
    {"CS_10949", "cs", 10949, "rid__I;srv_id__s"},
    {"SC_10949", "sc", 10949,
     "rid__I;srv_id__s;jie__C;jie_luck__H;grow__H;zz__H;face__C;use__C;"
     "skill_list__T__skill_bid_bid@I;attr_list__T__atk_s@I##atk_p@I##def_s@I##def_p@I##"
     "hp_max@I##mspd@I##tenacity@I##hit@I##dodge@I##crit@I##red_def_s@I##red_def_p@I##"
     "atk_speed@I;can_item_list__T__jie@C##item_bid@I##item_num@I;items__T__id@I##bid@I##"
     "hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##expire_ts@I##"
     "durable@H##object@C##attrs_ext@D|Dsc10949attrs_ext|##"
     "attrs_ext_list@D|Dsc10949attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc10949attrs_ext_one_list|##jewel_list@D|Dsc10949jewel_list|##"
     "str_ext_list@D|Dsc10949str_ext_list|;surface_list__T__surface_id@I##surface_time@I;"
     "surface_star__T__surface_id@I##star@H"},
    {"CS_10950", "cs", 10950, "rid__I;srv_id__s"},
    {"SC_10950", "sc", 10950,
     "rid__I;srv_id__s;jie__C;jie_luck__H;grow__H;zz__H;face__C;use__C;"
     "skill_list__T__skill_bid_bid@I;attr_list__T__atk_s@I##atk_p@I##def_s@I##def_p@I##"
     "hp_max@I##atk_speed@I##tenacity@I##hit@I##dodge@I##crit@I##red_def_s@I##red_def_p@I;"
     "can_item_list__T__jie@C##item_bid@I##item_num@I;items__T__id@I##bid@I##hero_bid@I##"
     "bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##expire_ts@I##durable@H##object@C##"
     "attrs_ext@D|Dsc10950attrs_ext|##attrs_ext_list@D|Dsc10950attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc10950attrs_ext_one_list|##jewel_list@D|Dsc10950jewel_list|##"
     "str_ext_list@D|Dsc10950str_ext_list|;surface_list__T__surface_id@I##surface_time@I;"
     "surface_star__T__surface_id@I##star@H"},
    {"CS_10951", "cs", 10951, "rid__I;srv_id__s"},
    {"SC_10951", "sc", 10951,
     "rid__I;srv_id__s;color__C;wing_id__I;power__I;wing_skill__T__skill_bid@I;"
     "add_attr__T__code@C##value@I;star__H;lingxi_num__H"},
    {"CS_10952", "cs", 10952, "rid__I;srv_id__s"},
    {"SC_10952", "sc", 10952,
     "rid__I;srv_id__s;use_id__I;shenqi_list__T__id@I##lev@H##star@H##status@C##mark@C"},
    {"CS_10953", "cs", 10953, "rid__I;srv_id__s;type__C"},
    {"SC_10953", "sc", 10953, "code__C;msg__s"},
    {"SC_10954", "sc", 10954,
     "rid__I;srv_id__s;items__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##"
     "quantity@H##ctime@I##expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc10954attrs_ext|##"
     "attrs_ext_list@D|Dsc10954attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc10954attrs_ext_one_list|##jewel_list@D|Dsc10954jewel_list|##"
     "str_ext_list@D|Dsc10954str_ext_list|"},
    {"CS_10955", "cs", 10955, "rid__I;srv_id__s"},
    {"SC_10955", "sc", 10955,
     "stage__C;power__I;luck__H;res_stage__C;grow__H;skill_list__T__skill_bid@I;"
     "items__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##"
     "ctime@I##expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc10955attrs_ext|##"
     "attrs_ext_list@D|Dsc10955attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc10955attrs_ext_one_list|##jewel_list@D|Dsc10955jewel_list|##"
     "str_ext_list@D|Dsc10955str_ext_list|;surface_list__T__surface_id@I##surface_time@I;"
     "surface_star__T__surface_id@I##star@H"},
    {"CS_10956", "cs", 10956, "rid__I;srv_id__s"},
    {"SC_10956", "sc", 10956,
     "rid__I;srv_id__s;stage__C;power__I;luck__H;res_stage__C;grow__H;"
     "skill_list__T__skill_bid@I;items__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##"
     "pos@H##quantity@H##ctime@I##expire_ts@I##durable@H##object@C##"
     "attrs_ext@D|Dsc10956attrs_ext|##attrs_ext_list@D|Dsc10956attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc10956attrs_ext_one_list|##jewel_list@D|Dsc10956jewel_list|##"
     "str_ext_list@D|Dsc10956str_ext_list|;surface_list__T__surface_id@I##surface_time@I;"
     "surface_star__T__surface_id@I##star@H"},
    {"CS_10957", "cs", 10957, "rid__I;srv_id__s"},
    {"SC_10957", "sc", 10957,
     "stage__C;power__I;luck__H;res_stage__C;grow__H;skill_list__T__skill_bid@I;"
     "items__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##"
     "ctime@I##expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc10957attrs_ext|##"
     "attrs_ext_list@D|Dsc10957attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc10957attrs_ext_one_list|##jewel_list@D|Dsc10957jewel_list|##"
     "str_ext_list@D|Dsc10957str_ext_list|;surface_list__T__surface_id@I##surface_time@I;"
     "surface_star__T__surface_id@I##star@H"},
    {"CS_10958", "cs", 10958, "rid__I;srv_id__s"},
    {"SC_10958", "sc", 10958,
     "rid__I;srv_id__s;items__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##"
     "quantity@H##ctime@I##expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc10958attrs_ext|##"
     "attrs_ext_list@D|Dsc10958attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc10958attrs_ext_one_list|##jewel_list@D|Dsc10958jewel_list|##"
     "str_ext_list@D|Dsc10958str_ext_list|"},
    {"CS_10959", "cs", 10959, "rid__I;srv_id__s"},
    {"SC_10959", "sc", 10959,
     "rid__I;srv_id__s;name__s;career__H;sex__C;animate_res__T__ant_id@H##ant_val@s##"
     "ent_lev@C##dis_method@C"},
    {"CS_10960", "cs", 10960, "rid__I;srv_id__s"},
    {"SC_10960", "sc", 10960,
     "stage__C;power__I;luck__H;res_stage__C;grow__H;skill_list__T__skill_bid@I;"
     "items__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##"
     "ctime@I##expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc10960attrs_ext|##"
     "attrs_ext_list@D|Dsc10960attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc10960attrs_ext_one_list|##jewel_list@D|Dsc10960jewel_list|##"
     "str_ext_list@D|Dsc10960str_ext_list|;surface_list__T__surface_id@I##surface_time@I;"
     "surface_star__T__surface_id@I##star@H"},
    {"CS_10995", "cs", 10995, ""},
    {"SC_10995", "sc", 10995, "srv_list__T__srv_id@s"},
    {"CS_10996", "cs", 10996, ""},
    {"SC_10996", "sc", 10996, "cli_ver_list__T__cdn_patch@s##cli_ver@H"},
    {"CS_10997", "cs", 10997, ""},
    {"SC_10997", "sc", 10997, "flag__C"},
    {"CS_10998", "cs", 10998, ""},
    {"SC_10998", "sc", 10998, "cli_ver__H;flag__H"},
    {"CS_10999", "cs", 10999, "msg__s"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc10911effect", "key@C##val@I"},
    {"Dsc10913effect", "key@C##val@i"},
    {"Dsc10922int_args", "val@I"},
    {"Dsc10924int_args", "val@I"},
    {"Dsc10948attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc10948attr", "state@C##code@C##value@I"},
    {"Dsc10948attrs_ext_list", "id@C##attr@D|Dsc10948attr|"},
    {"Dsc10948attr_one_list", "attr_val@I"},
    {"Dsc10948attrs_ext_one_list", "id@H##attr_one_list@D|Dsc10948attr_one_list|"},
    {"Dsc10948jewel_list", "bid@I##pos@I"},
    {"Dsc10948str_ext_list", "id@C##attr_str@s"},
    {"Dsc10949attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc10949attr", "state@C##code@C##value@I"},
    {"Dsc10949attrs_ext_list", "id@C##attr@D|Dsc10949attr|"},
    {"Dsc10949attr_one_list", "attr_val@I"},
    {"Dsc10949attrs_ext_one_list", "id@H##attr_one_list@D|Dsc10949attr_one_list|"},
    {"Dsc10949jewel_list", "bid@I##pos@I"},
    {"Dsc10949str_ext_list", "id@C##attr_str@s"},
    {"Dsc10950attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc10950attr", "state@C##code@C##value@I"},
    {"Dsc10950attrs_ext_list", "id@C##attr@D|Dsc10950attr|"},
    {"Dsc10950attr_one_list", "attr_val@I"},
    {"Dsc10950attrs_ext_one_list", "id@H##attr_one_list@D|Dsc10950attr_one_list|"},
    {"Dsc10950jewel_list", "bid@I##pos@I"},
    {"Dsc10950str_ext_list", "id@C##attr_str@s"},
    {"Dsc10954attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc10954attr", "state@C##code@C##value@I"},
    {"Dsc10954attrs_ext_list", "id@C##attr@D|Dsc10954attr|"},
    {"Dsc10954attr_one_list", "attr_val@I"},
    {"Dsc10954attrs_ext_one_list", "id@H##attr_one_list@D|Dsc10954attr_one_list|"},
    {"Dsc10954jewel_list", "bid@I##pos@I"},
    {"Dsc10954str_ext_list", "id@C##attr_str@s"},
    {"Dsc10955attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc10955attr", "state@C##code@C##value@I"},
    {"Dsc10955attrs_ext_list", "id@C##attr@D|Dsc10955attr|"},
    {"Dsc10955attr_one_list", "attr_val@I"},
    {"Dsc10955attrs_ext_one_list", "id@H##attr_one_list@D|Dsc10955attr_one_list|"},
    {"Dsc10955jewel_list", "bid@I##pos@I"},
    {"Dsc10955str_ext_list", "id@C##attr_str@s"},
    {"Dsc10956attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc10956attr", "state@C##code@C##value@I"},
    {"Dsc10956attrs_ext_list", "id@C##attr@D|Dsc10956attr|"},
    {"Dsc10956attr_one_list", "attr_val@I"},
    {"Dsc10956attrs_ext_one_list", "id@H##attr_one_list@D|Dsc10956attr_one_list|"},
    {"Dsc10956jewel_list", "bid@I##pos@I"},
    {"Dsc10956str_ext_list", "id@C##attr_str@s"},
    {"Dsc10957attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc10957attr", "state@C##code@C##value@I"},
    {"Dsc10957attrs_ext_list", "id@C##attr@D|Dsc10957attr|"},
    {"Dsc10957attr_one_list", "attr_val@I"},
    {"Dsc10957attrs_ext_one_list", "id@H##attr_one_list@D|Dsc10957attr_one_list|"},
    {"Dsc10957jewel_list", "bid@I##pos@I"},
    {"Dsc10957str_ext_list", "id@C##attr_str@s"},
    {"Dsc10958attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc10958attr", "state@C##code@C##value@I"},
    {"Dsc10958attrs_ext_list", "id@C##attr@D|Dsc10958attr|"},
    {"Dsc10958attr_one_list", "attr_val@I"},
    {"Dsc10958attrs_ext_one_list", "id@H##attr_one_list@D|Dsc10958attr_one_list|"},
    {"Dsc10958jewel_list", "bid@I##pos@I"},
    {"Dsc10958str_ext_list", "id@C##attr_str@s"},
    {"Dsc10960attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc10960attr", "state@C##code@C##value@I"},
    {"Dsc10960attrs_ext_list", "id@C##attr@D|Dsc10960attr|"},
    {"Dsc10960attr_one_list", "attr_val@I"},
    {"Dsc10960attrs_ext_one_list", "id@H##attr_one_list@D|Dsc10960attr_one_list|"},
    {"Dsc10960jewel_list", "bid@I##pos@I"},
    {"Dsc10960str_ext_list", "id@C##attr_str@s"},
};

}  // namespace cmd_resolve_109_tables

void cmd_resolve_109() {
    base::ProtocalCatalogue::getInstance().registerModule(109, cmd_resolve_109_tables::kClasses,
                                                          cmd_resolve_109_tables::kRecords);
}

}  // namespace config
