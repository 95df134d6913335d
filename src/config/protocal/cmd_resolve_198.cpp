/*
 * Registers message ids 19800 to 19816 and the records nested in SC_19810 with the shared
 * catalogue. The messages carry floor and wave progress, rankings, rewards and supplies, and
 * several exist only in the SC direction. cmd_resolve_198() passes both tables in one call, since
 * SC_19810 refers to its records by name.
 */
#include "config/protocal/cmd_resolve_198.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_198_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// Seven ids have only an SC entry: 19803 to 19806, 19809, 19810 and 19812. Several layouts are
// repeated and need matching edits: rank_list in SC_19804 and SC_19807, rewards2 in SC_19810 and
// SC_19811, and the whole of 19814, 19815 and 19816, which differ only in id. Types vary by
// position: floor is H as a top-level field of SC_19804 but C as a column of its rank_list.
constexpr MessageClassDef kClasses[] = {
    {"CS_19800", "cs", 19800, ""},
    {"SC_19800", "sc", 19800, "code__C;msg__s"},
    {"CS_19801", "cs", 19801, ""},
    {"SC_19801", "sc", 19801, "code__C;msg__s"},
    {"CS_19802", "cs", 19802, ""},
    {"SC_19802", "sc", 19802, "code__C;msg__s;score__H;rank__C"},
    {"SC_19803", "sc", 19803, "floor__H;hp__I;hp_max__I;boss_bid__I;score__H;role_x__H;mon_id__I"},
    {"SC_19804", "sc", 19804,
     "floor__H;hp__I;hp_max__I;score__H;rank__C;rank_list__T__ord@C##score@H##floor@C##"
     "rid@I##srv_id@s##name@s##sex@C##career@C##lev@C##head_bid@I##face_id@I"},
    {"SC_19805", "sc", 19805, "state__C;hp__I;del_hp__I"},
    {"SC_19806", "sc", 19806, "mon_id__I;msg__s"},
    {"CS_19807", "cs", 19807, "ord__C;len__C"},
    {"SC_19807", "sc", 19807,
     "ord__C;len__C;rank_list__T__ord@C##score@H##floor@C##rid@I##srv_id@s##name@s##"
     "sex@C##career@C##lev@C##head_bid@I##face_id@I"},
    {"CS_19808", "cs", 19808, ""},
    {"SC_19808", "sc", 19808,
     "wave__C;score__H;my_rank__C;daily_rewards__T__bid@I##cnt@I;daily_cnt__C;"
     "leader_rewards__T__bid@I##cnt@I"},
    {"SC_19809", "sc", 19809, "wave__C;my_score__H;wave_score__H;rewards__T__bid@I##cnt@I"},
    {"SC_19810", "sc", 19810,
     "wave__C;score__H;rewards__T__bid@I##cnt@I;end_time__I;rewards2__T__id@I##assets@C##"
     "asset_cnt@I##bid@I##cnt@I##star@I##quality@I;items__T__id@I##bid@I##hero_bid@I##"
     "bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##expire_ts@I##durable@H##"
     "object@C##attrs_ext@D|Dsc19810attrs_ext|##"
     "attrs_ext_list@D|Dsc19810attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc19810attrs_ext_one_list|##"
     "jewel_list@D|Dsc19810jewel_list|##str_ext_list@D|Dsc19810str_ext_list|;"
     "show_rewards__T__id@I##bid@I##cnt@I##star@I##quality@I;leader_rewards__T__bid@I##"
     "cnt@I"},
    {"CS_19811", "cs", 19811, "id__I"},
    {"SC_19811", "sc", 19811,
     "code__C;msg__s;rewards2__T__id@I##assets@C##asset_cnt@I##bid@I##cnt@I##star@I##"
     "quality@I"},
    {"SC_19812", "sc", 19812,
     "wave__C;end_time__I;my_supply__T__id@I;supply_list__T__id@I##assets@C##cnt@I"},
    {"CS_19813", "cs", 19813, "id__I"},
    {"SC_19813", "sc", 19813, "code__C;msg__s;id__I"},
    {"CS_19814", "cs", 19814, "ord__C;num__C;flag__C"},
    {"SC_19814", "sc", 19814,
     "group__C;my_ord__C;my_val__I;my_score__I;rank_list__T__ord@C##rid@I##srv_id@s##"
     "name@s##val@I##score@I##role_lev@C##career@C##sex@C##head_bid@I"},
    {"CS_19815", "cs", 19815, "ord__C;num__C;flag__C"},
    {"SC_19815", "sc", 19815,
     "group__C;my_ord__C;my_val__I;my_score__I;rank_list__T__ord@C##rid@I##srv_id@s##"
     "name@s##val@I##score@I##role_lev@C##career@C##sex@C##head_bid@I"},
    {"CS_19816", "cs", 19816, "ord__C;num__C;flag__C"},
    {"SC_19816", "sc", 19816,
     "group__C;my_ord__C;my_val__I;my_score__I;rank_list__T__ord@C##rid@I##srv_id@s##"
     "name@s##val@I##score@I##role_lev@C##career@C##sex@C##head_bid@I"},
};

// Five of these are named by the items list of SC_19810; Dsc19810attr and Dsc19810attr_one_list
// are named only by other records. For example, attrs_ext_one_list gives an id and an
// attr_one_list, whose rows hold just attr_val. Renaming a record means changing its entry and
// each string that names it.
constexpr RecordClassDef kRecords[] = {
    {"Dsc19810attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc19810attr", "state@C##code@C##value@I"},
    {"Dsc19810attrs_ext_list", "id@C##attr@D|Dsc19810attr|"},
    {"Dsc19810attr_one_list", "attr_val@I"},
    {"Dsc19810attrs_ext_one_list", "id@H##attr_one_list@D|Dsc19810attr_one_list|"},
    {"Dsc19810jewel_list", "bid@I##pos@I"},
    {"Dsc19810str_ext_list", "id@C##attr_str@s"},
};

}  // namespace cmd_resolve_198_tables

// Call this before anything looks up a 198xx layout in the catalogue, because the tables are not
// registered on their own at program start.
void cmd_resolve_198() {
    base::ProtocalCatalogue::getInstance().registerModule(198, cmd_resolve_198_tables::kClasses,
                                                          cmd_resolve_198_tables::kRecords);
}

}  // namespace config
