/*
 * Shows an item popup with icon, name, description, rows of ways to get the item, and use and sell
 * buttons. createRootWnd builds the nodes, setData fills them from the record and the item table,
 * and adjustPosition then stacks the blocks, so the source list must be built before it runs. The
 * buttons send requests through BackPackCtrl and are locked for a while; the window closes when a
 * use or sell success event arrives, not when the request goes out. Touch, event and timer
 * callbacks hold weak pointers, so a late one does not reach a destroyed window.
 */
#include "game/backpack/tips/back_pack_goods_tips.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_goods_type.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/modal_layer.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/source_constants.h"
#include "game/backpack/tips/back_pack_gift_item.h"
#include "game/backpack/tips/back_pack_goods_source.h"
#include "game/backpack/tips/back_pack_sell_alert.h"
#include "services/global_time_ticket.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

constexpr double kBottomMargin = 20;
constexpr double kMessageHeight = 102;
constexpr double kTitleHeight = 45;
constexpr double kBtnWidth = 123;
constexpr double kBtnHeight = 66;
// Source rows are 46 high, so a step of 60 leaves a gap of 14 between them.
constexpr double kRowStep = 60;
constexpr double kListMaxHeight = 160;
constexpr double kBarHeight = 37;
// Gift rows are 32 high, so a step of 37 leaves a gap of 5.
constexpr double kGiftRowStep = 37;
constexpr int kGiftRows = 4;
// Ticket names shared by lockButton, which adds the tickets, and closeCallback, which removes
// them. They are fixed, not made per window.
constexpr const char* kUseTimer = "use_btn_enabled";
constexpr const char* kSellTimer = "sell_btn_enabled";

// The side button image of the older tips.
std::string btn4Image() {
    return common::PathTool::getBtnRes("btn4");
}

// Gives the row text for a key of a keyed `source` table. Any other key yields an empty string,
// and setSourceInfo still makes a row for it.
std::string otherSourceText(const std::string& key) {
    if (key == "sys") return "系统赠送";
    if (key == "bind") return "绑定掉落";
    if (key == "npc_shop" || key == "shop") return "商店购买";
    return "";
}

}  // namespace

std::shared_ptr<BackPackGoodsTips> BackPackGoodsTips::New(const Value& data,
                                                          std::optional<int64_t> bagCode,
                                                          std::optional<int64_t> usefulType,
                                                          std::optional<int64_t> heroBid) {
    return std::make_shared<BackPackGoodsTips>(data, bagCode, usefulType, heroBid);
}

// Omitted codes fall back to bag 1, useful type 0 and hero 0. No nodes are made here, since
// createRootWnd calls shared_from_this, which needs an owner first.
BackPackGoodsTips::BackPackGoodsTips(const Value& record, std::optional<int64_t> bagCode,
                                     std::optional<int64_t> usefulType,
                                     std::optional<int64_t> heroBid)
    : data(record),
      bag_code(bagCode.value_or(1)),
      useful_type(usefulType.value_or(0)),
      hero_bid(heroBid.value_or(0)) {
    view_tag = services::ViewMgrTag::MSG_TAG;
}

// Covers a window destroyed without closeCallback. That method sets each handle to 0, so after a
// normal close nothing is unbound a second time.
BackPackGoodsTips::~BackPackGoodsTips() {
    auto& bus = services::GlobalEvent::getInstance();
    if (sell_event_) bus.UnBind(sell_event_);
    if (use_event_) bus.UnBind(use_event_);
}

