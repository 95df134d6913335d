/*
 * Holds the spirit artifact's help texts and the descriptor that shapes the shared staged feature
 * into this one: message base, event names, wording, resource paths and switches. Each accessor
 * builds its table on the first call and returns a reference to that same object from then on, so
 * the order in which other files' statics are set up does not matter. The descriptor pulls in the
 * text tables while it is being built.
 */
#include "game/animaequip/animaequip_feature.h"

#include "common/path_tool.h"
#include "game/animaequip/animaequip_const.h"

namespace game {

namespace AnimaEquipConst {

const std::vector<std::string>& StateViewContent() {
    // The rows are tied to their placeholders: {0} stands in the first row and {1} in the second,
    // the rest is fixed text.
    static const std::vector<std::string> rows{
        "<div fontcolor=#ffc602>当前幸运值：{0}\n\n</div>",
        "<div fontcolor=#06ffea>灵器幸运值清空倒计时：<div fontcolor=#ff0000>{1}</div>\n\n</div>",
        "<div fontcolor=#ffc602>灵器幸运值：\n</div>",
        "<div fontcolor=#ffffff>灵器进阶失败后会产生幸运值，提高下次进阶的成功率\n</div>",
        "<div fontcolor=#ffc602>幸运值清空倒计时：\n</div>",
        "<div fontcolor=#ffffff>清空倒计时为0时，幸运值将被清空，一次性完成进阶将避免幸运值损失\n"
        "</div>",
        "<div fontcolor=#116cac>幸运值越高，进阶成功率越高\n</div>"};
    return rows;
}

const std::vector<std::string>& EatViewContent() {
    // Joined in order only: the first piece opens an outer block that the last one closes, so
    // dropping or moving either leaves the rich text unbalanced.
    static const std::vector<std::string> pieces{
        "<div><div fontcolor=#ffff00>吞噬说明：</div>\n",
        "<div >1.灵器装备主要通过<div fontcolor=#ffff00>世界BOSS</div>和<div "
        "fontcolor=#ffff00>活动获得</div></div>\n",
        "<div >2.只能<div fontcolor=#ffff00>同部件之间</div>的吞噬操作</div>\n",
        "<div >3.可以吞噬<div fontcolor=#ffff00>多余低品质</div>的灵器装备</div>\n",
        "<div >4.吞噬可以获得经验并提升等级，<div "
        "fontcolor=#ffff00>等级越高，属性加成越多</div></div>\n",
        "<div >5.<div fontcolor=#ffff00>品质越高</div>，提升等级后获得<div "
        "fontcolor=#ffff00>属性就越高</div></div></div>"};
    return pieces;
}

const std::vector<std::string>& InfoViewContent() {
    // Unlike the devour pieces, each line closes its own blocks and can stand alone.
    static const std::vector<std::string> lines{
        "<div fontcolor=#ffff00>1.灵器进阶：</div>消耗灵器进阶丹提升灵器阶数，进阶失败增加幸运值",
        "<div fontcolor=#ffff00>2.灵器显示：</div>可在灵器界面选择显示或隐藏灵器",
        "<div fontcolor=#ffff00>3.灵器成长丹：</div>灵器达到四阶即可使用，永久增加灵器属性",
        "<div fontcolor=#ffff00>4.灵器装备：</div>吞噬多余的灵器装备提升装备等级"};
    return lines;
}

}  // namespace AnimaEquipConst

const StageFeature& animaFeature() {
    // The values are positional, so their order must match StageFeature's members; two swapped
    // neighbours of one type, such as the closing booleans, would still compile. Of the two path
    // functions the first adds a prefix, turning 5 into anima_5, and the second passes the name
    // through.
    static const StageFeature feature{
        "AnimaEquipCtrl",
        "AnimaEquipModel",
        21600,
        config::GrowthSystem::Spirit,
        {"AnimaEquipCtrl.ADD_STAR_RESULT", "AnimaEquipCtrl.HALO_SELECT",
         "AnimaEquipCtrl.HALO_SURFACE", "AnimaEquipCtrl.HALO_UPDATE",
         "AnimaEquipCtrl.SELECTE_EAT_EQUIP", "AnimaEquipCtrl.UPDATE_TAB_VIEW"},
        14,
        61,
        62,
        "AnimaEquip",
        "Anima",
        "AnimaEquip",
        {"您的灵器已经达到最高阶", "您当前处于战斗状态，无法切换灵器", "当前场景不能使用灵器",
         "<div fontcolor=#ffff00>灵器成长丹\n\n</div>", "灵器达到四阶即可使用\n",
         "<div >\n永久增加灵器属性：\n</div>", "<div >灵器成长丹可通过聚宝盆、西行之路产出</div>",
         "<div fontcolor=#ffff00>%s阶灵器%s个\n</div>"},
        {"AnimaEquipStateView_tishi_id",
         "灵器进阶",
         {5077, 95077},
         "GuiderCtrl.analyseAnimaUp",
         AnimaEquipConst::StateViewContent(),
         true,
         340},
        {"灵器技能",
         "lingqi_grow",
         "该变身状态不能使用灵器",
         "",
         {215, 216, 217, 218},
         98,
         true,
         true},
        [](const std::string& res) { return common::PathTool::getAnimaEquipRes("anima_" + res); },
        {{{215, "灵刃"}, {216, "灵骨"}, {217, "灵魄"}, {218, "灵纹"}},
         AnimaEquipConst::EatViewContent(),
         3,
         true},
        {"灵器幻化", 30},
        [](const std::string& name) { return common::PathTool::getAnimaEquipRes(name); },
        {"灵器说明", AnimaEquipConst::InfoViewContent()},
        // The window shows what the model holds; the second condition names the artifact.
        {false, "2、完成支线任务获得“深海仙贝”，\n     使用后可激活灵器功能；"},
        // No scene-object timer, no show request on a rise, every show answer spoken, takeOff
        // hides through the show request, the first scene start asks while shown.
        false,
        false,
        false,
        false,
        true,
        4,
        true};
    return feature;
}

}  // namespace game
