/*
 * Registers the three message classes of module 100; the record table is passed empty because none
 * of their field strings refers to a record class.
 */
#include "config/protocal/cmd_resolve_100.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_100_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CSFirstPack_10001", "cs", 10001, "key__s"},
    {"CSheartbeast_10099", "cs", 10099, ""},
    {"SCheartbeast_10099", "sc", 10099, ""},
};

}  // namespace cmd_resolve_100_tables

void cmd_resolve_100() {
    base::ProtocalCatalogue::getInstance().registerModule(100, cmd_resolve_100_tables::kClasses,
                                                          {});
}

}  // namespace config
