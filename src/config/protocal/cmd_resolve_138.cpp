/*
 * Describes module 138's messages as constant text tables and hands them to the shared
 * ProtocalCatalogue. A message row carries its name, direction tag, number and field spec. Where a
 * spec needs a nested structure, it names a row of the record table, so the two tables have to be
 * registered together. Nothing here runs by itself: the messages reach the catalogue when
 * cmd_resolve_138 is called, so that call has to come before any lookup of them.
 */
#include "config/protocal/cmd_resolve_138.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_138_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// In a spec, ';' separates top-level fields and a double underscore separates name from type code,
// so left_time__H is left_time with code H and its single underscore belongs to the name. T marks
// a list, whose columns are written name@code and joined by '##'. Long specs rely on adjacent
// literals being joined, so a separator dropped at a line end would fuse two fields. Column order
// differs between similar lists: SC_13801 puts sell_type before price, SC_13826 puts it last.
// SC_13819 has no cs partner and no fields.
constexpr MessageClassDef kClasses[] = {
    {"CS_13801", "cs", 13801, "type__H;page__C"},
    {"SC_13801", "sc", 13801,
     "left_time__H;type__H;cur_page__C;max_page__C;goods_list__T__market_id@I##"
     "item_bid@I##item_num@H##sell_num@H##sell_type@C##price@I##time_out@I"},
    {"CS_13802", "cs", 13802, "market_id__I;item_bid__I"},
    {"SC_13802", "sc", 13802,
     "market_id__I;items__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##"
     "quantity@H##ctime@I##expire_ts@I##durable@H##object@C##"
     "attrs_ext@D|Dsc13802attrs_ext|##attrs_ext_list@D|Dsc13802attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc13802attrs_ext_one_list|##"
     "jewel_list@D|Dsc13802jewel_list|##str_ext_list@D|Dsc13802str_ext_list|"},
    {"CS_13803", "cs", 13803, "type__H"},
    {"SC_13803", "sc", 13803, "code__C;msg__s"},
    {"CS_13806", "cs", 13806, ""},
    {"SC_13806", "sc", 13806,
     "add_space__C;goods_list__T__market_id@I##item_bid@I##item_num@H##sell_num@H##"
     "sell_type@C##price@I##time_out@I"},
    {"CS_13807", "cs", 13807, "market_id__I;item_bid__I"},
    {"SC_13807", "sc", 13807,
     "market_id__I;items__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##"
     "quantity@H##ctime@I##expire_ts@I##durable@H##object@C##"
     "attrs_ext@D|Dsc13807attrs_ext|##attrs_ext_list@D|Dsc13807attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc13807attrs_ext_one_list|##"
     "jewel_list@D|Dsc13807jewel_list|##str_ext_list@D|Dsc13807str_ext_list|"},
    {"CS_13810", "cs", 13810, "sell_list__T__item_id@I##price@I##sell_num@H##sell_type@C"},
    {"SC_13810", "sc", 13810, "code__C;msg__s;sell_list__T__item_id@I"},
    {"CS_13811", "cs", 13811, "item_id__I;price__I;sell_num__H;sell_type__C"},
    {"SC_13811", "sc", 13811, "code__C;msg__s"},
    {"CS_13812", "cs", 13812, "market_id__I;item_bid__I"},
    {"SC_13812", "sc", 13812, "code__C;msg__s;market_id__I"},
    {"CS_13813", "cs", 13813, "market_id__I;item_bid__I;price__I;buy_num__H"},
    {"SC_13813", "sc", 13813, "code__C;msg__s;market_id__I;item_num__H;sell_num__H;sell_type__C"},
    {"CS_13814", "cs", 13814, "market_id__I;item_bid__I"},
    {"SC_13814", "sc", 13814, "code__C;msg__s;market_id__I"},
    {"CS_13815", "cs", 13815, "item_bid__I"},
    {"SC_13815", "sc", 13815, "price__I;gold__I"},
    {"CS_13816", "cs", 13816, "market_id__I;item_bid__I;item_num__H;price__I;sell_type__C"},
    {"SC_13816", "sc", 13816, "code__C;msg__s;market_id__I"},
    {"CS_13817", "cs", 13817, "tiqu_list__T__market_id@I##item_id@I"},
    {"SC_13817", "sc", 13817, "code__C;msg__s;tiqu_list__T__market_id@I"},
    {"CS_13818", "cs", 13818,
     "re_sell_list__T__market_id@I##item_bid@I##item_num@H##price@I##sell_type@C"},
    {"SC_13818", "sc", 13818, "code__C;msg__s"},
    {"SC_13819", "sc", 13819, ""},
    {"CS_13821", "cs", 13821, "add_space__C"},
    {"SC_13821", "sc", 13821, "code__C;msg__s;sum_space__C"},
    {"CS_13826", "cs", 13826, "need_update_list__T__market_id@I##item_id@I"},
    {"SC_13826", "sc", 13826,
     "update_my_goods_list__T__market_id@I##item_bid@I##item_num@H##sell_num@H##price@I##"
     "time_out@I##sell_type@C"},
    {"CS_13841", "cs", 13841, "type__H"},
    {"SC_13841", "sc", 13841,
     "type__H;yinbi_list__T__item_bid@I##last_price@I##cur_price@I##is_limit@C##"
     "limit_num@I"},
    {"CS_13842", "cs", 13842, "item_bid__I;num__H"},
    {"SC_13842", "sc", 13842, "code__C;msg__s"},
    {"CS_13843", "cs", 13843, "item_id__I"},
    {"SC_13843", "sc", 13843, "code__C;msg__s"},
    {"CS_13851", "cs", 13851, "item_bid__I;num__H"},
    {"SC_13851", "sc", 13851, "price__I;max_price_num__H"},
    {"CS_13852", "cs", 13852, "item_bid__I;num__H"},
    {"SC_13852", "sc", 13852, "price__I"},
};

