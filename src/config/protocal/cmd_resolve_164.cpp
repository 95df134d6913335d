/*
 * Registers the 164xx messages, including two, SC_16402 and SC_16403, that have no request.
 */
#include "config/protocal/cmd_resolve_164.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_164_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_16400", "cs", 16400, "type__C"},
    {"SC_16400", "sc", 16400,
     "type__C;chengjiu__T__bid@I##val@H##time@I;chengjiu_has__T__bid@I##time_out@I##"
     "state@C;chengjiu_rate__T__bid@I##rate@C"},
    {"CS_16401", "cs", 16401, "bid__I"},
    {"SC_16401", "sc", 16401, "code__C;msg__s;bid__I"},
    {"SC_16402", "sc", 16402, "chengjiu__T__bid@I##time_out@I"},
    {"SC_16403", "sc", 16403, "chengjiu__T__bid@I##val@I##time@I"},
    {"CS_16404", "cs", 16404, "group__I"},
    {"SC_16404", "sc", 16404, "code__C;msg__s;chengjiu_rate__T__bid@I##rate@C"},
    {"CS_16405", "cs", 16405, "chengjiu_bid__I"},
    {"SC_16405", "sc", 16405, "uniq_id__I;chengjiu_bid__I"},
    {"CS_16406", "cs", 16406, "uniq_id__I"},
    {"SC_16406", "sc", 16406, "bid__I;role_id__I;srv_id__s;role_name__s;val__H;time__I;rate__C"},
};

}  // namespace cmd_resolve_164_tables

void cmd_resolve_164() {
    base::ProtocalCatalogue::getInstance().registerModule(164, cmd_resolve_164_tables::kClasses,
                                                          {});
}

}  // namespace config
