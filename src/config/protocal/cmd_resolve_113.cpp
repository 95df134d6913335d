#include "config/protocal/cmd_resolve_113.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_113_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_11300", "cs", 11300, ""},
    {"SC_11300", "sc", 11300,
     "trophy__I;times__C;index_state__C;pk_show__T__id@C##rid@I##srv_id@s##name@s##lev@H##"
     "career@H##sex@C##trophy@I##partner_list@D|Dsc11300partner_list|##arena_soul@C;"
     "pk_record__T__type@C##rid@I##srv_id@s##name@s##result@C##trophy@I##is_counterattack@C"},
    {"CS_11301", "cs", 11301, ""},
    {"SC_11301", "sc", 11301, "lev__C;num__C;rise_send_lev__C"},
    {"CS_11302", "cs", 11302, "id__C"},
    {"SC_11302", "sc", 11302, "code__C;msg__s"},
    {"CS_11303", "cs", 11303, ""},
    {"SC_11303", "sc", 11303, "code__C;msg__s"},
    {"SC_11304", "sc", 11304, "code__C;num__C;lev__C"},
    {"CS_11305", "cs", 11305, ""},
    {"SC_11305", "sc", 11305, "code__C;msg__s"},
    {"CS_11306", "cs", 11306, "rid__I;srv_id__s"},
    {"SC_11306", "sc", 11306, "code__C;msg__s;rid__I;srv_id__s"},
    {"SC_11307", "sc", 11307,
     "trophy__I;pk_record__T__type@C##rid@I##srv_id@s##name@s##result@C##trophy@I##"
     "is_counterattack@C"},
    {"CS_11308", "cs", 11308, ""},
    {"SC_11308", "sc", 11308, "win_times__C;state__C"},
    {"CS_11309", "cs", 11309, ""},
    {"SC_11309", "sc", 11309, "code__C;msg__s;prize__T__bid@I##cnt@I"},
    {"SC_11310", "sc", 11310,
     "my_trophy__I;my_hurt__I;my_lev__C;my_hero_hurts__T__hero_bid@I##hero_lev@C##hero_hurt@I;"
     "trid__I;tsrv_id__s;tname__s;tcareer__C;tsex__C;tlev__C;target_trophy__I;target_hurt__I;"
     "target_hero_hurts__T__thero_bid@I##thero_lev@C##thero_hurt@I;result__C;trophy__C;desc__s"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc11300partner_list", "rid@I##srv_id@s##bid@I##partner_id@I##color@C##rebirth@C"},
};

}  // namespace cmd_resolve_113_tables

void cmd_resolve_113() {
    base::ProtocalCatalogue::getInstance().registerModule(113, cmd_resolve_113_tables::kClasses,
                                                          cmd_resolve_113_tables::kRecords);
}

}  // namespace config
