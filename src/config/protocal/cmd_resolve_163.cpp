/*
 * Registers seven request and answer pairs as module 163.
 */
#include "config/protocal/cmd_resolve_163.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_163_tables {

using base::MessageClassDef;

// A role is named by rid together with srv_id, so both must be kept when one is stored or sent
// back. The name water_list covers two layouts: in SC_16303 an entry holds a role and a time split
// into six H fields, in SC_16304 it holds a flower and its counts. SC_16301 puts water_count ahead
// of code and msg, unlike SC_16302.
constexpr MessageClassDef kClasses[] = {
    {"CS_16300", "cs", 16300, "ElementId__I"},
    {"SC_16300", "sc", 16300,
     "flower_id__I;rid__I;srv_id__s;r_name__s;water_count__H;rate__H;asset_code__C;"
     "asset_val__I"},
    {"CS_16301", "cs", 16301, "rid__I;srv_id__s"},
    {"SC_16301", "sc", 16301, "water_count__H;code__C;msg__s"},
    {"CS_16302", "cs", 16302, "rid__I;srv_id__s"},
    {"SC_16302", "sc", 16302, "code__C;msg__s"},
    {"CS_16303", "cs", 16303, "rid__I;srv_id__s"},
    {"SC_16303", "sc", 16303,
     "water_list__T__rid@I##srv_id@s##name@s##year@H##month@H##day@H##hour@H##min@H##sec@H"},
    {"CS_16304", "cs", 16304, ""},
    {"SC_16304", "sc", 16304,
     "water_list__T__elem_id@I##flower_id@I##rid@I##srv_id@s##r_name@s##water_count@H##"
     "rate@H##asset_code@C##asset_val@I##has_water@C"},
    {"CS_16305", "cs", 16305, "ElementId__I"},
    {"SC_16305", "sc", 16305,
     "s_name__s;flower_id__I;rid__I;srv_id__s;r_name__s;r_sex__C;r_career__C;head_bid__I;"
     "bless_word__s"},
    {"CS_16306", "cs", 16306, "flower_id__I;rid__I;srv_id__s;bless_word__s"},
    {"SC_16306", "sc", 16306, "code__C;msg__s"},
};

}  // namespace cmd_resolve_163_tables

void cmd_resolve_163() {
    base::ProtocalCatalogue::getInstance().registerModule(163, cmd_resolve_163_tables::kClasses,
                                                          {});
}

}  // namespace config
