/*
 * Supplies the base::ProtocalCatalogue singleton with layouts for message ids 18900 to 18912,
 * written as strings rather than structs. One table holds the messages, the other the nested
 * records they refer to by name. Both go over in a single registerModule call, so nothing is
 * registered until cmd_resolve_189() runs.
 */
#include "config/protocal/cmd_resolve_189.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_189_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// Ids are the module number times 100 plus an offset: 18906 is 189 * 100 + 6. In a layout ';'
// parts top-level fields, "__T__" opens a list and "##" parts its columns. Adjacent literals join
// with nothing between them, so a separator must stay at each break, or "stage@C" and
// "skill_list@D" would fuse.
constexpr MessageClassDef kClasses[] = {
    {"CS_18900", "cs", 18900, ""},
    {"SC_18900", "sc", 18900,
     "coin_times__H;power__H;fabao_list__T__id@I##bid@I##level@H##exp@H##stage@C##"
     "skill_list@D|Dsc18900skill_list|##pos@H##effect_level@H"},
    {"CS_18901", "cs", 18901, "bid__I"},
    {"SC_18901", "sc", 18901, "result__C;bid__I;msg__s"},
    {"CS_18902", "cs", 18902, "bid__I"},
    {"SC_18902", "sc", 18902, "result__C;bid__I;msg__s"},
    {"CS_18903", "cs", 18903, "bid__I"},
    {"SC_18903", "sc", 18903, "result__C;bid__I;msg__s"},
    {"CS_18904", "cs", 18904, "bid__I;stage__C"},
    {"SC_18904", "sc", 18904, "result__C;bid__I;msg__s"},
    {"CS_18905", "cs", 18905, "bid__I"},
    {"SC_18905", "sc", 18905, "result__C;bid__I;msg__s"},
    {"CS_18906", "cs", 18906, "bid__I;type__C;value__H"},
    {"SC_18906", "sc", 18906, "result__C;bid__I;pre_level__H;post_level__H;msg__s"},
    {"SC_18907", "sc", 18907,
     "coin_times__H;power__H;fabao_list__T__id@I##bid@I##level@H##exp@H##stage@C##"
     "skill_list@D|Dsc18907skill_list|##pos@H##effect_level@H"},
    {"CS_18908", "cs", 18908, "item_bid__I;count__H"},
    {"SC_18908", "sc", 18908, "result__C;item_bid__I;msg__s"},
    {"CS_18909", "cs", 18909, ""},
    {"SC_18909", "sc", 18909, "buy_list__T__id@H##buy_num@H"},
    {"CS_18910", "cs", 18910, "id__I;count__H"},
    {"SC_18910", "sc", 18910, "result__C;id__I;count__H;msg__s"},
    {"CS_18911", "cs", 18911, "rid__I;srv_id__s"},
    {"SC_18911", "sc", 18911,
     "result__C;msg__s;power__I;fabao_list__T__id@I##bid@I##level@H##exp@H##stage@C##"
     "skill_list@D|Dsc18911skill_list|##pos@H##effect_level@H"},
    {"CS_18912", "cs", 18912, "bid__I"},
    {"SC_18912", "sc", 18912, "result__C;bid__I;pre_level__H;post_level__H;msg__s"},
};

// Each name must equal the text between the bars in a layout, as in
// "skill_list@D|Dsc18900skill_list|"; the compiler cannot check a reference held in a string.
constexpr RecordClassDef kRecords[] = {
    {"Dsc18900skill_list", "stage@H##yinyang@C"},
    {"Dsc18907skill_list", "stage@H##yinyang@C"},
    {"Dsc18911skill_list", "stage@H##yinyang@C"},
};

}  // namespace cmd_resolve_189_tables

void cmd_resolve_189() {
    base::ProtocalCatalogue::getInstance().registerModule(189, cmd_resolve_189_tables::kClasses,
                                                          cmd_resolve_189_tables::kRecords);
}

}  // namespace config
