/*
 * Registers the layouts of module 223, numbers 22300 to 22305, each with a cs and an sc class. The
 * surface_list elements hold plain columns, so cmd_resolve_223 passes an empty record table.
 */
#include "config/protocal/cmd_resolve_223.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_223_tables {

using base::MessageClassDef;

// SC_22304 repeats the surface_list columns of SC_22300, so the two have to be edited together to
// stay alike. The replies 22302 to 22304 begin with flag, whereas SC_22301 begins with code and
// has a flag further on.
constexpr MessageClassDef kClasses[] = {
    {"CS_22300", "cs", 22300, ""},
    {"SC_22300", "sc", 22300,
     "surface_list__T__bid@I##bid_lev@I##exp@H##flag@C##skill_bid@I##grow_num@H;bid__I"},
    {"CS_22301", "cs", 22301, "times__C;bid__I;code__C"},
    {"SC_22301", "sc", 22301, "code__C;msg__s;bid__I;exp__H;flag__C;magic_lev__I"},
    {"CS_22302", "cs", 22302, "skill_bid__I;bid__I;code__C"},
    {"SC_22302", "sc", 22302, "flag__C;msg__s;skill_bid__I;bid__I"},
    {"CS_22303", "cs", 22303, "bid__I"},
    {"SC_22303", "sc", 22303, "flag__C;msg__s;bid__I"},
    {"CS_22304", "cs", 22304, "Bid__I"},
    {"SC_22304", "sc", 22304,
     "flag__C;msg__s;surface_list__T__bid@I##bid_lev@I##exp@H##flag@C##skill_bid@I##"
     "grow_num@H"},
    {"CS_22305", "cs", 22305, "skill_bid__I;bid__I"},
    {"SC_22305", "sc", 22305, "gold__I"},
};

}  // namespace cmd_resolve_223_tables

void cmd_resolve_223() {
    base::ProtocalCatalogue::getInstance().registerModule(223, cmd_resolve_223_tables::kClasses,
                                                          {});
}

}  // namespace config