void BackPackGoodsTips::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    layer = common::createModalLayer();
    layer->setName("back_pack_goods_tips");
    root_wnd = layer;
    // The open window lives while its nodes do.
    common::keepAliveWith(layer, shared_from_this());

    main_container = engine::Widget::create();
    main_container->setName("main_container");
    main_container->setTouchEnabled(true);
    main_container->setAnchorPoint(0.5, 0.5);
    main_container->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0);
    layer->addChild(main_container);
    background = common::createScale9Sprite(common::PathTool::getBgRes("bg_2"));
    background->setName("background");
    background->setAnchorPoint(0, 0);
    main_container->addChild(background);

    source_container = engine::Widget::create();
    source_container->setName("source_container");
    source_container->setAnchorPoint(0, 0);
    main_container->addChild(source_container);

    message_container = engine::Widget::create();
    message_container->setName("message_container");
    message_container->setAnchorPoint(0, 0);
    message_container->setContentSize({WIDTH, kMessageHeight});
    main_container->addChild(message_container);
    goods_item = common::GoodsItem::New(message_container);
    goods_item->setAnchorPoint(0, 0);
    goods_item->setPosition(21, 8);
    name_label = common::createLabel2(26, 5, {}, 134, 82, std::string(), message_container);
    name_label->setName("name");
    name_label->setAnchorPoint(0, 1);
    desc_label = common::createLabel2(18, 127, {}, 134, 47, std::string(), message_container);
    desc_label->setName("desc");
    desc_label->setAnchorPoint(0, 1);
    desc_label->setMaxLineWidth(215);

    title_container = engine::Widget::create();
    title_container->setName("title_container");
    title_container->setAnchorPoint(0, 1);
    title_container->setContentSize({WIDTH, kTitleHeight});
    main_container->addChild(title_container);
    const std::string closeImage = common::PathTool::getBtnRes("close3");
    auto closeBtn = engine::Button::create(closeImage, closeImage, "");
    closeBtn->setName("close_btn");
    closeBtn->setTouchEnabled(true);
    closeBtn->setAnchorPoint(1, 0.5);
    closeBtn->setPosition(WIDTH, kTitleHeight / 2);
    title_container->addChild(closeBtn);

    // Both buttons start at height 0; adjustPosition gives them their real place once the panel
    // height is known.
    auto makeSide = [this](const char* label, const char* name) {
        auto btn = common::createButton2(btn4Image(), main_container, kBtnWidth, kBtnHeight, 30,
                                         117, label, WIDTH, 0);
        btn->getRoot()->setName(name);
        if (auto* image = btn->getButton()->getRendererNormal()) image->setFlippedX(true);
        return btn;
    };
    use_btn = makeSide("使用", "use_btn");
    use_btn->setVisible(false);
    sell_btn = makeSide("出售", "sell_btn");
    // An item can be sold only when its bind value is 0, read from the GoodsVo if the record holds
    // one and from the plain table otherwise.
    sell_btn->setVisible(common::GoodsVo::of(data) ? common::GoodsVo::of(data)->bind == 0
                                                   : !data.isNil() && data["bind"].toInt() == 0);

    std::weak_ptr<BackPackGoodsTips> weak = weak_from_this();
    // Turns a member function into a touch listener that reacts to ENDED alone. The generic first
    // parameter lets it serve the layer, the close button and the side buttons alike.
    auto onTouch = [weak](void (BackPackGoodsTips::*fn)()) {
        return [weak, fn](auto*, TouchType t) {
            if (t != TouchType::ENDED) return;
            if (auto self = weak.lock()) (self.get()->*fn)();
        };
    };
    layer->addTouchEventListener(onTouch(&BackPackGoodsTips::close));
    closeBtn->addTouchEventListener(onTouch(&BackPackGoodsTips::close));
    use_btn->addTouchEventListener(onTouch(&BackPackGoodsTips::onUse));
    sell_btn->addTouchEventListener(onTouch(&BackPackGoodsTips::onSell));

    auto& bus = services::GlobalEvent::getInstance();
    // The event arguments are ignored, so any successful sale or use closes the window, not just
    // one of the item shown.
    auto closeOn = [weak](const services::EventArgs&) {
        if (auto self = weak.lock()) self->close();
    };
    sell_event_ = bus.Bind(BackPackEvent::SELL_GOODS_SUCCESS, closeOn);
    use_event_ = bus.Bind(BackPackEvent::USE_GOODS_SUCCESS, closeOn);

    if (!data.isNil()) {
        setData();
    } else {
        // Without a record there is nothing to sell, and the layout has to be run here because
        // setData, which otherwise ends with it, is skipped.
        sell_btn->setVisible(false);
        adjustPosition();
    }
}

