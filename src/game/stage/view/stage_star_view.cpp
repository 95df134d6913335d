#include "game/stage/view/stage_star_view.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/attr_rows.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_sources.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/pieces_bar.h"
#include "common/richlabel/rich_label.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text_atlas.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/stage/stage_ctrl.h"
#include "game/stage/view/stage_look_cell.h"

namespace game {

namespace {

using base::FeatureLinks;
using engine::Value;
using TouchType = engine::Widget::TouchEventType;

// Geometry of the panel (620 x 640, origin bottom left).
constexpr double kStarCentreX = StageStarView::kWidth / 2;
constexpr double kTitleX = 24, kStarTitleY = 610;
constexpr double kCloseX = 595, kCloseY = 615;
constexpr double kStarNameY = 570;
constexpr double kIconX = 100, kIconY = 480;
constexpr double kStarTextX = 180, kStarY = 515;
constexpr double kStarPowerY = 465, kStarPowerX = 200, kArrowX = 420;
constexpr double kStarHeadingY = 410;
constexpr double kCurX = 60, kNextX = 360, kMiddleX = 230;
constexpr double kColumnTop = 375;
constexpr double kCostHeadingY = 190;
constexpr double kMaxLevelY = 110;
constexpr double kCostY = 30, kCostH = 130;
constexpr double kItemX = 40, kItemY = 30;
constexpr double kStarBarX = 140, kStarBarY = 50, kStarBarW = 200, kStarBarH = 20;
constexpr double kButtonX = 500, kButtonY = 60;
constexpr double kLabelGap = 12;
constexpr int64_t kEffectTag = 0x5a20;

Value folded(const Value& attrs) {
    return common::managerAttr(attrs.isTable() ? attrs : Value::table());
}

// a + b key by key, into a fresh map.
Value sumOf(const Value& a, const Value& b) {
    const Value out = Value::table();
    if (a.isTable()) config::addAttrs(out, a);
    if (b.isTable()) config::addAttrs(out, b);
    return out;
}

int64_t powerOf(const Value& attrs) {
    return config::attrPower(attrs);
}

}  // namespace

StageStarView::StageStarView(StageCtrl& ctrl)
    : ctrl_(ctrl), model_(ctrl.model()), feature_(ctrl.feature()) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

StageStarView::~StageStarView() {
    closeView();
}

void StageStarView::createRootWnd() {
    const common::GlobalConstants& k = common::GlobalConstants::getInstance();
    layer_ = engine::Layout::create();
    layer_->setName("star_view");
    layer_->setContentSize(
        {static_cast<double>(k.SCREEN_WIDTH), static_cast<double>(k.SCREEN_HEIGHT)});
    // Takes every touch and dims the screen; a touch on it does not close the window.
    layer_->setTouchEnabled(true);
    common::showLayoutRect(layer_, 128);
    root_wnd = layer_;
    common::keepAliveWith(layer_, shared_from_this());
}

void StageStarView::loadCallback() {
    initView();
    initCtrl();
}

void StageStarView::openCallback() {
    registerEvent();
    updateHorseInfo();
}

void StageStarView::closeCallback() {
    closeView();
}

void StageStarView::initView() {
    const common::GlobalConstants& k = common::GlobalConstants::getInstance();
    panel_ = engine::Widget::create();
    panel_->setName("main_panel");
    panel_->setContentSize(kWidth, kHeight);
    panel_->setTouchEnabled(true);
    panel_->setAnchorPoint(0.5, 0.5);
    panel_->setPosition(k.SCREEN_WIDTH / 2.0, k.SCREEN_HEIGHT / 2.0);
    layer_->addChild(panel_);
    const engine::NodePtr panel = panel_;

    auto back =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_13"), kStarCentreX, kHeight / 2);
    back->setContentSize(kWidth, kHeight);
    panel->addChild(back);
    common::createSprite(common::PathTool::getTxtRes("chair_star"), kTitleX, kStarTitleY, panel,
                         engine::Vec2{0, 0.5}, {}, 1)
        ->setName("title");
    close_btn = common::createButton(panel, "", kCloseX, kCloseY, engine::Size{50, 50},
                                     common::PathTool::getBtnRes("close"));
    close_btn->getRoot()->setName("close_btn");

    common::createImage(panel, common::PathTool::getCommonRes("name_bg"), kStarCentreX, kStarNameY);
    rideName = common::createImage(panel, "", kStarCentreX, kStarNameY);
    rideName->setName("rideName");

    auto frame =
        common::createImage(panel, common::PathTool::getCommonRes("vip_icon"), kIconX, kIconY);
    frame->setName("icon_frame");
    horse_icon = common::createImage(panel, "", kIconX, kIconY);
    horse_icon->setName("horse_icon");
    effect = common::createEffectSpine("E63093", {kIconX, kIconY}, {0.5, 0.5}, true);
    effect->setName("effect");
    effect->setVisible(false);
    panel->addChild(effect, 2);

    common::createLabel2(22, 308, {}, kStarTextX, kStarY - 11, "当前星级:", panel);
    cur_star = common::createRichLabel(22, 302, {0, 0.5}, {kStarTextX + 100, kStarY});
    cur_star->setName("cur_star");
    panel->addChild(cur_star);

    power_image = common::createImage(panel, common::PathTool::getTxtRes("zhandouli"), kStarPowerX,
                                      kStarPowerY);
    power_image->setName("power_image");
    const engine::Size glyph = common::getNumberSize("num2");
    power_value = common::createTextAtlas(
        common::PathTool::getNumberRes("num2"), static_cast<int>(glyph.width),
        static_cast<int>(glyph.height), engine::Vec2{0, 0.5}, kStarPowerX + 60, kStarPowerY, panel);
    power_value->setName("power_value");
    zhanli_arrow = common::createImage(panel, common::PathTool::getCommonRes("xiangshang"), kArrowX,
                                       kStarPowerY);
    zhanli_arrow->setName("zhanli_arrow");
    zhanli_up = common::createLabel2(24, 310, {}, kArrowX + 20, kStarPowerY - 12, "0", panel);
    zhanli_up->setName("zhanli_up");

    cur_attr_title = common::createLabel2(22, 301, {}, kCurX, kStarHeadingY, "当前属性", panel);
    cur_attr_title->setName("cur_attr_title");
    next_attr_title = common::createLabel2(22, 301, {}, kNextX, kStarHeadingY, "下星级属性", panel);
    next_attr_title->setName("next_attr_title");
    cur_attr = engine::Node::create();
    cur_attr->setName("cur_attr");
    panel->addChild(cur_attr);
    next_attr = engine::Node::create();
    next_attr->setName("next_attr");
    panel->addChild(next_attr);
    layoutColumns(true);

    for (const double x : {kStarCentreX - 170, kStarCentreX + 170})
        common::createImage(panel, common::PathTool::getCommonRes("line"), x, kCostHeadingY + 11);
    common::createLabel2(22, 301, {}, kStarCentreX - 44, kCostHeadingY, "升星消耗", panel);
    max_level = common::createLabel2(24, 310, {}, kStarCentreX - 108, kMaxLevelY,
                                     "您已经达到最高星级", panel);
    max_level->setName("max_level");
    max_level->setVisible(false);

    cost_layout = engine::Widget::create();
    cost_layout->setName("cost_layout");
    cost_layout->setContentSize(kWidth, kCostH);
    cost_layout->setPosition(0, kCostY);
    panel->addChild(cost_layout);
    cost_layout->setVisible(false);
    const engine::NodePtr cost = cost_layout;
    item = common::GoodsItem::New(cost);
    item->getRootWnd()->setName("item");
    item->getRootWnd()->setPosition(kItemX, kItemY);
    item->setDefaultTip();
    item_name = common::createLabel2(22, 302, {}, kStarBarX, kStarBarY + 30, "", cost);
    item_name->setName("item_name");
    auto barBg = common::createImage(cost, common::PathTool::getProgressRes("bg_loading"),
                                     kStarBarX + kStarBarW / 2, kStarBarY);
    barBg->setScale9Enabled(true);
    barBg->setContentSize({kStarBarW + 8, kStarBarH + 8});
    progress = engine::LoadingBar::create(common::PathTool::getProgressRes("bg_loading1"), 0);
    progress->setName("progress");
    progress->setScale9Enabled(true);
    progress->setContentSize({kStarBarW, kStarBarH});
    progress->setAnchorPoint(0, 0.5);
    progress->setPosition(kStarBarX, kStarBarY);
    cost->addChild(progress);
    itemNum = common::createLabel(18, config::ConfigColor::labelColor(5), {},
                                  kStarBarX + kStarBarW / 2, kStarBarY, "0/0", cost, 2, {0.5, 0.5});
    itemNum->setName("itemNum");
    btn_add_star = common::createButton(cost, "升星", kButtonX, kButtonY, engine::Size{150, 56},
                                        common::PathTool::getBtnRes("btn30_unselect"), 26);
    btn_add_star->getRoot()->setName("btn_add_star");
    open_actionUi = panel_;
}

void StageStarView::initCtrl() {
    const std::weak_ptr<StageStarView> weak = weak_from_this();
    close_btn->addTouchEventListener([weak](engine::Button*, TouchType type) {
        const auto self = weak.lock();
        if (self && type == TouchType::ENDED && self->isOpen()) self->close();
    });
    btn_add_star->addTouchEventListener([weak](engine::Button*, TouchType type) {
        if (auto self = weak.lock(); self && type == TouchType::ENDED) self->onStarReleased();
    });
}

void StageStarView::layoutColumns(bool twoColumns) {
    const double curX = twoColumns ? kCurX : kMiddleX;
    cur_attr_title->setPosition(curX, kStarHeadingY);
    cur_attr->setPosition(curX, kColumnTop);
    power_image->setPosition(twoColumns ? kStarPowerX : kStarCentreX - 60, kStarPowerY);
    power_value->setPosition(power_image->getPositionX() + 60, kStarPowerY);
    next_attr->setPosition(kNextX, kColumnTop);
    for (const engine::NodePtr& node :
         {engine::NodePtr(next_attr), engine::NodePtr(next_attr_title),
          engine::NodePtr(zhanli_arrow), engine::NodePtr(zhanli_up)})
        node->setVisible(twoColumns);
}

void StageStarView::registerEvent() {
    auto& events = services::GlobalEvent::getInstance();
    const std::weak_ptr<StageStarView> weak = weak_from_this();
    if (add_star_result == 0) {
        add_star_result = events.Bind(feature_.events.ADD_STAR_RESULT, [weak](const auto& args) {
            const auto self = weak.lock();
            if (!self || !self->isOpen()) return;
            self->updateHorseInfo();
            if (!args.empty() && args[0]["code"].toInt(0) == 1) self->playEffect();
        });
    }
    if (info_change_event == 0) {
        info_change_event = events.Bind(feature_.events.HALO_UPDATE, [weak](const auto&) {
            if (auto self = weak.lock(); self && self->isOpen()) self->updateHorseInfo();
        });
    }
}

void StageStarView::closeView() {
    auto& events = services::GlobalEvent::getInstance();
    if (add_star_result != 0) events.UnBind(add_star_result);
    if (info_change_event != 0) events.UnBind(info_change_event);
    add_star_result = info_change_event = 0;
}

void StageStarView::playEffect() {
    if (!engine::isLive(effect)) return;
    effect->stopActionByTag(kEffectTag);
    effect->setVisible(true);
    auto hide = engine::Sequence::create(
        {engine::DelayTime::create(kEffectSeconds), engine::Hide::create()});
    hide->setTag(kEffectTag);
    effect->runAction(hide);
}

void StageStarView::updateHorseInfo() {
    if (!horseInfo || !root_wnd) return;
    const int64_t id = horseInfo->data.id != 0 ? horseInfo->data.id : model_.getUseRes();

    const std::string res = model_.getChairRes(id);
    if (!res.empty())
        common::updateImage(rideName, feature_.nameImage(res), kStarCentreX, kStarNameY);
    common::updateImage(horse_icon, feature_.lookIcon("show" + std::to_string(id)), kIconX, kIconY);

    int64_t star = 0;
    const Value stars = model_.getStarList();
    for (int64_t i = 1; i <= stars.size(); ++i)
        if (stars[i]["surface_id"].toInt() == id) star = stars[i]["star"].toInt(0);
    cur_star->setString(
        common::StringFormat("<div fontcolor=#00ff00>{0}</div><img src='{1}' />",
                             {Value(star), Value(common::PathTool::getEquipRes("equip_star"))}));

    max_level->setVisible(false);
    cost_layout->setVisible(false);

    const Value rows = base::Config::get(config::growthTablesOf(feature_.tables).stars)[id];
    if (!rows.isTable()) return;
    const Value base = model_.getCfgAttrByJie(id);
    const Value current = star == 0 ? sumOf(base, Value()) : sumOf(rows[star]["attr"], base);
    const int64_t power = powerOf(current);
    power_value->setString(std::to_string(power));
    setCurAttr(folded(current));

    const Value next = rows[star + 1];
    if (next.isTable()) {
        layoutColumns(true);
        cost_layout->setVisible(true);
        Value lower = rows[star]["attr"];
        if (star == 0) {
            lower = Value::table();
            const Value first = rows[1]["attr"];
            if (first.isTable())
                first.forEach(
                    [&](const engine::Key& k, const Value&) { lower.set(k, Value(int64_t{0})); });
        }
        const int64_t nextPower = powerOf(sumOf(next["attr"], base));
        zhanli_up->setString(std::to_string(nextPower - power));
        setNextAttr(folded(lower), folded(next["attr"]));
        updateItem(rows[star]["item_bid"].toInt(0), rows[star]["item_num"].toInt(0));
    } else {
        max_level->setVisible(true);
        layoutColumns(false);
    }
}

std::shared_ptr<base::SizedLabel> StageStarView::createLabel(const engine::NodePtr& parent,
                                                             const std::string& name,
                                                             const std::string& value, double x,
                                                             double y) {
    auto title = common::createLabel2(20, 308, {}, x, y, name, parent);
    title->setName("name");
    auto label = common::createLabel2(20, 310, {}, x + title->getContentSize().width + kLabelGap, y,
                                      value, parent);
    label->setName("value");
    return label;
}

void StageStarView::setCurAttr(const Value& attrs) {
    cur_attr->removeAllChildren();
    const auto rows = common::sortedAttrRows(attrs);
    for (size_t i = 0; i < rows.size(); ++i) {
        auto row = engine::Node::create();
        row->setName("row_" + std::to_string(i));
        row->setPosition(kColumnStep * static_cast<double>(i / kRowsPerColumn),
                         -kRowStep * static_cast<double>(i % kRowsPerColumn));
        cur_attr->addChild(row);
        createLabel(row, common::attrRowName(rows[i].key), common::attrNumber(rows[i].value), 0, 0);
    }
}

void StageStarView::setNextAttr(const Value& lower, const Value& upper) {
    next_attr->removeAllChildren();
    const auto from = common::sortedAttrRows(lower);
    const auto to = common::sortedAttrRows(upper);
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
        auto row = engine::Node::create();
        row->setName("row_" + std::to_string(i));
        row->setPosition(0, -kRowStep * static_cast<double>(i));
        next_attr->addChild(row);
        common::createImage(row, common::PathTool::getCommonRes("xiangshang"), 10, 10);
        common::createLabel2(20, 310, {}, 30, 0, common::attrNumber(to[i].value - from[i].value),
                             row)
            ->setName("value");
    }
}

void StageStarView::updateItem(int64_t bid, int64_t num) {
    const Value row = config::ItemTable::get(bid);
    if (row.isNil()) return;
    Value shown = Value::table();
    shown.set("bid", Value(bid));
    item->setData(shown);
    item_name->setString(row["name"].toText());
    if (auto colour = config::ConfigColor::quality4BColor(row["quality"].toInt(0)))
        item_name->setTextColor(*colour);
    need_item = bid;
    const int64_t owned = BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(bid);
    show_item_source = !common::showPiecesBar(*progress, *itemNum, owned, num);
}

void StageStarView::onStarReleased() {
    if (show_item_source && need_item != 0) {
        common::showGoodsTipsWithSources(need_item);
        common::message(std::string("请收集更多的碎片来提星"));
        return;
    }
    if (horseInfo && horseInfo->data.id != 0) ctrl_.sendStar(horseInfo->data.id);
}

}  // namespace game
