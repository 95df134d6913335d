#include "config/protocal/cmd_resolve_209.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_209_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_20900", "cs", 20900, ""},
    {"SC_20900", "sc", 20900,
     "redbag_list__T__id@I##srv_id@s##rid@I##rsrv_id@s##name@s##type@C##title@s##"
     "scene@I##status@C##my_status@C##send_time@I##career@C##sex@C"},
    {"CS_20901", "cs", 20901, "type__C;title__s;sub_type__C;cnt__C"},
    {"SC_20901", "sc", 20901, "code__C;msg__s"},
    {"CS_20902", "cs", 20902, "id__I;srv_id__s;title__s"},
    {"SC_20902", "sc", 20902,
     "code__C;msg__s;id__I;srv_id__s;rid__I;rsrv_id__s;name__s;career__I;sex__I;type__I;"
     "asset__I;cnt__I;title__s;get_cnt__I;tot_cnt__I;scene__I;status__C;asset_cnt__I;"
     "asset_get_cnt__I;list__T__rid@I##srv_id@s##name@s##career@I##sex@I##cnt@I##time@I##"
     "status@I"},
    {"CS_20903", "cs", 20903, ""},
    {"SC_20903", "sc", 20903, "scene__I"},
    {"CS_20904", "cs", 20904, "id__I;srv_id__s"},
    {"SC_20904", "sc", 20904,
     "code__C;msg__s;id__I;srv_id__s;rid__I;rsrv_id__s;name__s;career__I;sex__I;type__I;"
     "asset__I;cnt__I;title__s;get_cnt__I;tot_cnt__I;scene__I;status__C;asset_cnt__I;"
     "asset_get_cnt__I;list__T__rid@I##srv_id@s##name@s##career@I##sex@I##cnt@I##time@I##"
     "status@I"},
    {"CS_20905", "cs", 20905, ""},
    {"SC_20905", "sc", 20905,
     "redbag_list__T__id@I##rid@I##rsrv_id@s##name@s##type@C##title@s##scene@I##"
     "status@C##my_status@C##send_time@I##career@C##sex@C"},
    {"CS_20906", "cs", 20906, "type__C;title__s;sub_type__C;cnt__C"},
    {"SC_20906", "sc", 20906, "code__C;msg__s"},
    {"CS_20907", "cs", 20907, "id__I;title__s"},
    {"SC_20907", "sc", 20907,
     "code__C;msg__s;id__I;rid__I;rsrv_id__s;name__s;career__I;sex__I;type__I;asset__I;"
     "cnt__I;title__s;get_cnt__I;tot_cnt__I;scene__I;status__C;asset_cnt__I;"
     "asset_get_cnt__I;list__T__rid@I##srv_id@s##name@s##career@I##sex@I##cnt@I##time@I##"
     "status@I"},
    {"CS_20908", "cs", 20908, "id__I"},
    {"SC_20908", "sc", 20908,
     "code__C;msg__s;id__I;rid__I;rsrv_id__s;name__s;career__I;sex__I;type__I;asset__I;"
     "cnt__I;title__s;get_cnt__I;tot_cnt__I;scene__I;status__C;asset_cnt__I;"
     "asset_get_cnt__I;list__T__rid@I##srv_id@s##name@s##career@I##sex@I##cnt@I##time@I##"
     "status@I"},
};

}  // namespace cmd_resolve_209_tables

void cmd_resolve_209() {
    base::ProtocalCatalogue::getInstance().registerModule(209, cmd_resolve_209_tables::kClasses,
                                                          {});
}

}  // namespace config