void BackPackGoodsTips::close() {
    // Closing may release the nodes that keep this object alive; the local pointer holds it until
    // the base call has returned.
    const auto keep = shared_from_this();
    BaseView::close();
}

void BackPackGoodsTips::closeCallback() {
    auto& bus = services::GlobalEvent::getInstance();
    // The handle is zeroed as it is unbound, which also tells the destructor that nothing is left
    // to do.
    if (sell_event_) bus.UnBind(std::exchange(sell_event_, 0));
    if (use_event_) bus.UnBind(std::exchange(use_event_, 0));
    if (goods_item) goods_item->DeleteMe();
    goods_item.reset();
    if (main_container) main_container->removeAllChildren();
    auto& timers = services::GlobalTimeTicket::getInstance();
    // A pending unlock is dropped with the window, so its ticket does not linger under a name the
    // next window will use.
    for (const char* name : {kSellTimer, kUseTimer}) {
        if (timers.hasTicket(name)) timers.remove(name);
    }
    BaseView::closeCallback();
}

// Needs the nodes from createRootWnd and a record that is not nil. It also sets the ids that onUse
// and onSell send later.
void BackPackGoodsTips::setData() {
    const common::GoodsVo* vo = common::GoodsVo::of(data);
    item_bid = common::itemBidOf(data);
    item_id = vo ? vo->id : data["id"].toInt();
    item_num = 1;
    const Value row = config::ItemTable::get(item_bid);
    // A record without a GoodsVo, such as a bare table, is shown as a plain item made from its
    // bid. The count is then set to 1 in both cases, to match item_num.
    goods_item->setData(vo ? data : common::plainItem(item_bid, 1));
    goods_item->setNum(Value(1));
    name_label->setString(row["name"].toText());
    desc_label->setString(row["desc"].toText());
    // Only the first entry of use_type counts, and the list is indexed from 1. Values 2 and 3 show
    // the use button; others leave it hidden.
    const int64_t firstUse = row["use_type"][1].toInt();
    use_btn_isVisible = firstUse == 2 || firstUse == 3;
    use_btn->setVisible(use_btn_isVisible);
    // Overrides the bag passed to the constructor, so requests for these goods go out with bag 1.
    if (common::CommonGoodsType::isRoleBagGoods(item_bid)) bag_code = 1;
    setSourceInfo(row);
    adjustPosition();
}

