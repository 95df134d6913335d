/*
 * Registers the layouts of module 222, numbers 22200 to 22217, through one call in
 * cmd_resolve_222. Most numbers have a cs and an sc class, while 22207 and 22216 have an sc class
 * only. Nested records occur in just two messages, SC_22205 and SC_22216, both inside their fogs
 * lists.
 */
#include "config/protocal/cmd_resolve_222.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_222_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// Some layouts are repeated in full instead of being shared. SC_22213, SC_22214 and SC_22215 have
// the same rule text, and SC_22216 repeats the kill_num and fogs fields that end SC_22205. A
// column added to one of them does not appear in the others. SC_22209 looks similar to the ranking
// messages but differs: its elements use index and kill_num where those use ord and val.
constexpr MessageClassDef kClasses[] = {
    {"CS_22200", "cs", 22200, ""},
    {"SC_22200", "sc", 22200, "rank__C;kill_num__H;rest_cnt__C"},
    {"CS_22201", "cs", 22201, ""},
    {"SC_22201", "sc", 22201, "code__C;msg__s"},
    {"CS_22202", "cs", 22202, ""},
    {"SC_22202", "sc", 22202,
     "status__I;end_time__I;group__C;exp__I;hero_exp__I;coin__I;signup__C"},
    {"CS_22203", "cs", 22203, ""},
    {"SC_22203", "sc", 22203, "code__C;msg__s"},
    {"CS_22204", "cs", 22204, "falg__C"},
    {"SC_22204", "sc", 22204, "code__C;msg__s;flag__C"},
    {"CS_22205", "cs", 22205, ""},
    {"SC_22205", "sc", 22205,
     "my_kill_num__H;my_score__C;my_life__C;effects__T__effect_id@I##effect_cnt@C;"
     "kill_num__C;fogs__T__turn@C##fog_time@I##top@C##bottom@C##left@C##right@C##"
     "range@D|Dsc22205range|"},
    {"CS_22206", "cs", 22206, "rid__I;srv_id__s"},
    {"SC_22206", "sc", 22206, "code__C;msg__s"},
    {"SC_22207", "sc", 22207, "effect_id__I"},
    {"CS_22208", "cs", 22208, "flag__C"},
    {"SC_22208", "sc", 22208, "code__C;msg__s;flag__C"},
    {"CS_22209", "cs", 22209, ""},
    {"SC_22209", "sc", 22209,
     "my_index__C;my_kill_num__H;my_score__C;rank_list__T__index@C##rid@I##srv_id@s##"
     "name@s##career@C##sex@C##kill_num@I"},
    {"CS_22210", "cs", 22210, ""},
    {"SC_22210", "sc", 22210, "code__C;msg__s"},
    {"CS_22211", "cs", 22211, ""},
    {"SC_22211", "sc", 22211,
     "goods_list__T__id@H##item_bid@I##item_cnt@I##bind@C##pay_type@C##price@I##"
     "rest_time@I##effect@C"},
    {"CS_22212", "cs", 22212, "id__H"},
    {"SC_22212", "sc", 22212, "code__C;msg__s;id__H;rest_time__I"},
    {"CS_22213", "cs", 22213, "ord__C;num__C;flag__C"},
    {"SC_22213", "sc", 22213,
     "group__C;my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "career@C##sex@C##val@I"},
    {"CS_22214", "cs", 22214, "ord__C;num__C;flag__C"},
    {"SC_22214", "sc", 22214,
     "group__C;my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "career@C##sex@C##val@I"},
    {"CS_22215", "cs", 22215, "ord__C;num__C;flag__C"},
    {"SC_22215", "sc", 22215,
     "group__C;my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "career@C##sex@C##val@I"},
    {"SC_22216", "sc", 22216,
     "kill_num__C;fogs__T__turn@C##fog_time@I##top@C##bottom@C##left@C##right@C##"
     "range@D|Dsc22216range|"},
    {"CS_22217", "cs", 22217, ""},
    {"SC_22217", "sc", 22217, "flag__C;end_time__I"},
};

// Both records describe a row of id, x and y, but each message refers to the one that carries its
// own number. Changing Dsc22205range alone would make the fogs of SC_22205 and SC_22216 differ.
constexpr RecordClassDef kRecords[] = {
    {"Dsc22205range", "id@C##x@I##y@I"},
    {"Dsc22216range", "id@C##x@I##y@I"},
};

}  // namespace cmd_resolve_222_tables

void cmd_resolve_222() {
    base::ProtocalCatalogue::getInstance().registerModule(222, cmd_resolve_222_tables::kClasses,
                                                          cmd_resolve_222_tables::kRecords);
}

}  // namespace config
