#include "config/protocal/cmd_resolve_157.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_157_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_15700", "cs", 15700, ""},
    {"SC_15700", "sc", 15700, "use_id__I;shenqi_list__T__id@I##lev@H##star@H##status@C##mark@C"},
    {"CS_15701", "cs", 15701, "id__I"},
    {"SC_15701", "sc", 15701, "result__C;msg__s"},
    {"CS_15702", "cs", 15702, "id__I"},
    {"SC_15702", "sc", 15702, "result__C;msg__s;new_use_id__I"},
    {"CS_15703", "cs", 15703, "id__I"},
    {"SC_15703", "sc", 15703, "result__C;msg__s;id__I;new_lev__H;new_star__H"},
    {"CS_15704", "cs", 15704, "item_bid__C"},
    {"SC_15704", "sc", 15704, "code__C;msg__s"},
    // 15706, 15707, 15711 and 15712 are used by the artifact feature; they mirror
    // the spirit-beast numbers 15806, 15807, 15811 and 15812. The answers are guesses, so a
    // frame of another length is dropped rather than read.
    {"CS_15706", "cs", 15706, ""},
    {"SC_15706", "sc", 15706, "code__C;msg__s;jie_luck__H", true},
    {"CS_15707", "cs", 15707, ""},
    {"SC_15707", "sc", 15707, "code__C;msg__s", true},
    {"CS_15711", "cs", 15711, "item_id__I"},
    {"SC_15711", "sc", 15711, "code__C;msg__s", true},
    {"CS_15712", "cs", 15712, "item_id__I"},
    {"SC_15712", "sc", 15712, "code__C;msg__s", true},
};

}  // namespace cmd_resolve_157_tables

void cmd_resolve_157() {
    base::ProtocalCatalogue::getInstance().registerModule(157, cmd_resolve_157_tables::kClasses,
                                                          {});
}

}  // namespace config
