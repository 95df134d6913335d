#include "config/protocal/cmd_resolve_107.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_107_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CSBulidingResearchUpgrade_10701", "cs", 10701, "flag__C;type__C"},
    {"SCBulidingResearchUpgrade_10701", "sc", 10701, "type__C;code__C;msg__s"},
    {"CSBuildingResearchState_10702", "cs", 10702, ""},
    {"SCBuildingResearchState_10702", "sc", 10702, "all_building__T__building_type@C##lev@C"},
    {"CSEnterManor_10705", "cs", 10705, ""},
    {"CSManorNpcList_10706", "cs", 10706, ""},
    {"SCManorNpcList_10706", "sc", 10706, "npc_list__T__npc_bid@I"},
    {"SCManorAddNpc_10707", "sc", 10707, "npc_bid__I;type__C"},
    {"SCManorDelNpc_10708", "sc", 10708, "npc_bid__I"},
    {"CSManorSelectFood_10709", "cs", 10709, "time__H"},
    {"SCManorSelectFood_10709", "sc", 10709, "code__C;msg__s"},
    {"CSManorFood_10710", "cs", 10710, ""},
    {"SCManorFood_10710", "sc", 10710, "lev__C;store_num__I;status__C;left_time__I;total_time__I"},
    {"CSGainManorFood_10711", "cs", 10711, ""},
    {"SCGainManorFood_10711", "sc", 10711, "code__C;msg__s;val__I"},
    {"CSCancelManorFood_10712", "cs", 10712, ""},
    {"SCCancelManorFood_10712", "sc", 10712, "code__C;msg__s"},
    {"CSFastProduceFood_10713", "cs", 10713, ""},
    {"SCFastProduceFood_10713", "sc", 10713, "code__C;msg__s"},
    {"CSStorehouseInfo_10714", "cs", 10714, ""},
    {"SCStorehouseInfo_10714", "sc", 10714,
     "lev__C;InfoList__T__type@C##cur_val@I##max_val@I##show_max_val@I"},
    {"SC_10715", "sc", 10715, "TypeList__T__type@C"},
    {"SC_10716", "sc", 10716, "type__C;val__I"},
    {"CSBuildHouseInfo_10731", "cs", 10731, "Type__C"},
    {"SCBuildHouseInfo_10731", "sc", 10731, "Type__C;lev__C;gold__I;next_time__H"},
    {"CSSetHouseHeroList_10733", "cs", 10733, "hero_list__T__Type@C##hero_bid@I"},
    {"SCSetHouseHeroList_10733", "sc", 10733,
     "code__C;msg__s;set_house_hero_return__T__Type@C##hero_list@D|Dsc10733hero_list|"},
    {"CSGetHouseGold_10734", "cs", 10734, "Type__C"},
    {"SCGetHouseGold_10734", "sc", 10734, "code__C;msg__s;gold__I"},
    {"CSBuildHouseHero2_10735", "cs", 10735, ""},
    {"SCBuildHouseHero2_10735", "sc", 10735,
     "house_hero__T__building_type@C##lev@C##gold@I##next_time@H##"
     "hero_bid_list@D|Dsc10735hero_bid_list|"},
    {"CSBuildWoodInfo_10741", "cs", 10741, ""},
    {"SCBuildWoodInfo_10741", "sc", 10741,
     "lev__C;status__C;flag__C;time__I;all_time__I;can_get__I;be_rob__I"},
    {"CSMakeWood_10742", "cs", 10742, "flag__C"},
    {"SCMakeWood_10742", "sc", 10742, "code__C;msg__s"},
    {"CSUnMakeWood_10743", "cs", 10743, ""},
    {"SCUnMakeWood_10743", "sc", 10743, "code__C;msg__s"},
    {"CSGetWood_10744", "cs", 10744, ""},
    {"SCGetWood_10744", "sc", 10744, "code__C;msg__s;wood__I"},
    {"CSWoodSpeed_10745", "cs", 10745, ""},
    {"SCWoodSpeed_10745", "sc", 10745, "code__C;msg__s"},
    {"CSOpenPropsList_10751", "cs", 10751, ""},
    {"SCOpenPropsList_10751", "sc", 10751, "open_props_list__T__props_id@I##props_status@C"},
    {"CSUpgradeProps_10752", "cs", 10752, "props_id__I;ext_queue_id__I"},
    {"SCUpgradeProps_10752", "sc", 10752, "code__C;msg__s"},
    {"CSMakeProps_10753", "cs", 10753, "props_id__I;props_num__I;ext_queue_id__I"},
    {"SCMakeProps_10753", "sc", 10753, "code__C;msg__s"},
    {"CSUpgrateTimeList_10754", "cs", 10754, ""},
    {"SCUpgrateTimeList_10754", "sc", 10754,
     "upgrate_time_list__T__props_id@I##props_type@I##ext_queue_id@I##cool_time@I"},
    {"CSMakeTimeList_10755", "cs", 10755, ""},
    {"SCMakeTimeList_10755", "sc", 10755,
     "make_time_list__T__props_id@I##props_type@I##props_num@I##ext_queue_id@I##cool_time@I"},
    {"CSOpenExtQueue_10756", "cs", 10756, "queue_type__C;props_type__I"},
    {"SCOpenExtQueue_10756", "sc", 10756, "code__C;msg__s"},
    {"CSLookQueueList_10757", "cs", 10757, ""},
    {"SCLookQueueList_10757", "sc", 10757,
     "look_queue_list__T__queue_type@I##props_type@I##ext_queue_id@I##is_use@C"},
    {"CSBuildCastleInfo_10761", "cs", 10761, ""},
    {"SCBuildCastleInfo_10761", "sc", 10761, "lev__C;can_get__I;be_rob__I;next_time__H"},
    {"CSGetCastleGold_10762", "cs", 10762, ""},
    {"SCGetCastleGold_10762", "sc", 10762, "code__C;msg__s;gold__I"},
    {"SC_10771", "sc", 10771, "all_building__T__building_type@C##lev@C"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc10733hero_list", "hero_bid@I"},
    {"Dsc10735hero_bid_list", "hero_bid@H"},
};

}  // namespace cmd_resolve_107_tables

void cmd_resolve_107() {
    base::ProtocalCatalogue::getInstance().registerModule(107, cmd_resolve_107_tables::kClasses,
                                                          cmd_resolve_107_tables::kRecords);
}

}  // namespace config
