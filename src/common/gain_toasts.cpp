/*
 * Builds the toasts for gained assets and goods, and queues and stacks the toasts that report
 * changed values. GlobalAssetsMsg and GlobalGoodsMsg come from create(), which lays out the fixed
 * parts, and are then filled by setData(). Changes go another way: push() stores them,
 * startRelease() starts a ticket, and tick() hands one at a time to the show function; a box given
 * to addShown() rises, fades and leaves. ChangeToastList thus keeps two separate lists, the
 * changes still waiting and the boxes on screen.
 */
#include "common/gain_toasts.h"

#include <algorithm>
#include <utility>

#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "services/global_time_ticket.h"

namespace common {

using engine::Value;

namespace {

engine::Color4B color4(int64_t index) {
    return config::ConfigColor::color4(index).value_or(engine::Color4B{255, 255, 255, 255});
}

double labelWidth(const base::SizedLabelPtr& label) {
    return label ? label->getContentSize().width : 0;
}

}  // namespace

// ---------------------------------------------------------------- AssetTipItem

int64_t AssetTipItem::colorCode(int64_t bid) {
    switch (bid) {
        case 2:
            return 229;
        case 4:
            return 230;
        case kPartnerExpBid:
            return 231;
        default:
            return 5;
    }
}

// The item is a plain object around a small node tree, not a node itself. When the parent is not
// live, the tree stays unattached and is held by the item alone, so the setters still work.
std::shared_ptr<AssetTipItem> AssetTipItem::New(const engine::NodePtr& parent) {
    auto item = std::make_shared<AssetTipItem>();
    item->root_ = engine::Widget::create();
    if (engine::isLive(parent)) parent->addChild(item->root_);
    item->icon_ = createSprite("", 0, 0, item->root_, engine::Vec2{0, 0.5});
    item->icon_->setScale(0.35);
    item->label_ = createWithSystemFont("", GlobalConstants::getInstance().DEFAULT_FONT, 22);
    item->label_->setTextColor(color4(5));
    item->label_->setAnchorPoint(0, 0.5);
    item->label_->setPosition(0, 0);
    item->root_->addChild(item->label_);
    return item;
}

void AssetTipItem::setData(const Value& entry) {
    const int64_t bid = entry["bid"].toInt(0);
    label_->setString(entry["count"].toText());
    label_->setTextColor(color4(colorCode(bid)));
    // The partner experience code has a fixed picture name and skips the table. For a code without
    // a name the icon keeps its previous texture, and the count is still shown.
    const std::string key =
        bid == kPartnerExpBid ? std::string("hero_exp") : config::EnumsTables::assetKey(bid);
    if (key.empty()) {
        engine::logError("AssetTipItem: no asset of code %lld", static_cast<long long>(bid));
    } else {
        loadSpriteTexture(icon_, PathTool::getCommonRes(key));
    }
    icon_->setPosition(labelWidth(label_), 0);
}

void AssetTipItem::setPosition(const engine::Vec2& point) {
    root_->setPosition(point);
}

engine::Size AssetTipItem::getContentSize() const {
    return {labelWidth(label_) + 40, 30};
}

// ---------------------------------------------------------------- GlobalAssetsMsg

std::shared_ptr<GlobalAssetsMsg> GlobalAssetsMsg::create() {
    // Building is a separate step after construction, so the children are added to a node that its
    // shared pointer already owns. setData() uses back_ and container_, which are null until
    // build() has run.
    auto toast = Node::make<GlobalAssetsMsg>();
    toast->build();
    return toast;
}

GlobalAssetsMsg::GlobalAssetsMsg() = default;

void GlobalAssetsMsg::build() {
    setContentSize(kWidth, kHeight);
    setAnchorPoint(0.5, 0);
    setCascadeOpacityEnabled(true);
    back_ = createScale9Sprite(PathTool::getBgRes("asset_tips_back"));
    back_->setContentSize(kWidth, kHeight);
    back_->setAnchorPoint(0.5, 0.5);
    back_->setPosition(kWidth / 2, kHeight / 2);
    addChild(back_);
    container_ = engine::Layout::create();
    container_->setAnchorPoint(0.5, 0);
    addChild(container_);
    auto gained = createWithSystemFont("获得", GlobalConstants::getInstance().DEFAULT_FONT, 22);
    gained->setTextColor(color4(5));
    gained->setAnchorPoint(0, 0);
    gained->setPosition(0, 14);
    container_->addChild(gained);
}

void GlobalAssetsMsg::setData(const Value& list) {
    // The first item starts at 50 to leave room for the word in front. Items are added and none
    // are removed, and x starts at 50 again, so a toast takes one call: a second list would land
    // on top of the first.
    double x = 50;
    for (int64_t i = 1; i <= list.size(); ++i) {
        auto item = AssetTipItem::New(container_);
        item->setData(list[i]);
        item->setPosition({x, 28});
        x += item->getContentSize().width + 20;
        items_.push_back(std::move(item));
    }
    double width = kWidth;
    // x ends 20 past the last item, the gap for a next one. Two items 76 and 86 wide give 50, 146,
    // 252: the contents are 232 wide and get centred in the normal width. At 270 or more the toast
    // grows instead: x = 300 gives a width of 480, which is 100 free, 280 of contents and 100
    // free.
    if (x < 270) {
        container_->setPositionX((kWidth - x + 20) / 2);
    } else {
        width = x + 180;
        container_->setPositionX(100);
    }
    setContentSize(width, kHeight);
    back_->setContentSize(width, kHeight);
    back_->setPosition(width / 2, kHeight / 2);
}

// ---------------------------------------------------------------- GlobalGoodsMsg

std::shared_ptr<GlobalGoodsMsg> GlobalGoodsMsg::create() {
    auto toast = Node::make<GlobalGoodsMsg>();
    toast->build();
    return toast;
}

GlobalGoodsMsg::GlobalGoodsMsg() = default;

base::SizedLabelPtr GlobalGoodsMsg::createLabel(const engine::Color4B& colour,
                                                std::optional<engine::Color4B> outlineColour,
                                                double size) {
    auto label = createWithSystemFont("", GlobalConstants::getInstance().DEFAULT_FONT, size);
    label->setTextColor(colour);
    if (outlineColour) label->enableOutline(*outlineColour, 2);
    label->setAnchorPoint(0, 1);
    return label;
}

void GlobalGoodsMsg::build() {
    constexpr double kW = 390;
    constexpr double kH = 85;
    const engine::Vec2 cell{65, 42.5};
    setContentSize(kW, kH);
    setAnchorPoint(0.5, 0);
    setCascadeOpacityEnabled(true);
    auto back = createScale9Sprite(PathTool::getBgRes("asset_tips_back"));
    back->setContentSize(kW, kH);
    back->setAnchorPoint(0.5, 0.5);
    back->setPosition(kW / 2, kH / 2);
    addChild(back);
    const std::string firstFrame = PathTool::getBgRes("qualitycell1");
    auto cellBack = createSprite(PathTool::getBgRes("cell"), cell.x, cell.y, nullptr);
    cellBack->setScale(0.7);
    addChild(cellBack);
    frame_ = createSprite(firstFrame, cell.x, cell.y, nullptr);
    frame_->setScale(0.7);
    addChild(frame_);
    icon_ = createSprite(firstFrame, cell.x, cell.y, nullptr);
    addChild(icon_);
    name_ = createLabel(color4(57), color4(73), 22);
    name_->setAnchorPoint(0, 0.5);
    name_->setPosition(115, 42.5);
    addChild(name_);
    count_ = createLabel(color4(57), color4(73), 22);
    count_->setAnchorPoint(0, 0.5);
    count_->setPosition(295, 42.5);
    addChild(count_);
}

void GlobalGoodsMsg::setData(int64_t kind, int64_t bid, const Value& count) {
    if (kind == kAsset) {
        const std::string key = config::EnumsTables::assetKey(bid);
        if (key.empty()) {
            engine::logError("GlobalGoodsMsg: no asset of code %lld", static_cast<long long>(bid));
        } else {
            loadSpriteTexture(icon_, PathTool::getCommonRes(key));
        }
        name_->setString(config::EnumsTables::assetName(bid));
        if (auto c = config::ConfigColor::quality4BColor(1)) name_->setTextColor(*c);
        count_->setString(std::string("x").append(count.toText()));
        icon_->setScale(0.7);
    } else if (kind == kItem) {
        // An item the table does not know changes nothing, so the placeholder icon and empty texts
        // from build() stay. A missing quality counts as 1; quality 3 takes the frame
        // qualitycell3. Where no colour exists for the quality, the name keeps its earlier one.
        const Value item = config::ItemTable::get(bid);
        if (item.isTable()) {
            const int64_t quality = item["quality"].toInt(1);
            loadSpriteTexture(icon_, PathTool::getItemResByBid(bid));
            name_->setString(item["name"].toText());
            if (auto c = config::ConfigColor::quality4BColor(quality)) name_->setTextColor(*c);
            loadSpriteTexture(frame_, PathTool::getBgRes("qualitycell" + std::to_string(quality)));
            count_->setString(std::string("x").append(count.toText()));
            icon_->setScale(0.7);
        }
    } else {
        engine::logError("GlobalGoodsMsg: unknown kind %lld", static_cast<long long>(kind));
    }
    // Must come after the texts are set, because it needs the name's final width: the name starts
    // at 115, so a width of 80 puts the count at 215.
    count_->setPosition(name_->getPositionX() + labelWidth(name_) + 20, 45);
}

// ---------------------------------------------------------------- change toasts

engine::NodePtr makeChangeToastBox(const std::string& wordImage, const std::string& digitImage,
                                   const Value& value) {
    if (wordImage.empty()) return nullptr;
    auto box = engine::Widget::create();
    box->setCascadeOpacityEnabled(true);
    box->setAnchorPoint(0.5, 0);
    auto word = createSprite(wordImage, 0, 0, box, engine::Vec2{0, 0});
    const engine::Size wordSize = word->getContentSize();
    // The absolute value as written: the sign goes, the digits stay.
    std::string magnitude = value.isNumber() ? value.toText() : Value(value.toNumber(0)).toText();
    if (!magnitude.empty() && magnitude.front() == '-') magnitude.erase(0, 1);
    // The slash is the character just before 0 in ASCII, so as the atlas's first character it
    // makes cell 0 the slash picture and digit d cell d + 1. A value of -38 becomes /38 and shows
    // cells 0, 4 and 9, each 19 wide, 57 in total.
    auto digits = engine::TextAtlas::create("/" + magnitude, digitImage, 19, 24, "/");
    digits->setAnchorPoint(0, 0);
    digits->setPosition(wordSize.width + 10, 2);
    box->addChild(digits);
    box->setContentSize(digits->getPositionX() + digits->getContentSize().width, wordSize.height);
    return box;
}

bool changeToastsMayShow() {
    using base::FeatureLinks;
    // The scene query must be true and the other three false. The queries stop at the first one
    // that rules the toast out.
    return !FeatureLinks::call("Battle.inFight").truthy() &&
           FeatureLinks::call("SceneModel.isLoadState").truthy() &&
           !FeatureLinks::call("DengluMgr.getChangeUsrState").truthy() &&
           !FeatureLinks::call("StoryCtrl.is_black_screen").truthy();
}

ChangeToastList::ChangeToastList(ChangeToastConfig config, ShowFn show)
    : config_(config), show_(std::move(show)) {}

ChangeToastList::~ChangeToastList() {
    stopRelease();
}

void ChangeToastList::push(Args change) {
    // Makes room by dropping the oldest changes: with a length of 3, pushing d onto a, b, c leaves
    // b, c, d. The check for an empty list comes first, so a length of 0 ends the loop and still
    // keeps the newest change.
    while (!waiting_.empty() && waiting_.size() >= config_.SaveAttrLength)
        waiting_.pop_front();
    waiting_.push_back(std::move(change));
}

void ChangeToastList::startRelease() {
    if (waiting_.empty() || isReleasing()) return;
    timer_ = services::GlobalTimeTicket::getInstance().add(bindAlive(this, &ChangeToastList::tick),
                                                           config_.delay_time);
}

void ChangeToastList::stopRelease() {
    if (timer_ != 0) services::GlobalTimeTicket::getInstance().remove(timer_);
    timer_ = 0;
}

bool ChangeToastList::isReleasing() const {
    // A stored number is not enough, as the ticket may have been removed elsewhere; startRelease()
    // can then add a new one.
    return timer_ != 0 && services::GlobalTimeTicket::getInstance().hasTicket(timer_);
}

void ChangeToastList::tick() {
    if (!waiting_.empty()) {
        if (changeToastsMayShow()) {
            // The change is taken off the list before show_ runs, so show_ may push further
            // changes, and these keep the ticket going. When toasts may not show, the waiting
            // changes are dropped, not put off until later.
            Args change = std::move(waiting_.front());
            waiting_.pop_front();
            if (show_) show_(change);
        } else {
            waiting_.clear();
        }
    }
    if (waiting_.empty()) stopRelease();
}

void ChangeToastList::addShown(const engine::NodePtr& box, engine::Vec2 start,
                               std::function<void()> onLeave) {
    if (!engine::isLive(box)) return;
    shown_.push_back(box);
    layout(start);
    const double rise = config_.speed * config_.delay;
    const engine::Node* key = box.get();
    // The box moves and fades at the same time, and the steps after that wait for the longer of
    // the two. A speed of 60 and a delay of 2 give a rise of 120. The raw pointer serves just to
    // find the box again in shown_, and onLeave runs once the box is off that list.
    box->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::MoveBy::create(config_.delay, {0, rise}),
              engine::Sequence::create({engine::FadeIn::create(config_.fade_time),
                                        engine::FadeOut::create(config_.hide_time)})}),
         engine::Hide::create(),
         engine::CallFunc::create(bindAlive(this, [this, key, onLeave = std::move(onLeave)] {
             leave(key);
             if (onLeave) onLeave();
         }))}));
}

