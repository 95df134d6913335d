/*
 * Supplies the one constant descriptor that tells the shared staged-feature code how the seat
 * differs: its message base, event names, texts, resource paths and switches. Both the seat's
 * controller and its model are constructed over it, so a change here reaches the two together.
 */
#include "game/chair/chair_feature.h"

#include "common/path_tool.h"

namespace game {

const StageFeature& chairFeature() {
    // Built on the first call and returned by reference afterwards, so a holder of the reference
    // can keep it for the run. The values are positional and must follow the order of
    // StageFeature's members: two neighbours of one type, such as the flags at the end, would
    // still compile when swapped. Texts carry markup and placeholders, {0} and {1} in the luck
    // lines and %s in the grade line, which an edit has to keep. The text resource function puts
    // "chair_" before the name, so "x" asks for "chair_x".
    static const StageFeature feature{
        "ChairCtrl",
        "ChairModel",
        20800,
        config::GrowthSystem::Chair,
        {"ChairCtrl.ADD_STAR_RESULT", "ChairCtrl.HALO_SELECT", "ChairCtrl.HALO_SURFACE",
         "ChairCtrl.HALO_UPDATE", "ChairCtrl.SELECTE_EAT_EQUIP", "ChairCtrl.UPDATE_TAB_VIEW"},
        13,
        54,
        55,
        "Chair",
        "Chair",
        "chair",
        {"您的仙座已经达到最高阶", "您当前处于战斗状态，无法切换仙座", "当前场景不能使用仙座",
         "<div fontcolor=#ffff00>仙座成长丹\n\n</div>", "仙座达到四阶即可使用\n",
         "<div >\n永久增加仙座属性：\n</div>", "<div >仙座成长丹可通过聚宝盆、西行之路产出</div>",
         "<div fontcolor=#ffff00>%s阶仙座%s个\n</div>"},
        {"ChairStateView_tishi_id",
         "仙座进阶",
         {5057, 95057},
         "GuiderCtrl.analyseChairUp",
         {"<div fontcolor=#ffc602>当前幸运值：{0}\n\n</div>",
          "<div fontcolor=#06ffea>仙座幸运值清空倒计时：<div fontcolor=#ff0000>{1}</div>\n\n</div>",
          "<div fontcolor=#ffc602>仙座幸运值：\n</div>",
          "<div fontcolor=#ffffff>仙座进阶失败后会产生幸运值，提高下次进阶的成功率\n</div>",
          "<div fontcolor=#ffc602>幸运值清空倒计时：\n</div>",
          "<div "
          "fontcolor=#ffffff>清空倒计时为0时，幸运值将被清空，一次性完成进阶将避免幸运值损失\n</"
          "div>",
          "<div fontcolor=#116cac>幸运值越高，进阶成功率越高\n</div>"},
         false,
         215},
        {"仙座技能",
         "chair_grow",
         "该变身状态不能使用仙座",
         "您已经切换到仙座状态",
         {212, 210, 213, 211},
         0,
         false,
         false},
        [](const std::string& res) { return common::PathTool::getTxtRes("chair_" + res); },
        {{{210, "仙滕"}, {211, "仙印"}, {212, "仙纹"}, {213, "仙垫"}},
         {"<div><div fontcolor=#ffff00>吞噬说明：</div>\n",
          "<div >1.装备主要通过<div fontcolor=#ffff00>世界BOSS</div>和<div "
          "fontcolor=#ffff00>活动获得</div></div>\n",
          "<div >2.只能<div fontcolor=#ffff00>同部件之间</div>的吞噬操作</div>\n",
          "<div >3.可以吞噬<div fontcolor=#ffff00>多余低品质</div>的装备</div>\n",
          "<div >4.吞噬可以获得经验并提升等级，<div "
          "fontcolor=#ffff00>等级越高，属性加成越多</div></div>\n",
          "<div >5.装备品质分为白、<div fontcolor=#00ff00>绿</div>、<div "
          "fontcolor=#0000ff>蓝</div>、<div "
          "fontcolor=#ff00ff>紫</div>、<div fontcolor=#ffff00>橙</div>等5品质</div>\n",
          "<div >6.<div fontcolor=#ffff00>品质越高</div>，提升等级后获得<div "
          "fontcolor=#ffff00>属性就越高</div></div>\n",
          "<div >7.<div "
          "fontcolor=#ffff00>低品质装备吞噬高品质装备时，将自动会被高品质吞噬</div></div></div>"},
         1,
         false},
        {"仙座幻化", -70},
        [](const std::string& name) { return common::PathTool::getChairRes(name); },
        {"仙座说明",
         {"1.仙座切换：若在场景中站立超过30秒，则自动进入仙座状态",
          "2.仙座进阶：阶数越高，可获得的属性越多，以及绚丽的外观",
          "3.仙座幸运值：进阶失败后会产生幸运值，累积越多，进阶的成功率越高",
          "4.在仙椅状态下，每30秒可获得经验和铜钱奖励，达到每日上限则无法获得；"}},
        {true, "2、完成支线任务获得“深海仙贝”，\n     使用后可激活仙座功能；"},
        true,
        true,
        true,
        true,
        false,
        4,
        false};
    return feature;
}

}  // namespace game
