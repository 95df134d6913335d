/*
 * Shows a player's card with a list of entries below it, as a single popup on the message layer.
 * show keeps a copy of the record, has the nodes built on first use or after they were released,
 * places the panel and then has the rows made and the card filled in. The rows come first in that
 * step, since the height they add decides where background, card and list stand. close drops the
 * rows and hides the panel, so the next show can reuse it.
 */
#include "common/menu_mgr.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/menu_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/text_atlas.h"
#include "services/view_manager.h"

namespace common {

namespace {

using engine::Value;
using engine::Vec2;

constexpr double kItemHeight = MenuItem::height;
// Five rows take 5 * 64 = 320 and fit; a sixth makes 384, so from then on the list scrolls.
constexpr double kMaxListHeight = 340;
constexpr double kVipDigitsBack = 28;

std::unique_ptr<MenuMgr>& instance() {
    static std::unique_ptr<MenuMgr> one;
    return one;
}

base::SizedLabelPtr text(const engine::NodePtr& parent, double size, int64_t colour, double x,
                         double y, const std::string& s) {
    auto label = createLabel2(size, colour, {}, x, y, s, parent);
    // The anchor makes x the left edge and y the middle line, so a caption and its value given the
    // same y stand level whatever their widths.
    label->setAnchorPoint(Vec2{0, 0.5});
    return label;
}

}  // namespace

MenuMgr& MenuMgr::getInstance() {
    auto& one = instance();
    if (!one) one.reset(new MenuMgr());
    return *one;
}

void MenuMgr::DeleteMe() {
    instance().reset();
}

MenuMgr::~MenuMgr() {
    clearItems();
    // The binding's callback holds this object's bare pointer, so it must be undone before the
    // object goes.
    if (item_click != 0) services::GlobalEvent::getInstance().UnBind(item_click);
    if (engine::isLive(panel)) panel->removeFromParent();
}

bool MenuMgr::layoutBase() {
    // A director reset releases the nodes: they are built again.
    if (isLayoutBase_ && engine::isLive(panel)) return true;
    const engine::NodePtr layer = services::ViewManager::getInstance().getLayerByName("msg");
    // Without a live message layer nothing has been touched yet: show gives up and its next call
    // tries again.
    if (!engine::isLive(layer)) return false;
    const GlobalConstants& k = GlobalConstants::getInstance();

    panel = engine::Layout::create();
    panel->setContentSize(baseW, baseH);
    layer->addChild(panel);
    topLayer = engine::Layout::create();
    // Twice the screen in both directions and set back by one screen, so it reaches a full screen
    // left, right, above and below the panel's origin, wherever the panel is put.
    topLayer->setContentSize(k.SCREEN_WIDTH * 2.0, k.SCREEN_HEIGHT * 2.0);
    topLayer->setPosition(-k.SCREEN_WIDTH, -k.SCREEN_HEIGHT);
    topLayer->setTouchEnabled(true);
    // Touches are not swallowed: the tap that closes the popup still reaches what lies under this
    // layer.
    topLayer->setSwallowTouches(false);
    topLayer->addTouchEventListener([this](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED) close();
    });
    panel->addChild(topLayer);

    bg = createScale9Sprite(PathTool::getBgRes("bg_13"));
    bg->setAnchorPoint(0, 1);
    bg->setContentSize({baseW, baseH});
    bg->setPosition(0, baseH);
    panel->addChild(bg);
    card = engine::Layout::create();
    card->setContentSize(baseW, baseH);
    bg->addChild(card);

    head_bg = createSprite(PathTool::getBgRes("head_bg"), 10, baseH - 10, card, Vec2{0, 1});
    const engine::Size hb = head_bg->getContentSize();
    head = createSprite(PathTool::getHeadRes("default_head"), hb.width / 2, hb.height / 2, head_bg);
    head->setScale(0.62);
    auto plate =
        createSprite(PathTool::getImage("friend", "lev_back"), hb.width, 0, head_bg, Vec2{1, 0});
    plate->setScaleX(0.62);
    lev_label = createLabel2(18, 303, 184, hb.width - 4, 2, "??", head_bg, 1);
    lev_label->setAnchorPoint(Vec2{1, 0});

    const double right = 10 + hb.width + 10;
    name_label = text(card, 22, 5, right, baseH - 25, "？？？？？？");
    sex_icon = createSprite(PathTool::getCommonRes("sex_0"), right, baseH - 60, card, Vec2{0, 0.5});
    vip_icon =
        createSprite(PathTool::getVipRes("s_vip"), right + 40, baseH - 60, card, Vec2{0, 0.5});
    vip_icon->setScale(0.8);
    vip_num = engine::TextAtlas::create("0", PathTool::getNumberRes("num5"), 38, 48, ".");
    vip_num->setScale(0.45);
    vip_num->setAnchorPoint(0, 0.5);
    // The digits follow the icon, stepping back into its transparent right margin.
    vip_num->setPosition(
        vip_icon->getPositionX() + vip_icon->getBoundingBox().size.width - kVipDigitsBack,
        baseH - 60);
    card->addChild(vip_num);
    vip_icon->setVisible(false);

    auto job = text(card, 20, 308, 10, 55, "职   业:");
    career_label = text(card, 20, 5, 10 + base::shownSize(*job).width + 10, 55, "无");
    career_icon = createSprite(PathTool::getIconRes("zhiye_1"), baseW - 10, 55, card, Vec2{1, 0.5});
    career_icon->setScale(0.5);
    career_icon->setVisible(false);
    auto guild = text(card, 20, 308, 10, 25, "帮   派:");
    guild_label = text(card, 20, 302, 10 + base::shownSize(*guild).width + 10, 25, "无");
    // Flipped about its top edge, so the flipped strip stands on the card's bottom edge.
    auto strip =
        createSprite(PathTool::getBgRes("bg_jianbian10"), baseW / 2, 0, card, Vec2{0.5, 1});
    strip->setScale(0.6, -1);

