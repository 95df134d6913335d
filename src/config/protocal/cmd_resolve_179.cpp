/*
 * Registers nine request and reply pairs, 17901 to 17909, with the shared catalogue as module 179.
 */
#include "config/protocal/cmd_resolve_179.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_179_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_17901", "cs", 17901, ""},
    {"SC_17901", "sc", 17901,
     "code__C;msg__s;rank__I;rest_times__C;buy_times__H;delay_sec__I;"
     "reward_list__T__rank@I##state@C"},
    {"CS_17902", "cs", 17902, ""},
    {"SC_17902", "sc", 17902,
     "rank__I;rank_list__T__rank@I##name@s##lev@H##career@C##sex@C##power@I##bid@I"},
    {"CS_17903", "cs", 17903, ""},
    {"SC_17903", "sc", 17903, "his_list__T__time@I##type@C##name@s##rank@I"},
    {"CS_17904", "cs", 17904, "rank__I;bid__I"},
    {"SC_17904", "sc", 17904, "code__C;msg__s;rest_times__C;delay_sec__I"},
    {"CS_17905", "cs", 17905, ""},
    {"SC_17905", "sc", 17905, "res__C;rank__I;msg__s"},
    {"CS_17906", "cs", 17906, ""},
    {"SC_17906", "sc", 17906, "code__C;msg__s;rest_times__C;buy_times__H"},
    {"CS_17907", "cs", 17907, ""},
    {"SC_17907", "sc", 17907, "code__C;msg__s;delay_sec__C"},
    {"CS_17908", "cs", 17908, "rank__I"},
    {"SC_17908", "sc", 17908, "code__C;msg__s;reward_list__T__rank@I##state@C"},
    {"CS_17909", "cs", 17909, ""},
    {"SC_17909", "sc", 17909, "state__C"},
};

}  // namespace cmd_resolve_179_tables

void cmd_resolve_179() {
    base::ProtocalCatalogue::getInstance().registerModule(179, cmd_resolve_179_tables::kClasses,
                                                          {});
}

}  // namespace config
