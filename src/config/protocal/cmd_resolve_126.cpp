#include "config/protocal/cmd_resolve_126.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_126_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_12601", "cs", 12601, ""},
    {"SC_12601", "sc", 12601,
     "demon_list__T__bid@I##career@C##star_lev@C##nature@C##chip@H##action_power@I##power@I##"
     "skill@D|Dsc12601skill|;demon_chip__T__bid@I##chip_num@H"},
    {"CS_12602", "cs", 12602, "demon_bid__I"},
    {"SC_12602", "sc", 12602,
     "bid__I;career__C;star_lev__C;nature__C;chip__H;action_power__I;power__I;"
     "skill__T__skill_bid@I"},
    {"CS_12603", "cs", 12603, "demon_bid__I"},
    {"SC_12603", "sc", 12603, "demon_bid__I;code__C;msg__s;skill_new__T__skill_bid@I"},
    {"CS_12604", "cs", 12604, "demon_bid__I"},
    {"SC_12604", "sc", 12604, "bid__I;code__C;msg__s"},
    {"SC_12605", "sc", 12605, "bid__I;chip_num__H"},
    {"CS_12606", "cs", 12606, "demon_bid__I;skill_bid__I"},
    {"SC_12606", "sc", 12606, "code__C;msg__s;demon_bid__I;skill_bid__I;new_skill__I"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc12601skill", "skill_bid@I"},
};

}  // namespace cmd_resolve_126_tables

void cmd_resolve_126() {
    base::ProtocalCatalogue::getInstance().registerModule(126, cmd_resolve_126_tables::kClasses,
                                                          cmd_resolve_126_tables::kRecords);
}

}  // namespace config
