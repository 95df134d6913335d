#include "game/advance/view/advance_scroll_unit.h"

#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_format.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/advance/advance_ctrl.h"
#include "game/advance/advance_model.h"
#include "game/backpack/source_calculate.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kBarWidth = 520;

std::string guideIcon(const Value& name) {
    return PathTool::getImage("guider", name.isNil() ? std::string("0") : name.toText("0"));
}

void jump(const Value& sourceId) {
    SourceCalculate::clickLinkToFunc(sourceId, Value(false));
}

}  // namespace

std::shared_ptr<AdvanceScrollUnit> AdvanceScrollUnit::create() {
    return make<AdvanceScrollUnit>();
}

void AdvanceScrollUnit::buildFor(int64_t kindOf) {
    built = true;
    const bool way = kindOf == AdvanceModel::Ways;
    const double w = way ? kWayWidth : kWidth;
    const double h = way ? kWayHeight : kHeight;
    setContentSize({w, h});
    setTouchEnabled(true);
    setSwallowTouches(false);
    auto bg = common::createScale9Sprite(PathTool::getCommonRes("bg_16"), w / 2, h / 2);
    bg->setContentSize({w, h});
    addChild(bg, -2);
    auto frame = common::createScale9Sprite(PathTool::getCommonRes("bg_32"), w / 2, h / 2);
    frame->setContentSize({w, h});
    frame->setVisible(false);
    frame->setName("select_frame");
    addChild(frame, -1);
    select_frame = frame;
    icon = common::createImage(shared_from_this(), "", way ? 45 : 60, h / 2 + (way ? 0 : 10));
    icon->setName("icon");
    if (!way) {
        icon->setScale(1.2);
        name_label = common::createLabel2(20, 302, {}, 60, 8, "", shared_from_this());
        name_label->setAnchorPoint({0.5, 0});
        name_label->setName("name");
        go_btn = common::createButton(shared_from_this(), "前 往", w - 100, h / 2,
                                      engine::Size{144, 56}, PathTool::getBtnRes("btn2"), 24);
        go_btn->getRoot()->setName("go_btn");
        const std::weak_ptr<AdvanceScrollUnit> weak =
            std::static_pointer_cast<AdvanceScrollUnit>(shared_from_this());
        go_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (auto self = weak.lock()) self->onGo();
        });
    } else {
        name_label = common::createLabel2(24, 308, {}, 95, h - 35, "", shared_from_this());
        name_label->setName("name");
    }
    line = common::createRichLabel(way ? 20 : 22, 308, {0, 1}, {way ? 95.0 : 130.0, h - 15}, 0, 0,
                                   way ? w - 100 : 700);
    line->setName("line");
    addChild(line);
    if (kindOf == AdvanceModel::Rise) {
        auto barBg = common::createImage(shared_from_this(), PathTool::getProgressRes("bg_jifen"),
                                         130, 25, {0, 0.5});
        barBg->setName("bar_bg");
        bar_bg = barBg;
        auto bar = engine::LoadingBar::create(PathTool::getProgressRes("bg_jifen1"), 0);
        bar->setName("bar");
        bar->setAnchorPoint({0, 0.5});
        bar->setPosition({130, 25});
        bar->setContentSize({kBarWidth, 22});
        addChild(bar);
        fill = bar;
        word_label =
            common::createLabel2(20, 302, {}, 130 + kBarWidth + 10, 15, "", shared_from_this());
        word_label->setName("word");
    } else if (kindOf == AdvanceModel::Reso) {
        purpose_label = common::createLabel2(22, 308, {}, 130, h - 40, "", shared_from_this());
        purpose_label->setName("purpose");
        line->setPosition({130, 45});
    }
    const std::weak_ptr<AdvanceScrollUnit> weak =
        std::static_pointer_cast<AdvanceScrollUnit>(shared_from_this());
    common::handleTouchEnded(std::static_pointer_cast<engine::Widget>(shared_from_this()),
                             [weak](engine::Widget*) {
                                 if (auto self = weak.lock()) self->onRowTouch();
                             });
}

void AdvanceScrollUnit::setData(int64_t index, const Value& entry) {
    ScrollVerticalUnit::setData(index, entry);
    unitD = entry;
    typeS = entry["typeS"].toInt(0);
    conf = entry["conf"];
    if (!built) buildFor(typeS);
    if (typeS == AdvanceModel::Rise) {
        const int64_t id = conf["id"].toInt(0);
        common::updateImage(std::static_pointer_cast<engine::ImageView>(icon),
                            guideIcon(conf["icon"]));
        name_label->setString(conf["way"].toText());
        line->setString(AdvanceModel::getInstance().recommendLine(id));
        const auto band = AdvanceModel::getProgressData(entry["rate"].toInt(0));
        auto bar = std::static_pointer_cast<engine::LoadingBar>(fill);
        bar->setPercent(band.percent);
        if (band.index != resIndex) {
            resIndex = band.index;
            bar->loadTexture(PathTool::getProgressRes(band.bar));
            word_label->setString(band.word);
            word_label->setTextColor(band.color);
        }
    } else if (typeS == AdvanceModel::Reso) {
        common::updateImage(std::static_pointer_cast<engine::ImageView>(icon),
                            guideIcon(conf["icon_id"]));
        name_label->setString(conf["name"].toText());
        purpose_label->setString(common::tipsFormat("主要用途：%s", {conf["purpose"]}));
        line->setString(common::tipsFormat(
            "获取途径：%s", {Value(common::tipsFormat("<div fontcolor=%s>%s</div>",
                                                      {Value("#FF00FF00"), entry["desc"]}))}));
    } else {
        common::updateImage(std::static_pointer_cast<engine::ImageView>(icon),
                            guideIcon(conf["icon_id"]));
        common::setChildUnEnabled(entry["finish"].truthy(), icon);
        name_label->setString(conf["channel_name"].toText());
        line->setString(conf["content"].toText());
        for (auto& s : stars)
            s->removeFromParent();
        stars.clear();
        const int64_t n = std::clamp<int64_t>(conf["star"].toInt(0), 0, 10);
        for (int64_t i = 0; i < n; ++i) {
            auto star = common::createSprite(PathTool::getAchieveRes("star_select"),
                                             100 + 27 * static_cast<double>(i), 12,
                                             shared_from_this(), engine::Vec2{0.5, 0.5});
            star->setScale(0.3);
            star->setName("star");
            stars.push_back(star);
        }
    }
}

void AdvanceScrollUnit::selectUI(bool selected) {
    if (select_frame) select_frame->setVisible(selected);
}

void AdvanceScrollUnit::onGo() {
    if (typeS == AdvanceModel::Rise) {
        if (conf["button_id"].truthy()) jump(conf["button_id"]);
        return;
    }
    if (typeS == AdvanceModel::Reso) {
        const auto ways = AdvanceModel::getInstance().getResourceWays(conf["id"].toInt(0));
        if (ways.size() != 1)
            AdvanceCtrl::getInstance().openWayPanel(true, ways);
        else if (ways.front().conf["button"].truthy())
            jump(ways.front().conf["button"]);
    }
}

void AdvanceScrollUnit::onRowTouch() {
    if (touchFunc) touchFunc(getNo());
    if (!conf["button"].truthy()) return;
    AdvanceCtrl::getInstance().openWayPanel(false);
    jump(conf["button"]);
}

}  // namespace game
