#include "config/protocal/cmd_resolve_127.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_127_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_12720", "cs", 12720, "to_rid__I;to_srv_id__s;len__C;msg__s"},
    {"SC_12720", "sc", 12720, "code__C;msg__s"},
    {"CS_12721", "cs", 12721, ""},
    {"SC_12721", "sc", 12721,
     "flag__C;rid__I;srv_id__s;name__s;lev__C;career__H;face_id__H;len__C;msg__s;sex__C;"
     "vip_lev__C;head_bid__I;border_bid__I;vip_diamond__C"},
    {"CS_12722", "cs", 12722, ""},
    {"SC_12722", "sc", 12722,
     "offline_list__T__rid@I##srv_id@s##name@s##lev@C##career@H##face_id@H##sex@C##"
     "vip_lev@C##head_bid@I##border_bid@I##vip_diamond@C##msg_list@D|Dsc12722msg_list|"},
    {"CS_12723", "cs", 12723, "rid__I;srv_id__s"},
    {"SC_12723", "sc", 12723, ""},
    {"CS_12724", "cs", 12724, ""},
    {"SC_12724", "sc", 12724, "msg__s"},
    {"CS_12725", "cs", 12725, "voice_name__s;voice__b;voice_len__H"},
    {"SC_12725", "sc", 12725, "flag__C;voice_name__s;msg__s"},
    {"CS_12726", "cs", 12726, "voice_name__s"},
    {"SC_12726", "sc", 12726, "flag__C;voice_name__s;voice__b"},
    {"SC_12741", "sc", 12741, "msg__s"},
    {"SC_12742", "sc", 12742, "asset_list__T__opt@C##key@I##val@I"},
    {"SC_12743", "sc", 12743, "msg__s"},
    {"SC_12744", "sc", 12744, "type__C;msg__s"},
    {"CS_12761", "cs", 12761, ""},
    {"SC_12761", "sc", 12761,
     "role_list__T__rid@I##srv_id@s##name@s##lev@C##sex@C##career@H##vip_lev@C##head_bid@I##"
     "face_id@H##position@C##border_bid@I##vip_diamond@C;channel__H;len__C;msg__s"},
    {"CS_12762", "cs", 12762, "channel__H;len__C;msg__s"},
    {"SC_12762", "sc", 12762, "code__C;msg__s"},
    {"CS_12763", "cs", 12763, ""},
    {"SC_12763", "sc", 12763, "channel__H;id__s;msg__s"},
    {"CS_12764", "cs", 12764, "channel__H;id__s;msg__s"},
    {"SC_12764", "sc", 12764, ""},
    {"CS_12766", "cs", 12766, "channel__H"},
    {"SC_12766", "sc", 12766,
     "channel__H;msg_list__T__role_list@D|Dsc12766role_list|##channel@H##len@C##msg@s##tick@I"},
    {"CS_12771", "cs", 12771, "rid__I;srv_id__s"},
    {"SC_12771", "sc", 12771, "rid__I;srv_id__s;is_online__C;team_id__I;team_srv_id__s"},
    {"CS_12772", "cs", 12772, "rid__I;srv_id__s;type__C;content__s;msg__s"},
    {"SC_12772", "sc", 12772, "code__C;msg__s"},
    {"SC_12799", "sc", 12799, "msg__s"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc12722msg_list", "len@C##msg@s##tick@I"},
    {"Dsc12766role_list",
     "rid@I##srv_id@s##name@s##lev@C##sex@C##career@H##vip_lev@C##head_bid@I##face_id@H##"
     "position@C##border_bid@I##vip_diamond@C"},
};

}  // namespace cmd_resolve_127_tables

void cmd_resolve_127() {
    base::ProtocalCatalogue::getInstance().registerModule(127, cmd_resolve_127_tables::kClasses,
                                                          cmd_resolve_127_tables::kRecords);
}

}  // namespace config
