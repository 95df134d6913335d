/*
 * Registers the message classes of module 102 together with the record classes that describe data
 * nested inside their lists. Field strings refer to a record class by name, as in
 * misc@D|Dsc10201misc|, so the two tables have to agree on spelling. One record class named by a
 * message is missing from the local table, and the records for message 10299 are completed by a
 * second call from dcs10299.h, made only when the module registration reports success.
 */
#include "config/protocal/cmd_resolve_102.h"

#include "base/protocal_catalogue.h"
#include "config/protocal/dcs10299.h"

namespace config {
namespace cmd_resolve_102_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CSRoleEnter_10200", "cs", 10200, "bid__I"},
    {"SCRoleEnter_10200", "sc", 10200,
     "code__C;msg__s;bid__I;line_id__C;x__H;y__H;dir__C;map_id__I"},
    {"CSMapGird_10201", "cs", 10201, ""},
    {"SCMapGird_10201", "sc", 10201,
     "roles__T__rid@I##srv_id@s##name@s##lev@H##career@H##vip_lev@C##sex@C##status@C##"
     "mspd@H##x@H##y@H##dir@C##hidden@C##cur_title@H##ntm_title@I##marry_state@C##"
     "spouse_name@s##face_id@I##head_bid@I##buff_bids@D|Dsc10201buff_bids|##"
     "misc_uint8@D|Dsc10201misc_uint8|##misc_uint16@D|Dsc10201misc_uint16|##"
     "misc_uint32@D|Dsc10201misc_uint32|##misc_str@D|Dsc10201misc_str|##"
     "animate_res@D|Dsc10201animate_res|;npcs__T__id@I##bid@I##type@C##x@H##y@H##name@s##"
     "dir@C##animate_res@D|Dsc10201animate_res|##misc@D|Dsc10201misc|;mons__T__id@I##bid@I##"
     "type@C##name@s##realm@C##mspd@H##x@H##y@H##dir@C##res_id@s##status@C;elems__T__id@I##"
     "bid@I##type@C##sub_type@C##name@s##x@H##y@H##res_id@s"},
    {"SCMapRole_10202", "sc", 10202,
     "roles__T__rid@I##srv_id@s##name@s##lev@H##career@H##vip_lev@C##sex@C##status@C##"
     "mspd@H##x@H##y@H##dir@C##hidden@C##cur_title@H##ntm_title@I##marry_state@C##"
     "spouse_name@s##face_id@I##head_bid@I##buff_bids@D|Dsc10202buff_bids|##"
     "misc_uint8@D|Dsc10202misc_uint8|##misc_uint16@D|Dsc10202misc_uint16|##"
     "misc_uint32@D|Dsc10202misc_uint32|##misc_str@D|Dsc10202misc_str|##"
     "animate_res@D|Dsc10202animate_res|"},
    {"SCRoleLeave_10203", "sc", 10203, "role_ids__T__rid@I##srv_id@s##map_id@I"},
    {"CS_10204", "cs", 10204, "x__H;y__H"},
    {"SC_10204", "sc", 10204, "rid__I;srv_id__s;x__H;y__H"},
    {"CS_10205", "cs", 10205, "x__H;y__H"},
    {"SC_10205", "sc", 10205, "rid__I;srv_id__s;x__H;y__H"},
    {"CS_10206", "cs", 10206, "x__I"},
    {"SC_10206", "sc", 10206, "code__C;msg__s"},
    {"CS_10207", "cs", 10207, ""},
    {"SC_10207", "sc", 10207, "code__C;msg__s"},
    {"SCMapRoleChangeStr_10208", "sc", 10208, "rid__I;srv_id__s;change_list__T__key@C##val@s"},
    {"SCMapRoleChangeInt_10209", "sc", 10209, "rid__I;srv_id__s;change_list__T__key@C##val@I"},
    {"CSChangeLine_10210", "cs", 10210, "line_id__C"},
    {"SCChangeLine_10210", "sc", 10210, "code__C"},
    {"CSLineRoleNum_10211", "cs", 10211, "bid__I"},
    {"SCLineRoleNum_10211", "sc", 10211, "all_line_status__T__line_id@C##line_status@C"},
    {"SC_10212", "sc", 10212,
     "id__I;bid__I;type__C;name__s;realm__C;mspd__H;x__H;y__H;dir__C;res_id__s;status__C;"
     "enter_effect__C"},
    {"SC_10213", "sc", 10213, "id__I;x__H;y__H"},
    {"SC_10214", "sc", 10214, "id__I;status__C"},
    {"SC_10215", "sc", 10215, "id__I"},
    {"CS_10216", "cs", 10216, "id__I"},
    {"SC_10216", "sc", 10216, "code__C;msg__s;id__I"},
    {"SC_10217", "sc", 10217, "id__I;bid__I;type__C;sub_type__C;name__s;x__H;y__H;res_id__s"},
    {"SC_10218", "sc", 10218, "rid__I;srv_id__s;role_attrs__T__attr_code@C##attr_val@I"},
    {"SC_10219", "sc", 10219,
     "rid__I;srv_id__s;misc_uint8__T__key@C##value@C;misc_uint16__T__key@C##value@H;"
     "misc_uint32__T__key@C##value@I;misc_str__T__key@C##value@s"},
    {"SC_10220", "sc", 10220, "mon_ids__T__id@I;role_ids__T__rid@I##srv_id@s"},
    {"CS_10221", "cs", 10221, ""},
    {"SC_10221", "sc", 10221, "mons__T__id@I##bid@I##x@H##y@H"},
    {"CS_10222", "cs", 10222, "map_bid__I;x__I;y__I"},
    {"SC_10222", "sc", 10222, "code__C;msg__s"},
    {"SC_10230", "sc", 10230,
     "id__I;bid__I;type__C;x__H;y__H;name__s;dir__C;animate_res__T__ant_id@H##ant_val@s##"
     "ent_lev@C##dis_method@C;misc__T__key@C##value@H"},
    {"SC_10231", "sc", 10231, "id__I"},
    {"CS_10232", "cs", 10232, "npc_id__I;id__I"},
    {"SC_10232", "sc", 10232, "code__C;msg__s"},
    {"CS_10233", "cs", 10233, "id__I"},
    {"SC_10233", "sc", 10233, "code__C;msg__s;id__I;time__I"},
    {"SC_10250", "sc", 10250,
     "rid__I;srv_id__s;animate_res_replace__T__ant_id@H##ant_val@s##ent_lev@C##dis_method@C;"
     "animate_res_del__T__ant_id@H##ant_val@s"},
    {"SC_10295", "sc", 10295, "key__s;str_val__s;int_val__i"},
    {"CS_10296", "cs", 10296, ""},
    {"SC_10296", "sc", 10296, "code__C;msg__s;status__C"},
    {"CS_10297", "cs", 10297, ""},
    {"SC_10297", "sc", 10297, "status__C"},
    {"CSTestData_10299", "cs", 10299, "rid__I;srv_id__s;args__T__list@D|Dcs10299list|"},
    {"SCTestData_10299", "sc", 10299, "args__T__list@D|Dsc10299list|"},
};

