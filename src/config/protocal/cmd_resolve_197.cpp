/*
 * Registers message ids 19700 to 19710 with the shared catalogue through a single call in
 * cmd_resolve_197(). The layouts describe card lists, decks and requests that name another role,
 * and none of them nests a record.
 */
#include "config/protocal/cmd_resolve_197.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_197_tables {

using base::MessageClassDef;

// SC_19701 and SC_19707 have no CS entry. SC_19701 has the same list columns as SC_19700. The
// fields rid, srv_id, card_id and card_bid of SC_19707 all occur again in CS_19708, which adds
// agree, so their types should stay equal in both. A list may have a single column, as
// "list__T__id@I" in SC_19704 shows.
constexpr MessageClassDef kClasses[] = {
    {"CS_19700", "cs", 19700, ""},
    {"SC_19700", "sc", 19700, "list__T__id@I##bid@I##cnt@H##bind_cnt@H"},
    {"SC_19701", "sc", 19701, "list__T__id@I##bid@I##cnt@H##bind_cnt@H"},
    {"CS_19702", "cs", 19702, "rid__I;srv_id__s;card_id__I"},
    {"SC_19702", "sc", 19702, "code__C;msg__s;rid__I;srv_id__s;card_id__I"},
    {"CS_19703", "cs", 19703, "card_id__I;is_auto__C"},
    {"SC_19703", "sc", 19703, "code__C;msg__s;card_id__I"},
    {"CS_19704", "cs", 19704, ""},
    {"SC_19704", "sc", 19704, "power__I;partner_power__I;list__T__id@I"},
    {"CS_19705", "cs", 19705, "deck_id__I"},
    {"SC_19705", "sc", 19705, "code__C;msg__s;deck_id__I;power__I;partner_power__I"},
    {"CS_19706", "cs", 19706, "card_id__I"},
    {"SC_19706", "sc", 19706, "code__C;msg__s;card_id__I"},
    {"SC_19707", "sc", 19707, "rid__I;srv_id__s;name__s;card_id__I;card_bid__I"},
    {"CS_19708", "cs", 19708, "rid__I;srv_id__s;card_id__I;card_bid__I;agree__C"},
    {"SC_19708", "sc", 19708, "code__C;msg__s"},
    {"CS_19709", "cs", 19709, ""},
    {"SC_19709", "sc", 19709, "using_bid__I;end_time__I;pvp_time__C"},
    {"CS_19710", "cs", 19710, ""},
    {"SC_19710", "sc", 19710, "code__C;msg__s"},
};

}  // namespace cmd_resolve_197_tables

void cmd_resolve_197() {
    base::ProtocalCatalogue::getInstance().registerModule(197, cmd_resolve_197_tables::kClasses,
                                                          {});
}

}  // namespace config
