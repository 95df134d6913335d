#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"
#include "game/alchemy/alchemy_vo.h"

namespace game {

// The one furnace record: the own furnace or the last one fetched of another role, which the
// message number decides (14801 and 14803 the own, 14802 another's). For the own furnace the
// counts its unfilled slots still want are kept as totals and registered with the market.
class AlchemyData {
  public:
    AlchemyData() = default;
    AlchemyData(const AlchemyData&) = delete;
    AlchemyData& operator=(const AlchemyData&) = delete;

    // A checked furnace answer; `own` follows its message number. Fires GET_ALCHEMY_DATA.
    void setAlchemyData(const engine::Value& answer, bool own);
    // One field of the slot with that number; then its count leaves the own totals.
    void updateGoodsState(int64_t ord, const std::string& field, int64_t value);

    const std::vector<AlchemyVoPtr>& getMatrialList() const { return alchemy_list; }
    AlchemyVoPtr getMatrialByOrd(int64_t ord) const;
    void setIsSelf(bool flag) { is_self = flag; }
    bool isSelf() const { return is_self; }
    int64_t getHelpNum() const { return send_help_num; }
    void setHelpNum(int64_t n) { send_help_num = n; }
    int64_t getDoHelpNum() const { return do_help_num; }
    void setFinishState(int64_t state) { is_finish = state; }
    int64_t getFinishState() const { return is_finish; }
    bool isFinishAlchemy() const { return is_finish == 2; }
    bool isGetMission() const { return is_finish == 1; }
    int64_t getFinishNum() const;
    bool isFullMatrialNum() const;
    // (a slot can be filled from the bag, its 1-based index); (false, 1) when none can.
    std::pair<bool, int64_t> isExistCanFull() const;
    int64_t getLeftTime() const { return left_time; }
    const std::optional<std::string>& getSrvId() const { return srv_id; }
    std::optional<int64_t> getRid() const { return rid; }

    std::vector<std::pair<int64_t, int64_t>> getSelfGoodsList() const;
    std::vector<std::pair<int64_t, int64_t>> getSelfGroupList() const;

  private:
    void deleteGoods(AlchemyVo& slot);
    void addNeed(const AlchemyVoPtr& slot);

    bool is_self = true;
    std::vector<AlchemyVoPtr> alchemy_list;
    // The own slots whose counts are in the totals, kept while another role's furnace is shown.
    std::vector<AlchemyVoPtr> counted_slots;
    std::map<int64_t, int64_t> self_goods_list;
    std::map<int64_t, int64_t> self_group_list;
    std::optional<std::string> srv_id;
    std::optional<int64_t> rid;
    int64_t do_help_num = 0;
    int64_t send_help_num = 0;
    int64_t is_finish = 0;
    int64_t left_time = 0;
};

}  // namespace game
