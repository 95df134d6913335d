/*
 * Registers module 171 in one call, with a message table and the records that its deepest layout
 * needs. Only SC_17110 uses those records: each entry of its day_list holds two further lists, and
 * a list inside a list is written as a D column that points to a record row.
 */
#include "config/protocal/cmd_resolve_171.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_171_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// In SC_17110 the columns of day_list run from day to is_buy, and the ';' after is_buy@C ends
// them, so shop_limits is a field of the message again. Writing '##' there would turn shop_limits
// into one more column of day_list.
constexpr MessageClassDef kClasses[] = {
    {"CS_17100", "cs", 17100, ""},
    {"SC_17100", "sc", 17100, "day__I;gold_num__I;type_list__T__type@C"},
    {"CS_17101", "cs", 17101, "type__C"},
    {"SC_17101", "sc", 17101, "tips__H;msg__s;type__C;item_list__T__bid@I##quantity@I##bind@C"},
    {"CS_17110", "cs", 17110, ""},
    {"SC_17110", "sc", 17110,
     "code__C;msg__s;day__C;end_time__I;target_num__H;target_reward_list__T__target_id@C;"
     "target_num2__H;target_reward_list2__T__target_id@C;day_list__T__day@C##"
     "login_reward@C##lev_reward@C##task_list@D|Dsc17110task_list|##"
     "grow_list@D|Dsc17110grow_list|##is_buy@C;shop_limits__T__id@I##num@I"},
    {"CS_17111", "cs", 17111, "day__C"},
    {"SC_17111", "sc", 17111, "code__C;msg__s;day__C"},
    {"CS_17112", "cs", 17112, "day__C"},
    {"SC_17112", "sc", 17112, "code__C;msg__s;day__C"},
    {"CS_17113", "cs", 17113, "day__C;task_id__I"},
    {"SC_17113", "sc", 17113, "code__C;msg__s;day__C;task_id__I"},
    {"CS_17114", "cs", 17114, "day__C"},
    {"SC_17114", "sc", 17114, "code__C;msg__s;day__C"},
    {"CS_17115", "cs", 17115, "flag__C;index__C"},
    {"SC_17115", "sc", 17115, "code__C;msg__s;flag__C;index__C"},
    {"SC_17116", "sc", 17116, "list__T__type@C##day@C##task_id@I"},
    {"SC_17117", "sc", 17117, "target_num__H;target_num2__H"},
};

// The two rows have equal columns but separate names, each made of Dsc, the message id and the
// column name. A change to one leaves the other as it was.
constexpr RecordClassDef kRecords[] = {
    {"Dsc17110task_list", "task_id@I##finish_num@I##reward@C"},
    {"Dsc17110grow_list", "task_id@I##finish_num@I##reward@C"},
};

}  // namespace cmd_resolve_171_tables

void cmd_resolve_171() {
    base::ProtocalCatalogue::getInstance().registerModule(171, cmd_resolve_171_tables::kClasses,
                                                          cmd_resolve_171_tables::kRecords);
}

}  // namespace config
