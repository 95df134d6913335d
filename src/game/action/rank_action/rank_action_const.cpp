/*
 * Builds the image path for a podium place, such as rank_title_2_3 for spending place 3, and
 * returns an empty string otherwise.
 */
#include "game/action/rank_action/rank_action_const.h"

#include "common/path_tool.h"

namespace game {

std::string newRankTitle(int64_t titleType, int64_t place) {
    if ((titleType != 1 && titleType != 2) || place < 1 || place > 3) return {};
    return common::PathTool::getActionRes("rank_title_" + std::to_string(titleType) + "_" +
                                          std::to_string(place));
}

}  // namespace game
