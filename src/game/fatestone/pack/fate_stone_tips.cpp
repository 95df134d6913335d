/*
 * Builds the full-screen layer that shows one stone's details, with the worn stone beside it when
 * there is one, and sends the request to wear it. open makes the object, lets build create and
 * attach the nodes, and binds the bag event only once the root has a parent. buildPanel serves
 * both stones: it stacks its rows from the top down and turns them into positions when the total
 * height is known. The wear button leads to onWear, which only sends a request; the deletion event
 * from the stone bag, a touch or the close button leads to close, which unbinds the event and
 * detaches the root.
 */
#include "game/fatestone/pack/fate_stone_tips.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/title_strips.h"
#include "common/toasts.h"
#include "common/window_placement.h"
#include "config/config_color.h"
#include "config/destiny_tables.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_events.h"
#include "game/fatestone/fate_stone_calculate.h"
#include "game/fatestone/fate_stone_ctrl.h"

namespace game {

using common::GoodsVo;
using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;

namespace {

constexpr int64_t kSlots = 6;
constexpr double kPad = 20;
constexpr double kCellTop = 20;
constexpr double kTextX = kPad + common::GoodsItem::GOODS_WIDTH + 16;
// The four text rows of the head are centred 34, 56, 78 and 100 below the panel's top, so they end
// inside the 120 of kHeadBlock. A fifth row would need a larger block.
constexpr double kNameY = 34;
constexpr double kInfoStep = 22;
constexpr double kHeadBlock = 120;
constexpr double kHeadingHeight = 30;
constexpr double kLineStep = 26;
constexpr double kSectionGap = 8;
// The buttons are centred kButtonY above the panel's foot. At 56 high they cover 12 to 68 and so
// fit in this row of 76; the three values have to change together.
constexpr double kButtonRow = 76;
constexpr double kButtonWidth = 144;
constexpr double kButtonHeight = 56;
constexpr double kButtonY = 40;
constexpr uint8_t kBackgroundOpacity = 235;
constexpr double kNameSize = 22;
constexpr double kInfoSize = 18;
constexpr double kLineSize = 20;
constexpr double kDescSize = 18;
constexpr int64_t kText = 302;
constexpr int64_t kDim = 308;
constexpr int64_t kGreen = 310;
constexpr int64_t kButtonText = 304;

// Writes whole values without a decimal and others with one: 12 gives "12" and 12.5 gives "12.5".
// The test is on the unrounded value, so 12.04 gives "12.0".
std::string shortest(double v) {
    if (std::floor(v) == v) return std::to_string(static_cast<long long>(v));
    return engine::formatText("%.1f", v);
}

// A node placed by its distance from the panel's top, once the panel's height is known.
struct Placed {
    engine::NodePtr node;
    double x;
    // Positions count upwards from the panel's foot, so this becomes height - fromTop: the name at
    // 34 in a panel 400 high goes to y 366.
    double fromTop;
};

}  // namespace

std::shared_ptr<FateStoneTips> FateStoneTips::open(const common::GoodsVoPtr& stone,
                                                   const common::GoodsVoPtr& worn,
                                                   std::optional<Wearer> wearer,
                                                   std::optional<engine::Vec2> at,
                                                   const engine::Node* opener) {
    if (!stone) {
        engine::logError("fate stone tips: no stone to show");
        return nullptr;
    }
    // Built in two steps because build calls shared_from_this, which works only once a shared_ptr
    // owns the object, not inside the constructor.
    auto tips = std::make_shared<FateStoneTips>();
    tips->stone_ = stone;
    // Has to be set before build, which reads the wearer to choose the touch mode, the suit count
    // and the buttons.
    tips->wearer_ = std::move(wearer);
    tips->build(worn, at, opener);
    if (!tips->isOpen()) return nullptr;
    tips->bindEvents();
    return tips;
}

// Covers tips that go away without a call to close; after close the handle is 0 and nothing is
// unbound twice.
FateStoneTips::~FateStoneTips() {
    unbindEvents();
}

void FateStoneTips::build(const common::GoodsVoPtr& worn, std::optional<engine::Vec2> at,
                          const engine::Node* opener) {
    const auto& g = common::GlobalConstants::getInstance();
    root_wnd = engine::Layout::create();
    root_wnd->setName("fate_stone_tips");
    root_wnd->setContentSize(
        {static_cast<double>(g.SCREEN_WIDTH), static_cast<double>(g.SCREEN_HEIGHT)});
    root_wnd->setTouchEnabled(true);
    // A touch outside the panels closes the tips and still reaches what lies below.
    root_wnd->setSwallowTouches(false);
    root_wnd->addTouchEventListener(common::bindAlive(
        this, [](FateStoneTips& self, engine::Widget*, engine::Widget::TouchEventType phase) {
            if (phase == engine::Widget::TouchEventType::ENDED) self.close();
        }));

    main_container = engine::Widget::create();
    main_container->setName("main_container");
    // Tips with a wear button hold the touches on their panels, so the player can read them
    // before choosing; a stone alone (the resolving window opens them on every choice) lets every
    // touch but its close through, closing them, so the next choice below is never stopped.
    main_container->setTouchEnabled(wearer_.has_value());
    main_container->setScale(g.SCALE_RATE);
    root_wnd->addChild(main_container);

    const std::shared_ptr<engine::Widget> panel = buildPanel(stone_, "", true);
    panel->setName("stone_panel");
    double width = kPanelWidth;
    double height = panel->getContentSize().height;
    std::shared_ptr<engine::Widget> beside;
    // Compares the pointers, so a worn stone that is the very record on show is not displayed
    // twice. With both panels the width is 330 + 8 + 330 = 668, and the taller one sets the
    // height.
    if (worn && worn != stone_) {
        beside = buildPanel(worn, "已镶嵌", false);
        beside->setName("worn_panel");
        width += kPanelGap + kPanelWidth;
        height = std::max(height, beside->getContentSize().height);
    }
    main_container->setContentSize({width, height});
    // The worn stone on the left, the tapped one on the right; both hang from the top.
    double x = 0;
    // The order of this list is the order from left to right. An absent worn panel is skipped
    // without moving x, so a single panel stands at 0, and two stand at 0 and 338.
    for (const auto& p : {beside, panel}) {
        if (!p) continue;
        p->setAnchorPoint(0, 1);
        p->setPosition(x, height);
        main_container->addChild(p);
        x += kPanelWidth + kPanelGap;
    }
    if (at) {
        const engine::Vec2 corner =
            common::CommonTipsManager::tipsPositionII(*at, {width, height}, 2);
        // The computed point is used as the container's top left corner, hence the change of
        // anchor; the centred case below anchors the middle instead.
        main_container->setAnchorPoint(0, 1);
        main_container->setPosition(corner.x, corner.y);
    } else {
        main_container->setAnchorPoint(0.5, 0.5);
        main_container->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0);
    }

