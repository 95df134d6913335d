/*
 * Describes module 140's messages in two constant tables, one of message layouts and one of the
 * nested records they name, and registers both with the shared catalogue in a single call. Most of
 * the replies return a list of positions in which a row holds its own nested hero and member
 * lists, and those inner lists are what the record table defines. The link between the tables is
 * purely textual: a name inside D|...| has to match a record name exactly, and the compiler does
 * not check it. The messages become known to the catalogue when cmd_resolve_140 runs.
 */
#include "config/protocal/cmd_resolve_140.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_140_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// The numbers fall into families. 14020 to 14023 and 14026 to 14029 have the same layouts as the
// rows 20 lower, so SC_14028 matches SC_14008 apart from its record names; 14004 and 14005 have no
// such twin. 14010 to 14013 put floor__H first in the cs row and use tips__C where the 14000
// family has tips__H. 14030 to 14033 have no flag field. Field order is not uniform: CS_14010 has
// pos before hero_bid, CS_14011 after it. SC_14005 writes its hero and member columns as top-level
// lists, so it needs no records. CS_14034 has no sc row.
constexpr MessageClassDef kClasses[] = {
    {"CS_14000", "cs", 14000, "flag__C"},
    {"SC_14000", "sc", 14000,
     "flag__C;select_type__C;info_list__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc14000hero_pos_info|##member_pos_info@D|Dsc14000member_pos_info|"},
    {"CS_14001", "cs", 14001, "flag__C;type__C;pos__C;hero_bid__I;rid__I;srv_id__s"},
    {"SC_14001", "sc", 14001,
     "tips__H;msg__s;flag__C;pos_info__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc14001hero_pos_info|##member_pos_info@D|Dsc14001member_pos_info|"},
    {"CS_14002", "cs", 14002, "flag__C;type__C;pos__C;hero_bid__I;rid__I;srv_id__s"},
    {"SC_14002", "sc", 14002,
     "tips__H;msg__s;flag__C;pos_info__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc14002hero_pos_info|##member_pos_info@D|Dsc14002member_pos_info|"},
    {"CS_14003", "cs", 14003, "flag__C;type__C"},
    {"SC_14003", "sc", 14003, "tips__H;msg__s;flag__C;s_type__C"},
    {"CS_14004", "cs", 14004, "type__C"},
    {"SC_14004", "sc", 14004, "tips__H;msg__s;type__C;f_lev__C"},
    {"CS_14005", "cs", 14005, "flag__C;type__C"},
    {"SC_14005", "sc", 14005,
     "tips__H;msg__s;flag__C;type__C;f_lev__C;hero_pos_info__T__hero_bid@I##pos@C;"
     "member_pos_info__T__member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"CS_14006", "cs", 14006, "flag__C;hero_bid__I;pos__C"},
    {"SC_14006", "sc", 14006, "tips__H;msg__s;flag__C;cheer_hero__T__hero_bid@I##pos@C"},
    {"CS_14007", "cs", 14007, "flag__C;hero_bid__I"},
    {"SC_14007", "sc", 14007, "flag__C;cheer_hero__T__hero_bid@I##pos@C"},
    {"CS_14008", "cs", 14008, "flag__C;type__C;hero_bid__I"},
    {"SC_14008", "sc", 14008,
     "tips__H;msg__s;flag__C;pos_info__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc14008hero_pos_info|##member_pos_info@D|Dsc14008member_pos_info|"},
    {"CS_14009", "cs", 14009, "flag__C"},
    {"SC_14009", "sc", 14009, "flag__C;cheer_hero__T__hero_bid@I##pos@C"},
    {"CS_14010", "cs", 14010, "floor__H;flag__C;type__C;pos__C;hero_bid__I;rid__I;srv_id__s"},
    {"SC_14010", "sc", 14010,
     "tips__C;msg__s;flag__C;pos_info__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc14010hero_pos_info|##member_pos_info@D|Dsc14010member_pos_info|"},
    {"CS_14011", "cs", 14011, "floor__H;flag__C;type__C;hero_bid__I;pos__C"},
    {"SC_14011", "sc", 14011,
     "tips__C;msg__s;flag__C;pos_info__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc14011hero_pos_info|##member_pos_info@D|Dsc14011member_pos_info|"},
    {"CS_14012", "cs", 14012, "floor__H;flag__C;type__C;pos__C;hero_bid__I;rid__I;srv_id__s"},
    {"SC_14012", "sc", 14012,
     "tips__C;msg__s;flag__C;pos_info__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc14012hero_pos_info|##member_pos_info@D|Dsc14012member_pos_info|"},
    {"CS_14013", "cs", 14013, "floor__H;flag__C;type__C"},
    {"SC_14013", "sc", 14013, "tips__C;msg__s;flag__C;s_type__C"},
    {"CS_14014", "cs", 14014, ""},
    {"SC_14014", "sc", 14014, "tips__C"},
    {"CS_14020", "cs", 14020, "flag__C"},
    {"SC_14020", "sc", 14020,
     "flag__C;select_type__C;info_list__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc14020hero_pos_info|##member_pos_info@D|Dsc14020member_pos_info|"},
    {"CS_14021", "cs", 14021, "flag__C;type__C;pos__C;hero_bid__I;rid__I;srv_id__s"},
    {"SC_14021", "sc", 14021,
     "tips__H;msg__s;flag__C;pos_info__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc14021hero_pos_info|##member_pos_info@D|Dsc14021member_pos_info|"},
    {"CS_14022", "cs", 14022, "flag__C;type__C;pos__C;hero_bid__I;rid__I;srv_id__s"},
    {"SC_14022", "sc", 14022,
     "tips__H;msg__s;flag__C;pos_info__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc14022hero_pos_info|##member_pos_info@D|Dsc14022member_pos_info|"},
    {"CS_14023", "cs", 14023, "flag__C;type__C"},
    {"SC_14023", "sc", 14023, "tips__H;msg__s;flag__C;s_type__C"},
    {"CS_14026", "cs", 14026, "flag__C;hero_bid__I;pos__C"},
    {"SC_14026", "sc", 14026, "tips__H;msg__s;flag__C;cheer_hero__T__hero_bid@I##pos@C"},
    {"CS_14027", "cs", 14027, "flag__C;hero_bid__I"},
    {"SC_14027", "sc", 14027, "flag__C;cheer_hero__T__hero_bid@I##pos@C"},
    {"CS_14028", "cs", 14028, "flag__C;type__C;hero_bid__I"},
    {"SC_14028", "sc", 14028,
     "tips__H;msg__s;flag__C;pos_info__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc14028hero_pos_info|##member_pos_info@D|Dsc14028member_pos_info|"},
    {"CS_14029", "cs", 14029, "flag__C"},
    {"SC_14029", "sc", 14029, "flag__C;cheer_hero__T__hero_bid@I##pos@C"},
    {"CS_14030", "cs", 14030, "type__C;hero_id__I;pos__C"},
    {"SC_14030", "sc", 14030,
     "tips__C;msg__s;type__C;pos_info__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc14030hero_pos_info|##member_pos_info@D|Dsc14030member_pos_info|"},
    {"CS_14031", "cs", 14031, "type__C;pos__C;hero_id__I"},
    {"SC_14031", "sc", 14031,
     "tips__C;msg__s;type__C;pos_info__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc14031hero_pos_info|##member_pos_info@D|Dsc14031member_pos_info|"},
    {"CS_14032", "cs", 14032, "type__C;hero_bid__I"},
    {"SC_14032", "sc", 14032,
     "tips__C;msg__s;type__C;pos_info__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc14032hero_pos_info|##member_pos_info@D|Dsc14032member_pos_info|"},
    {"CS_14033", "cs", 14033, "type__C"},
    {"SC_14033", "sc", 14033, "tips__C;msg__s;s_type__C"},
    {"CS_14034", "cs", 14034, ""},
};

// Two records for each message whose position list nests them, fourteen messages in all. As an
// example, a pos_info row in SC_14001 holds type, f_lev, then hero_pos_info through
// Dsc14001hero_pos_info (hero_bid, pos) and member_pos_info through Dsc14001member_pos_info
// (member_id, member_srv_id, career, pos, sex). The columns are the same for all fourteen, but
// each message names its own pair, so a change to the shared shape has to be repeated in every
// pair. A new message with nested positions needs both of its rows here as well as its row above.
constexpr RecordClassDef kRecords[] = {
    {"Dsc14000hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc14000member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc14001hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc14001member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc14002hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc14002member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc14008hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc14008member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc14010hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc14010member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc14011hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc14011member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc14012hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc14012member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc14020hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc14020member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc14021hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc14021member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc14022hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc14022member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc14028hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc14028member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc14030hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc14030member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc14031hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc14031member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc14032hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc14032member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
};

}  // namespace cmd_resolve_140_tables

// Adds the whole module in one step, so there is no state in which the messages are passed on
// without the records they refer to.
void cmd_resolve_140() {
    // The module number is the message number without its last two digits: 14032 / 100 gives 140.
    // Keep that relation when adding rows. Both arrays have static storage and outlive the call.
    base::ProtocalCatalogue::getInstance().registerModule(140, cmd_resolve_140_tables::kClasses,
                                                          cmd_resolve_140_tables::kRecords);
}

}  // namespace config
