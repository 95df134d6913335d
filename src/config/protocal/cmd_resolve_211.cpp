#include "config/protocal/cmd_resolve_211.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_211_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_21100", "cs", 21100, ""},
    {"SC_21100", "sc", 21100, "list__T__week_num@C##start_index@C;hard__C"},
    {"CS_21101", "cs", 21101, "list__T__week_num@C##start_index@C"},
    {"SC_21101", "sc", 21101, "code__C;msg__s;list__T__week_num@C##start_index@C"},
    {"CS_21102", "cs", 21102, ""},
    {"SC_21102", "sc", 21102, "code__C;msg__s"},
    {"CS_21103", "cs", 21103, ""},
    {"SC_21103", "sc", 21103, "code__C;msg__s"},
    {"CS_21104", "cs", 21104, ""},
    {"SC_21104", "sc", 21104, "mon_list__T__mon_id@I##mon_bid@I##pos_x@I##pos_y@I##type@C"},
    {"CS_21105", "cs", 21105, ""},
    {"SC_21105", "sc", 21105,
     "status__C;hard_index__C;end_time__I;boss_bid__I;boss_hp__I;boss_hp_max__I;"
     "role_num__C;wave__C;hp__I;hp_max__I;score__I;pass_hard__C;relive_time__I;"
     "wave_time__I;ice_timeout__I;box_time__I"},
    {"CS_21106", "cs", 21106, ""},
    {"SC_21106", "sc", 21106, "list__T__key@C##val@I"},
    {"CS_21107", "cs", 21107, ""},
    {"SC_21107", "sc", 21107, "list__T__id@C##num@C##state@C"},
    // 21108 has no layout of its own: the guild-defence controller reads only hp (the
    // base's durability) from it, taken as 32-bit like hp of 21105. A guess, so a frame of
    // another length is dropped rather than read as a durability.
    {"SC_21108", "sc", 21108, "hp__I", true},
    {"CS_21109", "cs", 21109, "hard__C"},
    {"SC_21109", "sc", 21109, "code__C;msg__s"},
    {"CS_21110", "cs", 21110, ""},
    {"SC_21110", "sc", 21110, "list__T__id@I##num@C;point__I"},
    {"CS_21111", "cs", 21111, "id__I"},
    {"SC_21111", "sc", 21111, "code__C;msg__s;point__I;list__T__id@I##num@C"},
    {"CS_21112", "cs", 21112, "ord__C;num__C"},
    {"SC_21112", "sc", 21112,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##lev@C##val@I"},
};

}  // namespace cmd_resolve_211_tables

void cmd_resolve_211() {
    base::ProtocalCatalogue::getInstance().registerModule(211, cmd_resolve_211_tables::kClasses,
                                                          {});
}

}  // namespace config
