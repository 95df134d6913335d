/*
 * Registers the messages of module 185 with the shared catalogue from one constant table.
 */
#include "config/protocal/cmd_resolve_185.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_185_tables {

using base::MessageClassDef;

// Id 18504 has an sc row and no cs row, so it has no request of its own. SC_18502 repeats the
// mission_bid of its request, then gives map_bid, x and y; unlike the other replies here, it has
// no code or msg.
constexpr MessageClassDef kClasses[] = {
    {"CS_18500", "cs", 18500, ""},
    {"SC_18500", "sc", 18500, "code__C;msg__s"},
    {"CS_18501", "cs", 18501, ""},
    {"SC_18501", "sc", 18501, "code__C;msg__s"},
    {"CS_18502", "cs", 18502, "mission_bid__I"},
    {"SC_18502", "sc", 18502, "mission_bid__I;map_bid__I;x__I;y__I"},
    {"CS_18503", "cs", 18503, "mon_bid__I"},
    {"SC_18503", "sc", 18503, "code__C;msg__s"},
    {"SC_18504", "sc", 18504, "mission_bid__I"},
    {"CS_18505", "cs", 18505, "type__C"},
    {"SC_18505", "sc", 18505, "code__C;msg__s"},
};

}  // namespace cmd_resolve_185_tables

void cmd_resolve_185() {
    base::ProtocalCatalogue::getInstance().registerModule(185, cmd_resolve_185_tables::kClasses,
                                                          {});
}

}  // namespace config
