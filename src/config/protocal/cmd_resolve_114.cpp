#include "config/protocal/cmd_resolve_114.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_114_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_11400", "cs", 11400, ""},
    {"SC_11400", "sc", 11400, "code__C;msg__s"},
    {"CS_11401", "cs", 11401, ""},
    {"SC_11401", "sc", 11401, "code__C;msg__s"},
    {"CS_11402", "cs", 11402, ""},
    {"SC_11402", "sc", 11402, "pos_list__T__rid@I##srv_id@s##pos@C"},
    {"CS_11403", "cs", 11403, ""},
    {"SC_11403", "sc", 11403,
     "role_list__T__rid@I##srv_id@s##pos@C##pos_y@C##realm@C##state@C##kill_num@H##"
     "skill_list@D|Dsc11403skill_list|"},
    {"CS_11404", "cs", 11404, "type__C"},
    {"SC_11404", "sc", 11404, "code__C;msg__s;type__C;tr_rid__I;tr_srv_id__s"},
    {"CS_11405", "cs", 11405, ""},
    {"SC_11405", "sc", 11405, "leave_list__T__rid@I##srv_id@s"},
    {"CS_11406", "cs", 11406, ""},
    {"SC_11406", "sc", 11406, "leave_list__T__rid@I##srv_id@s##name@s##power@I"},
    {"CS_11407", "cs", 11407, ""},
    {"SC_11407", "sc", 11407, "rid__I;srv_id__s;name__s;power__I"},
    {"CS_11408", "cs", 11408, ""},
    {"SC_11408", "sc", 11408,
     "kill_num__C;cent__H;room_id__C;x_realm__H;m_realm__H;role_list__T__rid@I##srv_id@s##"
     "name@s##cent@H##realm@C"},
    {"SC_11409", "sc", 11409,
     "kill_num__C;cent__H;realm_win__C;role_list__T__srv_id@s##name@s##career@H##lev@C##"
     "realm@C##kill_num@H##cent@H"},
    {"CS_11410", "cs", 11410, "sm_lev__C;room_id__C"},
    {"SC_11410", "sc", 11410,
     "sm_lev__C;room_id__C;win_realm__C;role_list__T__srv_id@s##name@s##career@H##lev@C##"
     "realm@C##kill_num@H##cent@H"},
    {"CS_11411", "cs", 11411, ""},
    {"SC_11411", "sc", 11411,
     "sm_lev__C;room_id__C;win_realm__C;role_list__T__srv_id@s##name@s##career@H##lev@C##"
     "realm@C##kill_num@H##cent@H;rank__T__lev@C##room_id@C"},
    {"CS_11412", "cs", 11412, ""},
    {"SC_11412", "sc", 11412, "pos__C;realm__C;state__C;skill_list__T__skill_state@C"},
    {"CS_11413", "cs", 11413, ""},
    {"SC_11413", "sc", 11413, "rid__I;srv_id__s;skii_type__C"},
    {"CS_11414", "cs", 11414, ""},
    {"SC_11414", "sc", 11414, "assets_list__T__code@C##val@I"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc11403skill_list", "skill_state@C"},
};

}  // namespace cmd_resolve_114_tables

void cmd_resolve_114() {
    base::ProtocalCatalogue::getInstance().registerModule(114, cmd_resolve_114_tables::kClasses,
                                                          cmd_resolve_114_tables::kRecords);
}

}  // namespace config