    common::openAbove(root_wnd, opener);
    // The object is tied to its root only when the root is attached. Otherwise open sees isOpen
    // fail, returns null and lets the tips go.
    if (!root_wnd->getParent()) return;  // no screen layer (logged)
    common::keepAliveWith(root_wnd, shared_from_this());
}

// Works in two passes, since the height depends on the number of attributes and on how the suit
// text wraps. Rows are first created and noted in placed with their distance from the top; the
// loop near the end sets their real positions. A new row has to go into placed and advance y.
std::shared_ptr<engine::Widget> FateStoneTips::buildPanel(const common::GoodsVoPtr& record,
                                                          const std::string& tag, bool buttons) {
    const GoodsVo& vo = *record;
    auto panel = engine::Widget::create();
    std::vector<Placed> placed;
    const auto label = [&](double size, std::optional<engine::Color4B> colour,
                           const std::string& text, const std::string& name, double x,
                           double fromTop) {
        // Anchored at the middle of its left edge, so fromTop means the centre line of the text.
        // That is why the body rows pass y + kLineStep / 2.
        auto l = common::createLabel(size, colour, {}, 0, 0, text, panel, 2, {0, 0.5});
        l->setName(name);
        placed.push_back({l, x, fromTop});
        return l;
    };
    const auto palette = [](int64_t i) { return config::ConfigColor::labelColor(i); };

    // The head: the stone's cell, its name in the colour of its grade, star, quality, level.
    auto cell = common::GoodsItem::New(panel);
    cell->setAnchorPoint(0, 1);
    cell->setData(GoodsVo::wrap(record));
    const auto [name, grade] = FateStoneCalculate::getFullNameByGoodsVo(vo);
    label(kNameSize, config::ConfigColor::quality4BColor(grade), name, "name", kTextX, kNameY);
    const int64_t star = vo.getAttrExtByCode(GoodsVo::AttrExt::fateStoneStarLev);
    const int64_t quality = FateStoneCalculate::getItemQuality(vo);
    label(kInfoSize, palette(kText), "星级：" + std::to_string(star) + "星", "star", kTextX,
          kNameY + kInfoStep);
    label(kInfoSize, palette(kText), "品质：" + config::ConfigColor::qualityName(quality),
          "quality", kTextX, kNameY + 2 * kInfoStep);
    label(kInfoSize, palette(kText), "精炼等级：+" + std::to_string(vo.intensify_lev), "level",
          kTextX, kNameY + 3 * kInfoStep);
    if (!tag.empty())
        label(kInfoSize, palette(kGreen), tag, "tag", kPanelWidth - kPad - 54, kNameY);
    // From here y is the distance from the top to the first free spot, and each section moves it
    // on by what it used.
    double y = kHeadBlock;

    // The attributes, strengthening included.
    const auto [flat, percent] = FateStoneCalculate::getSumAttrsByEquipList({{vo.id, record}});
    auto heading = common::headingBar("属性", kPanelWidth - 2 * kPad, 0, 0, panel);
    placed.push_back({heading, kPad, y});
    y += kHeadingHeight + kSectionGap;
    int line = 0;
    // Captures y and line by reference, so the percentage rows continue both the layout and the
    // node names of the flat ones: two flat rows and one percentage row become attr_1 to attr_3.
    const auto attrLine = [&](const std::string& key, double value, const char* unit) {
        ++line;
        label(kLineSize, palette(kText),
              FateStoneCalculate::getAttrName(key) + "  +" + shortest(value) + unit,
              "attr_" + std::to_string(line), kPad + 10, y + kLineStep / 2);
        y += kLineStep;
    };
    for (const auto& [key, value] : flat)
        attrLine(key, value, "");
    for (const auto& [key, value] : percent)
        attrLine(key, value, "%");
    if (line == 0) {
        label(kLineSize, palette(kDim), "暂无属性", "attr_none", kPad + 10, y + kLineStep / 2);
        y += kLineStep;
    }
    y += kSectionGap;

    // The suit: its name, the stones it needs, how many the wearer wears, and its effect.
    const int64_t suit = FateStoneCalculate::getGroupIdByItemBid(vo.bid);
    // A stone without a suit skips the whole section, and y stays where the attributes ended.
    if (suit > 0) {
        const Value row = config::destinyItem(vo.bid);
        auto suitHead = common::headingBar("套装", kPanelWidth - 2 * kPad, 0, 0, panel);
        placed.push_back({suitHead, kPad, y});
        y += kHeadingHeight + kSectionGap;
        std::string text = row["group_name"].toText() + "（" +
                           std::to_string(row["activate_num"].toInt(0)) + "件套）";
        bool active = false;
        // Without a wearer there is nobody to count for: the text ends after the number of pieces
        // and the effect stays dim.
        if (wearer_) {
            const auto [on, num, need] =
                FateStoneCalculate::isActivateEquipSuit(suit, wearer_->isRole, wearer_->wearer);
            active = on;
            // The count falls back on the configured number when the check reports no requirement.
            // Two worn out of four reads "2/4".
            const int64_t of = need > 0 ? need : row["activate_num"].toInt(0);
            text.append(" ").append(std::to_string(num)).append("/").append(std::to_string(of));
        }
        label(kLineSize, palette(kText), text, "suit", kPad + 10, y + kLineStep / 2);
        y += kLineStep;
        const std::string effect = base::Config::get("DestinyGroup")[suit]["effect_desc"].toText();
        if (!effect.empty()) {
            // Anchored at its top left, unlike the one-line labels, because it wraps to an unknown
            // height. The width, 330 - 40 - 20 = 270, is set before the text is measured, as the
            // measured height decides how far y moves.
            auto desc = common::createLabel(kDescSize, palette(active ? kGreen : kDim), {}, 0, 0,
                                            effect, panel, 2, {0, 1});
            desc->setName("suit_desc");
            desc->setDimensions(kPanelWidth - 2 * kPad - 20, 0);
            placed.push_back({desc, kPad + 10, y});
            y += base::shownSize(*desc).height + kSectionGap;
        }
    }

    if (buttons) {
        // Only the height is reserved here. The buttons are placed from the foot of the panel, so
        // they need no entry in placed.
        y += kButtonRow;
        const auto button = [&](const char* image, const char* text, const char* nodeName,
                                double x) {
            auto b = common::CustomButton::New(panel, common::PathTool::getBtnRes(image));
            b->setSize(kButtonWidth, kButtonHeight);
            b->setLabelSize(24);
            b->setBtnLableColor(palette(kButtonText));
            b->setBtnLabel(text);
            b->setAnchorPoint(0.5, 0.5);
            b->setPosition(x, kButtonY);
            b->getRoot()->setName(nodeName);
            btn_list.push_back(b);
            return b;
        };
        // In a panel 330 wide the centres are 86.5 and 243.5. With buttons 144 wide that leaves
        // 14.5 at either edge and 13 between them.
        const double left = kPanelWidth / 4 + 4;
        const double right = kPanelWidth * 3 / 4 - 4;
        if (wearer_) {
            // This lookup decides the caption only; onWear looks the slot up again before it
            // sends.
            const bool replaces = FateStoneCalculate::isPutOnEquipByPos(vo.bid, wearer_->isRole,
                                                                        wearer_->wearer) != nullptr;
            auto wear = button("btn_1", replaces ? "替换" : "镶嵌", "wear_btn", left);
            wear->addTouchEventListener(common::bindAlive(
                this, [](FateStoneTips& self, engine::Button*, common::CustomButton::TouchType t) {
                    if (t != common::CustomButton::TouchType::ENDED) return;
                    common::runMethod({self.weak_from_this(), {}}, "FateStoneTips.wear",
                                      [&self] { self.onWear(); });
                }));
        }
        // Takes the right half beside a wear button and the middle of the panel when it is alone.
        // It is created second because btn_list keeps the order of creation.
        auto close = button("btn_2", "关闭", "close_btn", wearer_ ? right : kPanelWidth / 2);
        close->addTouchEventListener(common::bindAlive(
            this, [](FateStoneTips& self, engine::Button*, common::CustomButton::TouchType t) {
                if (t == common::CustomButton::TouchType::ENDED) self.close();
            }));
    } else {
        y += kPad;
    }

    const double height = y;
    panel->setContentSize({kPanelWidth, height});
    auto bg = common::createSizedSprite(common::PathTool::getBgRes("bg_29"), {kPanelWidth, height});
    bg->setName("background");
    bg->setOpacity(kBackgroundOpacity);
    bg->setAnchorPoint(0, 0);
    bg->setPosition(0, 0);
    // The background can be made only now that the height is final; the negative order puts it
    // behind the rows added before it.
    panel->addChild(bg, -1);
    for (const Placed& p : placed)
        p.node->setPosition(p.x, height - p.fromTop);
    // The cell is not in placed and is set by hand. Its anchor is the top left corner, so kCellTop
    // is the gap above it.
    cell->setPosition(kPad, height - kCellTop);
    return panel;
}

