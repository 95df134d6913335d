/*
 * Holds the layouts of the 158xx messages and the records behind the item list of SC_15801, and
 * registers them as module 158. The records carry the number of their message in their names,
 * which keeps them distinct from similar records of other modules.
 */
#include "config/protocal/cmd_resolve_158.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_158_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// The attr_list of SC_15801 has its own order: atk_speed comes sixth, right after hp_max, and
// there is no mspd. SC_15501 has mspd in that place and atk_speed at the end, so the two strings
// can't be swapped although the rest of the message matches.
constexpr MessageClassDef kClasses[] = {
    {"CS_15801", "cs", 15801, ""},
    {"SC_15801", "sc", 15801,
     "jie__C;jie_luck__H;grow__H;zz__H;face__H;use__C;skill_list__T__skill_bid_bid@I;"
     "attr_list__T__atk_s@I##atk_p@I##def_s@I##def_p@I##hp_max@I##atk_speed@I##"
     "tenacity@I##hit@I##dodge@I##crit@I##red_def_s@I##red_def_p@I;"
     "can_item_list__T__jie@C##item_bid@I##item_num@I;items__T__id@I##bid@I##hero_bid@I##"
     "bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##expire_ts@I##durable@H##"
     "object@C##attrs_ext@D|Dsc15801attrs_ext|##"
     "attrs_ext_list@D|Dsc15801attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc15801attrs_ext_one_list|##"
     "jewel_list@D|Dsc15801jewel_list|##str_ext_list@D|Dsc15801str_ext_list|;"
     "surface_list__T__surface_id@I##surface_time@I;surface_star__T__surface_id@I##star@H"},
    {"CS_15806", "cs", 15806, ""},
    {"SC_15806", "sc", 15806, "code__C;msg__s;jie_luck__H"},
    {"CS_15807", "cs", 15807, ""},
    {"SC_15807", "sc", 15807, "code__C;msg__s"},
    {"CS_15811", "cs", 15811, "item_id__I"},
    {"SC_15811", "sc", 15811, "code__C;msg__s"},
    {"CS_15812", "cs", 15812, "item_id__I"},
    {"SC_15812", "sc", 15812, "code__C;msg__s"},
    {"CS_15816", "cs", 15816, "jie__H"},
    {"SC_15816", "sc", 15816, "code__C;msg__s;jie__H"},
    {"CS_15817", "cs", 15817, "flag__C"},
    {"SC_15817", "sc", 15817, "code__C;msg__s;flag__C"},
    {"CS_15818", "cs", 15818, "item_id_lev__I;item_id_list__T__item_id@I"},
    {"SC_15818", "sc", 15818, "code__C;msg__s"},
    {"CS_15819", "cs", 15819, "item_bid__I"},
    {"SC_15819", "sc", 15819, "code__C;msg__s"},
    {"CS_15820", "cs", 15820, "surface_id__H"},
    {"SC_15820", "sc", 15820, "code__C;msg__s;surface_id__H"},
    {"CS_15821", "cs", 15821, "item_bid__I"},
    {"SC_15821", "sc", 15821, "code__C;msg__s"},
};

// Five of these records are named by the items list of SC_15801. The other two, Dsc15801attr and
// Dsc15801attr_one_list, are the entries of attrs_ext_list and attrs_ext_one_list, so dropping
// them as unused by the messages would leave those records with a dangling name.
constexpr RecordClassDef kRecords[] = {
    {"Dsc15801attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc15801attr", "state@C##code@C##value@I"},
    {"Dsc15801attrs_ext_list", "id@C##attr@D|Dsc15801attr|"},
    {"Dsc15801attr_one_list", "attr_val@I"},
    {"Dsc15801attrs_ext_one_list", "id@H##attr_one_list@D|Dsc15801attr_one_list|"},
    {"Dsc15801jewel_list", "bid@I##pos@I"},
    {"Dsc15801str_ext_list", "id@C##attr_str@s"},
};

}  // namespace cmd_resolve_158_tables

// Passing kRecords matters here, since SC_15801 refers to its nested layouts by name alone.
void cmd_resolve_158() {
    base::ProtocalCatalogue::getInstance().registerModule(158, cmd_resolve_158_tables::kClasses,
                                                          cmd_resolve_158_tables::kRecords);
}

}  // namespace config
