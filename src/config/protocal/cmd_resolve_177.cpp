/*
 * Registers the layouts of module 177 and its record table, in which records can refer to further
 * records. The deepest path starts at the list of SC_17717, whose items column leads to
 * Dsc17717items, then through attrs_ext_list to Dsc17717attr. Following a layout therefore means
 * looking up names repeatedly until only plain columns are left. Messages and records go to the
 * catalogue in one call, so a new D column and its row belong in the same change.
 */
#include "config/protocal/cmd_resolve_177.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_177_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_17700", "cs", 17700,
     "from_code__C;item_id__I;protect_id__I;lucky_id__I;lucky_num__C;state__C"},
    {"SC_17700", "sc", 17700, "code__C;msg__s;from_code__C;item_id__I;lev__C"},
    {"CS_17703", "cs", 17703, "bag_code__C;eqm_item_id__I;inherit_id__C;state__C"},
    {"SC_17703", "sc", 17703,
     "code__C;msg__s;bag_code__C;eqm_item_id__I;eqm_item_id_new__I;eqm_item_bid_new__I;"
     "eqm_item_power_new__I;intensify_lev__C;refine__H;attr__T__state@C##code@C##value@I"},
    {"CS_17704", "cs", 17704, "bag_code__C;eqm_item_id__I;state__C"},
    {"SC_17704", "sc", 17704,
     "code__C;msg__s;bag_code__C;eqm_item_id__I;rate__H;refine__H;attr__T__state@C##"
     "code@C##value@I"},
    {"CS_17705", "cs", 17705, "bag_code__C;eqm_item_id__I"},
    {"SC_17705", "sc", 17705,
     "code__C;msg__s;bag_code__C;eqm_item_id__I;eqm_item_power_new__I;rate__H;refine__H;"
     "attr__T__state@C##code@C##value@I"},
    {"CS_17706", "cs", 17706, "bag_code__C;partner_id__I"},
    {"SC_17706", "sc", 17706,
     "code__C;msg__s;bag_code__C;item_list__T__eqm_item_id@I##eqm_item_id_new@I##"
     "eqm_item_bid_new@I##eqm_item_power_new@I##intensify_lev@C##refine@H##"
     "attr@D|Dsc17706attr|"},
    {"CS_17707", "cs", 17707, "partner_id_a__I;partner_id_b__I"},
    {"SC_17707", "sc", 17707,
     "code__C;msg__s;item_list__T__item_id@I##partner_id@I##partner_id_new@I"},
    {"CS_17708", "cs", 17708, "bag_code__C;partner_id__I"},
    {"SC_17708", "sc", 17708, "code__C;cost__I;list__T__state@C##cur_lev@C##target_lev@I"},
    {"CS_17709", "cs", 17709, "id__I;bid__H"},
    {"SC_17709", "sc", 17709, "tips__C;msg__s;item_id__I"},
    {"CS_17710", "cs", 17710, "id__I"},
    {"SC_17710", "sc", 17710, "tips__C;msg__s;item_id__I"},
    {"CS_17711", "cs", 17711, "bag_code__C;id__I"},
    {"SC_17711", "sc", 17711, "tips__C;msg__s;bag_code__C;item_id__I"},
    {"CS_17712", "cs", 17712, "bag_code__C;id__I"},
    {"SC_17712", "sc", 17712, "tips__C;msg__s;bag_code__C;item_id__I;stage__I"},
    {"CS_17713", "cs", 17713, "bag_code__C;item_bid__I"},
    {"SC_17713", "sc", 17713, "tips__C;msg__s;bag_code__C;item_id__I"},
    {"CS_17714", "cs", 17714, "bag_code__C;id__I"},
    {"SC_17714", "sc", 17714, "tips__C;msg__s;bag_code__C;item_id__I"},
    {"CS_17715", "cs", 17715, "bag_code__C;id__I"},
    {"SC_17715", "sc", 17715, "tips__C;msg__s;bag_code__C;item_id__I;list__T__item_bid@I##cnt@I"},
    {"CS_17716", "cs", 17716, "bag_code1__C;id1__I;bag_code2__C;id2__I"},
    {"SC_17716", "sc", 17716,
     "tips__C;msg__s;bag_code1__C;id1__I;intensify_lev1__I;bag_code2__C;id2__I;"
     "intensify_lev2__I"},
    {"CS_17717", "cs", 17717, "list__T__type@C"},
    {"SC_17717", "sc", 17717,
     "list__T__type@C##stage@C##suit@C##items@D|Dsc17717items|##"
     "rate_list@D|Dsc17717rate_list|"},
    {"CS_17718", "cs", 17718,
     "type__C;eqm_type__H;protect_id__I;lucky_bid__I;lucky_num__C;auto__C"},
    {"SC_17718", "sc", 17718,
     "code__C;msg__s;type__C;eqm_type__H;lev__C;suit__C;items__T__id@I##bid@I##"
     "hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##expire_ts@I##"
     "durable@H##object@C##attrs_ext@D|Dsc17718attrs_ext|##"
     "attrs_ext_list@D|Dsc17718attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc17718attrs_ext_one_list|##"
     "jewel_list@D|Dsc17718jewel_list|##str_ext_list@D|Dsc17718str_ext_list|;"
     "rate_list__T__eqm_type@H##rate@H"},
    {"CS_17719", "cs", 17719, "list__T__type@C"},
    {"SC_17719", "sc", 17719, "list__T__type@C##suit@C"},
    {"CS_17720", "cs", 17720, ""},
    {"SC_17720", "sc", 17720, "stage__C;turn__C;exp__I;grow__H"},
    {"CS_17721", "cs", 17721, "list__T__id@I"},
    {"SC_17721", "sc", 17721, "code__C;msg__s;stage__C;turn__C;exp__I;list__T__id@I"},
};

