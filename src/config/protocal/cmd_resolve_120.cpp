#include "config/protocal/cmd_resolve_120.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_120_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CSDungeonIn_12000", "cs", 12000, "dung_bid__I"},
    {"SCDungeonIn_12000", "sc", 12000,
     "tips__H;msg__s;mon_list__T__mon_bid@I##id@C##coin@I##wood@I;item_list__T__id@C##"
     "item_bid@I##num@C"},
    {"CS_12001", "cs", 12001, "dung_bid__I;finish__I;live_num__C"},
    {"SC_12001", "sc", 12001,
     "bid__H;star_lev__C;gain__T__type@C##count@I;items__T__item_bid@I##num@C"},
    {"CS_12002", "cs", 12002, "dung_bid__I"},
    {"SC_12002", "sc", 12002,
     "code__C;msg__s;dung_bid__I;gain__T__type@C##count@I;items__T__type@I##count@I"},
    {"CS_12003", "cs", 12003, ""},
    {"SC_12003", "sc", 12003, "chapter_bid__I"},
    {"CS_12004", "cs", 12004, "chapter_bid__I"},
    {"SC_12004", "sc", 12004, "code__C;msg__s"},
    {"CSChapterStar_12005", "cs", 12005, ""},
    {"SCChapterStar_12005", "sc", 12005,
     "chapter_star__T__chapter_id@I##level_star@D|Dsc12005level_star|"},
    {"CS_12006", "cs", 12006, "bid__I"},
    {"SC_12006", "sc", 12006, "bid__I;left_times__I"},
    {"CS_12007", "cs", 12007, "bid__I"},
    {"SC_12007", "sc", 12007, "bid__I;buy_times__I"},
    {"CS_12008", "cs", 12008, "bid__I"},
    {"SC_12008", "sc", 12008, "code__C;msg__s;count__H"},
    {"CS_12021", "cs", 12021, ""},
    {"SC_12021", "sc", 12021, "week__C;interval_list__T__dung_type@H##sec@I"},
    {"CS_12022", "cs", 12022, "dung_bid__H"},
    {"SC_12022", "sc", 12022, "num__C;sec__I"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc12005level_star", "level_id@I##star@C"},
};

}  // namespace cmd_resolve_120_tables

void cmd_resolve_120() {
    base::ProtocalCatalogue::getInstance().registerModule(120, cmd_resolve_120_tables::kClasses,
                                                          cmd_resolve_120_tables::kRecords);
}

}  // namespace config
