#include "game/chair/stage_feature.h"

namespace game {

const StageFeature& chairFeature() {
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
         "chair_",
         false,
         215},
        true,
        true,
        true,
        true,
        false,
        4};
    return feature;
}

}  // namespace game