// Gathers the entries first and lays them out afterwards, as the row positions depend on their
// number. With no entries the container keeps height 0 and gets no title, so the panel closes up
// around it.
void BackPackGoodsTips::setSourceInfo(const Value& row) {
    source_container->removeAllChildren();
    source_container->setContentSize({WIDTH, 0});
    // Each entry: a dungeon id, or the text of another way.
    struct Entry {
        std::optional<int64_t> dungeon;
        std::string text;
    };
    std::vector<Entry> entries;
    const Value source = row["source"];
    // Keyed: "dungeon" with dungeon ids, every other key one way. Listed: ways-to-obtain ids,
    // a dungeon way giving one row per dungeon.
    auto dungeons = [&entries](const Value& ids) {
        for (const Value& id : ids.elements())
            entries.push_back({id.toInt(), ""});
    };
    if (source.isTable()) {
        source.forEach([&](const engine::Key& key, const Value& value) {
            if (key.isText() && key.asText() == "dungeon") {
                dungeons(value);
            } else if (key.isText()) {
                entries.push_back({std::nullopt, otherSourceText(key.asText())});
            } else {
                const Value way = base::Config::get("SourceData")[value.toInt()];
                // An id without a SourceData record is skipped and takes up no row.
                if (way.isNil()) return;
                const std::string kind = way["source"].toText();
                // Both dungeon kinds expand into one row per id in `args`, so a single way can add
                // several rows.
                if (kind == SourceConstants::DUNG_EASY || kind == SourceConstants::DUNG_HARD) {
                    dungeons(way["args"]);
                } else {
                    entries.push_back({std::nullopt, way["name"].toText()});
                }
            }
        });
    }
    const int n = static_cast<int>(entries.size());
    if (n == 0) return;
    // The last row needs no full step below the title, hence the 16 less: two rows give 104, five
    // give 284, of which 160 is shown.
    const double listHeight = kRowStep * n - 16;
    const double shown = std::min(listHeight, kListMaxHeight);
    engine::NodePtr holder = source_container;
    // Three rows make 164, just over the limit, yet need no scrolling: the top one ends at 120 +
    // 46 = 166, still below the title at 175.
    if (n > 3) {
        base_scroll_view = common::createScrollView(WIDTH, kListMaxHeight, 0, 0, source_container);
        base_scroll_view->setName("source_scroll");
        base_scroll_view->setInnerContainerSize({WIDTH, listHeight});
        holder = base_scroll_view;
    }
    std::weak_ptr<BackPackGoodsTips> weak = weak_from_this();
    for (int k = 1; k <= n; ++k) {
        const Entry& e = entries[k - 1];
        auto cell = BackPackGoodsSource::New(holder);
        cell->getRootWnd()->setName("source_row");
        cell->setAnchorPoint(0, 0);
        // Rows run from the top down while y grows upward. With five rows the first lies at 16 +
        // 284 - 60 = 240 and the last at 0.
        cell->setPosition(30, 16 + listHeight - kRowStep * k);
        if (e.dungeon) {
            cell->setDungeonSource(*e.dungeon);
            // The main bag view is closed even if this window has already gone; only the window's
            // own close depends on the weak pointer. Text rows get no callback.
            cell->addCallBack([weak] {
                base::FeatureLinks::call("DungeonCtrl.openGLZFb", {Value(true)});
                if (auto self = weak.lock()) self->close();
                BackPackCtrl::getInstance().closeMainView();
            });
        } else {
            cell->setOtherSource(e.text);
        }
    }
    createTitleByLabel(source_container, "来源", 0, shown + 15);
    // The height covers the list, a gap of 15 and 40 for the title bar, so two rows give 159.
    // adjustPosition reads this value.
    source_container->setContentSize({WIDTH, shown + 15 + 40});
}

// The caller may pass no parent and attach the returned bar itself.
std::shared_ptr<engine::Widget> BackPackGoodsTips::createTitleByLabel(const engine::NodePtr& parent,
                                                                      const std::string& text,
                                                                      double x, double y) {
    auto bar = engine::Widget::create();
    bar->setName("title:" + text);
    bar->setAnchorPoint(0, 0);
    bar->setContentSize({WIDTH, kBarHeight});
    bar->setPosition(x, y);
    auto strip = common::createScale9Sprite(common::PathTool::getBgRes("bg_jianbian1"));
    strip->setAnchorPoint(0, 0);
    strip->setPosition(12, 0);
    strip->setContentSize({WIDTH - 12, kBarHeight});
    bar->addChild(strip);
    auto label = common::createLabel2(22, 120, {}, 27, kBarHeight / 2, text, bar);
    label->setAnchorPoint(0, 0.5);
    if (parent) parent->addChild(bar);
    return bar;
}

// Stacks from the bottom: margin, sources, message. With two source rows the panel is 20 + 159 +
// 102 = 281 high. Run it again whenever the source container changes height.
void BackPackGoodsTips::adjustPosition() {
    double y = kBottomMargin;
    source_container->setPosition(0, y);
    y += source_container->getContentSize().height;
    message_container->setPosition(0, y);
    y += kMessageHeight;
    // The title container is anchored at its top edge, so it hangs down over the upper 45 of the
    // message block and adds nothing to the height.
    title_container->setPosition(0, y);
    main_container->setContentSize({WIDTH, y});
    background->setContentSize({WIDTH, y});
    const auto& g = common::GlobalConstants::getInstance();
    main_container->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0);
    if (use_btn_isVisible) {
        // Two buttons of 66 with a gap of 16 span 148, and 82 is one button plus the gap. At
        // height 281 sell goes to 66.5 and use to 148.5; alone, sell goes to 107.5.
        use_btn->setPosition(WIDTH, (y - 148) / 2 + 82);
        sell_btn->setPosition(WIDTH, (y - 148) / 2);
    } else {
        sell_btn->setPosition(WIDTH, (y - kBtnHeight) / 2);
    }
}

