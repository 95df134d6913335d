/*
 * Registers the message layouts of module 218, numbers 21800 to 21802, with the shared catalogue.
 * The tables are compile-time constants, and nothing reaches the catalogue until cmd_resolve_218
 * is called.
 */
#include "config/protocal/cmd_resolve_218.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_218_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// Fields are separated by semicolons and written as name, two underscores and a type code. After
// __T__ come the columns of one list element, written name@code and joined by ##.
constexpr MessageClassDef kClasses[] = {
    {"CS_21800", "cs", 21800, ""},
    {"SC_21800", "sc", 21800,
     "end_time__I;cur_floor__C;cur_score__I;floor_list__T__floor@C##"
     "index_list@D|Dsc21800index_list|;mission_list__T__id@I##code@I##cur_val@I##"
     "target@I##target_val@I##status@C##score@H;month_card__C;zhizun_card__C"},
    {"CS_21801", "cs", 21801, "floor__C;index__C"},
    {"SC_21801", "sc", 21801, "code__C;msg__s;floor__C;index__C;next__C;cur_score__I"},
    {"CS_21802", "cs", 21802, "id__I"},
    {"SC_21802", "sc", 21802, "code__C;msg__s;id__I;cur_score__I"},
};

// The name has to match the text between the bars in SC_21800's index_list column.
constexpr RecordClassDef kRecords[] = {
    {"Dsc21800index_list", "index@C##id@I##item_bid@I##cnt@H##score@H##status@C"},
};

}  // namespace cmd_resolve_218_tables

void cmd_resolve_218() {
    base::ProtocalCatalogue::getInstance().registerModule(218, cmd_resolve_218_tables::kClasses,
                                                          cmd_resolve_218_tables::kRecords);
}

}  // namespace config
