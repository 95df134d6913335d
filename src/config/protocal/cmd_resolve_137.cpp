/*
 * Holds the module 137 message layouts as constant text and gives them to the catalogue when
 * cmd_resolve_137 is called.
 */
#include "config/protocal/cmd_resolve_137.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_137_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// Ids are sparse, running from 13701 to 13791, so a position in the table says nothing about the
// id. SC_13781 and SC_13787 both carry lingqu_list with the single column huoli; keep the two
// alike when changing either.
constexpr MessageClassDef kClasses[] = {
    {"CS_13701", "cs", 13701, "type__C"},
    {"SC_13701", "sc", 13701, "type__C;lev__C"},
    {"CS_13702", "cs", 13702, "type__C"},
    {"SC_13702", "sc", 13702, "code__C;msg__s;type__C;lev__C"},
    {"CS_13703", "cs", 13703, "type__C;flag__C"},
    {"SC_13703", "sc", 13703, "code__C;msg__s;type__C;lev__C"},
    {"CS_13704", "cs", 13704, ""},
    {"SC_13704", "sc", 13704, "lev1__C;lev2__C;lev3__C;lev4__C"},
    {"CS_13711", "cs", 13711, ""},
    {"SC_13711", "sc", 13711, "code__C;msg__s"},
    {"CS_13721", "cs", 13721, "item_bid__I"},
    {"SC_13721", "sc", 13721, "code__C;msg__s"},
    {"CS_13731", "cs", 13731, "item_bid__I"},
    {"SC_13731", "sc", 13731, "code__C;msg__s"},
    {"CS_13741", "cs", 13741, ""},
    {"SC_13741", "sc", 13741, "lev__C;learn_list__T__item_bid@I"},
    {"CS_13742", "cs", 13742, ""},
    {"SC_13742", "sc", 13742, "code__C;msg__s;item_bid__I"},
    {"CS_13743", "cs", 13743, "item_bid__I"},
    {"SC_13743", "sc", 13743, "code__C;msg__s"},
    {"CS_13771", "cs", 13771, ""},
    {"SC_13771", "sc", 13771, "val__H;price__I;is_tick__C"},
    {"CS_13772", "cs", 13772, ""},
    {"SC_13772", "sc", 13772, "code__C;msg__s;val__H"},
    {"CS_13773", "cs", 13773, "is_tick__C"},
    {"SC_13773", "sc", 13773, "code__C;msg__s;is_tick__C"},
    {"CS_13781", "cs", 13781, ""},
    {"SC_13781", "sc", 13781,
     "total_val__H;huoli_list__T__id@H##num@H##val@H;lingqu_list__T__huoli@H"},
    {"CS_13786", "cs", 13786, ""},
    {"SC_13786", "sc", 13786, "week__C;richang_list__T__id@H##num@H;status_list__T__id@H##num@H"},
    {"CS_13787", "cs", 13787, ""},
    {"SC_13787", "sc", 13787, "code__C;msg__s;lingqu_list__T__huoli@H"},
    {"CS_13788", "cs", 13788, ""},
    {"SC_13788", "sc", 13788, ""},
    {"CS_13789", "cs", 13789, "huoli__H"},
    {"SC_13789", "sc", 13789, "code__C;msg__s;huoli__H"},
    {"CS_13790", "cs", 13790, ""},
    {"SC_13790", "sc", 13790, "huoli_limit_list__T__huoli@H##item_list@D|Dsc13790item_list|"},
    {"CS_13791", "cs", 13791, ""},
    {"SC_13791", "sc", 13791, "act_id__H;remain_sec__I"},
};

// Serves the item_list column of SC_13790, so each huoli_limit_list row pairs one huoli value with
// its own list of item_bid and item_cnt.
constexpr RecordClassDef kRecords[] = {
    {"Dsc13790item_list", "item_bid@I##item_cnt@H"},
};

}  // namespace cmd_resolve_137_tables

// The layouts are absent from the catalogue until this has run.
void cmd_resolve_137() {
    // 137 matches the ids without their last two digits, as in 13790 / 100. The records must go
    // along, since SC_13790 names Dsc13790item_list.
    base::ProtocalCatalogue::getInstance().registerModule(137, cmd_resolve_137_tables::kClasses,
                                                          cmd_resolve_137_tables::kRecords);
}

}  // namespace config
