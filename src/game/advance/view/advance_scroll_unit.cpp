/*
 * Draws one row of the guide's lists in one of three shapes: rise rows with a rating bar, resource
 * rows with a purpose and way names, and way rows with stars. The first setData builds the nodes
 * for the kind named in the entry; later calls refresh texts, images and stars on the same nodes.
 * A touch on the row reports to its list through touchFunc and may follow a link, while the go
 * button of rise and resource rows jumps directly or opens the ways window.
 */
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

// Rows: background with its bottom light, icon cell and name plate, the text lines, the rating
// bar or the go button; way rows carry a quality cell and stars.
constexpr double kLightHeight = 16;
constexpr double kCellSize = 93;
constexpr double kWayCellSize = 74;
constexpr double kIconScale = 1.2;
constexpr double kCellX = 60;
// Raised so far that the 93-high cell meets the 107-high row's top, above its name plate.
constexpr double kCellRaise = 7;
constexpr double kWayCellX = 45;
constexpr double kPlateWidth = 80;
constexpr double kPlateHeight = 28;
constexpr double kPlateY = 8;
constexpr double kNameFont = 20;
constexpr int64_t kNameColour = 302;
constexpr double kWayNameFont = 24;
constexpr int64_t kTextColour = 308;
constexpr double kWayTextX = 95;
constexpr double kWayNameFromTop = 35;
constexpr double kLineFont = 22;
constexpr double kWayLineFont = 20;
constexpr double kTextX = 130;
constexpr double kLineFromTop = 15;
constexpr double kBarWidth = 520;
constexpr double kBarBgHeight = 24;
constexpr double kBarHeight = 22;
constexpr double kBarY = 25;
constexpr double kWordGap = 10;
constexpr double kWordY = 15;
constexpr double kWordFont = 20;
constexpr double kPurposeFromTop = 40;
constexpr double kResoLineY = 45;
constexpr double kGoFromRight = 100;
constexpr double kGoWidth = 144;
constexpr double kGoHeight = 56;
constexpr double kGoFont = 24;
constexpr double kStarX = 100;
constexpr double kStarGap = 27;
constexpr double kStarY = 12;
constexpr double kStarScale = 0.3;

// A row without an icon name uses the image named 0.
std::string guideIcon(const Value& name) {
    return PathTool::getImage("guider", name.isNil() ? std::string("0") : name.toText("0"));
}

void jump(const Value& sourceId) {
    SourceCalculate::clickLinkToFunc(sourceId, Value(false));
}

}  // namespace

