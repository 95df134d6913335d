/*
 * Turns two fixed name arrays into the path lists that steer module loading. kModules is the full
 * list and kPreloaded the part loaded at start; the ignored set is computed as the difference
 * between them, so the split is kept in one place. The path lists and the set are each built once,
 * on first use, and shared by reference from then on. The table for the global is built anew on
 * each call.
 */
#include "config/game_config.h"

#include <iterator>

namespace config {

namespace {

// Names below "config/", in the order the boot walks them.
// clang-format off
constexpr const char* kModules[] = {
    "conf_test_battle", "config_act", "config_activity_preview", "config_adventure_mission",
    "config_animal_fight", "config_answer", "config_answer_say", "config_arena_data",
    "config_arena_msg", "config_artifact_image", "config_attack_city", "config_attr",
    "config_auction_data", "config_auto_skill", "config_battle", "config_biaoqing",
    "config_big_rich2_data", "config_big_rich_data", "config_boss", "config_buff_data",
    "config_chair", "config_chapter", "config_chapter2", "config_charge",
    "config_charge_udra", "config_charge_udra_verify", "config_charge_mibo",
    "config_charge_torvak", "config_charge_torvak_verify", "config_charge_tw",
    "config_charge_tw_verify", "config_charge_verify", "config_checkin", "config_chengjiu",
    "config_client", "config_color", "config_color_code", "config_combat", "config_common",
    "config_daily_mission_data", "config_dan_war", "config_demon", "config_demon_dance",
    "config_destiny_data", "config_destiny_instrument", "config_dnf_data",
    "config_dongtian_data", "config_drama_data", "config_drop", "config_drop_item",
    "config_dungeon_endless_data", "config_dungeon_escort_data",
    "config_dungeon_escort_data2", "config_dungeon_jieyi", "config_dungeon_new",
    "config_dungeon_reward_desc", "config_dungeon_rune", "config_dungeon_seal_demon2_data",
    "config_dungeon_seal_demon_data", "config_dungeon_tower", "config_dungeon_vip_single",
    "config_dungeon_vip_single2", "config_dungeon_zhongqiu_data", "config_duobao",
    "config_elem_data", "config_eqm_ancient", "config_eqm_starup_data", "config_ernie_data",
    "config_ernie_eqm_ancient_data", "config_every_charge", "config_exchange",
    "config_exp_pool_data", "config_fabao", "config_fabao_score", "config_fangyao",
    "config_fashion", "config_fashion_constant", "config_fashion_upgrade",
    "config_fest_data", "config_festival_goods", "config_fight", "config_first_charge",
    "config_flower", "config_fly_up", "config_foot_print", "config_formation",
    "config_friend_regress", "config_friend_zone_data", "config_fun", "config_function",
    "config_function_icon_data", "config_function_notice", "config_game_data",
    "config_garden_data", "config_global_wish_data", "config_gm_cmd",
    "config_god_unite_data", "config_gold_ernie_data", "config_gold_ernie_high_data",
    "config_gold_war_data", "config_golden_tower", "config_group_control", "config_guaji",
    "config_guide", "config_guider_up", "config_guild", "config_guild_animal",
    "config_guild_dungeon_data", "config_guild_egg", "config_guild_lucky_data",
    "config_guild_match_war_data", "config_guild_mission", "config_guild_mission_data",
    "config_guild_pray", "config_guild_skill_data", "config_guild_task_data",
    "config_guild_tree_data", "config_guild_unite_war_data", "config_guild_welcome_data",
    "config_halloween", "config_halo", "config_head_surface", "config_hero_attr",
    "config_hero_attr_opp", "config_hero_base", "config_hero_info", "config_hero_misc",
    "config_hero_morale", "config_hero_skill_order", "config_hero_trial_challenge",
    "config_holiday_balloon", "config_holiday_cangjingge",
    "config_holiday_charge_turntable_data", "config_holiday_chinese_valentine",
    "config_holiday_crowd_lottery", "config_holiday_data", "config_holiday_gift",
    "config_holiday_golden_egg_data", "config_holiday_lucky_turntable_data",
    "config_holiday_order_mission", "config_holiday_regress_data", "config_holiday_util",
    "config_huaguo_mountain_data", "config_intensify", "config_intensify2", "config_invest",
    "config_item", "config_item_fuse", "config_item_gift", "config_item_misc",
    "config_item_misc_attr", "config_item_type_name", "config_jiebai_data",
    "config_lantern_answer", "config_lead_data", "config_lingshou", "config_lingshou_speak",
    "config_live", "config_login", "config_lucky_box_data", "config_mall", "config_manor",
    "config_map", "config_map_block", "config_map_icon_pos", "config_map_npc",
    "config_map_partical", "config_market", "config_marry_data", "config_marry_eqm_data",
    "config_mine_guild_data", "config_mine_new", "config_mingge", "config_mining",
    "config_mission", "config_mission_buffy", "config_mission_escort",
    "config_mission_help", "config_mission_kill_demon", "config_mission_loop",
    "config_mission_marry", "config_mission_treasure", "config_mon_data",
    "config_money_tree", "config_morale", "config_multiparticle_param",
    "config_mystery_shop_data", "config_notice", "config_npc", "config_once_charge",
    "config_partical", "config_particle_param", "config_partner_base",
    "config_partner_blood", "config_partner_fetter", "config_partner_gain_data",
    "config_partner_misc", "config_partner_score", "config_partner_shenqi",
    "config_partner_skill", "config_partner_skill_recommand", "config_party",
    "config_peach_banquet_data", "config_peak_war_data", "config_platform_award",
    "config_primus", "config_promote", "config_red_bag", "config_red_eqm",
    "config_register_task_data", "config_report", "config_research",
    "config_reward_back_data", "config_reward_box_data", "config_reward_data",
    "config_richang", "config_ride", "config_role_attr", "config_role_attribute",
    "config_role_career", "config_role_cost", "config_role_face", "config_role_stock",
    "config_rune_data", "config_rune_treasure_data", "config_scratch_card", "config_seal",
    "config_seven_login", "config_shake", "config_shenhun", "config_shenqi", "config_shop",
    "config_sinew_data", "config_single_tower", "config_skill", "config_skill_bullet",
    "config_skill_magic", "config_skill_scene", "config_skill_trigger",
    "config_skill_xiulian", "config_sm_war_data", "config_smjz", "config_sns",
    "config_sound_data", "config_source_data", "config_spirit", "config_spouse",
    "config_storage_data", "config_team_destination", "config_title",
    "config_today_preview", "config_top_guild", "config_top_guild_war_data",
    "config_top_level", "config_transform_card", "config_trap", "config_treasure",
    "config_treasure_box_data", "config_trophy_arena_data", "config_vip",
    "config_vip_diamond", "config_vip_ernie_data", "config_week_calendar",
    "config_wenquan_data", "config_wing_data", "config_world_map", "config_wulin_data",
    "config_xiulian_score", "config_xiuluo_data", "config_ycj", "config_year_turntable",
    "config_yuanshen"
};

// Each name here also stands in kModules, in the same relative order, and both should be kept when
// editing. A name found only here would come out of preloaded() but be absent from paths() and
// toValue(). Moving a module between early and late loading takes just an edit of this array: a
// name removed here turns up in ignored() by itself. Spelling must match kModules exactly, since
// ignored() compares whole strings; a misspelt entry would leave the real module in the ignored
// set.
constexpr const char* kPreloaded[] = {
    "config_activity_preview", "config_animal_fight", "config_answer_say",
    "config_auction_data", "config_auto_skill", "config_big_rich2_data",
    "config_big_rich_data", "config_chair", "config_chapter2", "config_charge_udra_verify",
    "config_charge_mibo", "config_charge_torvak", "config_charge_torvak_verify",
    "config_charge_tw", "config_charge_tw_verify", "config_charge_verify",
    "config_daily_mission_data", "config_demon_dance", "config_destiny_data",
    "config_destiny_instrument", "config_dongtian_data", "config_dungeon_escort_data",
    "config_dungeon_escort_data2", "config_dungeon_jieyi", "config_dungeon_rune",
    "config_dungeon_seal_demon2_data", "config_dungeon_vip_single2",
    "config_dungeon_zhongqiu_data", "config_eqm_ancient", "config_ernie_eqm_ancient_data",
    "config_exp_pool_data", "config_fabao_score", "config_fly_up", "config_foot_print",
    "config_friend_regress", "config_friend_zone_data", "config_god_unite_data",
    "config_gold_ernie_high_data", "config_gold_war_data", "config_golden_tower",
    "config_guild_dungeon_data", "config_guild_egg", "config_guild_mission_data",
    "config_guild_unite_war_data", "config_halloween", "config_hero_trial_challenge",
    "config_holiday_balloon", "config_holiday_cangjingge",
    "config_holiday_charge_turntable_data", "config_holiday_chinese_valentine",
    "config_holiday_crowd_lottery", "config_holiday_data", "config_holiday_gift",
    "config_holiday_golden_egg_data", "config_holiday_lucky_turntable_data",
    "config_holiday_regress_data", "config_holiday_util", "config_intensify2",
    "config_jiebai_data", "config_map", "config_map_block", "config_mine_guild_data",
    "config_mine_new", "config_mingge", "config_mission", "config_mystery_shop_data",
    "config_partner_blood", "config_partner_fetter", "config_partner_gain_data",
    "config_partner_score", "config_partner_shenqi", "config_partner_skill_recommand",
    "config_peach_banquet_data", "config_platform_award", "config_promote",
    "config_red_bag", "config_register_task_data", "config_report",
    "config_reward_back_data", "config_rune_data", "config_rune_treasure_data",
    "config_scratch_card", "config_shenhun", "config_sinew_data", "config_skill",
    "config_spirit", "config_today_preview", "config_top_guild_war_data",
    "config_top_level", "config_transform_card", "config_vip_diamond",
    "config_wenquan_data", "config_wulin_data", "config_xiulian_score",
    "config_xiuluo_data", "config_year_turntable"
};
// clang-format on

std::vector<std::string> withFolder(const char* const* first, const char* const* last) {
    // Takes a half-open range, first included and last excluded, whose pointers must belong to one
    // array with first not after last. Otherwise the subtraction below has no meaning and the loop
    // would not stop at the end.
    std::vector<std::string> out;
    // The number of results is known beforehand, so the strings are never moved by a growing
    // vector.
    out.reserve(static_cast<size_t>(last - first));
    // The folder is made a std::string first because two character pointers cannot be added.
    // "conf_test_battle" becomes "config/conf_test_battle"; order and duplicates pass through
    // unchanged.
    for (; first != last; ++first)
        out.push_back(std::string("config/") + *first);
    return out;
}

}  // namespace

// The order of this list is the order of the array, and toValue() passes it on as table positions.
// Inserting a name in the middle therefore shifts the index of every later path in the global
// list.
const std::vector<std::string>& GameConfig::paths() {
    // A function-local static is built on the first call, so code running during static
    // initialization of another source file gets a full list too. The language also makes sure
    // that concurrent first calls build it just once. The array bounds come from std::begin and
    // std::end, so adding a name needs no count to be updated.
    static const std::vector<std::string> all =
        withFolder(std::begin(kModules), std::end(kModules));
    return all;
}

// Returns a reference to a list that lives until the program's static objects are destroyed;
// callers can keep the reference without copying.
const std::vector<std::string>& GameConfig::preloaded() {
    // Built apart from paths(), with no check that the names occur there. The subset rule rests on
    // the arrays alone.
    static const std::vector<std::string> loaded =
        withFolder(std::begin(kPreloaded), std::end(kPreloaded));
    return loaded;
}

// Works out the complement of preloaded() within paths(). For example, "config/config_act" is only
// in the full list and so is ignored, while "config/config_map" is in both and is not. The set has
// no order; code that needs the walking order has to go through paths() and test membership here.
const std::unordered_set<std::string>& GameConfig::ignored() {
    // The lambda runs once, during the first call, and its result becomes the static set. It calls
    // preloaded() and paths(), which build their own statics if needed, so the three can be called
    // in any order. Neither of those may come to call ignored(), since entering a static's
    // initialization again from within itself is undefined.
    static const std::unordered_set<std::string> skipped = [] {
        // A temporary set makes each membership test a hash lookup instead of a scan of the
        // preloaded list for every module. It is dropped once the result is built.
        const std::unordered_set<std::string> atStart(preloaded().begin(), preloaded().end());
        std::unordered_set<std::string> rest;
        // Walking the full list, not the preloaded one, means a new module missing from kPreloaded
        // is left to late loading by default. A path listed twice would still be stored once.
        for (const std::string& path : paths())
            if (!atStart.contains(path)) rest.insert(path);
        return rest;
    }();
    return skipped;
}

// Creates a fresh table on each call, so a change made to one result does not show in paths() or
// in the next result.
engine::Value GameConfig::toValue() {
    const engine::Value list = engine::Value::table();
    // Sized from the same list the loop walks, so the two cannot drift apart.
    list.reserve(paths().size(), 0);
    // Appending in list order puts the first path at index 1, not 0: entry 1 is
    // "config/conf_test_battle" and entry 2 is "config/config_act".
    for (const std::string& path : paths())
        list.append(path);
    return list;
}

}  // namespace config
