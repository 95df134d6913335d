#include "config/protocal/cmd_resolve_210.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_210_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_21000", "cs", 21000, ""},
    {"SC_21000", "sc", 21000,
     "status__C;piece_num__I;boss_hp__I;max_hp__I;pass_dungeon__C;collect_status__C;"
     "team_member__T__srv_id@s##member_name@s"},
    {"CS_21001", "cs", 21001, "ord__C;len__C"},
    {"SC_21001", "sc", 21001,
     "ord__C;len__C;rank__C;sec__I;rank_list__T__rank@C##rid@I##srv_id@s##name@s##sec@I##"
     "career@C##sex@C##head_bid@I##face_id@I"},
    {"CS_21002", "cs", 21002, "num__H"},
    {"SC_21002", "sc", 21002, "code__C;msg__s"},
    {"CS_21003", "cs", 21003, ""},
    {"SC_21003", "sc", 21003, "code__C;msg__s"},
    {"CS_21004", "cs", 21004, ""},
    {"SC_21004", "sc", 21004, "code__C;msg__s;bat_res__C;hp__I"},
    {"CS_21005", "cs", 21005, ""},
    {"SC_21005", "sc", 21005,
     "pass__C;sec__I;rank__C;rank_list__T__rank@C##rid@I##srv_id@s##name@s##sec@I##"
     "career@C##sex@C##head_bid@I##face_id@I;is_reward__C"},
    {"CS_21006", "cs", 21006, ""},
    {"SC_21006", "sc", 21006, "floor__C;is_pass__C;is_main__C;is_get__C"},
    {"CS_21007", "cs", 21007, ""},
    {"SC_21007", "sc", 21007, "code__C;msg__s"},
    {"CS_21008", "cs", 21008, ""},
    {"SC_21008", "sc", 21008, "code__C;msg__s"},
    {"CS_21009", "cs", 21009, "rid__I;srv_id__s"},
    {"SC_21009", "sc", 21009, "code__C;msg__s"},
};

}  // namespace cmd_resolve_210_tables

void cmd_resolve_210() {
    base::ProtocalCatalogue::getInstance().registerModule(210, cmd_resolve_210_tables::kClasses,
                                                          {});
}

}  // namespace config