// Blocks repeated presses after a request. The timer gives the button back whether or not a reply
// has come, so a failed request can be tried again.
void BackPackGoodsTips::lockButton(const std::shared_ptr<common::CustomButton>& btn,
                                   const char* timer) {
    btn->setTouchEnabled(false);
    std::weak_ptr<common::CustomButton> weak = btn;
    services::GlobalTimeTicket::getInstance().add(
        [weak] {
            if (auto b = weak.lock()) b->setTouchEnabled(true);
        },
        1, 1, timer);
}

// Sends the request and leaves the window open until the success event.
void BackPackGoodsTips::onUse() {
    if (data.isNil()) return;
    BackPackCtrl::getInstance().send_10505(bag_code, item_id, item_num, useful_type, hero_bid);
    lockButton(use_btn, kUseTimer);
}

void BackPackGoodsTips::onSell() {
    const Value row = config::ItemTable::get(item_bid);
    // Quality 2 and below is sold at once; from 3 up the player has to confirm first.
    if (row["quality"].toInt() <= 2) {
        requestSellGoods();
        return;
    }
    std::weak_ptr<BackPackGoodsTips> weak = weak_from_this();
    BackPackSellAlert::show(
        common::tipsFormat("是否出售 %s x%s", {Value(setGoodsNameStr()), Value(item_num)}),
        std::string("出售"),
        [weak] {
            if (auto self = weak.lock()) self->requestSellGoods();
        },
        std::string("取消"));
}

void BackPackGoodsTips::requestSellGoods() {
    BackPackCtrl::getInstance().send_10504(bag_code, item_id, item_bid, item_num);
    lockButton(sell_btn, kSellTimer);
}

// Wraps the item name in markup coloured by quality, for the alert's text. An item without a table
// row gives an empty string.
std::string BackPackGoodsTips::setGoodsNameStr() const {
    const Value row = config::ItemTable::get(item_bid);
    if (row.isNil()) return "";
    return common::tipsFormat(
        "<div fontcolor=%s>%s</div>",
        {Value(config::ConfigColor::qualityColorStr(row["quality"].toInt(1))), row["name"]});
}

// Replaces the rows inside the scroll view, which exists only when setSourceInfo found more than
// three entries; otherwise the call does nothing.
void BackPackGoodsTips::setGiftInfo(int64_t bid) {
    if (!base_scroll_view) return;
    base_scroll_view->removeAllChildren();
    // Four rows need 4 * 37 - 5 = 143, so a view 160 high keeps 160. Row 1 then lies at 5 + 160 -
    // 37 = 128 and row 4 at 17.
    const double height =
        std::max(kGiftRows * kGiftRowStep - 5, base_scroll_view->getContentSize().height);
    for (int i = 1; i <= kGiftRows; ++i) {
        auto row = BackPackGiftItem::New(base_scroll_view);
        row->setData(bid, 1000 + i);
        row->setPosition(88, 5 + height - kGiftRowStep * i);
        row->addCallBack([] {});
    }
    base_scroll_view->setInnerContainerSize({WIDTH, height});
}

// May be called before the nodes exist. It leaves use_btn_isVisible alone, so adjustPosition still
// places the buttons by that flag, and a later setData can show the use button again.
void BackPackGoodsTips::hideButtons() {
    if (use_btn) use_btn->setVisible(false);
    if (sell_btn) sell_btn->setVisible(false);
}

}  // namespace game
