/*
 * Registers the layouts of message ids 19000 to 19005 with the shared catalogue when
 * cmd_resolve_190() is called. The layouts are flat fields and single-level lists, so one table is
 * enough.
 */
#include "config/protocal/cmd_resolve_190.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_190_tables {

using base::MessageClassDef;

// SC_19000, SC_19001 and SC_19004 repeat the same six box_list columns, so a column change has to
// be made in all three. SC_19004 has no CS entry.
constexpr MessageClassDef kClasses[] = {
    {"CS_19000", "cs", 19000, ""},
    {"SC_19000", "sc", 19000, "box_list__T__id@I##bid@I##grid@I##dtime@I##flag@C##from@C"},
    {"CS_19001", "cs", 19001, "from__C"},
    {"SC_19001", "sc", 19001,
     "code__C;msg__s;from__C;box_list__T__id@I##bid@I##grid@I##dtime@I##flag@C##from@C"},
    {"CS_19002", "cs", 19002, "id__I"},
    {"SC_19002", "sc", 19002, "code__C;msg__s;id__I;dtime__I"},
    {"CS_19003", "cs", 19003, "id__I"},
    {"SC_19003", "sc", 19003, "code__C;msg__s;id__I"},
    {"SC_19004", "sc", 19004, "type__C;box_list__T__id@I##bid@I##grid@I##dtime@I##flag@C##from@C"},
    {"CS_19005", "cs", 19005, "id__I"},
    {"SC_19005", "sc", 19005, "code__C;msg__s;id__I"},
};

}  // namespace cmd_resolve_190_tables

void cmd_resolve_190() {
    // The empty third argument fits the table: no layout here contains an "@D|...|" reference that
    // would need a record.
    base::ProtocalCatalogue::getInstance().registerModule(190, cmd_resolve_190_tables::kClasses,
                                                          {});
}

}  // namespace config
