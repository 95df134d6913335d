#include "config/protocal/cmd_resolve_130.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_130_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_13000", "cs", 13000, "dung_bid__I"},
    {"SC_13000", "sc", 13000, "tips__H;msg__s"},
    {"CS_13001", "cs", 13001, ""},
    {"SC_13001", "sc", 13001, "tips__H;msg__s"},
    {"SC_13002", "sc", 13002,
     "use_time__I;task_all__C;task_process_cur__C;task_tips__s;task_type__C;"
     "arg_list__T__arg@I;cur_task_num__C;has_time_limit__C;task_time_limit__I;"
     "time_limit__I"},
    {"SC_13003", "sc", 13003,
     "bid__H;star__C;min_round__C;max_round__C;time__H;gain__T__type@C##count@I;"
     "items__T__item_bid@I##num@C##is_bind@C"},
    {"CS_13004", "cs", 13004, "bid__I"},
    {"SC_13004", "sc", 13004, "code__C;msg__s;count__H"},
    {"CS_13005", "cs", 13005, "bid__I;flag__C"},
    {"SC_13005", "sc", 13005, "bid__I;flag__C;left_times__I"},
    {"SC_13007", "sc", 13007, "bid__I;left_time__I"},
    {"CS_13008", "cs", 13008, ""},
    {"SC_13008", "sc", 13008, "chapter_bid__I"},
    {"CS_13010", "cs", 13010, ""},
    {"SC_13010", "sc", 13010, "bids__T__bid@I##star@C"},
    // The chapter-star pair carries a word in its class names.
    {"CSChapterStar_13011", "cs", 13011, ""},
    {"SCChapterStar_13011", "sc", 13011, "chapter_star__T__chapter_id@I##flag@C##star@C"},
    {"CS_13012", "cs", 13012, "chapter_id__I;flag__C;star__I"},
    {"SC_13012", "sc", 13012, "code__C;msg__s"},
    {"SC_13013", "sc", 13013, "chapter_bid__I;flag__C;star__C"},
    {"CS_13015", "cs", 13015, ""},
    {"SC_13015", "sc", 13015, "chapter_reward__T__chapter_id@I##flag@C##star@C"},
    {"SC_13016", "sc", 13016, "bid__I;flag__C;min_round__C;max_round__C"},
    {"CS_13017", "cs", 13017, ""},
    {"SC_13017", "sc", 13017,
     "bid__I;role_out__T__r_id@I##out_hero@I;hero_out__T__hero_bid@I##out_hero@I;"
     "mon_out__T__mon_bid@I##out_mon@I"},
    {"CS_13018", "cs", 13018, "floor__C;pos__C"},
    {"SC_13018", "sc", 13018,
     "code__C;msg__s;pos__C;count__C;items__T__item_bid@I##num@I##is_bind@C;all__C;"
     "items_other__T__pos@C##item_bid@I##num@I##is_bind@C"},
    {"SC_13019", "sc", 13019,
     "pos__C;member_id__I;member_srv_id__s;member_name__s;items__T__item_bid@I##num@I##"
     "is_bind@C;all__C;items_other__T__pos@C##item_bid@I##num@I##is_bind@C"},
    {"CS_13020", "cs", 13020, "dung_bid__I;args__T__key@C##value@C"},
    {"SC_13020", "sc", 13020, "tips__H;msg__s"},
    {"CS_13021", "cs", 13021, "dung_bid__I;arg__C"},
    {"SC_13021", "sc", 13021, "tips__c;msg__s"},
    {"CS_13022", "cs", 13022, ""},
    {"SC_13022", "sc", 13022, "code__c;msg__s"},
    {"SC_13023", "sc", 13023,
     "gain__T__type@C##count@I;items__T__item_bid@I##num@C##is_bind@C;"
     "vip_gain__T__type@C##count@I"},
    {"SC_13024", "sc", 13024,
     "level__C;pk_id__I;pk_srv_id__s;mon_bid__I;pk_name__s;pk_lev__C;pk_career__C;"
     "pk_sex__C;pk_power__C;pk_status__C;gain__T__type@C##count@I;items__T__item_bid@I##"
     "num@C##is_bind@C;hard__C"},
    {"SC_13025", "sc", 13025, "Bid__I;Count__C"},
    {"CS_13026", "cs", 13026, "Bid__I;select__C"},
    {"SC_13026", "sc", 13026, "tips__C;msg__s"},
    {"SC_13027", "sc", 13027,
     "bid__I;arg__H;gain__T__type@C##count@I;items__T__item_bid@I##num@C##is_bind@C"},
    {"CS_13028", "cs", 13028, ""},
    {"SC_13028", "sc", 13028, "count__C;dung_list__T__bid@I"},
    {"SC_13039", "sc", 13039, "Bid__I"},
    {"SC_13040", "sc", 13040, "Bid__I;MonList__T__mon_bid@I##status@C"},
    {"SC_13041", "sc", 13041, "mon_bid__I"},
    {"CS_13079", "cs", 13079, "bid__I"},
    {"SC_13079", "sc", 13079, "code__C;msg__s;bid__I;enter_count__H;buy_count__H"},
    {"CS_13080", "cs", 13080, ""},
    {"SC_13080", "sc", 13080,
     "list__T__bid@I##enter_count@H##buy_count@H##time@I##is_finish@C##vip_diamond_cnt@H"},
    {"SC_13081", "sc", 13081,
     "bid__I;gain__T__type@C##count@I;items__T__item_bid@I##num@C##is_bind@C"},
    {"CS_13082", "cs", 13082, "bid__I"},
    {"SC_13082", "sc", 13082, "tips__C;msg__s;time__H"},
    {"CS_13083", "cs", 13083, "bid__I"},
    {"SC_13083", "sc", 13083, "tips__C;msg__s;bid__I"},
    {"CS_13084", "cs", 13084, ""},
    {"SC_13084", "sc", 13084, "tips__C;msg__s;one_key_sweep_list__T__bid@I"},
    {"CS_13085", "cs", 13085, "bid__I"},
    {"SC_13085", "sc", 13085, "tips__C;msg__s;one_key_sweep_list__T__bid@I"},
    {"CS_13086", "cs", 13086, ""},
    {"SC_13086", "sc", 13086, "one_key_sweep_list__T__bid@I"},
    {"CS_13087", "cs", 13087, "bid__I"},
    {"SC_13087", "sc", 13087, "tips__C;msg__s;one_key_sweep_list__T__bid@I"},
    {"SC_13029", "sc", 13029,
     "bid__I;round__H;star__H;score__H;gain__T__type@C##count@I;items__T__item_bid@I##"
     "num@C##is_bind@C;effect_type_per__T__effect_type@C##effect_type_per@H"},
    {"SC_13030", "sc", 13030, "flag__h;time__H"},
    {"SC_13031", "sc", 13031, "bid__I;round_num__C;cur_hp__I"},
    {"SC_13032", "sc", 13032,
     "dung_bid__I;floor__C;BossList__T__boss_bid@I##kill_num@C##max_num@C"},
    {"SC_13033", "sc", 13033, "floor__C;round__h;time__H;rank__C;output__I"},
    {"CS_13034", "cs", 13034, "dung_bid__I"},
    {"SC_13034", "sc", 13034, "dung_bid__I;CengList__T__ceng@C##count@H##can_get@C##is_get@C"},
    {"CS_13035", "cs", 13035, "dung_bid__I;ceng__C"},
    {"SC_13035", "sc", 13035,
     "team_list__T__ceng@C##index@C##round@C##time@C##member_list@D|Dsc13035member_list|"},
    {"CS_13036", "cs", 13036, "dung_bid__I;key__C;value__C"},
    {"SC_13036", "sc", 13036, "key__C;value__C"},
    {"CS_13037", "cs", 13037, "Bid__I;ceng__C"},
    {"SC_13037", "sc", 13037, "Bid__I;ceng__C;tips__C;msg__s"},
    {"CS_13038", "cs", 13038, "Bid__I;ceng__C"},
    {"SC_13038", "sc", 13038, "record_str__s"},
    {"CS_13042", "cs", 13042, ""},
    {"SC_13042", "sc", 13042,
     "high_floor__I;ceng_list__T__ceng@C;status__C;cur_ceng__C;left_time__I;"
     "clear_list__T__clear_ceng@C;count__C"},
    {"CS_13043", "cs", 13043, ""},
    {"SC_13043", "sc", 13043, "tips__H;msg__s;count__C"},
    {"CS_13044", "cs", 13044, "Bid__I"},
    {"SC_13044", "sc", 13044, "tips__H;msg__s"},
    {"CS_13045", "cs", 13045, "floor__I"},
    {"SC_13045", "sc", 13045,
     "floor__I;rid__I;srv_id__s;name__s;fast_rid__I;fast_srv_id__s;fast_name__s;"
     "first_get__C"},
    {"SC_13046", "sc", 13046,
     "dung_bid__I;floor__C;BossList__T__boss_bid@I##kill_num@C##max_num@C"},
    {"SC_13047", "sc", 13047, "floor__C;left_time__I"},
    {"SC_13048", "sc", 13048,
     "floor__C;gain__T__type@C##count@I;items__T__item_bid@I##num@C##is_bind@C"},
    {"SC_13049", "sc", 13049,
     "floor__C;gain__T__type@C##count@I;items__T__item_bid@I##num@C##is_bind@C;"
     "first_items__T__item_bid@I##num@C##is_bind@C"},
    {"CS_13050", "cs", 13050, ""},
    {"CS_13051", "cs", 13051, ""},
    {"SC_13051", "sc", 13051, "tips__H;msg__s"},
    {"CS_13052", "cs", 13052, ""},
    {"SC_13052", "sc", 13052, "select_hard__C;hard__C;left_times__C"},
    {"SC_13053", "sc", 13053,
     "FloorAwardList__T__floor@C##gain@D|Dsc13053gain|##items@D|Dsc13053items|"},
    {"SC_13054", "sc", 13054,
     "star__I;EffectList__T__EffectId@I;effect_type_per__T__effect_type@C##"
     "effect_type_per@H"},
    {"CS_13055", "cs", 13055, "EffectId__I"},
    {"SC_13055", "sc", 13055,
     "tips__H;msg__s;star__I;effect_type_per__T__effect_type@C##effect_type_per@H"},
    {"SC_13056", "sc", 13056,
     "bid__I;score__I;max_wave__C;gain__T__type@C##count@I;items__T__item_bid@I##num@C##"
     "is_bind@C"},
    {"CS_13057", "cs", 13057, "bid__I"},
    {"SC_13057", "sc", 13057, "tips__H;msg__s"},
    {"CS_13058", "cs", 13058, "bid__I"},
    {"SC_13058", "sc", 13058,
     "cur_score__I;get_score__I;max_wave__C;gain__T__type@C##count@I;"
     "AwardBidList__T__Bid@I"},
    {"SC_13059", "sc", 13059, "bid__I;round__I;star__I;hard_boss__T__hard@C##boss_bid@I"},
    {"CS_13060", "cs", 13060, "bid__I;round__I;hard__C"},
    {"SC_13060", "sc", 13060, "tips__H;msg__s;round__I"},
    {"CS_13061", "cs", 13061, ""},
    {"SC_13061", "sc", 13061, "wave__H"},
    {"CS_13062", "cs", 13062, "ceng__C"},
    {"SC_13062", "sc", 13062, "tips__H;msg__s;ceng__C"},
    {"SC_13065", "sc", 13065, "npc_bid__I;question_id__I"},
    {"CS_13066", "cs", 13066, "npc_bid__I;question_id__I;answer_id__I"},
    {"SC_13066", "sc", 13066, "npc_bid__I;answer_id__I"},
    {"SC_13067", "sc", 13067, "msg__s"},
    {"SC_13068", "sc", 13068,
     "dung_bid__I;npc_status__T__npc_bid@I##status@C;mons__T__boss_bid@I##num@C"},
    {"SC_13069", "sc", 13069,
     "dung_bid__I;cur_round__C;vese_id__I;verse_status__T__index@I##status@C"},
    {"SC_13070", "sc", 13070, "npc_bid__I"},
    {"SC_13071", "sc", 13071, "dung_bid__I;box_num__C;open_box_num__C;boss_bid__I;num__C"},
    {"SC_13072", "sc", 13072,
     "dung_bid__I;mon_status__T__mon_bid@I##mon_status@C;boss_bid__I;num__C"},
    {"CS_13073", "cs", 13073, ""},
    {"SC_13073", "sc", 13073, "floor_count__T__floor@C##left_count@C"},
    {"CS_13074", "cs", 13074, ""},
    {"SC_13074", "sc", 13074,
     "start_type__C;type__C;max_wave__H;rank__H;coin_status__C;"
     "partner_list__T__partner_bid@I##attr_id@H##attr_val@h;goods_index__H;goods_flag__C"},
    {"CS_13075", "cs", 13075, "type__C;start_rank__H;end_rank__H"},
    {"SC_13075", "sc", 13075,
     "type__C;rank_list__T__rank@H##rid@I##srv_id@s##name@s##lev@C##sex@C##carrer@C##"
     "type@C##wave@H"},
    {"SC_13076", "sc", 13076, "type__C;wave__H"},
    {"CS_13077", "cs", 13077, ""},
    {"SC_13077", "sc", 13077,
     "type__C;wave__H;rank__H;per_name__s;per_type__C;per_wave__H;"
     "assets__T__assets_code@C##val@I"},
    {"CS_13078", "cs", 13078, ""},
    {"SC_13078", "sc", 13078,
     "type__C;wave__H;rank__H;add_rank__h;assets__T__assets_code@C##val@I;"
     "rank_list__T__rank@H##rid@I##srv_id@s##name@s##lev@C##sex@C##carrer@C##type@C##"
     "wave@H"},
    {"SC_13088", "sc", 13088,
     "dung_bid__I;floor__C;time_out__I;ElemList__T__elem_bid@I##elem_status@C;"
     "MonList__T__mon_bid@I##mon_kill_num@C##mon_max_num@C;BossList__T__boss_bid@I##"
     "kill_num@C##max_num@C"},
    {"CS_13089", "cs", 13089, ""},
    {"SC_13089", "sc", 13089,
     "end_time__I;score__I;mon_index__C;mon_list__T__index@C##mon_bid@I##star@C"},
    {"CS_13090", "cs", 13090, "mon_id__I"},
    {"SC_13090", "sc", 13090, "code__C;msg__s"},
    {"SC_13091", "sc", 13091,
     "score__I;rank__H;status_msg__s;rank_list__T__rank@H##rid@I##srv_id@s##name@s##"
     "lev@C##sex@C##career@C##face_id@I##is_team@C##score@I"},
    {"SC_13092", "sc", 13092,
     "level__C;pk_id__I;pk_srv_id__s;mon_bid__I;pk_name__s;pk_lev__C;pk_career__C;"
     "pk_sex__C;pk_power__C;fail_times__C;succ_times__C;pk_status__C;pos_x__C;pos_y__C;"
     "npc_id__I"},
    {"SC_13093", "sc", 13093,
     "code__C;msg__s;level__C;fail_times__C;succ_times__C;pk_status__C;my_hurt__I;"
     "my_lev__C;my_hero_hurts__T__hero_bid@I##hero_lev@C##hero_hurt@I;trid__I;tsrv_id__s;"
     "tname__s;tcareer__C;tsex__C;tlev__C;target_hurt__I;"
     "target_hero_hurts__T__thero_bid@I##thero_lev@C##thero_hurt@I;round__C;week_times__C"},
    {"CS_13094", "cs", 13094, ""},
    {"SC_13094", "sc", 13094,
     "left_times__C;fail_times__C;succ_times__C;has_pay__C;has_reward__C;dung_bid__I;"
     "has_finish__C"},
    {"CS_13095", "cs", 13095, ""},
    {"SC_13095", "sc", 13095, "code__C;msg__s"},
    {"CS_13096", "cs", 13096, ""},
    {"SC_13096", "sc", 13096, "code__C;msg__s"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc13035member_list", "rid@I##srv_id@s##name@s##lev@H##career@H##sex@C##guild_name@s"},
    {"Dsc13053gain", "type@C##count@I"},
    {"Dsc13053items", "item_bid@I##num@C##is_bind@C"},
};

}  // namespace cmd_resolve_130_tables

void cmd_resolve_130() {
    base::ProtocalCatalogue::getInstance().registerModule(130, cmd_resolve_130_tables::kClasses,
                                                          cmd_resolve_130_tables::kRecords);
}

}  // namespace config