// The unit starts empty because its kind is known only once data arrives, and buildFor needs the
// shared pointer that exists after creation.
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
    // Touches are passed on, so the list can still be dragged when the finger starts on a row.
    setSwallowTouches(false);
    auto bg = common::createScale9Sprite(PathTool::getBgRes("bg_16"), w / 2, h / 2);
    bg->setContentSize({w, h});
    // The background and its light sit at -2 and the selection frame at -1, which keeps all three
    // behind the row's contents at 0.
    addChild(bg, -2);
    auto light = common::createScale9Sprite(PathTool::getBgRes("bg_15"), w / 2, kLightHeight / 2);
    light->setContentSize({w, kLightHeight});
    light->setName("bottom_light");
    addChild(light, -2);
    auto frame = common::createScale9Sprite(PathTool::getBgRes("bg_32"), w / 2, h / 2);
    frame->setContentSize({w, h});
    // Hidden until the list selects this row through selectUI.
    frame->setVisible(false);
    frame->setName("select_frame");
    addChild(frame, -1);
    select_frame = frame;
    const double cellX = way ? kWayCellX : kCellX;
    // For a 107-high row the centre is 53.5 + 7 = 60.5, and half of the 93-high cell brings its
    // top to exactly 107.
    const double cellY = h / 2 + (way ? 0 : kCellRaise);
    const double cellSize = way ? kWayCellSize : kCellSize;
    auto cell = common::createSizedImage(shared_from_this(), PathTool::getBgRes("qualitycell1"),
                                         {cellSize, cellSize}, cellX, cellY, {0.5, 0.5},
                                         common::SizedFill::Stretch);
    cell->setName("cell");
    // Created without an image; setData supplies one for the entry.
    icon = common::createImage(shared_from_this(), "", cellX, cellY);
    icon->setName("icon");
    if (!way) {
        icon->setScale(kIconScale);
        // The plate is centred at 8 + 14 = 22, so its lower edge is at 8, where the name label's
        // bottom also sits.
        auto plate = common::createSizedImage(
            shared_from_this(), PathTool::getCommonRes("text_back"), {kPlateWidth, kPlateHeight},
            kCellX, kPlateY + kPlateHeight / 2, {0.5, 0.5}, common::SizedFill::Stretch);
        plate->setName("name_plate");
        name_label = common::createLabel2(kNameFont, kNameColour, {}, kCellX, kPlateY, "",
                                          shared_from_this());
        name_label->setAnchorPoint({0.5, 0});
        name_label->setName("name");
        go_btn = common::createButton(shared_from_this(), "前 往", w - kGoFromRight, h / 2,
                                      engine::Size{kGoWidth, kGoHeight},
                                      PathTool::getBtnRes("btn2"), kGoFont);
        go_btn->getRoot()->setName("go_btn");
        // The row holds the button and the button holds the listener, so a strong pointer to the
        // row would be a cycle.
        const std::weak_ptr<AdvanceScrollUnit> weak =
            std::static_pointer_cast<AdvanceScrollUnit>(shared_from_this());
        go_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
            // Other touch phases are ignored, so one tap acts once, when the finger lifts.
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (auto self = weak.lock()) self->onGo();
        });
    } else {
        // Way rows have no go button: touching the row itself follows the link.
        name_label = common::createLabel2(kWayNameFont, kTextColour, {}, kWayTextX,
                                          h - kWayNameFromTop, "", shared_from_this());
        name_label->setName("name");
    }
    // A line is at most as wide as its row.
    line = common::createRichLabel(way ? kWayLineFont : kLineFont, kTextColour, {0, 1},
                                   {way ? kWayTextX : kTextX, h - kLineFromTop}, 0, 0, w);
    line->setName("line");
    addChild(line);
    if (kindOf == AdvanceModel::Rise) {
        auto barBg = common::createSizedImage(
            shared_from_this(), PathTool::getProgressRes("bg_jifen"), {kBarWidth, kBarBgHeight},
            kTextX, kBarY, {0, 0.5}, common::SizedFill::Stretch);
        barBg->setName("bar_bg");
        bar_bg = barBg;
        auto bar = engine::LoadingBar::create(PathTool::getProgressRes("bg_jifen1"), 0);
        bar->setName("bar");
        bar->setAnchorPoint({0, 0.5});
        bar->setPosition({kTextX, kBarY});
        // Stretched, the fill takes the bar's length rather than its image's.
        common::sizeBar(*bar, {kBarWidth, kBarHeight});
        addChild(bar);
        fill = bar;
        word_label = common::createLabel2(kWordFont, kNameColour, {}, kTextX + kBarWidth + kWordGap,
                                          kWordY, "", shared_from_this());
        word_label->setName("word");
    } else if (kindOf == AdvanceModel::Reso) {
        purpose_label = common::createLabel2(kLineFont, kTextColour, {}, kTextX,
                                             h - kPurposeFromTop, "", shared_from_this());
        purpose_label->setName("purpose");
        // The purpose takes the upper place in a resource row, so the rich line moves down. In a
        // 107-high row it goes from 92 to 45, below the purpose at 67.
        line->setPosition({kTextX, kResoLineY});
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
    // Nodes are made once, for the first entry's kind. A built unit must not receive another kind,
    // since members such as fill, purpose_label or the rich line's position were set up for the
    // first one.
    if (!built) buildFor(typeS);
    if (typeS == AdvanceModel::Rise) {
        const int64_t id = conf["id"].toInt(0);
        common::updateImage(std::static_pointer_cast<engine::ImageView>(icon),
                            guideIcon(conf["icon"]));
        name_label->setString(conf["way"].toText());
        // Uses the id that riseEntries wrote into the config copy.
        line->setString(AdvanceModel::getInstance().recommendLine(id));
        // Even a rate of 0 yields 5 percent, so the bar shows a small piece of fill.
        const auto band = AdvanceModel::getProgressData(entry["rate"].toInt(0));
        auto bar = std::static_pointer_cast<engine::LoadingBar>(fill);
        bar->setPercent(band.percent);
        // Texture, word and colour depend on the band alone, so they are changed only when it
        // changes. Going from rate 60 to 70 stays in band 3 and alters just the bar's length.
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
        // The names are wrapped in colour markup first and then placed in the sentence. This needs
        // the rich label; the purpose above goes to a plain label and carries no markup.
        line->setString(common::tipsFormat(
            "获取途径：%s", {Value(common::tipsFormat("<div fontcolor=%s>%s</div>",
                                                      {Value("#FF00FF00"), entry["desc"]}))}));
    } else {
        common::updateImage(std::static_pointer_cast<engine::ImageView>(icon),
                            guideIcon(conf["icon_id"]));
        // The state is passed for unfinished ways too, so a reused row does not keep the look of
        // its previous entry.
        common::setChildUnEnabled(entry["finish"].truthy(), icon);
        name_label->setString(conf["channel_name"].toText());
        line->setString(conf["content"].toText());
        // Stars from the previous entry are removed before new ones are added, or a refilled row
        // would stack them.
        for (auto& s : stars)
            s->removeFromParent();
        stars.clear();
        // The count is limited to 0 through 10, so a config value of 12 draws ten stars and a
        // negative one draws none. They stand 27 apart starting at 100, which puts the third at
        // 154.
        const int64_t n = std::clamp<int64_t>(conf["star"].toInt(0), 0, 10);
        for (int64_t i = 0; i < n; ++i) {
            auto star = common::createSprite(PathTool::getAchieveRes("star_select"),
                                             kStarX + kStarGap * static_cast<double>(i), kStarY,
                                             shared_from_this(), engine::Vec2{0.5, 0.5});
            star->setScale(kStarScale);
            star->setName("star");
            stars.push_back(star);
        }
    }
}

