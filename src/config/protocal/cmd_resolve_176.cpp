/*
 * Registers the layouts of module 176 with the shared catalogue; their one list has plain columns,
 * so no records are passed.
 */
#include "config/protocal/cmd_resolve_176.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_176_tables {

using base::MessageClassDef;

// The tag of days differs between replies: H in SC_17600 but C in SC_17601, so do not share one
// definition.
constexpr MessageClassDef kClasses[] = {
    {"CS_17600", "cs", 17600, ""},
    {"SC_17600", "sc", 17600, "days__H;reward__C;get_day__T__day@C##num@C"},
    {"CS_17601", "cs", 17601, "day__C"},
    {"SC_17601", "sc", 17601, "tips__H;msg__s;days__C;num__C"},
    {"CS_17602", "cs", 17602, ""},
    {"SC_17602", "sc", 17602, "tips__H;msg__s"},
};

}  // namespace cmd_resolve_176_tables

void cmd_resolve_176() {
    base::ProtocalCatalogue::getInstance().registerModule(176, cmd_resolve_176_tables::kClasses,
                                                          {});
}

}  // namespace config
