#pragma once

#include <functional>
#include <memory>

namespace common {

class CommonAlert;

// The question "请选择自动匹配方式": "创建队伍" on the left runs `create`, "匹配队伍" on the
// right runs `match`; both are main choices, drawn as main buttons. Closing it otherwise does
// nothing. One builder for every feature that offers team matching.
std::shared_ptr<CommonAlert> askTeamMatchWay(std::function<void()> create,
                                             std::function<void()> match);

}  // namespace common