void AdvanceScrollUnit::selectUI(bool selected) {
    // The frame does not exist until the first setData has built the row.
    if (select_frame) select_frame->setVisible(selected);
}

void AdvanceScrollUnit::onGo() {
    if (typeS == AdvanceModel::Rise) {
        // A rise row whose config names no link ignores the button.
        if (conf["button_id"].truthy()) jump(conf["button_id"]);
        return;
    }
    if (typeS == AdvanceModel::Reso) {
        const auto ways = AdvanceModel::getInstance().getResourceWays(conf["id"].toInt(0));
        // The ways window opens unless there is exactly one way, so an empty result opens it with
        // no rows. A single way skips the window and jumps at once, or does nothing if it has no
        // link.
        if (ways.size() != 1)
            AdvanceCtrl::getInstance().openWayPanel(true, ways);
        else if (ways.front().conf["button"].truthy())
            jump(ways.front().conf["button"]);
    }
}

void AdvanceScrollUnit::onRowTouch() {
    // Reports the row's number first, so the list can mark it as selected even when the row has no
    // link.
    if (touchFunc) touchFunc(getNo());
    if (!conf["button"].truthy()) return;
    // The ways window is closed before the jump. If that releases this row, the pointer locked in
    // the touch handler keeps it alive, so conf can still be read on the next line.
    AdvanceCtrl::getInstance().openWayPanel(false);
    jump(conf["button"]);
}

}  // namespace game
