/*
 * Registers module 141's messages with the shared catalogue when cmd_resolve_141 is called; all
 * its lists are flat.
 */
#include "config/protocal/cmd_resolve_141.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_141_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_14100", "cs", 14100, ""},
    {"SC_14100", "sc", 14100, "days__C;status__C;is_charge__C"},
    {"CS_14101", "cs", 14101, ""},
    {"SC_14101", "sc", 14101,
     "tips__H;msg__s;days__C;status__C;assets__T__type@C##count@I;items__T__item_bid@I##"
     "num@C##is_bind@C"},
    {"CS_14103", "cs", 14103, ""},
    {"SC_14103", "sc", 14103, "lev__C;exp__I;add_exp__I;reward_flag__C;list__T__id@C##num@I"},
    {"CS_14104", "cs", 14104, ""},
    {"SC_14104", "sc", 14104, "code__H;msg__s"},
    {"CS_14105", "cs", 14105, ""},
    {"SC_14105", "sc", 14105, "code__H;msg__s;lev__C;exp__I"},
    {"SC_14106", "sc", 14106, "lev__C"},
    {"CS_14107", "cs", 14107, ""},
    {"SC_14107", "sc", 14107, "list__T__id@C##num@I"},
    {"CS_14108", "cs", 14108, "id__C;type__C"},
    {"SC_14108", "sc", 14108, "code__C;msg__s;list__T__id@C"},
};

}  // namespace cmd_resolve_141_tables

void cmd_resolve_141() {
    // No D column appears above, hence the empty record list.
    base::ProtocalCatalogue::getInstance().registerModule(141, cmd_resolve_141_tables::kClasses,
                                                          {});
}

}  // namespace config
