#include "config/protocal/cmd_resolve_128.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_128_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_12801", "cs", 12801, ""},
    {"SC_12801", "sc", 12801,
     "guild_shop_lev__I;xs_list__T__id@H##item_bid@I##bind@C##pay_type@C##old_price@I##"
     "price@I##type@C##ico@C##left_time@I##can_buy_num@H"},
    {"CS_12802", "cs", 12802, ""},
    {"SC_12802", "sc", 12802,
     "id__H;xs_list__T__id@H##item_bid@I##bind@C##pay_type@C##old_price@I##price@I##type@C##"
     "ico@C##left_time@I##can_buy_num@H"},
    {"CS_12803", "cs", 12803, ""},
    {"SC_12803", "sc", 12803, "item_list__T__item_bid@I##price@I"},
    {"CS_12805", "cs", 12805, "id__H;num__H"},
    {"SC_12805", "sc", 12805, "code__C;msg__s;id__H;num__H;price__I"},
    {"CS_12821", "cs", 12821, "lev__C;bid__I"},
    {"SC_12821", "sc", 12821, "code__C;msg__s;bid__I"},
    {"CS_12822", "cs", 12822, "id__I"},
    {"SC_12822", "sc", 12822, "code__C;msg__s;id__I;bid__I"},
    {"CS_12823", "cs", 12823, "lev__C"},
    {"SC_12823", "sc", 12823, "lev__C;huoban_list__T__bid@I##num@C"},
    {"CS_12831", "cs", 12831, ""},
    {"SC_12831", "sc", 12831, "id_list__T__id@H##has_buy_num@H"},
    {"CS_12832", "cs", 12832, "id__H;num__H"},
    {"SC_12832", "sc", 12832, "code__C;msg__s;id__H;num__H"},
    {"CS_12836", "cs", 12836, ""},
    {"SC_12836", "sc", 12836,
     "goods_list__T__id@H##item_bid@I##bind@C##pay_type@C##old_price@I##price@I##"
     "limit_num@C##buy_num@C"},
    {"CS_12837", "cs", 12837, "id__H;num__H"},
    {"SC_12837", "sc", 12837, "code__C;msg__s;id__H;num__H"},
    {"CS_12838", "cs", 12838, ""},
    {"SC_12838", "sc", 12838,
     "goods_list__T__id@H##item_bid@I##bind@C##pay_type@C##old_price@I##price@I##"
     "limit_num@C##buy_num@C"},
    {"CS_12839", "cs", 12839, "id__H;num__H"},
    {"SC_12839", "sc", 12839, "code__C;msg__s;id__H;num__H"},
    {"CS_12840", "cs", 12840, ""},
    {"SC_12840", "sc", 12840,
     "goods_list__T__id@H##new_item_bid@I##new_item_num@I##new_bind@C##item_bid@I##"
     "item_num@I##limit_num@C##buy_num@C"},
    {"CS_12841", "cs", 12841, "id__H;num__H"},
    {"SC_12841", "sc", 12841, "code__C;msg__s;id__H;num__H"},
    {"CS_12842", "cs", 12842, ""},
    {"SC_12842", "sc", 12842,
     "goods_list__T__id@H##item_bid@I##bind@C##pay_type@C##old_price@I##price@I##"
     "limit_num@C##buy_num@C"},
    {"CS_12843", "cs", 12843, "id__H;num__H"},
    {"SC_12843", "sc", 12843, "code__C;msg__s;id__H;num__H"},
    {"CS_12844", "cs", 12844, ""},
    {"SC_12844", "sc", 12844,
     "goods_list__T__id@H##itembid@I##bind@C##price@I##num@H##item_name@s##remark@s##"
     "pay_type@H;countdown__I;freecount__C;remain_free__C;count__C;limit_count__C;"
     "exchange_count__C;limit_exchange__C"},
    {"CS_12845", "cs", 12845, ""},
    {"SC_12845", "sc", 12845,
     "code__C;msg__s;goods_list__T__id@H##itembid@I##bind@C##price@I##num@H##item_name@s##"
     "remark@s##pay_type@H;countdown__I;freecount__C;remain_free__C;count__C;limit_count__C"},
    {"CS_12846", "cs", 12846, "id__H;num__H"},
    {"SC_12846", "sc", 12846, "code__C;msg__s;id__H;num__H"},
    {"CS_12847", "cs", 12847, "type__C"},
    {"SC_12847", "sc", 12847,
     "code__C;msg__s;goods_list__T__id@H##itembid@I##bind@C##price@I##num@H##item_name@s##"
     "remark@s##pay_type@H"},
    {"CS_12848", "cs", 12848, "num__I"},
    {"SC_12848", "sc", 12848, "code__C;msg__s;count__C;limit_count__C"},
    // The coupon shop's list and exchange, in the layouts its page reads (docs/protocol.md).
    {"CS_12849", "cs", 12849, ""},
    {"SC_12849", "sc", 12849,
     "goods_list__T__id@H##item_bid@I##item_num@I##pay_type@C##price@I##limit_num@I;"
     "item_effect_list__T__bid@I##effect_1@C##effect_2@C"},
    {"CS_12850", "cs", 12850, "id__H;num__H"},
    {"SC_12850", "sc", 12850, "code__C;msg__s;id__H;num__H"},
    {"CS_12851", "cs", 12851, "id__C"},
    {"SC_12851", "sc", 12851, "code__C;msg__s"},
    {"CS_12852", "cs", 12852, ""},
    {"SC_12852", "sc", 12852, "code__C;msg__s"},
    {"CS_12853", "cs", 12853, ""},
    {"SC_12853", "sc", 12853,
     "refresh_time__H;free_time__H;max_time__H;cost__H;count__C;limit_count__C;"
     "goods_list__T__id@H##item_bid@I##bind@C##pay_type@C##price@I##limit_num@C##buy_num@C"},
    {"CS_12854", "cs", 12854, "id__H;num__H"},
    {"SC_12854", "sc", 12854, "code__C;msg__s;id__H;buy_num__C"},
    {"CS_12855", "cs", 12855, ""},
    {"SC_12855", "sc", 12855, "code__C;msg__s"},
    {"CS_12856", "cs", 12856, ""},
    {"SC_12856", "sc", 12856, "code__C;msg__s;count__C;limit_count__C"},
    {"CS_12857", "cs", 12857, ""},
    {"SC_12857", "sc", 12857,
     "end_time__I;shop_status__I;end_time2__I;gold_time__H;item_time__H;asset__C;asset_cnt__I;"
     "item_bid__I;item_cnt__I;goods_list__T__index@H##id@H##item_bid@I##item_cnt@I##bind@C##"
     "pay_type@C##price@I##rest_time@I##items@D|Dsc12857items|##discount@C##effect@C;"
     "my_score__I;extra_list__T__id@H##score@I##goods_list@D|Dsc12857goods_list|##status@C"},
    {"CS_12858", "cs", 12858, "index__C"},
    {"SC_12858", "sc", 12858,
     "code__C;msg__s;index__C;rest_time__I;my_score__I;extra_list__T__id@H##score@I##"
     "goods_list@D|Dsc12858goods_list|##status@C"},
    {"CS_12859", "cs", 12859, "type__C"},
    {"SC_12859", "sc", 12859, "code__C;msg__s;type__C"},
    {"CS_12860", "cs", 12860, "id__H"},
    {"SC_12860", "sc", 12860, "code__C;msg__s;id__H"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc12857attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc12857attr", "state@C##code@C##value@I"},
    {"Dsc12857attrs_ext_list", "id@C##attr@D|Dsc12857attr|"},
    {"Dsc12857attr_one_list", "attr_val@I"},
    {"Dsc12857attrs_ext_one_list", "id@H##attr_one_list@D|Dsc12857attr_one_list|"},
    {"Dsc12857jewel_list", "bid@I##pos@I"},
    {"Dsc12857str_ext_list", "id@C##attr_str@s"},
    {"Dsc12857items",
     "id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##"
     "expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc12857attrs_ext|##"
     "attrs_ext_list@D|Dsc12857attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc12857attrs_ext_one_list|##jewel_list@D|Dsc12857jewel_list|##"
     "str_ext_list@D|Dsc12857str_ext_list|"},
    {"Dsc12857goods_list", "item_bid@I##item_cnt@I"},
    {"Dsc12858goods_list", "item_bid@I##item_cnt@I"},
};

}  // namespace cmd_resolve_128_tables

void cmd_resolve_128() {
    base::ProtocalCatalogue::getInstance().registerModule(128, cmd_resolve_128_tables::kClasses,
                                                          cmd_resolve_128_tables::kRecords);
}

}  // namespace config
