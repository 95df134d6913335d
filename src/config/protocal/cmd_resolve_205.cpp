#include "config/protocal/cmd_resolve_205.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_205_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_20500", "cs", 20500, ""},
    {"SC_20500", "sc", 20500,
     "end_time__I;role_id__I;srv_id__s;name__s;lev__C;sex__C;career__C;intimacy__I"},
    {"CS_20501", "cs", 20501, ""},
    {"SC_20501", "sc", 20501,
     "friend_list__T__role_id@I##srv_id@s##name@s##lev@C##sex@C##career@C##intimacy@I##"
     "bind@C##is_online@C"},
    {"CS_20502", "cs", 20502, ""},
    {"SC_20502", "sc", 20502,
     "recruit_list__T__role_id@I##srv_id@s##name@s##lev@C##sex@C##career@C##intimacy@I##"
     "is_online@C"},
    {"CS_20503", "cs", 20503, "role_id__I;srv_id__s"},
    {"SC_20503", "sc", 20503,
     "code__C;msg__s;role_id__I;srv_id__s;name__s;lev__C;sex__C;career__C;intimacy__I"},
    {"CS_20504", "cs", 20504, "type__C"},
    {"SC_20504", "sc", 20504,
     "type__C;mission_list__T__mission_id@I##status@C##val@I##tot_val@I##target@I##"
     "ext_list@D|Dsc20504ext_list|##item_list@D|Dsc20504item_list|"},
    {"CS_20505", "cs", 20505, "mission_id__I"},
    {"SC_20505", "sc", 20505, "code__C;msg__s;mission_id__I;status__C"},
    {"SC_20506", "sc", 20506, "role_id__I;srv_id__s;role_bame__s"},
    {"CS_20507", "cs", 20507, "role_id__I;srv_id__s;op__C"},
    {"SC_20507", "sc", 20507, "code__C;msg__s"},
    {"CS_20508", "cs", 20508, "role_id__I;srv_id__s"},
    {"SC_20508", "sc", 20508, "code__C;msg__s"},
    {"SC_20509", "sc", 20509, "role_id__I;srv_id__s;role_bame__s"},
    {"CS_20510", "cs", 20510, "role_id__I;srv_id__s;op__C"},
    {"SC_20510", "sc", 20510, "code__C;msg__s"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc20504ext_list", "ext_id@I##ext_value@I"},
    {"Dsc20504item_list", "item_bid@I##cnt@I"},
};

}  // namespace cmd_resolve_205_tables

void cmd_resolve_205() {
    base::ProtocalCatalogue::getInstance().registerModule(205, cmd_resolve_205_tables::kClasses,
                                                          cmd_resolve_205_tables::kRecords);
}

}  // namespace config
