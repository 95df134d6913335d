#include "game/equip/ui/xilian/xilian_skill_tips.h"

#include "engine/widgets/layout.h"

namespace game {

std::shared_ptr<XilianSkillTips> XilianSkillTips::New(double d) {
    return std::make_shared<XilianSkillTips>(d);
}
XilianSkillTips::XilianSkillTips(double d) : delay(d > 0 ? d : kDefaultDelay) {}
XilianSkillTips::~XilianSkillTips() = default;
void XilianSkillTips::open(const engine::Value&) {}
void XilianSkillTips::updateTipsData(const engine::Value&) {}
void XilianSkillTips::close() {}
void XilianSkillTips::setPosition(double, double) {}
void XilianSkillTips::addToParent(const engine::NodePtr&, int) {}
engine::Size XilianSkillTips::getContentSize() const {
    return {};
}
void XilianSkillTips::fillLinks() {}
void XilianSkillTips::build() {}

}  // namespace game
