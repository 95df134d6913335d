#include "config/protocal/cmd_resolve_203.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_203_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_20300", "cs", 20300, ""},
    {"SC_20300", "sc", 20300,
     "code__C;msg__s;rob_times__C;occupy_num__C;max_scene__C;my_scene__T__index@C##"
     "scene_index@C;scene_index__C;mine_list__T__id@I##msrv_id@s##index@C##bid@I##"
     "quality@C##rid@I##srv_id@s##name@s##gname@s##val@I##end_time@I##rest_sec@I;mp__C;"
     "week_reward__C"},
    {"CS_20301", "cs", 20301, "id__I;msrv_id__s"},
    {"SC_20301", "sc", 20301,
     "code__C;msg__s;type__C;id__I;msrv_id__s;index__C;bid__C;quality__C;rid__I;srv_id__s;"
     "name__s;gname__s;val__I;rob_val__I;end_time__I;lose_count__H;win_count__I;"
     "rest_sec__I;role_lev__C;sex__C;career__C;face_id__I;formation__T__bid@I##"
     "partner_id@I##color@C##rebirth@C"},
    {"CS_20302", "cs", 20302, "id__I;msrv_id__s"},
    {"SC_20302", "sc", 20302, "code__C;msg__s"},
    {"CS_20303", "cs", 20303, "id__I;msrv_id__s"},
    {"SC_20303", "sc", 20303, "code__C;msg__s;assets_code__C"},
    {"CS_20304", "cs", 20304, ""},
    {"SC_20304", "sc", 20304,
     "rob_record__T__rid@I##srv_id@s##name@s##rob_time@I##guild_name@s##result@C##"
     "rob_val@I##rest_val@I##bid@H##quality@C"},
    {"SC_20305", "sc", 20305,
     "id__I;msrv_id__s;index__C;bid__C;quality__C;rid__I;srv_id__s;name__s;gname__s;"
     "val__I;rob_val__I;end_time__I;lose_count__H;win_count__I;rest_sec__I;role_lev__C;"
     "sex__C;career__C;face_id__I;formation__T__bid@I##partner_id@I##color@C##rebirth@C"},
    {"CS_20306", "cs", 20306, "scene_index__C"},
    {"SC_20306", "sc", 20306,
     "code__C;msg__s;scene_index__C;mine_list__T__id@I##msrv_id@s##index@C##bid@I##"
     "quality@C##rid@I##srv_id@s##name@s##gname@s##val@I##end_time@I##rest_sec@I"},
    {"CS_20307", "cs", 20307, ""},
    {"SC_20307", "sc", 20307, "assets__T__assets_code@C##val@I"},
    {"CS_20308", "cs", 20308, "code__C;partner_id__I"},
    {"SC_20308", "sc", 20308, "code__C;msg__s;assets__T__assets_code@C##val@I"},
    {"SC_20309", "sc", 20309,
     "bat_res__C;id__I;msrv_id__s;index__C;bid__C;quality__C;rid__I;srv_id__s;name__s;"
     "gname__s;val__I;rob_val__I;end_time__I;is_save__C;rob_times__C;occupy_num__C"},
    {"CS_20310", "cs", 20310, "id__I;msrv_id__s;type__C"},
    {"SC_20310", "sc", 20310, "code__C;msg__s;id__I;msrv_id__s"},
    {"CS_20311", "cs", 20311, ""},
    {"SC_20311", "sc", 20311,
     "code__C;msg__s;rank_list__T__rank@C##gname@s##score@I##gid@I##gsrv_id@s"},
    {"CS_20312", "cs", 20312, ""},
    {"SC_20312", "sc", 20312, "rob_times__C;occupy_num__C;my_scene__T__index@C##scene_index@C"},
    {"CS_20313", "cs", 20313, ""},
    {"SC_20313", "sc", 20313, "assets_list__T__code@C##val@I;loss_list__T__code@C##val@I"},
    {"CS_20314", "cs", 20314, ""},
    {"SC_20314", "sc", 20314,
     "record_list__T__rid@I##srv_id@s##name@s##rob_time@I##guild_name@s##member_rid@I##"
     "member_srv_id@I##result@C##rob_val@I##rest_val@I##bid@H##quality@C"},
    {"CS_20315", "cs", 20315, ""},
    {"SC_20315", "sc", 20315, "rob_times__I;targets__T__id@C##num@I##status@C"},
    {"CS_20316", "cs", 20316, ""},
    {"SC_20316", "sc", 20316,
     "mp__C;buffs__T__buff_bid@C##active_status@C##ext_vals@D|Dsc20316ext_vals|"},
    {"CS_20317", "cs", 20317, "buff_bid__C"},
    {"SC_20317", "sc", 20317,
     "code__C;msg__s;mp__C;buffs__T__buff_bid@C##active_status@C##"
     "ext_vals@D|Dsc20317ext_vals|"},
    {"CS_20318", "cs", 20318, "id__C"},
    {"SC_20318", "sc", 20318, "code__C;msg__s;targets__T__id@C##num@I##status@C"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc20316ext_vals", "key@C##value@I"},
    {"Dsc20317ext_vals", "key@C##value@I"},
};

}  // namespace cmd_resolve_203_tables

void cmd_resolve_203() {
    base::ProtocalCatalogue::getInstance().registerModule(203, cmd_resolve_203_tables::kClasses,
                                                          cmd_resolve_203_tables::kRecords);
}

}  // namespace config