// Rows that others refer to come first: Dsc17717attr stands before Dsc17717attrs_ext_list, and
// Dsc17717items follows the five rows it names. Keep that order when adding a level. A one-column
// list such as Dsc17717attr_one_list still needs its own row, because a D column can only give a
// name. The Dsc17718 rows copy their Dsc17717 namesakes, and the three attr rows are equal too, so
// a change to the shape of an attribute has to be made in each row and in the inline attr lists of
// SC_17703 to SC_17705.
constexpr RecordClassDef kRecords[] = {
    {"Dsc17706attr", "state@C##code@C##value@I"},
    {"Dsc17717attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc17717attr", "state@C##code@C##value@I"},
    {"Dsc17717attrs_ext_list", "id@C##attr@D|Dsc17717attr|"},
    {"Dsc17717attr_one_list", "attr_val@I"},
    {"Dsc17717attrs_ext_one_list", "id@H##attr_one_list@D|Dsc17717attr_one_list|"},
    {"Dsc17717jewel_list", "bid@I##pos@I"},
    {"Dsc17717str_ext_list", "id@C##attr_str@s"},
    {"Dsc17717items",
     "id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##"
     "expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc17717attrs_ext|##"
     "attrs_ext_list@D|Dsc17717attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc17717attrs_ext_one_list|##"
     "jewel_list@D|Dsc17717jewel_list|##str_ext_list@D|Dsc17717str_ext_list|"},
    {"Dsc17717rate_list", "eqm_type@H##rate@H"},
    {"Dsc17718attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc17718attr", "state@C##code@C##value@I"},
    {"Dsc17718attrs_ext_list", "id@C##attr@D|Dsc17718attr|"},
    {"Dsc17718attr_one_list", "attr_val@I"},
    {"Dsc17718attrs_ext_one_list", "id@H##attr_one_list@D|Dsc17718attr_one_list|"},
    {"Dsc17718jewel_list", "bid@I##pos@I"},
    {"Dsc17718str_ext_list", "id@C##attr_str@s"},
};

}  // namespace cmd_resolve_177_tables

void cmd_resolve_177() {
    // Both arrays are passed whole, so a row added to either table is registered without touching
    // this call.
    base::ProtocalCatalogue::getInstance().registerModule(177, cmd_resolve_177_tables::kClasses,
                                                          cmd_resolve_177_tables::kRecords);
}

}  // namespace config