void ChangeToastList::layout(engine::Vec2 start) {
    if (shown_.empty()) return;
    const engine::NodePtr& newest = shown_.back();
    if (engine::isLive(newest)) newest->setPosition(start);
    if (shown_.size() < 2 || !engine::isLive(newest)) return;
    double height = start.y + newest->getContentSize().height;
    // Goes from the second newest box to the oldest and lifts those that are too low. With start.y
    // 100 and boxes 30 high, one at 110 goes to 130 and the next at 140 to 160, while one at 300
    // stays and leaves the height as it is.
    for (size_t i = shown_.size() - 1; i-- > 0;) {
        const engine::NodePtr& box = shown_[i];
        if (!engine::isLive(box) || box->getPositionY() >= height) continue;
        box->setPosition(start.x, height);
        height += box->getContentSize().height;
    }
}

void ChangeToastList::leave(const engine::Node* box) {
    const auto it = std::find_if(shown_.begin(), shown_.end(),
                                 [box](const engine::NodePtr& n) { return n.get() == box; });
    if (it == shown_.end()) return;
    // This copy keeps the node alive after erase() has dropped the list's pointer, so that it can
    // still be taken from its parent.
    const engine::NodePtr node = *it;
    shown_.erase(it);
    doRemoveFromParent(node);
}

}  // namespace common
