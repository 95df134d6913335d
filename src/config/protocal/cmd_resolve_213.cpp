/*
 * Describes the tower, dungeon and chapter messages as text layouts and registers them as module
 * 213. Two tables work together: kClasses holds one layout per message and direction, and kRecords
 * holds the row layouts that those messages refer to by name for lists nested inside lists.
 * cmd_resolve_213() passes both in a single call. The link between them is plain text, so the
 * compiler does not notice a record name that is misspelt on one side.
 */
#include "config/protocal/cmd_resolve_213.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_213_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_21301", "cs", 21301, ""},
    {"SC_21301", "sc", 21301,
     "tower_id__I;floor__I;is_effect__I;clear_list__T__floor@I##first_clear_id@I##"
     "first_clear_srvid@s##first_clear_name@s##best_clear_id@I##best_clear_srvid@s##"
     "best_clear_name@s;is_clear__C;daily_floors__C"},
    {"CS_21302", "cs", 21302, ""},
    {"SC_21302", "sc", 21302, "code__C;msg__s"},
    {"SC_21303", "sc", 21303,
     "dung_bid__I;tower_id__C;floor__C;BossList__T__boss_bid@I##kill_num@C##max_num@C"},
    {"SC_21304", "sc", 21304,
     "tower_id__C;floor__C;round__C;reward_list__T__bid@I##cnt@I;daily_floors__C"},
    {"CS_21305", "cs", 21305, "bid__I"},
    {"SC_21305", "sc", 21305, "code__C;msg__s;bid__I;enter_count__H;buy_count__H"},
    {"CS_21306", "cs", 21306, ""},
    {"SC_21306", "sc", 21306,
     "list__T__bid@I##enter_count@H##buy_count@H##time@I##is_finish@C##vip_diamond_cnt@H"},
    {"SC_21307", "sc", 21307,
     "bid__I;gain__T__type@C##count@I;items__T__item_bid@I##num@C##is_bind@C"},
    {"CS_21308", "cs", 21308, "bid__I"},
    {"SC_21308", "sc", 21308, "tips__C;msg__s;time__H"},
    {"CS_21309", "cs", 21309, "bid__I"},
    {"SC_21309", "sc", 21309, "tips__C;msg__s;bid__I"},
    {"CS_21310", "cs", 21310, ""},
    {"SC_21310", "sc", 21310, "tips__C;msg__s;one_key_sweep_list__T__bid@I"},
    {"CS_21311", "cs", 21311, "bid__I"},
    {"SC_21311", "sc", 21311, "tips__C;msg__s;one_key_sweep_list__T__bid@I"},
    {"CS_21312", "cs", 21312, ""},
    {"SC_21312", "sc", 21312, "one_key_sweep_list__T__bid@I"},
    {"CS_21313", "cs", 21313, "bid__I"},
    {"SC_21313", "sc", 21313, "tips__C;msg__s;one_key_sweep_list__T__bid@I"},
    {"CS_21314", "cs", 21314, "type__C"},
    {"SC_21314", "sc", 21314,
     "type__C;list__T__bid@I##free_cnt@H##can_buy_cnt@H##need_gold@I##speed_gold@I;"
     "status__C"},
    {"CS_21315", "cs", 21315, "type__C"},
    {"SC_21315", "sc", 21315, "tips__C;msg__s;type__C;status__C"},
    {"CS_21316", "cs", 21316, "type__C"},
    {"SC_21316", "sc", 21316, "tips__C;msg__s;type__C"},
    {"CS_21317", "cs", 21317, "type__C"},
    {"SC_21317", "sc", 21317, "tips__C;msg__s;type__C"},
    {"CS_21318", "cs", 21318, ""},
    {"SC_21318", "sc", 21318, "chapter_list__T__chapter@I##star_status@C##stars@C"},
    {"CS_21319", "cs", 21319, "chapter__I;difficluty__C"},
    {"SC_21319", "sc", 21319,
     "chapter__I;difficluty__C;sections__T__sub_id@I;star_rewards__T__star@H##status@C;"
     "my_star__H;records__T__sub_id@I##rid@I##srv_id@s##name@s"},
    {"CS_21320", "cs", 21320, "chapter__I;sub_id__I"},
    {"SC_21320", "sc", 21320, "code__C;msg__s;chapter__I;sub_id__I"},
    {"SC_21321", "sc", 21321,
     "chapter__I;sub_id__I;rewards__T__bid@I##cnt@I;items__T__id@I##bid@I##hero_bid@I##"
     "bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##expire_ts@I##durable@H##"
     "object@C##attrs_ext@D|Dsc21321attrs_ext|##"
     "attrs_ext_list@D|Dsc21321attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc21321attrs_ext_one_list|##"
     "jewel_list@D|Dsc21321jewel_list|##str_ext_list@D|Dsc21321str_ext_list|;result__C"},
    {"CS_21322", "cs", 21322, "chapter__I;sub_id__I;star__C"},
    {"SC_21322", "sc", 21322,
     "code__C;msg__s;chapter__I;sub_id__I;star__C;tot_rewards__T__index@C##"
     "rewards@D|Dsc21322rewards|##items@D|Dsc21322items|"},
    {"CS_21323", "cs", 21323, "chapter__I;star__C"},
    {"SC_21323", "sc", 21323, "code__C;msg__s;chapter__I;star__C"},
};

// Record names carry the command number, so 21321 and 21322 each have their own set even where the
// columns are equal, and one can change without touching the other. The attr and attr_one_list
// records are not named by any message; they are reached through attrs_ext_list and
// attrs_ext_one_list. Each record stands after the ones it names, which is why Dsc21322items comes
// last.
constexpr RecordClassDef kRecords[] = {
    {"Dsc21321attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc21321attr", "state@C##code@C##value@I"},
    {"Dsc21321attrs_ext_list", "id@C##attr@D|Dsc21321attr|"},
    {"Dsc21321attr_one_list", "attr_val@I"},
    {"Dsc21321attrs_ext_one_list", "id@H##attr_one_list@D|Dsc21321attr_one_list|"},
    {"Dsc21321jewel_list", "bid@I##pos@I"},
    {"Dsc21321str_ext_list", "id@C##attr_str@s"},
    {"Dsc21322rewards", "bid@I##cnt@I"},
    {"Dsc21322attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc21322attr", "state@C##code@C##value@I"},
    {"Dsc21322attrs_ext_list", "id@C##attr@D|Dsc21322attr|"},
    {"Dsc21322attr_one_list", "attr_val@I"},
    {"Dsc21322attrs_ext_one_list", "id@H##attr_one_list@D|Dsc21322attr_one_list|"},
    {"Dsc21322jewel_list", "bid@I##pos@I"},
    {"Dsc21322str_ext_list", "id@C##attr_str@s"},
    {"Dsc21322items",
     "id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##"
     "expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc21322attrs_ext|##"
     "attrs_ext_list@D|Dsc21322attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc21322attrs_ext_one_list|##"
     "jewel_list@D|Dsc21322jewel_list|##str_ext_list@D|Dsc21322str_ext_list|"},
};

}  // namespace cmd_resolve_213_tables

void cmd_resolve_213() {
    // Both tables go in together because layouts in kClasses, such as the one of SC_21321, can
    // only be followed to the end with the rows of kRecords at hand.
    base::ProtocalCatalogue::getInstance().registerModule(213, cmd_resolve_213_tables::kClasses,
                                                          cmd_resolve_213_tables::kRecords);
}

}  // namespace config
