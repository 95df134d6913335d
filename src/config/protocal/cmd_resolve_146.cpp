/*
 * Registers module 146's two message pairs with the shared catalogue.
 */
#include "config/protocal/cmd_resolve_146.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_146_tables {

using base::MessageClassDef;

// The code of days depends on the message: H in SC_14600, C in both 14601 rows.
constexpr MessageClassDef kClasses[] = {
    {"CS_14600", "cs", 14600, ""},
    {"SC_14600", "sc", 14600, "days__H;get_day__T__type@C"},
    {"CS_14601", "cs", 14601, "days__C"},
    {"SC_14601", "sc", 14601, "tips__H;msg__s;days__C"},
};

}  // namespace cmd_resolve_146_tables

void cmd_resolve_146() {
    // get_day has one plain column, so no records are needed.
    base::ProtocalCatalogue::getInstance().registerModule(146, cmd_resolve_146_tables::kClasses,
                                                          {});
}

}  // namespace config