// Names are built from Dsc, the message number and the field, so 10201 and 10202 have separate
// records even where the columns match; a change to the role data usually concerns both sets.
// Dsc10299list2 stands before Dsc10299list, which refers to it. Following SCTestData_10299 inward
// gives args, then list with key1 and list2, then vv1.
constexpr RecordClassDef kRecords[] = {
    {"Dsc10201buff_bids", "bid@I"},
    {"Dsc10201misc_uint8", "key@C##value@C"},
    {"Dsc10201misc_uint16", "key@C##value@H"},
    {"Dsc10201misc_uint32", "key@C##value@I"},
    {"Dsc10201misc_str", "key@C##value@s"},
    {"Dsc10201animate_res", "ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"Dsc10201misc", "key@C##value@H"},
    {"Dsc10202buff_bids", "bid@I"},
    {"Dsc10202misc_uint8", "key@C##value@C"},
    {"Dsc10202misc_uint16", "key@C##value@H"},
    {"Dsc10202misc_uint32", "key@C##value@I"},
    {"Dsc10202misc_str", "key@C##value@s"},
    {"Dsc10202animate_res", "ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"Dsc10299list2", "vv1@C"},
    {"Dsc10299list", "key1@C##list2@D|Dsc10299list2|"},
};

}  // namespace cmd_resolve_102_tables

// Unlike modules 100, 101, 103 and 104, this one uses the result of registerModule, because it has
// a further registration that depends on it.
void cmd_resolve_102() {
    // CSTestData_10299 names Dcs10299list, which kRecords does not define; the extra call is there
    // for the 10299 records. Keeping it under the condition ties it to a registration that took
    // effect, so it is not repeated when several loaders reach this module.
    if (base::ProtocalCatalogue::getInstance().registerModule(102, cmd_resolve_102_tables::kClasses,
                                                              cmd_resolve_102_tables::kRecords))
        registerDcs10299Records();
}

}  // namespace config