// Targets of the D|name| columns above. A record spec is a bare column list without ';'. Records
// can nest: items in SC_13802 has attrs_ext_list, which names Dsc13802attrs_ext_list, whose attr
// column names Dsc13802attr with state, code and value. The names carry the message number, so
// 13802 and 13807 have separate sets of seven although the columns match; a column change meant
// for both has to be made twice.
constexpr RecordClassDef kRecords[] = {
    {"Dsc13802attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc13802attr", "state@C##code@C##value@I"},
    {"Dsc13802attrs_ext_list", "id@C##attr@D|Dsc13802attr|"},
    {"Dsc13802attr_one_list", "attr_val@I"},
    {"Dsc13802attrs_ext_one_list", "id@H##attr_one_list@D|Dsc13802attr_one_list|"},
    {"Dsc13802jewel_list", "bid@I##pos@I"},
    {"Dsc13802str_ext_list", "id@C##attr_str@s"},
    {"Dsc13807attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc13807attr", "state@C##code@C##value@I"},
    {"Dsc13807attrs_ext_list", "id@C##attr@D|Dsc13807attr|"},
    {"Dsc13807attr_one_list", "attr_val@I"},
    {"Dsc13807attrs_ext_one_list", "id@H##attr_one_list@D|Dsc13807attr_one_list|"},
    {"Dsc13807jewel_list", "bid@I##pos@I"},
    {"Dsc13807str_ext_list", "id@C##attr_str@s"},
};

}  // namespace cmd_resolve_138_tables

// Takes no input and reports no result; its whole effect is on the shared catalogue.
void cmd_resolve_138() {
    // The tables are namespace-scope constants with static storage, so they stay valid after this
    // call returns.
    base::ProtocalCatalogue::getInstance().registerModule(138, cmd_resolve_138_tables::kClasses,
                                                          cmd_resolve_138_tables::kRecords);
}

}  // namespace config
