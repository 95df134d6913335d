/*
 * Registers three request and answer pairs as module 160, all with empty requests.
 */
#include "config/protocal/cmd_resolve_160.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_160_tables {

using base::MessageClassDef;

// SC_16001 and SC_16002 open with tips__H and msg__s, where many other modules use code__C, so
// shared result handling can't assume that name or type.
constexpr MessageClassDef kClasses[] = {
    {"CS_16000", "cs", 16000, ""},
    {"SC_16000", "sc", 16000, "day__I;flag__C;status__C"},
    {"CS_16001", "cs", 16001, ""},
    {"SC_16001", "sc", 16001, "tips__H;msg__s;item_list__T__bid@I##quantity@I##bind@C"},
    {"CS_16002", "cs", 16002, ""},
    {"SC_16002", "sc", 16002, "tips__H;msg__s"},
};

}  // namespace cmd_resolve_160_tables

void cmd_resolve_160() {
    base::ProtocalCatalogue::getInstance().registerModule(160, cmd_resolve_160_tables::kClasses,
                                                          {});
}

}  // namespace config