    scrollView = engine::ScrollView::create();
    scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    scrollView->setBounceEnabled(false);
    scrollView->setContentSize({220, kItemHeight});
    scrollView->setAnchorPoint(0, 1);
    scrollView->setVisible(false);
    bg->addChild(scrollView);

    // After a rebuild the earlier binding is still there; left in place, one click would be
    // handled twice.
    if (item_click != 0) services::GlobalEvent::getInstance().UnBind(item_click);
    item_click = services::GlobalEvent::getInstance().Bind(
        MenuItem::CLICK_MENU_ITEM, [this](const services::EventArgs& a) {
            // The event goes by name alone, so one that arrives while the popup is hidden is
            // ignored; one without arguments passes an empty value.
            if (isShow_) handler(a.empty() ? Value() : a[0]);
        });
    isLayoutBase_ = true;
    return true;
}

void MenuMgr::clearItems() {
    for (const auto& item : items) {
        if (engine::isLive(item)) item->destroy();
    }
    items.clear();
    size = {baseW, baseH};
}

double MenuMgr::layoutItem() {
    clearItems();
    const int64_t n = list.isTable() ? list.size() : 0;
    scrollView->setVisible(n > 0);
    if (n == 0) {
        scrollView->setContentSize({220, kItemHeight});
        return 0;
    }
    // Made from the last entry up, so the first stands on top.
    for (int64_t i = n, k = 0; i >= 1; --i, ++k) {
        // With three entries, list[3] stands at y 0, list[2] at 64 and list[1] at 128, because y
        // counts upwards.
        items.push_back(
            MenuItem::create(scrollView, list[i], 10, kItemHeight * static_cast<double>(k)));
    }
    const double content = std::max(kItemHeight, kItemHeight * static_cast<double>(n));
    scrollView->setInnerContainerSize({220, content});
    // The result is the height the background must gain: the window plus 8 of margin. Three rows
    // give 192 + 8 = 200; eighteen rows hold 1152 of content but give 340 + 8 = 348.
    if (content <= kMaxListHeight) {
        scrollView->setContentSize({220, content});
        return content + 8;
    }
    scrollView->setContentSize({220, kMaxListHeight});
    return kMaxListHeight + 8;
}

void MenuMgr::update() {
    const double added = layoutItem();
    const double total = baseH + added;
    // The background's own origin is its lower edge, so the card is lifted by the added height to
    // stay at the top. With 200 added, total is 376, the card stands at 200 and its top edge at
    // 376.
    card->setPosition(0, total - baseH);

    const Value careers = base::Config::get("RoleCareer");
    // An unknown career becomes 1 in the stored copy, not just here, so getData agrees with the
    // card.
    if (!careers[data["career"].toInt()].isTable()) data.set("career", Value(int64_t{1}));
    const int64_t career = data["career"].toInt();
    const Value row = careers[career];
    career_label->setString(row["name"].toText("无"));
    loadSpriteTexture(head, PathTool::getHeadRes(row["res"].toText()));
    loadSpriteTexture(career_icon, PathTool::getIconRes("zhiye_" + std::to_string(career)));
    loadSpriteTexture(sex_icon, PathTool::getCommonRes("sex_" + data["sex"].toText("0")));
    lev_label->setString(data["lev"].toText());
    name_label->setString(data["name"].toText());
    guild_label->setString(data["gname"].toText());
    vip_num->setString(std::to_string(data["vip_lev"].toInt()));

    vip_icon->setVisible(true);
    career_icon->setVisible(true);
    bg->setContentSize({baseW, total});
    bg->setPosition(0, baseH);  // grows down from the card's top-left corner
    // Anchored at its top-left corner, the list hangs from the card's lower edge, y = added, and
    // the margin of 8 is left below it.
    scrollView->setPosition(5, added);
}

void MenuMgr::show(const Value& entries, const Value& record, std::optional<Vec2> position) {
    if (!entries.isTable() || !record.isTable()) return;
    if (!layoutBase()) return;
    list = entries;
    // The caller's record stays as it is: the card works on its own copy.
    data = record.deepCopy();
    const GlobalConstants& k = GlobalConstants::getInstance();
    Vec2 corner{(k.SCREEN_WIDTH - baseW) * 0.5, 560};
    if (position) {
        corner = {std::clamp(position->x, 0.0, 1000.0), std::clamp(position->y, 0.0, 720.0)};
    }
    // The panel's top-left corner is the card's.
    panel->setPosition(corner.x, corner.y - baseH);
    update();
    isShow_ = true;
    panel->setVisible(true);
}

void MenuMgr::close() {
    if (!isShow_) return;
    clearItems();
    isShow_ = false;
    if (engine::isLive(panel)) panel->setVisible(false);
}

void MenuMgr::handler(const Value& id) {
    engine::logInfo("点击了。。。。%s", id.toText().c_str());
}

void MenuMgr::test() {
    Value entries = Value::table();
    for (int64_t i = 1; i <= 18; ++i) {
        // Names run 1 to 18, but ids go 1 to 13 and then 8 to 12 (14 - 6 to 18 - 6), so five ids
        // occur twice.
        const int64_t id = i <= 13 ? i : i - 6;
        Value e = Value::table();
        e.set("id", Value(std::to_string(id)));
        e.set("name", Value(std::to_string(i)));
        entries.set(i, e);
    }
    show(entries, GameData::getInstance().getRoleVo());
}

}  // namespace common
