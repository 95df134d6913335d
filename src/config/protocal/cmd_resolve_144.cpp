/*
 * Registers module 144's messages, five cs and sc pairs, with the shared catalogue when
 * cmd_resolve_144 is called.
 */
#include "config/protocal/cmd_resolve_144.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_144_tables {

using base::MessageClassDef;

// SC_14400 ends with a list, so its last columns belong to animal_record. The exp column there has
// code H, while the top-level animal_exp has code I.
constexpr MessageClassDef kClasses[] = {
    {"CS_14400", "cs", 14400, ""},
    {"SC_14400", "sc", 14400,
     "animal_lev__C;animal_exp__I;call_times__C;animal_record__T__role_name@s##type@C##"
     "exp@H"},
    {"CS_14401", "cs", 14401, "feed_type__C"},
    {"SC_14401", "sc", 14401, "code__C;msg__s"},
    {"CS_14402", "cs", 14402, "animal_lev__C"},
    {"SC_14402", "sc", 14402, "code__C;msg__s"},
    {"CS_14403", "cs", 14403, ""},
    {"SC_14403", "sc", 14403, "feed_times__C;all_times__C"},
    {"CS_14404", "cs", 14404, ""},
    {"SC_14404", "sc", 14404, "code__C;msg__s"},
};

}  // namespace cmd_resolve_144_tables

void cmd_resolve_144() {
    // An empty record list suffices, as animal_record has no nested column.
    base::ProtocalCatalogue::getInstance().registerModule(144, cmd_resolve_144_tables::kClasses,
                                                          {});
}

}  // namespace config
