/*
 * Passes the catalogue a constant table of the module 134 message layouts when cmd_resolve_134 is
 * called.
 */
#include "config/protocal/cmd_resolve_134.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_134_tables {

using base::MessageClassDef;

// A list's columns belong to its own row: record in SC_13410 has six columns, in SC_13411 four.
// SC_13416 repeats the four fields of CS_13415, so change both together.
constexpr MessageClassDef kClasses[] = {
    {"CS_13401", "cs", 13401, "type__C"},
    {"SC_13401", "sc", 13401, "type__C;buy_list__T__id@H##buy_num@H;init_args__T__id@H##val@H"},
    {"CS_13402", "cs", 13402, "id__H;num__H"},
    {"SC_13402", "sc", 13402, "id__H;type__C;buy_num__H;new_price__I;code__C;msg__s"},
    {"CS_13403", "cs", 13403, "type__C"},
    {"SC_13403", "sc", 13403, "type__C;item_list__T__item_bid@I##price@I"},
    {"CS_13410", "cs", 13410, ""},
    {"SC_13410", "sc", 13410,
     "is_sign__C;record__T__rid@I##srv_id@s##name@s##money@H##item_bid@I##item_num@C"},
    {"CS_13411", "cs", 13411, ""},
    {"SC_13411", "sc", 13411, "record__T__item_bid@I##item_num@C##money@H##state@C"},
    {"CS_13415", "cs", 13415, "real_name__s;tel__s;qq__s;address__s"},
    {"SC_13415", "sc", 13415, "code__C;msg__s"},
    {"CS_13416", "cs", 13416, ""},
    {"SC_13416", "sc", 13416, "real_name__s;tel__s;qq__s;address__s"},
};

}  // namespace cmd_resolve_134_tables

// Must run before these messages are looked up in the catalogue.
void cmd_resolve_134() {
    // The third argument is empty because no schema above has a D column, so there are no nested
    // records to supply.
    base::ProtocalCatalogue::getInstance().registerModule(134, cmd_resolve_134_tables::kClasses,
                                                          {});
}

}  // namespace config
