/*
 * Registers module 150's messages with the shared catalogue; several of them exist in the sc
 * direction alone.
 */
#include "config/protocal/cmd_resolve_150.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_150_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_15000", "cs", 15000, "item_id__I"},
    {"SC_15000", "sc", 15000,
     "pos__C;item_list__T__pos@I##item_type@C##bid@I##quantity@I##bind@C;"
     "event_list__T__pos@I##event_type@C"},
    {"CS_15001", "cs", 15001, ""},
    {"SC_15001", "sc", 15001, "code__C;msg__s"},
    {"CS_15002", "cs", 15002, "item_id__I"},
    {"SC_15002", "sc", 15002, "code__C;msg__s;MapBid__I;x__H;y__H"},
    {"CS_15003", "cs", 15003, "item_id__I"},
    {"SC_15003", "sc", 15003, "code__C;msg__s"},
    {"SC_15011", "sc", 15011,
     "code__C;msg__s;elem_id__I;box_bid__I;item_list__T__item_bid@I##item_num@I;"
     "assets__T__assets_code@C##number@I"},
    {"CS_15012", "cs", 15012, "elem_id__I;box_bid__I"},
    {"SC_15012", "sc", 15012, "code__C;msg__s"},
    {"SC_15013", "sc", 15013,
     "code__C;msg__s;elem_id__I;box_bid__I;item_bid__I;item_num__I;is_roll__C;end_time__I;"
     "roll_member__T__rid@I##srv_id@s##is_leader@C##name@s##lev@C##head_bid@I##career@C##"
     "sex@C##roll_point@C"},
    {"SC_15014", "sc", 15014,
     "code__C;msg__s;elem_id__I;box_bid__I;pos__C;item_list__T__pos@I##bid@I##number@I##"
     "bind@C"},
    {"CS_15015", "cs", 15015, "elem_id__I;box_bid__I"},
    {"SC_15015", "sc", 15015, "code__C;msg__s"},
    {"CS_15016", "cs", 15016, ""},
    {"SC_15016", "sc", 15016, "code__C;msg__s;roll_point__C"},
    {"SC_15017", "sc", 15017,
     "is_end__C;win_rid__I;win_srv_id__s;roll_member__T__rid@I##srv_id@s##roll_point@C##"
     "add_point@C"},
};

}  // namespace cmd_resolve_150_tables

void cmd_resolve_150() {
    // The lists, even the nine-column one, hold plain columns, so no records go with them.
    base::ProtocalCatalogue::getInstance().registerModule(150, cmd_resolve_150_tables::kClasses,
                                                          {});
}

}  // namespace config
