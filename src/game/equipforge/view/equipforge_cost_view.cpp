#include "game/equipforge/view/equipforge_cost_view.h"

#include "common/goods_item.h"

namespace game {

EquipForgeCostView::Host EquipForgeCostView::forgeHost() {
    return {};
}
std::shared_ptr<EquipForgeCostView> EquipForgeCostView::New(EquipForgeCtrl&,
                                                            const engine::NodePtr& parent) {
    return New(forgeHost(), parent);
}
std::shared_ptr<EquipForgeCostView> EquipForgeCostView::New(Host host,
                                                            const engine::NodePtr& parent) {
    return std::make_shared<EquipForgeCostView>(Token{}, std::move(host), parent);
}
EquipForgeCostView::EquipForgeCostView(Token, Host host, const engine::NodePtr& parent)
    : ctrl(std::move(host)), parent_wnd(parent) {}
EquipForgeCostView::~EquipForgeCostView() = default;
void EquipForgeCostView::setDataVo(const common::GoodsVoPtr& vo,
                                   const std::optional<std::string>& tab) {}
void EquipForgeCostView::adjustCostPosition() {}
void EquipForgeCostView::showDownLevAlert() {}
void EquipForgeCostView::requirePriceProtocal() {}
void EquipForgeCostView::updateStrengthVo(const common::GoodsVoPtr& vo) {}
void EquipForgeCostView::updateEquipLevVo(const common::GoodsVoPtr& vo) {}
void EquipForgeCostView::updateEquipRecastVo(const common::GoodsVoPtr& vo) {}
void EquipForgeCostView::updateStarVo(const common::GoodsVoPtr& vo) {}
void EquipForgeCostView::updateBreachVo(const common::GoodsVoPtr& vo) {}
void EquipForgeCostView::updateArtifactBreachVo(const common::GoodsVoPtr& vo) {}
void EquipForgeCostView::updateEquipResonanceVo(const common::GoodsVoPtr& vo) {}
void EquipForgeCostView::updateLianShenVo(const common::GoodsVoPtr& vo) {}
void EquipForgeCostView::updatePartnerUpdateLev(const common::GoodsVoPtr& vo) {}
void EquipForgeCostView::updatePartnerStrength(const common::GoodsVoPtr& vo) {}
void EquipForgeCostView::updatePartnerExtendVo(const common::GoodsVoPtr& vo) {}
void EquipForgeCostView::updatePartnerResolve(const common::GoodsVoPtr& vo) {}
void EquipForgeCostView::clickStrengthCellFunc(const engine::Value& vo, common::GoodsItem& cell) {}
void EquipForgeCostView::clickLevCellFunc(const engine::Value& vo, common::GoodsItem& cell) {}
void EquipForgeCostView::clickResonanceCellFunc(const engine::Value& vo, common::GoodsItem& cell) {}
void EquipForgeCostView::clickPartnerStrengthCellFunc(const engine::Value& vo,
                                                      common::GoodsItem& cell) {}
void EquipForgeCostView::initStrengthCellVo(int index) {}
void EquipForgeCostView::initLevCellVo(int index) {}
void EquipForgeCostView::initResonanceCellVo(int index) {}
void EquipForgeCostView::initPartnerStrengthCellVo(int index) {}
void EquipForgeCostView::showBtnLabel() {}
void EquipForgeCostView::clearGoodsItem() {}
void EquipForgeCostView::registerEvents() {}
void EquipForgeCostView::costGoodsItemAssets(const engine::Value& quotes) {}
void EquipForgeCostView::onMakeBtnTouch() {}
void EquipForgeCostView::makeBuy() {}
void EquipForgeCostView::clickStrengthBtn() {}
void EquipForgeCostView::clickPartnerStrengthBtn() {}
void EquipForgeCostView::clickUpdateLevBtn() {}
void EquipForgeCostView::clickResonanceBtn() {}
void EquipForgeCostView::artifactStrengthMove() {}
void EquipForgeCostView::clickArtifactReslove() {}
void EquipForgeCostView::showRecastSaveBtn(bool show) {}
void EquipForgeCostView::playEffect(common::GoodsItem& cell, bool silent) {}
void EquipForgeCostView::analyseGuide() {}
void EquipForgeCostView::setVisible(bool visible) {}
void EquipForgeCostView::DeleteMe() {}
std::pair<engine::NodePtr, std::shared_ptr<base::SizedLabel>> EquipForgeCostView::createTitleTxt(
    const std::string&, double, double) {
    return {};
}
engine::Value EquipForgeCostView::purchaseList() const {
    return engine::Value::table();
}
bool EquipForgeCostView::isVisible() const {
    return false;
}
engine::Size EquipForgeCostView::getContentSize() const {
    return {};
}
bool EquipForgeCostView::isStrength() const {
    return false;
}
std::shared_ptr<common::GoodsItem> EquipForgeCostView::goodsItem(int) const {
    return nullptr;
}
std::shared_ptr<base::SizedLabel> EquipForgeCostView::nameLabel(int) const {
    return nullptr;
}
std::shared_ptr<common::RichLabel> EquipForgeCostView::priceLabel(int) const {
    return nullptr;
}

}  // namespace game
