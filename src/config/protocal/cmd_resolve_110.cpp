#include "config/protocal/cmd_resolve_110.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_110_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_11000", "cs", 11000, ""},
    {"SC_11000", "sc", 11000,
     "times__C;ceng_max__C;ceng__C;dnf_base__T__id@C##dnf_num@C##time@I##update_time@I##"
     "status@C##assets@I##pitfall@D|Dsc11000pitfall|##hero_list@D|Dsc11000hero_list|##"
     "mon_list@D|Dsc11000mon_list|;hero_list__T__bid@I##morale@H##hp@I##is_dead@C;"
     "mon_list__T__bid@I##id@I##morale@H##hp@I##is_dead@C"},
    {"CS_11001", "cs", 11001, "ceng__C"},
    {"SC_11001", "sc", 11001, "code__C;msg__s;ceng__C"},
    {"CS_11002", "cs", 11002, "ceng__C"},
    {"SC_11002", "sc", 11002,
     "code__C;msg__s;times__C;id__C;dnf_num__C;status__C;update_time__I;mon_list__T__bid@I##"
     "id@I;hero_list__T__bid@I"},
    {"CS_11003", "cs", 11003, "ceng__C;hero_list__T__bid@I"},
    {"SC_11003", "sc", 11003,
     "code__C;msg__s;hero_list__T__bid@I##morale@H##hp@I##is_dead@C;mon_list__T__id@I##"
     "morale@H##hp@I##is_dead@C"},
    {"CS_11004", "cs", 11004, "ceng__C;hero_list__T__bid@I"},
    {"SC_11004", "sc", 11004, "code__C;msg__s;hero_list__T__bid@I;assets__I"},
    {"CS_11005", "cs", 11005, "tr_rid__I;tr_srv_id__s"},
    {"SC_11005", "sc", 11005,
     "code__C;msg__s;old_tr_rid__I;old_tr_srv_id__s;new_tr_rid__I;new_tr_srv_id__s;"
     "new_tr_name__s"},
    {"CS_11006", "cs", 11006, "ceng__C"},
    {"SC_11006", "sc", 11006, "code__C;msg__s;type__C;value__I;item_bid__I"},
    {"CS_11007", "cs", 11007, "ceng__C;pitfall__I;x__h;y__h"},
    {"SC_11007", "sc", 11007, "code__C;msg__s;x__h;y__h"},
    {"CS_11008", "cs", 11008,
     "code__C;ceng__C;hero_list__T__bid@I##morale@H##hp@I##is_dead@C;mon_list__T__id@I##"
     "morale@H##hp@I##is_dead@C"},
    {"SC_11008", "sc", 11008, "code__C;msg__s;status__C;time__I;hero_list__T__bid@I"},
    {"SC_11009", "sc", 11009, "ceng__C;status__C"},
    {"CS_11010", "cs", 11010, "rid__I;srv_id__s"},
    {"SC_11010", "sc", 11010,
     "code__C;msg__s;name__s;lev__C;face_id__H;sex__C;ceng__C;shield_time__I;"
     "be_hero_list__T__bid@I##morale@H##hp@I##is_dead@C;be_tr_hero_list__T__bid@I##morale@H##"
     "hp@I##is_dead@C;reward__T__code@C##value@I##item_bid@I;dnf_base__T__id@C##dnf_num@C##"
     "value@I##status@C##hero_list@D|Dsc11010hero_list|"},
    {"CS_11011", "cs", 11011, "rid__I;srv_id__s"},
    {"SC_11011", "sc", 11011,
     "code__C;msg__s;ceng__C;num__C;set_hero_list__T__bid@I;hero_list__T__bid@I##morale@H##"
     "hp@I##is_dead@C;tr_hero_list__T__bid@I##morale@H##hp@I##is_dead@C"},
    {"CS_11012", "cs", 11012,
     "code__C;tr_rid__I;tr_srv_id__s;hero_list__T__bid@I##morale@H##hp@I##is_dead@C;"
     "tr_hero_list__T__bid@I##morale@H##hp@I##is_dead@C"},
    {"SC_11012", "sc", 11012, "code__C;msg__s;type__C;reward__T__code@C##value@I##item_bid@I"},
    {"CS_11013", "cs", 11013, "ceng__C"},
    {"SC_11013", "sc", 11013, "code__C;msg__s;status__C;ceng__C"},
    {"CS_11014", "cs", 11014, "rid__I;srv_id__s"},
    {"SC_11014", "sc", 11014, "code__C;msg__s;tr_rid__I;tr_srv_id__s"},
    {"CS_11015", "cs", 11015, ""},
    {"SC_11015", "sc", 11015, "reward__T__ceng@C##count@I"},
    {"CS_11016", "cs", 11016, "hero_list_1__T__bid@I;hero_list_2__T__bid@I;hero_list_3__T__bid@I"},
    {"SC_11016", "sc", 11016, "code__C;msg__s"},
    {"CS_11017", "cs", 11017, ""},
    {"SC_11017", "sc", 11017,
     "rid__I;srv_id__s;set_hero_list__T__num@C##hero_list@D|Dsc11017hero_list|"},
    {"CS_11018", "cs", 11018, "rid__I;srv_id__s"},
    {"SC_11018", "sc", 11018,
     "code__C;msg__s;set_hero_list__T__num@C##hero_list@D|Dsc11018hero_list|"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc11000pitfall", "bid@I##x@h##y@h"},
    {"Dsc11000hero_list", "bid@I"},
    {"Dsc11000mon_list", "bid@I##id@I"},
    {"Dsc11010attr_list", "code@H##value@I"},
    {"Dsc11010skill_list", "color@H##skill_bid@I"},
    {"Dsc11010hero_list",
     "bid@I##lev@C##color@C##star_lev@C##morale@H##loyalty@C##state@C##"
     "attr_list@D|Dsc11010attr_list|##skill_list@D|Dsc11010skill_list|"},
    {"Dsc11017hero_list", "bid@I"},
    {"Dsc11018hero_list", "bid@I"},
};

}  // namespace cmd_resolve_110_tables

void cmd_resolve_110() {
    base::ProtocalCatalogue::getInstance().registerModule(110, cmd_resolve_110_tables::kClasses,
                                                          cmd_resolve_110_tables::kRecords);
}

}  // namespace config
