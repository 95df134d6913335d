/*
 * Describes the 166xx messages and their nested records as two constant tables and registers them
 * in one call as module 166. A message string gives its fields in order; where a list entry itself
 * contains a list, the inner layout is a record named in the string and spelled out in the second
 * table. The link is by name only, so the C++ compiler can't catch a misspelt record. Several
 * layouts appear twice, once as a list entry and once as the fields of a single message, and such
 * pairs have to be edited together.
 */
#include "config/protocal/cmd_resolve_166.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_166_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// Several layouts come in pairs. A holiday_list entry of SC_16620 follows the field order of
// SC_16603, one level deeper, so the inline lists there become records here. SC_16634 is one list
// entry of SC_16630 written flat, and SC_16636 is one of SC_16635. 16640 and 16641 share
// choose_list entries, but place the list before and after the coin_type and refresh_cost fields.
// CS_16606, CS_16673 and CS_16682 have no sc entry; SC_16625, SC_16648, SC_16669, SC_16670 and
// SC_16688 have no cs entry. Result text is msg in most answers but string in 16657 and 16658.
constexpr MessageClassDef kClasses[] = {
    {"CS_16601", "cs", 16601, "type__C"},
    {"SC_16601", "sc", 16601,
     "holiday_list__T__bid@I##title@s##title2@s##ico@s##type_ico@C##top_banner@s##"
     "rule_str@s##time_str@s##bottom_alert@s##aim_title@s##panel_type@C##remain_sec@I##"
     "channel_ban@s"},
    {"CS_16602", "cs", 16602, "type__C"},
    {"SC_16602", "sc", 16602, "type__C;holiday_list__T__bid@I##can_get_num@C"},
    {"CS_16603", "cs", 16603, "bid__I"},
    {"SC_16603", "sc", 16603,
     "bid__I;remain_sec__I;finish__I;aim_list__T__aim@I##aim_str@s##status@C##"
     "item_list@D|Dsc16603item_list|##int_args@D|Dsc16603int_args|;"
     "item_effect_list__T__bid@I##effect_1@C##effect_2@C;int_args__T__val@I;"
     "client_reward__s;rank_list__T__rid@I##srv_id@s##name@s##sex@C##career@C##lev@C##"
     "val@I"},
    {"CS_16604", "cs", 16604, "bid__I;aim__I;arg__I"},
    {"SC_16604", "sc", 16604, "code__C;msg__s"},
    {"CS_16605", "cs", 16605, "bid_list__T__bid@I"},
    {"SC_16605", "sc", 16605, "status__T__bid@I##code@C##end_time@I##day@C"},
    {"CS_16606", "cs", 16606, "bid__I"},
    {"CS_16610", "cs", 16610, ""},
    {"SC_16610", "sc", 16610,
     "code__C;msg__s;end_date__s;cost_item__I;cost_num__I;reward_list__T__id@C##type@C##"
     "item_id@I##num@I##state@C"},
    {"CS_16611", "cs", 16611, ""},
    {"SC_16611", "sc", 16611,
     "code__C;msg__s;reward_id__C;reward_list__T__id@C##type@C##item_id@I##num@I##state@C"},
    {"CS_16612", "cs", 16612, ""},
    {"SC_16612", "sc", 16612, "his_list__T__srv_id@s##name@s##type@C##item_id@I##num@I"},
    {"CS_16613", "cs", 16613, ""},
    {"SC_16613", "sc", 16613, "srv_id__s;name__s;type__C;item_id__I;num__I"},
    {"CS_16614", "cs", 16614, ""},
    {"SC_16614", "sc", 16614,
     "total_score__I;title2__s;top_banner__s;rule_str__s;time_str__s;aim_list__T__aim@I##"
     "status@C##item_list@D|Dsc16614item_list|;record_list__T__srv_id@s##name@s##msg@s"},
    {"CS_16615", "cs", 16615, ""},
    {"SC_16615", "sc", 16615, "code__C;msg__s;record_list__T__srv_id@s##name@s##msg@s"},
    {"CS_16616", "cs", 16616, "msg__s"},
    {"SC_16616", "sc", 16616, "code__C;msg__s;record__s;total_score__I"},
    {"CS_16617", "cs", 16617, "aim__I"},
    {"SC_16617", "sc", 16617, "code__C;msg__s;aim__I;total_score__I"},
    // The aim-level and holiday-level int_args differ in layout, so the holiday-level
    // one has its own record class.
    {"CS_16620", "cs", 16620, "id_list__T__id@I"},
    {"SC_16620", "sc", 16620,
     "holiday_list__T__bid@I##remain_sec@I##finish@I##aim_list@D|Dsc16620aim_list|##"
     "item_effect_list@D|Dsc16620item_effect_list|##"
     "int_args@D|Dsc16620holiday_int_args|##client_reward@s##"
     "rank_list@D|Dsc16620rank_list|"},
    {"CS_16621", "cs", 16621, ""},
    {"SC_16621", "sc", 16621,
     "code__C;msg__s;end_date__s;reward_list__T__reward_id@H##item_id@I##num@I##flag@C;"
     "card_list__T__index@C##reward_id@H"},
    {"CS_16622", "cs", 16622, "index__C"},
    {"SC_16622", "sc", 16622, "code__C;msg__s;index__C;reward_id__H;reset_flag__C"},
    {"CS_16623", "cs", 16623, ""},
    {"SC_16623", "sc", 16623, "code__C;msg__s"},
    {"CS_16624", "cs", 16624, ""},
    {"SC_16624", "sc", 16624, "his_list__T__srv_id@s##name@s##item_id@I##num@I"},
    {"SC_16625", "sc", 16625, "srv_id__s;name__s;item_id__I;num__I"},
    {"CS_16626", "cs", 16626, ""},
    {"SC_16626", "sc", 16626,
     "holiday_bid__I;remain_sec__I;list__T__mission_type@C##type_name@s##status@C##"
     "cur_progress@C##tot_progress@C##aim_str@s##item_list@D|Dsc16626item_list|##"
     "mission_list@D|Dsc16626mission_list|;client_reward__s;item_effect_list__T__bid@I##"
     "effect_1@C##effect_2@C;refresh_times__C;tot_times__C"},
    {"CS_16627", "cs", 16627, "mission_type__C"},
    {"SC_16627", "sc", 16627, "code__C;msg__s;mission_type__C"},
    {"CS_16628", "cs", 16628, ""},
    {"SC_16628", "sc", 16628, "award_list__T__id@H##count@C"},
    {"CS_16629", "cs", 16629, "id__H"},
    {"SC_16629", "sc", 16629, "code__C;msg__s;id__H;count__C"},
    {"CS_16630", "cs", 16630, "page__C"},
    {"SC_16630", "sc", 16630,
     "holiday_bid__I;time_str__s;page__C;list__T__type@C##order_bid@I##version@I##tag@C##"
     "status@C##rest@I##total@I##dead_line@I##item_list@D|Dsc16630item_list|##shelf@C;"
     "end_time__I;remain_sec__I"},
    {"CS_16631", "cs", 16631, ""},
    {"SC_16631", "sc", 16631,
     "list__T__role_id@I##srv_id@s##role_name@s##buy_cnt@I##total_cnt@I##item_bid@I##"
     "item_cnt@I##open_time@I"},
    {"CS_16632", "cs", 16632, "order_bid__I;version__I;type__C;buy_cnt__I;item_bid__I;item_cnt__I"},
    {"SC_16632", "sc", 16632,
     "code__C;msg__s;order_bid__I;version__I;type__C;buy_cnt__I;sell_out__C;home_page__C"},
    {"CS_16633", "cs", 16633, "order_bid__I;version__I"},
    {"SC_16633", "sc", 16633, "list__T__role_id@I##srv_id@s##role_name@s##buy_cnt@I##time@I"},
    {"CS_16634", "cs", 16634, "type__C;order_bid__I;version__I"},
    {"SC_16634", "sc", 16634,
     "code__C;type__C;order_bid__I;version__I;tag__C;status__C;rest__I;total__I;"
     "dead_line__I;item_list__T__item_bid@I##item_cnt@I;shelf__C"},
    {"CS_16635", "cs", 16635, ""},
    {"SC_16635", "sc", 16635,
     "order_list__T__type@C##order_bid@I##version@I##buy_cnt@I##buy_time@I##rest@I##"
     "total@I##item_list@D|Dsc16635item_list|##number@I##role_id@I##srv_id@s##"
     "role_name@s##open_time@I##dead_line@I##order_status@C##shelf@C"},
    {"CS_16636", "cs", 16636, "order_bid__I;version__I"},
    {"SC_16636", "sc", 16636,
     "type__C;order_bid__I;version__I;buy_cnt__I;buy_time__I;rest__I;total__I;"
     "item_list__T__item_bid@I##item_cnt@I;number__I;role_id__I;srv_id__s;role_name__s;"
     "open_time__I;dead_line__I;order_status__C;shelf__C"},
    {"CS_16637", "cs", 16637, "order_bid__I;version__I"},
    {"SC_16637", "sc", 16637, "order_bid__I;version__I;buy_cnt__I;status__C;num_list__T__number@I"},
    {"CS_16638", "cs", 16638, "order_bid__I;version__I"},
    {"SC_16638", "sc", 16638, "order_bid__I;version__I;rand_num__I;change_num__I;tot_time__s"},
    {"CS_16639", "cs", 16639, "mission_type__C;old_mission_bid__I"},
    {"SC_16639", "sc", 16639,
     "code__C;msg__s;mission_type__C;old_mission_bid__I;new_mission_bid__I;new_flag__C;"
     "refresh_times__C"},
    {"CS_16640", "cs", 16640, "holiday_bid__I"},
    {"SC_16640", "sc", 16640,
     "holiday_bid__I;choose_list__T__id@H##item_bid@I##item_cnt@I##item_status@C;"
     "coin_type__C;refresh_cost__I;refresh_status__C;reward_list__T__item_bid@I##"
     "item_cnt@I;status__C;client_reward__s;item_effect_list__T__bid@I##effect_1@C##"
     "effect_2@C;remain_sec__I"},
    {"CS_16641", "cs", 16641, "holiday_bid__I"},
    {"SC_16641", "sc", 16641,
     "code__C;msg__s;holiday_bid__I;coin_type__C;refresh_cost__I;choose_list__T__id@H##"
     "item_bid@I##item_cnt@I##item_status@C"},
    {"CS_16642", "cs", 16642, "holiday_bid__I;id__H"},
    {"SC_16642", "sc", 16642, "code__C;msg__s;holiday_bid__I;id__H"},
    {"CS_16643", "cs", 16643, "holiday_bid__I"},
    {"SC_16643", "sc", 16643, "code__C;msg__s;holiday_bid__I"},
    {"CS_16644", "cs", 16644, ""},
    {"SC_16644", "sc", 16644,
     "code__C;msg__s;remain_sec__I;progress__I;kill_boss_time__C;sugar_time__C;"
     "item_list__T__bid@I##num@I;item_effect_list__T__bid@I##effect_1@C##effect_2@C;"
     "client_reward__s;progress_list__T__point@I"},
    {"CS_16645", "cs", 16645, ""},
    {"SC_16645", "sc", 16645, "code__C;msg__s;progress__I"},
    {"CS_16646", "cs", 16646, "type__C"},
    {"SC_16646", "sc", 16646,
     "type__C;list__T__id@I##order@C##tot_time@C##status@C##"
     "reward_list@D|Dsc16646reward_list|##coin_type1@C##coin1@I;countdown__I"},
    {"CS_16647", "cs", 16647, "id__I;type__C;order__C"},
    {"SC_16647", "sc", 16647, "code__C;msg__s;id__I;type__C;order__C"},
    {"SC_16648", "sc", 16648,
     "type__C;list__T__id@I##order@C##tot_time@C##status@C##"
     "reward_list@D|Dsc16648reward_list|##coin_type1@C##coin1@I"},
    {"CS_16649", "cs", 16649, "type__C"},
    {"SC_16649", "sc", 16649, "type__C;coin_type1__C;coin1__I"},
    {"CS_16650", "cs", 16650, "type__C"},
    {"SC_16650", "sc", 16650, "code__C;msg__s;type__C"},
    {"CS_16651", "cs", 16651, ""},
    {"SC_16651", "sc", 16651,
     "code__C;msg__s;remain_sec__I;cash_reward__I;card_list__T__index@I##card_id@I##"
     "gold@I##status@C;item_list__T__bid@I##num@I;item_effect_list__T__bid@I##"
     "effect_1@C##effect_2@C;client_reward__s"},
    {"CS_16652", "cs", 16652, "index__I"},
    {"SC_16652", "sc", 16652, "code__C;msg__s;index__I;status__C"},
    {"CS_16653", "cs", 16653, ""},
    {"SC_16653", "sc", 16653, "code__C;msg__s"},
    {"CS_16654", "cs", 16654, "bid__I"},
    {"SC_16654", "sc", 16654, "code__C;msg__s"},
    {"CS_16655", "cs", 16655, ""},
    {"SC_16655", "sc", 16655,
     "code__C;msg__s;remain_sec__I;status__I;huoli_cnt__I;num_list__T__index@I##"
     "need_huoli@I##number@C##flag@C;client_reward__s;tot_cnt__I"},
    {"CS_16656", "cs", 16656, ""},
    {"SC_16656", "sc", 16656, "code__C;msg__s;index__I;number__C;flag__C;status__C"},
    {"CS_16657", "cs", 16657, "give_bid__I;rec_bid__I;rid__I;srv_id__s;bid__I;num__I"},
    {"SC_16657", "sc", 16657, "code__C;string__s;rid__I;srv_id__s;num__I"},
    {"CS_16658", "cs", 16658, ""},
    {"SC_16658", "sc", 16658, "code__C;string__s"},
    {"CS_16659", "cs", 16659, "give_bid__I"},
    {"SC_16659", "sc", 16659, "give_list__T__rank_list@D|Dsc16659rank_list|##num@H"},
    {"CS_16660", "cs", 16660, ""},
    {"SC_16660", "sc", 16660, "code__C"},
    {"CS_16661", "cs", 16661, ""},
    {"SC_16661", "sc", 16661,
     "end_time__I;times__H;is_mibo__C;times_reward__T__time@C##list@D|Dsc16661list|;"
     "per_time_reward__T__time@C##list@D|Dsc16661list|"},
    {"CS_16662", "cs", 16662, "times__C"},
    {"SC_16662", "sc", 16662,
     "code__C;msg__s;icon_id__H;times__H;times_reward__T__times@C##state@C"},
    {"CS_16663", "cs", 16663, "icon_id__H"},
    {"SC_16663", "sc", 16663, "code__C;msg__s"},
    {"CS_16664", "cs", 16664, ""},
    {"SC_16664", "sc", 16664,
     "msg__s;bid__I;remain_sec__I;status__I;end_time__I;rate__I;client_reward__s"},
    {"CS_16665", "cs", 16665, ""},
    {"SC_16665", "sc", 16665,
     "code__C;msg__s;end_time__I;score__I;level__C;index__C;record_list__T__msg@s"},
    {"CS_16666", "cs", 16666, "count__C"},
    {"SC_16666", "sc", 16666,
     "code__C;msg__s;per_level__C;per_index__C;new_level__C;new_index__C;score__I;"
     "count__C;run_list__T__sort@C##level@C##index@C##tmp_score@I"},
    {"CS_16667", "cs", 16667, ""},
    {"SC_16667", "sc", 16667, "code__C;msg__s;reward_list__T__item_bid@I##num@I"},
    {"CS_16668", "cs", 16668, ""},
    {"SC_16668", "sc", 16668, "record_list__T__msg@s"},
    // 16669 and 16670 are bound by the firecracker tower: the first is ignored, the
    // second shows its msg. 16670's layout is a guess from that msg: a frame of another
    // length is dropped.
    {"SC_16669", "sc", 16669, ""},
    {"SC_16670", "sc", 16670, "msg__s", true},
    {"CS_16671", "cs", 16671, ""},
    {"SC_16671", "sc", 16671,
     "code__C;msg__s;remain_sec__I;my_score__I;turn__I;map_id__I;my_index__C;dice_time__C;"
     "index_list__T__index@C##index_type@C;shop_list__T__shop_id@C##shop_sec@I;"
     "record_list__T__role_name@s##event_id@I##special_event_id@I##"
     "reward@D|Dsc16671reward|;round_reward__C;today_times__H"},
    {"CS_16672", "cs", 16672, "times__C"},
    {"SC_16672", "sc", 16672,
     "code__C;msg__s;times__C;my_score__I;turn__I;index__C;event_id__I;"
     "special_event_id__I;reward__T__item_bid@I##cnt@I;point__C;mid_index__C;"
     "round_reward__C;record_list__T__role_name@s##event_id@I##special_event_id@I##"
     "reward@D|Dsc16672reward|;dice_time__C;shop_list__T__shop_id@C##shop_sec@I;"
     "today_times__H"},
    {"CS_16673", "cs", 16673, ""},
    {"CS_16674", "cs", 16674, ""},
    {"SC_16674", "sc", 16674, "list__T__id@I##aim_str@s##status@I##rewards@D|Dsc16674rewards|"},
    {"CS_16675", "cs", 16675, "id__I"},
    {"SC_16675", "sc", 16675, "code__C;msg__s;id__I;status__I;round_reward__C"},
    {"CS_16676", "cs", 16676, "shop_id__I"},
    {"SC_16676", "sc", 16676,
     "shop_id__I;item_list__T__id@I##item_bid@I##item_cnt@I##limit@I##buy@I##pay_type@I##"
     "price@I##discount@s"},
    {"CS_16677", "cs", 16677, "shop_id__I;id__I;num__I"},
    {"SC_16677", "sc", 16677, "code__C;msg__s;shop_id__I;id__I;num__I;buy__I;score__I;is_del__C"},
    {"CS_16678", "cs", 16678, "point__C"},
    {"SC_16678", "sc", 16678, "code__C;msg__s"},
    {"CS_16679", "cs", 16679, ""},
    {"SC_16679", "sc", 16679,
     "code__C;msg__s;remain_sec__I;my_score__I;win_rate__I;star__C;cli_reward__s;"
     "index_list__T__index@C##status@C;reward_list__T__index@C##rewards@D|Dsc16679rewards|"},
    {"CS_16680", "cs", 16680, "type__C"},
    {"SC_16680", "sc", 16680,
     "code__C;msg__s;my_score__I;win_rate__I;star__C;type__C;indexs__T__index@C;"
     "index_list__T__index@C##status@C"},
    {"CS_16681", "cs", 16681, ""},
    {"SC_16681", "sc", 16681, "code__C;msg__s"},
    {"CS_16682", "cs", 16682, ""},
    {"CS_16683", "cs", 16683, ""},
    {"SC_16683", "sc", 16683,
     "remain_sec__I;gold__H;vip__H;time__H;vip_gold__H;cli_reward__s;indexs__T__index@C##"
     "rate@H;records__T__rid@I##srv_id@s##name@s##gold@H##rate@H##gold2@H"},
    {"CS_16684", "cs", 16684, ""},
    {"SC_16684", "sc", 16684,
     "code__C;msg__s;index__C;records__T__rid@I##srv_id@s##name@s##gold@H##rate@H##gold2@H"},
    {"CS_16685", "cs", 16685, ""},
    {"SC_16685", "sc", 16685,
     "remain_sec__I;free_time__C;lucky__C;cli_reward__s;egg_list__T__index@C##type@C##"
     "bid@I##cnt@I##is_effect@C;show_rewards__T__bid@I##cnt@I;records__T__name@s##bid@I##"
     "cnt@I"},
    {"CS_16686", "cs", 16686, "index__C;type__C"},
    {"SC_16686", "sc", 16686,
     "code__C;msg__s;lucky__C;egg_list__T__index@C##type@C##bid@I##cnt@I##is_effect@C;"
     "records__T__name@s##bid@I##cnt@I"},
    {"CS_16687", "cs", 16687, ""},
    {"SC_16687", "sc", 16687, "code__C;msg__s"},
    {"SC_16688", "sc", 16688, "bid__I;cnt__C"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc16603item_list", "bid@I##num@I"},
    {"Dsc16603int_args", "key@C##val@I"},
    {"Dsc16614item_list", "bid@I##num@I"},
    {"Dsc16620item_list", "bid@I##num@I"},
    {"Dsc16620int_args", "key@C##val@I"},
    {"Dsc16620aim_list",
     "aim@I##aim_str@s##status@C##item_list@D|Dsc16620item_list|##"
     "int_args@D|Dsc16620int_args|"},
    {"Dsc16620item_effect_list", "bid@I##effect_1@C##effect_2@C"},
    {"Dsc16620holiday_int_args", "val@I"},
    {"Dsc16620rank_list", "rid@I##srv_id@s##name@s##sex@C##career@C##lev@C##val@I"},
    {"Dsc16626item_list", "item_bid@I##cnt@I"},
    {"Dsc16626mission_list", "mission_bid@I##flag@C"},
    {"Dsc16630item_list", "item_bid@I##item_cnt@I"},
    {"Dsc16635item_list", "item_bid@I##item_cnt@I"},
    {"Dsc16646reward_list", "bid@I##cnt@I"},
    {"Dsc16648reward_list", "bid@I##cnt@I"},
    {"Dsc16659rank_list", "rid@I##srv_id@s"},
    {"Dsc16661list", "bid@I##cnt@I"},
    {"Dsc16671reward", "item_bid@I##cnt@I"},
    {"Dsc16672reward", "item_bid@I##cnt@I"},
    {"Dsc16674rewards", "item_bid@I##cnt@I"},
    {"Dsc16679rewards", "item_bid@I##cnt@I"},
};

}  // namespace cmd_resolve_166_tables

// Takes no arguments and returns nothing, so a caller learns nothing here about how the
// registration went. A new message needs only a row in kClasses, numbered so that the number
// divided by 100 gives 166, as 16688 does. If it nests a list inside a list entry, it also needs a
// row in kRecords under the exact name used between the bars.
void cmd_resolve_166() {
    // Both arrays are constexpr at namespace scope, so they last for the whole run and stay valid
    // after this call returns. They are passed whole, which means added rows are picked up without
    // a count to maintain.
    base::ProtocalCatalogue::getInstance().registerModule(166, cmd_resolve_166_tables::kClasses,
                                                          cmd_resolve_166_tables::kRecords);
}

}  // namespace config
