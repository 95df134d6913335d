#include "config/protocal/cmd_resolve_124.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_124_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_12400", "cs", 12400, ""},
    {"SC_12400", "sc", 12400,
     "mission_list__T__mission_bid@I##mission_status@C##commit_num@H##loop_count@H##"
     "loop_num@H##code@C##process_status@C##target@I##target_value@I##value@I##"
     "show_lave_time@C##lave_time@I##accept_time@I"},
    {"CS_12401", "cs", 12401, ""},
    {"SC_12401", "sc", 12401,
     "missions__T__mission_bid@I##mission_status@C##commit_num@H##loop_count@H##loop_num@H##"
     "code@C##process_status@C##target@I##target_value@I##value@I##show_lave_time@C##"
     "lave_time@I##accept_time@I"},
    {"CS_12402", "cs", 12402, "mission_bid__I"},
    {"SC_12402", "sc", 12402,
     "code__C;msg__s;missions__T__mission_bid@I##mission_status@C##commit_num@H##"
     "loop_count@H##loop_num@H##code@C##process_status@C##target@I##target_value@I##value@I##"
     "show_lave_time@C##lave_time@I##accept_time@I"},
    {"CS_12403", "cs", 12403, "mission_bid__I"},
    {"SC_12403", "sc", 12403, "mission_bid__I;code__C;msg__s"},
    {"CS_12404", "cs", 12404, "mission_bid__I"},
    {"SC_12404", "sc", 12404, "code__C;msg__s;mission_bid__I"},
    {"CS_12405", "cs", 12405, ""},
    {"SC_12405", "sc", 12405,
     "update_mission_list__T__mission_bid@I##mission_status@C##commit_num@H##loop_count@H##"
     "loop_num@H##code@C##process_status@C##target@I##target_value@I##value@I##"
     "show_lave_time@C##lave_time@I##accept_time@I"},
    {"CS_12406", "cs", 12406, ""},
    {"SC_12406", "sc", 12406, "del_mission_list__T__mission_bid@I"},
    {"CS_12407", "cs", 12407, ""},
    {"SC_12407", "sc", 12407,
     "add_mission_list__T__mission_bid@I##mission_status@C##commit_num@H##loop_count@H##"
     "loop_num@H##code@C##process_status@C##target@I##target_value@I##value@I##"
     "show_lave_time@C##lave_time@I##accept_time@I"},
    {"CS_12408", "cs", 12408, ""},
    {"SC_12408", "sc", 12408, "delete_list__T__mission_bid@I"},
    {"CS_12409", "cs", 12409, ""},
    {"SC_12409", "sc", 12409,
     "missions__T__mission_bid@I##mission_status@C##commit_num@H##loop_count@H##loop_num@H##"
     "code@C##process_status@C##target@I##target_value@I##value@I##show_lave_time@C##"
     "lave_time@I##accept_time@I"},
    {"CS_12410", "cs", 12410, ""},
    {"SC_12410", "sc", 12410, "id__I;lottery_list__T__id@I##item_bid@I##item_num@I##bind@C"},
    {"CS_12411", "cs", 12411, ""},
    {"SC_12411", "sc", 12411, "id__I;code__C;msg__s"},
    {"CS_12412", "cs", 12412, "bid__I"},
    {"SC_12412", "sc", 12412,
     "bid__I;assets__T__code@C##num@I;items__T__item_bid@I##num@C##is_bind@C;guild_assets__I;"
     "guild_wage__I"},
    {"CS_12413", "cs", 12413, ""},
    {"SC_12413", "sc", 12413, "bid__I;progress_list__T__code@I##ext_list@D|Dsc12413ext_list|"},
    {"CS_12414", "cs", 12414, "talk_bid__I;mission_bid__I;npc_bid__I"},
    {"SC_12414", "sc", 12414, "mission_bid__I;npc_bid__I;code__C;msg__s"},
    {"CS_12415", "cs", 12415, "mission_bid__I;item_bid__I;item_num__I"},
    {"SC_12415", "sc", 12415, "mission_bid__I;item_bid__I;item_num__I;code__C;msg__s"},
    {"CS_12416", "cs", 12416, ""},
    {"SC_12416", "sc", 12416, "mission_bid__I"},
    {"CS_12417", "cs", 12417, "mission_bid__I;partner_id__I;partner_num__I"},
    {"SC_12417", "sc", 12417, "mission_bid__I;partner_id__I;partner_num__I;code__C;msg__s"},
    {"CS_12418", "cs", 12418, "mission_bid__I"},
    {"SC_12418", "sc", 12418, "uniq_id__I;mission_bid__I"},
    {"CS_12419", "cs", 12419, "uniq_id__I"},
    {"SC_12419", "sc", 12419,
     "mission_bid__I;mission_status__C;commit_num__H;loop_count__H;loop_num__H;code__C;"
     "process_status__C;target__I;target_value__I;value__I;show_lave_time__C;lave_time__I;"
     "accept_time__I"},
    {"SC_12420", "sc", 12420, "name__s"},
    {"CS_12421", "cs", 12421, ""},
    {"SC_12421", "sc", 12421, "finish_task_list__T__bid@I"},
    {"CS_12422", "cs", 12422, "mission_bid__I;item_list__T__bid@I##num@I"},
    {"SC_12422", "sc", 12422, "mission_bid__I;code__C;msg__s"},
    {"CS_12430", "cs", 12430, "type__C"},
    {"SC_12430", "sc", 12430, "code__C;quantity__C;msg__s"},
    {"CS_12431", "cs", 12431, ""},
    {"SC_12431", "sc", 12431,
     "bonus__T__quantity@I##coin@I##exp@I##hero_exp@I;cur_quantity__I;free_refresh_times__C;"
     "times__C;total_times__C;assist_times__C;total_assist_times__C"},
    {"CS_12432", "cs", 12432, ""},
    {"SC_12432", "sc", 12432, "code__C;msg__s"},
    {"SC_12433", "sc", 12433,
     "times__C;coin__I;exp__I;hero_exp__I;old_coin__I;old_exp__I;old_hero_exp__I"},
    {"CS_12434", "cs", 12434, ""},
    {"SC_12434", "sc", 12434, "code__C;msg__s"},
    {"CS_12435", "cs", 12435, ""},
    {"SC_12435", "sc", 12435,
     "total_win__C;round__C;quality__C;team_win__T__rid@I##srv_id@s##finger@C"},
    {"CS_12436", "cs", 12436, "finger__C"},
    {"SC_12436", "sc", 12436, "rid__I;srv_id__s;role_finger__C"},
    {"SC_12437", "sc", 12437, "total_win__C;quality__C"},
    {"SC_12438", "sc", 12438,
     "total_win__C;round__C;result__C;win_count__C;quality__C;sys_finger__C;"
     "team_win__T__rid@I##srv_id@s##finger@C##win@C"},
    {"CS_12439", "cs", 12439, "type__C"},
    {"SC_12439", "sc", 12439, "code__C;msg__s"},
    {"CS_12440", "cs", 12440, ""},
    {"SC_12440", "sc", 12440, "bid__I;items__T__item_bid@I##num@C##is_bind@C"},
    {"CS_12450", "cs", 12450, "type__C"},
    {"SC_12450", "sc", 12450, "code__C;msg__s;type__C;question_id__I;answer_id__C"},
    {"CS_12451", "cs", 12451, "type__C;answer_id__C"},
    {"SC_12451", "sc", 12451, "code__C;msg__s"},
    {"SC_12452", "sc", 12452, "spouse_answer_id__C"},
    {"CS_12460", "cs", 12460, "type__C"},
    {"SC_12460", "sc", 12460, "code__C;msg__s"},
    {"CS_12461", "cs", 12461, ""},
    {"SC_12461", "sc", 12461,
     "reward__T__mission_bid@I##status@C##time_stamp@I##items@D|Dsc12461items|"},
    {"CS_12462", "cs", 12462, "mission_bid__I"},
    {"SC_12462", "sc", 12462, "code__C;msg__s;mission_bid__I;status__C"},
    {"SC_12463", "sc", 12463, "code__C"},
    {"CS_12464", "cs", 12464, ""},
    {"SC_12464", "sc", 12464, "list__T__id@I##cur_star@H##stage_list@D|Dsc12464stage_list|"},
    {"CS_12465", "cs", 12465, "id__I;stage__H"},
    {"SC_12465", "sc", 12465, "code__I;msg__s;id__I;stage__H"},
    {"SC_12466", "sc", 12466, "id__I;cur_star__H"},
    {"CS_12467", "cs", 12467, ""},
    {"SC_12467", "sc", 12467,
     "stage__C;status__H;role_list__T__rid@I##srv_id@s##name@s##lev@I##career@C##sex@C##"
     "animate_res@D|Dsc12467animate_res|"},
    {"CS_12468", "cs", 12468, ""},
    {"SC_12468", "sc", 12468, "code__C;msg__s"},
    {"CS_12469", "cs", 12469, ""},
    {"SC_12469", "sc", 12469,
     "code__C;msg__s;role_list__T__rid@I##srv_id@s##name@s##lev@I##career@C##sex@C##"
     "animate_res@D|Dsc12469animate_res|"},
    {"CS_12470", "cs", 12470, ""},
    {"SC_12470", "sc", 12470,
     "max_times__C;rest_times__C;max_times2__C;finish_times__C;reward_status__C;use_bid__I;"
     "mission_status__C;reward_list__T__item_bid@I##exp@I"},
    {"CS_12471", "cs", 12471, ""},
    {"SC_12471", "sc", 12471, "code__C;msg__s;max_times2__C;reward_status__C"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc12413ext_list", "ext_id@I##ext_value@I"},
    {"Dsc12461items", "item_bid@I##cnt@I##show_bid@I"},
    {"Dsc12464stage_list", "stage@H"},
    {"Dsc12467animate_res", "ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"Dsc12469animate_res", "ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
};

}  // namespace cmd_resolve_124_tables

void cmd_resolve_124() {
    base::ProtocalCatalogue::getInstance().registerModule(124, cmd_resolve_124_tables::kClasses,
                                                          cmd_resolve_124_tables::kRecords);
}

}  // namespace config
