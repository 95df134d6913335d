#include "config/protocal/cmd_resolve_202.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_202_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_20200", "cs", 20200, ""},
    {"SC_20200", "sc", 20200,
     "search_times__C;rob_times__C;occupy_time__C;occupy_num__C;mine_list__T__index@C##"
     "mine_bid@I##type@C##color@C##pos_x@H##pos_y@H##mine_endtime@I##status@C##"
     "defend_succ_times@H##tot_defend_times@H##loss_list@D|Dsc20200loss_list|##"
     "gain_list@D|Dsc20200gain_list|;search_cost__I;hero_exp__I;search_assets__C"},
    {"CS_20201", "cs", 20201, "index__C;type__C"},
    {"SC_20201", "sc", 20201, "code__C;msg__s;index__I;type__C"},
    {"CS_20202", "cs", 20202, "op_type__C"},
    {"SC_20202", "sc", 20202, "code__C;msg__s"},
    {"CS_20203", "cs", 20203, "index__C"},
    {"SC_20203", "sc", 20203, "code__C;msg__s;assets__C"},
    {"CS_20204", "cs", 20204, ""},
    {"SC_20204", "sc", 20204,
     "search_times__C;rob_times__C;occupy_time__C;occupy_num__C;"
     "reward__T__challenge_id@C##rid@I##srv_id@s##role_name@s##role_lev@C##sex@C##"
     "career@C##mine_bid@I##type@C##color@C##pos_x@H##pos_y@H##flag@C##"
     "defend_succ_times@H##tot_defend_times@H##reward@D|Dsc20204reward|##"
     "formation@D|Dsc20204formation|##mine_type@C##index@C##mine_endtime@I##status@C##"
     "loss_list@D|Dsc20204loss_list|##gain_list@D|Dsc20204gain_list|##occupy_cnt@H;"
     "search_cost__I;hero_exp__I;search_assets__C"},
    {"CS_20205", "cs", 20205, "challenge_id__C"},
    {"SC_20205", "sc", 20205, "code__C;msg__s"},
    {"CS_20206", "cs", 20206, ""},
    {"SC_20206", "sc", 20206, "code__C;msg__s"},
    {"CS_20207", "cs", 20207, "index__C"},
    {"SC_20207", "sc", 20207,
     "index__C;rob_record__T__rid@I##srv_id@s##name@s##rob_time@I##result@C##assets@C##"
     "cnt@I"},
    {"SC_20208", "sc", 20208,
     "search_times__C;rob_times__C;occupy_time__C;occupy_num__C;mine_list__T__index@C##"
     "mine_bid@I##type@C##color@C##pos_x@H##pos_y@H##mine_endtime@I##status@C##"
     "defend_succ_times@H##tot_defined_times@H##loss_list@D|Dsc20208loss_list|##"
     "gain_list@D|Dsc20208gain_list|;search_cost__I;hero_exp__I;search_assets__C"},
    {"SC_20209", "sc", 20209,
     "search_times__C;rob_times__C;occupy_time__C;occupy_num__C;challenge_id__C;rid__I;"
     "srv_id__s;role_name__s;role_lev__C;sex__C;career__C;mine_bid__I;type__C;color__C;"
     "pos_x__H;pos_y__H;flag__C;defend_succ_times__H;tot_defend_times__H;"
     "reward__T__bid@I##cnt@I;formation__T__rid@I##srv_id@s##bid@I##partner_id@I##"
     "color@C##rebirth@C;mine_type__C;index__C;mine_endtime__I;status__C;"
     "loss_list__T__bid@I##cnt@I;gain_list__T__bid@I##cnt@I;occupy_cnt__H;search_cost__I;"
     "hero_exp__I;search_assets__C"},
    {"SC_20210", "sc", 20210,
     "code__C;mine_bid__I;type__I;color__I;occupy_num__C;rest_num__C;reward__T__bid@I##"
     "cnt@I"},
    {"CS_20211", "cs", 20211, "index__C;partner_id__I"},
    {"SC_20211", "sc", 20211, "code__C;msg__s"},
    {"CS_20212", "cs", 20212, "partner_id__I"},
    {"SC_20212", "sc", 20212, "code__C;msg__s;hero_exp__I"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc20200loss_list", "bid@I##cnt@I"},
    {"Dsc20200gain_list", "bid@I##cnt@I"},
    {"Dsc20204reward", "bid@I##cnt@I"},
    {"Dsc20204formation", "rid@I##srv_id@s##bid@I##partner_id@I##color@C##rebirth@C"},
    {"Dsc20204loss_list", "bid@I##cnt@I"},
    {"Dsc20204gain_list", "bid@I##cnt@I"},
    {"Dsc20208loss_list", "bid@I##cnt@I"},
    {"Dsc20208gain_list", "bid@I##cnt@I"},
};

}  // namespace cmd_resolve_202_tables

void cmd_resolve_202() {
    base::ProtocalCatalogue::getInstance().registerModule(202, cmd_resolve_202_tables::kClasses,
                                                          cmd_resolve_202_tables::kRecords);
}

}  // namespace config