// Sends the request and leaves the tips open. They close when the deletion event reports that the
// stone has left the bag, so a request that changes nothing leaves them on screen.
void FateStoneTips::onWear() {
    if (!wearer_ || !stone_) return;
    const int64_t slot = FateStoneCalculate::getPosByItemBid(stone_->bid);
    // Slots run from 1 to kSlots. A stone whose slot is outside that range, or which may not go
    // there, gets a message and nothing is sent.
    if (slot < 1 || slot > kSlots || !FateStoneCalculate::isCanPutOnStone(*stone_, slot)) {
        engine::logWarning("fate stones: stone %lld fits no slot",
                           static_cast<long long>(stone_->bid));
        common::message(std::string("该物品无法镶嵌"));
        return;
    }
    // The stone in that slot as it is now, not as it was when the tips opened.
    const common::GoodsVoPtr now =
        FateStoneCalculate::isPutOnEquipByPos(stone_->bid, wearer_->isRole, wearer_->wearer);
    // The request names the wearer by partner id, with 0 for the role itself. The replaced stone's
    // id is likewise 0 when the slot is empty.
    const int64_t partner = wearer_->isRole ? 0 : wearer_->wearer["id"].toInt(0);
    FateStoneCtrl::getInstance().sender21431(stone_->id, now ? now->id : 0, slot, partner);
}

