/*
 * Gives the shared catalogue the 23 request and reply pairs of module 183, ids 18300 to 18322
 * without a gap. Rows are text schemas in a constant table, and one call passes the whole table
 * on. Since none of them uses a nested record, the record argument stays empty.
 */
#include "config/protocal/cmd_resolve_183.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_183_tables {

using base::MessageClassDef;

// Replies don't share one layout, so code followed by msg can't be taken for granted: SC_18303 has
// two states before msg, SC_18315 has msg alone, and SC_18311 adds type after msg. Field names are
// strings, so code that looks a field up by name needs the exact spelling in the row, such as
// grilname. Lists are written after T: use_list in SC_18319 has elements made of type and
// use_times.
constexpr MessageClassDef kClasses[] = {
    {"CS_18300", "cs", 18300, ""},
    {"SC_18300", "sc", 18300, "code__C;msg__s"},
    {"CS_18301", "cs", 18301, ""},
    {"SC_18301", "sc", 18301,
     "self_state__C;spouse_state__C;boyname__s;grilname__s;obj_rid__I;obj_srv__s"},
    {"CS_18302", "cs", 18302, "ret__C"},
    {"SC_18302", "sc", 18302, "code__C;msg__s"},
    {"CS_18303", "cs", 18303, ""},
    {"SC_18303", "sc", 18303, "self_state__C;spouse_state__C;msg__s"},
    {"CS_18304", "cs", 18304, "type__C"},
    {"SC_18304", "sc", 18304, "code__C;msg__s"},
    {"CS_18305", "cs", 18305, ""},
    {"SC_18305", "sc", 18305, "code__C;msg__s"},
    {"CS_18306", "cs", 18306, ""},
    {"SC_18306", "sc", 18306, "code__C;msg__s"},
    {"CS_18307", "cs", 18307, ""},
    {"SC_18307", "sc", 18307,
     "a_name__s;a_rid__I;a_srv_id__s;b_name__s;b_rid__I;b_srv_id__s;type__C;rest_time__I"},
    {"CS_18308", "cs", 18308, ""},
    {"SC_18308", "sc", 18308, "main_state__C"},
    {"CS_18309", "cs", 18309, ""},
    {"SC_18309", "sc", 18309, "state__C"},
    {"CS_18310", "cs", 18310, "type__C"},
    {"SC_18310", "sc", 18310, "code__C;msg__s"},
    {"CS_18311", "cs", 18311, "type__C;content__s"},
    {"SC_18311", "sc", 18311, "code__C;msg__s;type__C"},
    {"CS_18312", "cs", 18312, ""},
    {"SC_18312", "sc", 18312, "content_list__T__role_name@s##content@s"},
    {"CS_18313", "cs", 18313, ""},
    {"SC_18313", "sc", 18313, "ret__C"},
    {"CS_18314", "cs", 18314, "type__C"},
    {"SC_18314", "sc", 18314, "code__C;msg__s"},
    {"CS_18315", "cs", 18315, ""},
    {"SC_18315", "sc", 18315, "msg__s"},
    {"CS_18316", "cs", 18316, "ret__C"},
    {"SC_18316", "sc", 18316, "code__C;msg__s"},
    {"CS_18317", "cs", 18317, ""},
    {"SC_18317", "sc", 18317, "type__C;name__s"},
    {"CS_18318", "cs", 18318, ""},
    {"SC_18318", "sc", 18318, "state__C;spouse_name__s"},
    {"CS_18319", "cs", 18319, ""},
    {"SC_18319", "sc", 18319,
     "qifen__I;total_qifen__I;rest_time__I;exp__I;coin__I;use_list__T__type@C##use_times@C"},
    {"CS_18320", "cs", 18320, ""},
    {"SC_18320", "sc", 18320, "role_list__T__role_name@s##qifen@I##rank@C"},
    {"CS_18321", "cs", 18321, ""},
    {"SC_18321", "sc", 18321, "code__C;msg__s"},
    {"CS_18322", "cs", 18322, "skill_id__I"},
    {"SC_18322", "sc", 18322, "code__C;msg__s;new_skill_id__I"},
};

}  // namespace cmd_resolve_183_tables

void cmd_resolve_183() {
    base::ProtocalCatalogue::getInstance().registerModule(183, cmd_resolve_183_tables::kClasses,
                                                          {});
}

}  // namespace config
