/*
 * Passes the message layouts of module 167 to the shared ProtocalCatalogue when cmd_resolve_167 is
 * called. In a layout string, ';' separates fields written name__tag, and a field tagged T goes on
 * with its own columns, written name@tag and joined by '##'. A column tagged D names, between
 * bars, a row of the record table, so both tables go over in the same call.
 */
#include "config/protocal/cmd_resolve_167.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_167_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// Ids are the module number times 100 plus an offset, so 167 * 100 + 14 gives 16714. Adjacent
// literals join with nothing between them, so a piece cut in mid-layout must keep its trailing ';'
// or '##'.
constexpr MessageClassDef kClasses[] = {
    {"CS_16700", "cs", 16700, ""},
    {"SC_16700", "sc", 16700, "vip_lev__C;get_award__C"},
    {"CS_16701", "cs", 16701, "vip_lev__C"},
    {"SC_16701", "sc", 16701, "get_info__T__vip_lev@C##get_award@C"},
    {"CS_16702", "cs", 16702, "vip_lev__C"},
    {"SC_16702", "sc", 16702, "tips__H;msg__s;get_award__C"},
    {"SC_16703", "sc", 16703, "vip_lev__C"},
    {"SC_16704", "sc", 16704, "flag__C"},
    {"CS_16705", "cs", 16705, ""},
    {"SC_16705", "sc", 16705, "code__C;msg__s"},
    {"CS_16706", "cs", 16706, ""},
    {"SC_16706", "sc", 16706,
     "type__C;end_time__I;reward_cnt__C;gold__H;days__C;daily_gold__I;list__T__type@C##"
     "red_bag_id@I##status@C;reward_cnt_max__C"},
    {"CS_16707", "cs", 16707, ""},
    {"SC_16707", "sc", 16707, "code__C;msg__s;reward_cnt__C"},
    {"CS_16708", "cs", 16708, ""},
    {"SC_16708", "sc", 16708, "shop_info__T__type@C##list@D|Dsc16708list|"},
    {"CS_16709", "cs", 16709, "type__C;index__C"},
    {"SC_16709", "sc", 16709,
     "code__C;msg__s;type__C;index__C;rest_cnt__I;list__T__index@C##id@I##rest_cnt@I##"
     "item_bid@I##cnt@H##bind@C##price@I##assets@C##day_limit@C"},
    {"CS_16710", "cs", 16710, ""},
    {"SC_16710", "sc", 16710,
     "vip_lev__C;sepc_vip__C;times__C;max_times__C;exp__I;max_exp__I;delay_sec__C"},
    {"CS_16711", "cs", 16711, "type__C"},
    {"SC_16711", "sc", 16711, "code__C;msg__s;type__C;exp__I"},
    {"SC_16712", "sc", 16712, "add_exp__I;exp__I;max_exp__I"},
    {"CS_16713", "cs", 16713, ""},
    {"SC_16713", "sc", 16713,
     "my_gold__I;days__C;status2__C;list__T__gold@I##asset@C##cnt@I##status@C"},
    {"CS_16714", "cs", 16714, "type__C;arg__H"},
    {"SC_16714", "sc", 16714, "code__C;msg__s;type__C;arg__H"},
};

// SC_16708 reaches this row by name, so rename both together. Its cnt is tagged I, while the
// otherwise equal columns of SC_16709 tag it H.
constexpr RecordClassDef kRecords[] = {
    {"Dsc16708list",
     "index@C##id@I##rest_cnt@I##item_bid@I##cnt@I##bind@C##price@I##assets@C##day_limit@C"},
};

}  // namespace cmd_resolve_167_tables

void cmd_resolve_167() {
    base::ProtocalCatalogue::getInstance().registerModule(167, cmd_resolve_167_tables::kClasses,
                                                          cmd_resolve_167_tables::kRecords);
}

}  // namespace config