void FateStoneTips::bindEvents() {
    // Drops an earlier binding first, so a repeated call cannot leave two handlers with only one
    // handle to unbind.
    unbindEvents();
    delete_evt = services::GlobalEvent::getInstance().Bind(
        BackPackEvent::DELETE_GOODS,
        common::bindAlive(this, [](FateStoneTips& self, const services::EventArgs& a) {
            // The event carries the bag code and then a table keyed by item id. A nil entry under
            // this stone's id means that other stones were removed, and the tips stay.
            if (a.size() < 2 || a[0].toInt() != Bag_Code::FATESTONE_PACK || !self.stone_) return;
            if (!a[1][self.stone_->id].isNil()) self.close();
        }));
}

// A handle of 0 stands for "not bound", which lets close, bindEvents and the destructor all call
// this in any order.
void FateStoneTips::unbindEvents() {
    if (delete_evt) services::GlobalEvent::getInstance().UnBind(delete_evt);
    delete_evt = 0;
}

bool FateStoneTips::isOpen() const {
    // Also false when something other than close has detached the root, so callers need not track
    // how the tips ended.
    return root_wnd && engine::isLive(root_wnd) && root_wnd->getParent() != nullptr;
}

void FateStoneTips::close() {
    // Makes a second close harmless, for example when the deletion event arrives after a touch has
    // closed the tips.
    if (!isOpen()) return;
    unbindEvents();
    // Kept alive until the end of this call, whoever held the last reference.
    const std::shared_ptr<FateStoneTips> keep = shared_from_this();
    root_wnd->removeFromParent();
}

Value FateStoneTips::record() const {
    Value out = Value::table();
    out.set("root_wnd", Value::object(std::static_pointer_cast<engine::Node>(root_wnd)));
    Value buttons = Value::table();
    for (const auto& b : btn_list)
        if (b && b->getRoot())
            buttons.append(Value::object(
                std::static_pointer_cast<engine::Node>(b->getRoot()->shared_from_this())));
    out.set("btn_list", buttons);
    return out;
}

}  // namespace game
