/*
 * Registers message ids 19600 to 19604, plus the reward records nested in two of them, with the
 * shared catalogue. Both tables are passed in the one call that cmd_resolve_196() makes.
 */
#include "config/protocal/cmd_resolve_196.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_196_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// SC_19602 has no CS entry and repeats the SC_19600 layout, differing only in the record it names.
// The fields coin_type1 and coin1 are list columns in those two but top-level fields in SC_19603,
// hence '@' before the type letter in one case and "__" in the other.
constexpr MessageClassDef kClasses[] = {
    {"CS_19600", "cs", 19600, "type__C"},
    {"SC_19600", "sc", 19600,
     "type__C;list__T__id@I##order@C##tot_time@C##status@C##"
     "reward_list@D|Dsc19600reward_list|##coin_type1@C##coin1@I"},
    {"CS_19601", "cs", 19601, "id__I;type__C;order__C"},
    {"SC_19601", "sc", 19601, "code__C;msg__s;id__I;type__C;order__C"},
    {"SC_19602", "sc", 19602,
     "type__C;list__T__id@I##order@C##tot_time@C##status@C##"
     "reward_list@D|Dsc19602reward_list|##coin_type1@C##coin1@I"},
    {"CS_19603", "cs", 19603, "type__C"},
    {"SC_19603", "sc", 19603, "type__C;coin_type1__C;coin1__I"},
    {"CS_19604", "cs", 19604, "type__C"},
    {"SC_19604", "sc", 19604, "code__C;msg__s;type__C"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc19600reward_list", "bid@I##cnt@I"},
    {"Dsc19602reward_list", "bid@I##cnt@I"},
};

}  // namespace cmd_resolve_196_tables

void cmd_resolve_196() {
    base::ProtocalCatalogue::getInstance().registerModule(196, cmd_resolve_196_tables::kClasses,
                                                          cmd_resolve_196_tables::kRecords);
}

}  // namespace config
