#include "config/protocal/cmd_resolve_122.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_122_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CSexplorate_12201", "cs", 12201, ""},
    {"SCexplorate_12201", "sc", 12201,
     "code__C;msg__s;minerals__T__rid@I##srv_id@s##id@I##type@C##lev@C##status@C##"
     "chapter_id@C##x@h##y@h"},
    {"CS_12202", "cs", 12202, ""},
    {"SC_12202", "sc", 12202, "code__C;msg__s;coin__I"},
    {"CS_12203", "cs", 12203, "id__I"},
    {"SC_12203", "sc", 12203,
     "type__C;status__C;item_id__I;total__I;speed__I;left_time__I;stronghold__T__s_id@C##"
     "occ_flag@C"},
    {"CS_12204", "cs", 12204, "id__I;s_id__C"},
    {"SC_12204", "sc", 12204, "code__C;msg__s"},
    {"CS_12205", "cs", 12205,
     "id__I;s_id__C;flag__C;hero_list__T__bid@I##morale@H##hp@I##is_dead@C;g_flag__C;"
     "g_list__T__bid@I##morale@H##hp@I##is_dead@C"},
    {"SC_12205", "sc", 12205, "code__c;msg__s"},
    {"CS_12206", "cs", 12206, "id__I;stronghold_id__C;hero_list__T__bid@I"},
    {"SC_12206", "sc", 12206, "code__C;msg__s;total__I;speed__I"},
    {"CS_12207", "cs", 12207, ""},
    {"SC_12207", "sc", 12207, "id__I"},
    {"CS_12208", "cs", 12208, "id__I;stronghold_id__C"},
    {"SC_12208", "sc", 12208,
     "code__C;msg__s;s_id__C;rid__I;srv_id__s;name__s;face_id__H;mon_list__T__bid@I##hp@I##"
     "morale@H##is_dead@C;hero_list__T__bid@I##lev@C##color@C##star_lev@C##morale@H##"
     "loyalty@C##state@C##attr_list@D|Dsc12208attr_list|##skill_list@D|Dsc12208skill_list|##"
     "hp@I##is_dead@C"},
    {"CS_12209", "cs", 12209, ""},
    {"SC_12209", "sc", 12209, "id__I"},
    {"CS_12210", "cs", 12210, "id__I"},
    {"SC_12210", "sc", 12210, "code__C;msg__s;type__C;lev__C;item_id__I;total__I"},
    {"CS_12211", "cs", 12211, ""},
    {"SC_12211", "sc", 12211,
     "minerals__T__rid@I##srv_id@s##id@I##type@C##lev@C##status@C##chapter_id@C##x@h##y@h"},
    {"CS_12212", "cs", 12212, ""},
    {"SC_12212", "sc", 12212, "id__I"},
    {"CS_12213", "cs", 12213, ""},
    {"SC_12213", "sc", 12213, "type__C;lev__C;item_id__I;total__I"},
    {"CS_12214", "cs", 12214, "id__I"},
    {"SC_12214", "sc", 12214, "hero_list__T__bid@I##morale@H##hp@I##is_dead@C"},
    {"CS_12215", "cs", 12215, ""},
    {"SC_12215", "sc", 12215, "id__I"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc12208attr_list", "code@H##value@I"},
    {"Dsc12208skill_list", "color@H##skill_bid@I"},
};

}  // namespace cmd_resolve_122_tables

void cmd_resolve_122() {
    base::ProtocalCatalogue::getInstance().registerModule(122, cmd_resolve_122_tables::kClasses,
                                                          cmd_resolve_122_tables::kRecords);
}

}  // namespace config
