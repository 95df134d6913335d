/*
 * Hands the catalogue the layouts of module 169, which go no deeper than a list of plain columns
 * and so need no record table.
 */
#include "config/protocal/cmd_resolve_169.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_169_tables {

using base::MessageClassDef;

// A row's position does not give its id: 16902 is not used, so 16903 first appears at index 4,
// right after SC_16901. Go by the id column when adding or finding a message.
constexpr MessageClassDef kClasses[] = {
    {"CS_16900", "cs", 16900, ""},
    {"SC_16900", "sc", 16900, "charge__I;status__T__key@I##state@C"},
    {"CS_16901", "cs", 16901, "key__I"},
    {"SC_16901", "sc", 16901, "code__C;msg__s"},
    {"CS_16903", "cs", 16903, ""},
    {"SC_16903", "sc", 16903, "day__I;online_time__I;next_aim__I;status__T__time_arg@I##state@C"},
    {"CS_16904", "cs", 16904, "aim__I"},
    {"SC_16904", "sc", 16904, "code__C;msg__s;aim__I"},
    {"CS_16905", "cs", 16905, ""},
    {"SC_16905", "sc", 16905,
     "luck_num__I;bonus_desc__s;rule_desc__s;award_desc__s;time_desc__s;hongbao_desc__s;"
     "hongbao_desc2__s;hongbao_flag__C"},
};

}  // namespace cmd_resolve_169_tables

void cmd_resolve_169() {
    base::ProtocalCatalogue::getInstance().registerModule(169, cmd_resolve_169_tables::kClasses,
                                                          {});
}

}  // namespace config
