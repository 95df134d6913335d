/*
 * Registers module 148's messages with the shared catalogue once cmd_resolve_148 is called.
 */
#include "config/protocal/cmd_resolve_148.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_148_tables {

using base::MessageClassDef;

// Three specs repeat the same seven lian_list columns, so a column change has to be made in
// SC_14801, SC_14802 and SC_14803. SC_14801 and SC_14803 are identical; SC_14802 has rid and
// srv_id in place of the two help counts and is_finish. In the first two, is_finish occurs both as
// a top-level field and as a list column.
constexpr MessageClassDef kClasses[] = {
    {"CS_14801", "cs", 14801, ""},
    {"SC_14801", "sc", 14801,
     "do_help_num__C;send_help_num__C;is_finish__C;left_time__I;lian_list__T__ord@C##"
     "item_bid@I##item_group@I##item_num@C##is_finish@C##is_help@C##xiu_exp@H"},
    {"CS_14802", "cs", 14802, "rid__I;srv_id__s"},
    {"SC_14802", "sc", 14802,
     "rid__I;srv_id__s;left_time__I;lian_list__T__ord@C##item_bid@I##item_group@I##"
     "item_num@C##is_finish@C##is_help@C##xiu_exp@H"},
    {"CS_14803", "cs", 14803, ""},
    {"SC_14803", "sc", 14803,
     "do_help_num__C;send_help_num__C;is_finish__C;left_time__I;lian_list__T__ord@C##"
     "item_bid@I##item_group@I##item_num@C##is_finish@C##is_help@C##xiu_exp@H"},
    {"CS_14806", "cs", 14806, "ord__C"},
    {"SC_14806", "sc", 14806, "ord__C;code__C;msg__s"},
    {"CS_14807", "cs", 14807, ""},
    {"SC_14807", "sc", 14807, "code__C;msg__s"},
    {"CS_14811", "cs", 14811, "ord__C"},
    {"SC_14811", "sc", 14811, "ord__C;code__C;msg__s"},
    {"CS_14812", "cs", 14812, "rid__I;srv_id__s;ord__C"},
    {"SC_14812", "sc", 14812, "rid__I;srv_id__s;ord__C;code__C;msg__s"},
};

}  // namespace cmd_resolve_148_tables

void cmd_resolve_148() {
    // lian_list is flat, so the record list is empty.
    base::ProtocalCatalogue::getInstance().registerModule(148, cmd_resolve_148_tables::kClasses,
                                                          {});
}

}  // namespace config
