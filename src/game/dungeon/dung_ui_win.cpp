/*
 * Shows the result of a won dungeon: information lines, gains, reward items and a row of cards to
 * flip. loadCallback builds the frame and staggers the cards, and making the last card fills in
 * the result held by ctrl and starts the countdown. A touched card passes through a price quote
 * and perhaps a question before the request goes out; the answer comes back as an event that turns
 * the card. The countdown, the close button and SCENE_SUCCESS all end the window, but in a
 * DEMONTOWER_FB they first wait for the player's own flip. closeCallback undoes what was changed
 * outside the window.
 */
#include "game/dungeon/dung_ui_win.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/custom_page_view.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/screen_root.h"
#include "config/config_color.h"
#include "config/dungeon_tables.h"
#include "config/dungeon_tower_tables.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "engine/widgets/widget.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/escort/escort_model.h"
#include "game/game_events.h"
#include "game/paid_requests.h"
#include "game/scene/find_type.h"
#include "game/scene/scene_model.h"
#include "game/server_list.h"
#include "game/team/team_ctrl.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

namespace {

constexpr double kPanelW = 1278;
constexpr double kPanelH = 557;
constexpr double kCardY = 150;
// Card n stands at kCardLeft + kCardPitch * (n - 1): card 1 at 420, card 2 at 590, card 3 at 760.
constexpr double kCardLeft = 420;
constexpr double kCardPitch = 170;
constexpr double kTurnTime = 0.4;
constexpr double kCardDelay = 1.0 / 12;
constexpr double kRevealDelay = 1;
constexpr double kTimedOutClose = 2;
constexpr double kRewardW = 500;
constexpr double kRewardH = 76;
// The page arrows stand this far outside the reward row.
constexpr double kRewardArrowGap = 15;
constexpr int kPerPage = 6;
constexpr double kCellPitch = 85;
constexpr double kRewardX = 80;
constexpr double kRewardY = 200;
constexpr double kRewardYStar = 150;
constexpr double kInfoX = 90;
constexpr double kInfoTop = 420;
constexpr double kLineGap = 36;
constexpr int kDefaultSeconds = 30;
constexpr int kTowerSeconds = 10;
constexpr const char* kKillFont = "num4";
constexpr const char* kCountTail = "秒后界面自动关闭";
constexpr const char* kPriceKey = "fb_open_card";
// The request number by which PaidRequests is asked whether a flip is still unanswered.
constexpr uint32_t kFlipRequest = 13018;

std::string fbRes(const std::string& name) {
    return common::PathTool::getFbCommon(name);
}

// Swallows every touch on the visible area, however wide the screen.
std::shared_ptr<engine::Layout> fullScreenSwallow() {
    return common::ScreenRoot::create(0);
}

// The seconds mark after a time: a double-quote character.
std::string seconds(const Value& v) {
    return std::to_string(v.toInt(0)) + "\"";
}

// What a flip's question shows paid: its price in the asset its price entry names.
common::DayPayment flipPayment(const PaidRequests::Quote& quote) {
    // flipQuote puts the asset code first in goods and the flip number second, so the first entry
    // names what is paid. A quote without goods falls back to code 0.
    return PaidRequests::payment(quote.goods.empty() ? 0 : quote.goods[0], quote.price);
}

}  // namespace

DungWinUI::DungWinUI(DungeonCtrl& controller) : ctrl(controller) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    view_tag = services::ViewMgrTag::TOP_TAG;
}

// Covers a window destroyed without closeCallback having run. After a normal close the handle list
// is already empty, so nothing is unbound twice.
DungWinUI::~DungWinUI() {
    services::GlobalTimeTicket::getInstance().remove(kTimerName);
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto handle : bindings)
        bus.UnBind(handle);
}

void DungWinUI::createRootWnd() {
    root_wnd = fullScreenSwallow();
    root_wnd->setName("DungWinUI");
    auto layout = std::make_shared<engine::Layout>();
    layout->setContentSize({kPanelW, kPanelH});
    layout->setAnchorPoint({0.5, 0.5});
    const engine::Size screen = common::GlobalConstants::getInstance().SCREEN_SIZE;
    layout->setPosition({screen.width / 2, screen.height / 2});
    // The panel is all but the design's width: a narrower screen shrinks it to its own width,
    // with the close button and the page arrows inside its edges.
    const double visible = common::GlobalConstants::getInstance().VISIBLE_WIDTH;
    // A visible width of 1000 gives a scale of 1000 / 1278, about 0.78. A width of 0 or less
    // leaves the panel at full size.
    if (visible > 0 && visible < kPanelW) layout->setScale(visible / kPanelW);
    layout->setName("panel");
    root_wnd->addChild(layout);
    panel = layout;
    // The background covers the whole panel, whatever the picture's own size.
    layout->setBackGroundImage(fbRes("com_acc_bg"));
}

// The name matters: fillKind and setAccData find these pictures again through getChildByName on
// the panel.
engine::NodePtr DungWinUI::image(const std::string& name, const std::string& path, double x,
                                 double y) {
    auto img = common::createImage(panel, path, x, y);
    img->setName(name);
    return img;
}

engine::NodePtr DungWinUI::addLabel(const std::string& name, const std::string& text, double x,
                                    double y) {
    auto label = common::createLabel2(22, 302, {}, x, y, text, panel);
    label->setName(name);
    return label;
}

void DungWinUI::loadCallback() {
    // An own flip answered after the last screen closed must not price or end this victory.
    ctrl.choose_no.reset();
    ctrl.is_choose = false;
    ctrl.myself_had_fan = false;
    own_flip_asked = false;
    auto& views = services::ViewManager::getInstance();
    // Changes state outside this window; closeCallback turns the interface back on.
    views.setUIVisible(false);
    shield = fullScreenSwallow();
    shield->setName("dung_win_shield");
    // One step below the root in the same layer, so the shield catches touches meant for what lies
    // behind and leaves the window's own controls reachable.
    views.addToLayerByTag(shield, services::ViewMgrTag::TOP_TAG, root_wnd->getLocalZOrder() - 1);

    count_label = addLabel("count_num", std::to_string(kDefaultSeconds), kPanelW / 2 - 80, 20);
    count_tail = addLabel("count_tail", kCountTail, kPanelW / 2 - 50, 20);

    close_btn = common::createButton(panel, "", kPanelW - 40, kPanelH - 40, {},
                                     common::PathTool::getBtnRes("btn_close"));
    close_btn->getRoot()->setName("close_btn");
    close_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, TouchType type) {
            if (type == TouchType::ENDED) onTouchCloseBtn();
        }));
    leave_btn = common::createButton(panel, "退  出", kPanelW - 200, 60, {},
                                     common::PathTool::getBtnRes("btn_yellow"));
    leave_btn->getRoot()->setName("leave_btn");
    leave_btn->setVisible(false);
    leave_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, TouchType type) {
            if (type != TouchType::ENDED) return;
            // The window is of the kind destroyed on close, so the controller is fetched first and
            // no member is used after close().
            DungeonCtrl& c = ctrl;
            close();
            c.exitDung();
        }));

    // The reward row: pages of six item cells the player swipes, its arrows hidden until a
    // result brings more than a page.
    reward_row = common::CustomPageView::create({kRewardW, kRewardH}, true, false);
    reward_row->setName("reward_row");
    reward_row->per_page = kPerPage;
    reward_row->setPosition(kRewardX, kRewardY);
    reward_row->adjustArrowGap(kRewardArrowGap);
    reward_row->getLeftBtn()->setName("arrow_left");
    reward_row->getRightBtn()->setName("arrow_right");
    showRewardArrows(false);
    // Set before any data arrives, because the row builds each page through this callback once
    // fillItems hands it the list.
    reward_row->addCreatePageCallBack(common::bindAlive(
        this, [this](const Value& list, int page, const std::shared_ptr<engine::Layout>& layout) {
            buildRewardPage(list, page, layout);
        }));
    panel->addChild(reward_row);

    // All four pictures start hidden. The first letter picks out the title, which goes to the top
    // centre; the other three share the spot at x 250, y 330, and fillKind shows those it needs.
    for (const char* name : {"cross_win_title", "fbenemy", "human", "bo"})
        image(name, fbRes(name), name[0] == 'c' ? kPanelW / 2 : kInfoX + 160,
              name[0] == 'c' ? kPanelH - 10 : kRewardY + 130)
            ->setVisible(false);

    // Card i is made i / 12 seconds after loading, so they appear one after another. The order
    // counts, since the last one fills in the result.
    for (int i = 1; i <= kCards; ++i)
        common::delayRun(root_wnd, kCardDelay * i,
                         common::bindAlive(this, [this, i] { makeCard(i); }));

    auto& bus = services::GlobalEvent::getInstance();
    // The event brings just the position; openCard reads the record from ctrl.card_list, which
    // must hold it by then.
    bindings.push_back(bus.Bind(EventId::DUNGEON_SELECT_CARD,
                                common::bindAlive(this, [this](const services::EventArgs& a) {
                                    if (!a.empty()) openCard(a[0].toInt(0));
                                })));
    // The cards in this list turn one second after the event, and the root is checked because the
    // window may no longer have one.
    bindings.push_back(bus.Bind(
        DungeonConst::Auto_Open_Card, common::bindAlive(this, [this](const services::EventArgs& a) {
            const Value list = a.empty() ? Value() : a[0];
            if (root_wnd)
                common::delayRun(root_wnd, kRevealDelay,
                                 common::bindAlive(this, [this, list] { autoOverturn(list); }));
        })));
    // Goes through the close button's handler, not close(), so the wait for the player's own flip
    // applies here too.
    bindings.push_back(bus.Bind(
        SceneEvent::SCENE_SUCCESS,
        common::bindAlive(this, [this](const services::EventArgs&) { onTouchCloseBtn(); })));
}

void DungWinUI::makeCard(int pos) {
    // closeCallback drops the panel, and a delayed call may still come after that.
    if (!panel) return;
    auto card = std::make_shared<engine::Layout>();
    card->setName("card_" + std::to_string(pos));
    card->setPosition({kCardLeft + kCardPitch * (pos - 1), kCardY});
    panel->addChild(card);
    auto back = engine::ImageView::create(fbRes("card_bg"));
    back->setName("card_bg");
    back->setTouchEnabled(true);
    back->addTouchEventListener(
        common::bindAlive(this, [this, pos](engine::Widget*, TouchType type) {
            if (type == TouchType::ENDED) onCardTouched(pos);
        }));
    card->addChild(back);
    // The card takes the size of its back picture, and both pictures are centred on it so that
    // they shrink and grow about the same axis.
    card->setContentSize(back->getContentSize());
    back->setPosition({back->getContentSize().width / 2, back->getContentSize().height / 2});
    auto face = engine::ImageView::create(fbRes("card_blue"));
    face->setName("card_blue");
    face->setPosition(back->getPosition());
    // The face starts with no width as well as hidden; turnCard shows it and widens it once the
    // back has narrowed to nothing.
    face->setVisible(false);
    face->setScaleX(0);
    card->addChild(face);
    card_cache[pos] = card;
    // The last card brings in the result, so the row, the buttons and every card are in place
    // before they are filled or turned. Filling earlier would let a turn find no card.
    if (pos == kCards) setAccData(ctrl.acc_flag, ctrl.acc_data);
}

// Gives null for a card not made yet and for any position outside the row, such as 0; callers test
// for it.
engine::NodePtr DungWinUI::getCard(int64_t pos) const {
    const auto it = card_cache.find(pos);
    return it == card_cache.end() ? nullptr : it->second;
}

// ---- filling

engine::NodePtr DungWinUI::addTitleBar(const std::string& title, double x, double y) {
    auto bar = common::createScale9Sprite(common::PathTool::getBgRes("bg_jianbian9"), x, y);
    bar->setContentSize({358, 30});
    // Anchored at the middle of its left edge, so x is where the bar begins, whatever its width.
    bar->setAnchorPoint({0, 0.5});
    bar->setName("title_" + title);
    panel->addChild(bar);
    common::createSprite(common::PathTool::getBgRes("bg_20"), 10, 15, bar);
    common::createLabel(20, engine::Color4B{255, 255, 255, 255}, {}, 30, 15, title, bar, 2,
                        {0, 0.5});
    return bar;
}

void DungWinUI::setAccData(int64_t, const Value& record) {
    if (!panel) return;
    if (auto title = panel->getChildByName("cross_win_title")) title->setVisible(true);
    // Without a result table only the title is shown: no rows are filled and no countdown starts,
    // so the window stays until something else closes it.
    if (!record.isTable()) return;
    // A missing or non-text flag becomes an empty kind, which fillKind treats like any kind it has
    // no branch for.
    fb_type = record["FLAG"].isText() ? record["FLAG"].toText() : "";
    const bool hideLeave = fb_type == DungeonConst::AccName::DEMONTOWER_FB ||
                           fb_type == DungeonConst::AccName::Escort ||
                           fb_type == DungeonConst::AccName::SEAL_FB;
    leave_btn->setVisible(!hideLeave);
    // Comes before the gains: a STAR_FB result moves the reward row from y 200 down to 150, and
    // fillGains places its icons by the row's height.
    fillKind(record);
    // A star result came in 13003, the other kinds with lists in 13027.
    const uint32_t number = fb_type == DungeonConst::AccName::STAR_FB ? 13003 : 13027;
    fillGains(takeList(number, record["gain"], "gain"));
    fillItems(takeList(number, record["items"], "items"));
    const bool isStar = fb_type == DungeonConst::AccName::STAR_FB;
    // The picture needs both lists to be present and empty. A list missing from the record does
    // not count as empty.
    if (!isStar && fb_type != DungeonConst::AccName::Escort && record["gain"].isTable() &&
        record["items"].isTable() && record["gain"].size() == 0 && record["items"].size() == 0)
        image("nothing", fbRes("nothing"), kRewardX + kRewardW / 2, kRewardY + kCellPitch / 2);
    // Ten seconds for a DEMONTOWER_FB, thirty for the rest. If a countdown is already going, this
    // call leaves it as it is.
    countDown(true,
              fb_type == DungeonConst::AccName::DEMONTOWER_FB ? kTowerSeconds : kDefaultSeconds);
}

void DungWinUI::fillKind(const Value& record) {
    const bool leader = TeamCtrl::getInstance().isLeader();
    double y = kInfoTop;
    // Each line steps the shared y down by 36, so the lines of a kind stand at 420, 384, 348 and
    // so on in the order of the calls.
    const auto line = [this, &y](const std::string& name, const std::string& text) {
        addLabel(name, text, kInfoX, y);
        y -= kLineGap;
    };
    if (fb_type == DungeonConst::AccName::STAR_FB) {
        addTitleBar("信息", kInfoX - 20, kInfoTop + 40);
        line("time", "通关时间" + seconds(record["time"]));
        line("max_round", "最大回合" + std::to_string(record["max_round"].toInt(0)));
        line("min_round", "最小回合" + std::to_string(record["min_round"].toInt(0)));
        addTitleBar("奖励", kInfoX - 20, kRewardYStar + kCellPitch + 20);
        reward_row->setPositionY(kRewardYStar);
        // Held to the three stars drawn; zero or a negative number leaves all of them hidden.
        const int64_t stars = std::min<int64_t>(3, record["star"].toInt(0));
        for (int i = 1; i <= 3; ++i) {
            auto star =
                image("star_" + std::to_string(i), common::PathTool::getCommonRes("star_select"),
                      kInfoX + 250 + 60 * i, kInfoTop - 20);
            star->setVisible(false);
            if (i > stars) continue;
            // Star i waits i / 2 seconds, appears at three times its size, shrinks to 0.6 and
            // settles at 0.8. With two stars, they appear after 0.5 and 1 second and the third
            // stays hidden.
            star->runAction(engine::Sequence::create(
                {engine::DelayTime::create(0.5 * i), engine::CallFunc::create([s = star.get()] {
                     s->setVisible(true);
                     s->setScale(3);
                 }),
                 engine::ScaleTo::create(0.2, 0.6), engine::ScaleTo::create(0.4, 0.8)}));
        }
    } else if (fb_type == DungeonConst::AccName::DEMONTOWER_FB) {
        addTitleBar("信息", kInfoX - 20, kInfoTop + 40);
        line("round", "总回合数" + std::to_string(record["round"].toInt(0)));
        line("time", "通关时间" + seconds(record["time"]));
        line("rank", "本层排名" + std::to_string(record["rank"].toInt(0)));
        line("output", "个人伤害" + std::to_string(record["output"].toInt(0)));
        const int64_t floor = record["floor"].toInt(0);
        // Offered to the team leader alone, and only when the tables know a floor above. The
        // againBtn test keeps a second fill from stacking another button on the first.
        if (!againBtn && leader && config::towerHasNextFloor(floor))
            addAgainButton("挑战下一层", common::bindAlive(this, [this, floor] {
                               // The walk is arranged first, because close() may destroy the
                               // window this runs in.
                               gotoNextScene(floor + 1);
                               close();
                           }));
    } else if (fb_type == DungeonConst::AccName::Escort) {
        // setAccData has just shown the common title; this kind puts its own picture in the same
        // place.
        if (auto title = panel->getChildByName("cross_win_title")) title->setVisible(false);
        image("challenge_award", fbRes("challenge_award"), kPanelW / 2, kPanelH - 10);
        addTitleBar("副本信息", kInfoX - 20, kInfoTop + 40);
        const auto [score, hp] = EscortModel::getInstance().getScore();
        line("score", "当前积分：" + std::to_string(score));
        line("hp", "唐僧剩余血量：" + std::to_string(hp));
        addTitleBar("副本奖励", kInfoX - 20, kRewardY + kCellPitch + 20);
        const int64_t floors = base::Config::get("DungeonEscortFloorScene").size();
        // With 5 floors in the table, an arg of 4 still gets the button and an arg of 5 does not.
        // The button only closes the window.
        if (!againBtn && leader && record["arg"].toInt(0) < floors)
            addAgainButton("继续前行", common::bindAlive(this, &DungWinUI::close));
    } else {
        // Takes every remaining kind, SEAL_FB and an empty flag included. Only types 5 and 7 get
        // the counter below.
        addTitleBar("杀敌奖励", kInfoX - 20, kInfoTop + 40);
        addTitleBar("副本奖励", kInfoX - 20, kRewardY + kCellPitch + 20);
        const auto type = DungeonCtrl::judgeDungType(record["bid"].toInt(0));
        if (type && (*type == 5 || *type == 7)) {
            panel->getChildByName("fbenemy")->setVisible(true);
            const engine::Size glyph = common::getNumberSize(kKillFont);
            auto kills = common::createTextAtlas(
                common::PathTool::getNumberRes(kKillFont), static_cast<int>(glyph.width),
                static_cast<int>(glyph.height), engine::Vec2{0, 0.5}, kInfoX + 220, kRewardY + 130,
                panel);
            kills->setString(std::to_string(record["arg"].toInt(0)));
            kills->setName("kill_count");
            const char* unit = *type == 5 ? "bo" : "human";
            auto mark = panel->getChildByName(unit);
            // The mark follows the number, whose width is known only once its text is set. A count
            // 60 wide starting at x 310 puts the mark at 390.
            mark->setPositionX(kills->getPositionX() + kills->getContentSize().width + 20);
            mark->setVisible(true);
        }
    }
}

// Callers pass an action already tied to the window's life where it needs the window; the listener
// just runs it when the touch ends.
void DungWinUI::addAgainButton(const std::string& title, std::function<void()> action) {
    againBtn = common::createButton(panel, title, kPanelW - 400, 60, {},
                                    common::PathTool::getBtnRes("btn_yellow"));
    againBtn->getRoot()->setName("again_btn");
    againBtn->addTouchEventListener([fn = std::move(action)](engine::Button*, TouchType type) {
        if (type == TouchType::ENDED) fn();
    });
}

void DungWinUI::fillGains(const Value& gains) {
    // The pairs stand in display order, not code order: 1, 4, 3, 2.
    static const std::pair<int64_t, const char*> kOrder[] = {
        {1, "exp"}, {4, "hero_exp"}, {3, "experience"}, {2, "coin"}};
    double x = kRewardX;
    const double y = reward_row->getPositionY() - 30;
    // The list holds one gain per asset; the row shows those of its four codes, four at most.
    size_t shown = 0;
    // The outer loop runs over the display order and the inner one over the list, so the row comes
    // out the same however the gains are ordered in the result. A value that is no table shows
    // nothing.
    for (const auto& [type, icon] : kOrder) {
        for (int64_t i = 1; gains.isTable() && i <= gains.size(); ++i) {
            if (shown == DungeonConst::kResultGains) return;
            if (gains[i]["type"].toInt(0) != type) continue;
            ++shown;
            auto sprite = common::createSprite(common::PathTool::getCommonRes(icon), x, y, panel,
                                               engine::Vec2{0, 0.5});
            sprite->setScale(0.3);
            sprite->setName(std::string("gain_") + icon);
            // Icon and count advance x by their real widths. From 80, an icon 100 wide takes 30 at
            // scale 0.3, so its count starts at 110; a count 40 wide puts the next icon at 170.
            x += sprite->getContentSize().width * 0.3;
            auto count = common::createLabel2(20, 302, {}, x, y - 10,
                                              std::to_string(gains[i]["count"].toInt(0)), panel);
            count->setName(std::string("gain_count_") + icon);
            x += count->getContentSize().width + 20;
        }
    }
}

void DungWinUI::fillItems(const Value& items) {
    // Every item has its cell, on its page; a page is made as the player comes near it.
    reward_row->setViewData(items.isTable() ? items : Value::table());
    // Six items fit on one page and need no arrows; a seventh brings them up.
    showRewardArrows(items.isTable() && items.size() > kPerPage);
}

void DungWinUI::showRewardArrows(bool shown) {
    reward_row->getLeftBtn()->setVisible(shown);
    reward_row->getRightBtn()->setVisible(shown);
}

// The page's item cells, one after another, each a moment after the last.
void DungWinUI::buildRewardPage(const Value& list, int page,
                                const std::shared_ptr<engine::Layout>& layout) {
    // Pages and list positions both count from 1. With 9 items, page 1 covers 1 to 6, and page 2
    // starts at 7 and ends at 9 instead of 12.
    const int64_t first = static_cast<int64_t>(page - 1) * kPerPage + 1;
    const int64_t last = std::min<int64_t>(list.size(), first + kPerPage - 1);
    // The cells are made later, when the page may already be gone, so the delayed calls hold it
    // weakly.
    const std::weak_ptr<engine::Layout> weak = layout;
    for (int64_t i = first; i <= last; ++i) {
        const Value item = list[i];
        // Delay and place count from the page's first item: on page 2, item 8 appears 2/30 of a
        // second after the page is built, at x 85.
        common::delayRun(layout, static_cast<double>(i - first + 1) / 30, [weak, item, i, first] {
            const auto on = weak.lock();
            if (!on) return;
            auto cell = common::GoodsItem::New(on);
            cell->setData(common::plainItem(item["item_bid"].toInt(0), item["num"].toInt(0)));
            cell->getRootWnd()->setName("reward_" + std::to_string(i));
            cell->setPosition(static_cast<double>(i - first) * kCellPitch, 0);
        });
    }
}

// ---- flips

void DungWinUI::onCardTouched(int64_t pos) {
    const auto card = getCard(pos);
    // Tag 1 marks a card already turned, or turning.
    if (!card || card->getTag() == 1) return;
    // No quote means the flip has no price, and the card is chosen without a question.
    const auto quote = flipQuote(nextFlip());
    // Silenced today up to the price ticked in the flip's asset: a dearer flip, or one in
    // another asset, asks again.
    if (quote && !PaidRequests::silencedToday(kPriceKey, flipPayment(*quote))) {
        // The quote holds an asset code; CodeToAssets turns it into the name of the role's field
        // that holds the balance.
        const std::string field = base::Config::get("CodeToAssets")[quote->goods[0]].toText();
        const int64_t balance = common::GameData::getInstance().getRoleVo()[field].toInt(0);
        // A balance below the price brings up no question: the choice goes on to ctrl.openCard,
        // marked as not free.
        if (balance >= quote->price) {
            askFlip(pos, *quote);
            return;
        }
    }
    chooseCard(pos);
}

void DungWinUI::askFlip(int64_t pos, const PaidRequests::Quote& quote) {
    // The quoting function below returns a value and so checks for the window itself, through this
    // weak pointer, instead of using bindAlive.
    const std::weak_ptr<DungWinUI> weak = weak_from_this();
    const config::DungeonCardPrice price{false, quote.goods[0], quote.price};
    // The dialog gets the price shown now, a way to quote the card again, the flip itself, and a
    // way back through onCardTouched for a fresh question. It is kept in alert so that closing the
    // window can close it as well.
    alert = common::CommonAlert::showLeftCheckApply(
        config::dungeonCardConfirm(price), "取消",
        common::bindAlive(this, [this] { alert.reset(); }), "确定",
        PaidRequests::onTap(
            quote,
            [weak, pos]() -> std::optional<PaidRequests::Quote> {
                const auto self = weak.lock();
                if (!self) return std::nullopt;
                // The confirm of a flip asked while the last one waits buys nothing: say why.
                if (self->isOpen() && PaidRequests::getInstance().waiting(kFlipRequest)) {
                    PaidRequests::refuseWaiting("card flip");
                }
                return self->quoteAt(pos);
            },
            common::bindAlive(this,
                              [this, pos](const PaidRequests::Quote&) {
                                  // Let go of the dialog before choosing, so that closeCallback
                                  // does not close one already answered.
                                  alert.reset();
                                  chooseCard(pos);
                              }),
            common::bindAlive(this, [this, pos] { onCardTouched(pos); })),
        common::CommonAlert::type::rich, {}, kPriceKey, flipPayment(quote));
}

// Numbers the flip a touch would ask for now, counting from 1. With choose_no at 1 the next flip
// is 2, or 3 while a request is still waiting, since that one will take number 2.
int64_t DungWinUI::nextFlip() const {
    const bool waiting = PaidRequests::getInstance().waiting(kFlipRequest);
    return ctrl.choose_no.value_or(0) + (waiting ? 2 : 1);
}

// An empty result means no price applies: a team result, no known dungeon, or a flip the table
// calls free.
std::optional<PaidRequests::Quote> DungWinUI::flipQuote(int64_t flip) const {
    if (ctrl.acc_is_team || !ctrl.dung_bid) return std::nullopt;
    // The table is asked by the number of flips before this one, so the first flip looks up 0.
    const config::DungeonCardPrice price = config::dungeonCardPrice(*ctrl.dung_bid, flip - 1);
    if (price.free) return std::nullopt;
    // The flip number travels with the asset code, so quotes for two flips differ even when their
    // prices are equal.
    return PaidRequests::Quote{price.amount, {price.assetCode, flip}};
}

// Unlike flipQuote, an empty result here means the card cannot be flipped now: the window is
// closed, the card is turned, or a flip is waiting. A free flip comes back as a quote with price
// 0.
std::optional<PaidRequests::Quote> DungWinUI::quoteAt(int64_t pos) const {
    const auto card = getCard(pos);
    if (!isOpen() || !card || card->getTag() == 1) return std::nullopt;
    if (PaidRequests::getInstance().waiting(kFlipRequest)) return std::nullopt;
    const int64_t flip = nextFlip();
    return flipQuote(flip).value_or(PaidRequests::Quote{0, {0, flip}});
}

void DungWinUI::chooseCard(int64_t pos) {
    // DEMONTOWER_FB keeps its floor under "floor", SEAL_FB and Escort keep theirs under "arg", and
    // other kinds send 0.
    int64_t floor = 0;
    if (fb_type == DungeonConst::AccName::DEMONTOWER_FB)
        floor = ctrl.acc_data["floor"].toInt(0);
    else if (fb_type == DungeonConst::AccName::SEAL_FB || fb_type == DungeonConst::AccName::Escort)
        floor = ctrl.acc_data["arg"].toInt(0);
    // The last argument says that the flip is free. It is worked out again here, since the state
    // may have moved on while a question was open.
    ctrl.openCard(pos, floor, !flipQuote(nextFlip()));
    // Counts as asked only if a request is really waiting after the call; otherwise
    // waitsForOwnFlip goes on holding the window.
    if (PaidRequests::getInstance().waiting(kFlipRequest)) own_flip_asked = true;
}

// True in a DEMONTOWER_FB until the player's flip has been asked for and is no longer waiting. A
// request that ended without turning a card also ends the wait, so the window can still be closed.
bool DungWinUI::waitsForOwnFlip() const {
    if (fb_type != DungeonConst::AccName::DEMONTOWER_FB || ctrl.myself_had_fan) return false;
    return !own_flip_asked || PaidRequests::getInstance().waiting(kFlipRequest);
}

void DungWinUI::openCard(int64_t pos) {
    const auto it = ctrl.card_list.find(pos);
    const auto card = getCard(pos);
    // The event may name a card not made yet or one without a record; neither is turned, and the
    // price stays as it was.
    if (it == ctrl.card_list.end() || !card) return;
    turnCard(pos, it->second, false);
    updatePrice();
}

// Looks up the flip after those counted in choose_no. Team results and unknown dungeons keep the
// present price, while a free flip clears both fields.
void DungWinUI::updatePrice() {
    if (ctrl.acc_is_team || !ctrl.dung_bid) return;
    // The table's rule: without an entry for this flip the earlier price stays.
    const config::DungeonCardPrice price =
        config::dungeonCardPrice(*ctrl.dung_bid, ctrl.choose_no.value_or(0));
    if (price.free) {
        cost_key.reset();
        cost_val.reset();
        return;
    }
    cost_key = price.assetCode;
    cost_val = price.amount;
}

void DungWinUI::turnCard(int64_t pos, const Value& record, bool isAuto) {
    const auto card = getCard(pos);
    // A card turns once: a second record for it changes nothing.
    if (!card || card->getTag() == 1) return;
    // Set before the animation starts, so a touch or a second record arriving during the turn is
    // already refused.
    card->setTag(1);
    auto back = std::static_pointer_cast<engine::Widget>(card->getChildByName("card_bg"));
    auto face = card->getChildByName("card_blue");
    back->setTouchEnabled(false);
    face->removeAllChildren();
    const engine::Size size = face->getContentSize();
    // The face-up card holds an item cell.
    auto cell = common::GoodsItem::New(face);
    cell->getRootWnd()->setName("card_item");
    // The cell is placed by its corner, so half its size is taken off to centre it on the face.
    cell->setPosition(size.width / 2 - common::GoodsItem::GOODS_WIDTH / 2,
                      size.height / 2 - common::GoodsItem::GOODS_HEIGHT / 2);
    // The back narrows to nothing in 0.4 seconds, then the face appears and widens in another 0.4,
    // which looks like one card turning over.
    back->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kTurnTime, 0, 1), engine::CallFunc::create([f = face.get()] {
             f->setVisible(true);
             f->runAction(engine::ScaleTo::create(kTurnTime, 1, 1));
         })}));
    // Cards revealed by autoOverturn carry no player name. On the others the player's own name is
    // green and a member's is white.
    if (!isAuto) {
        const bool self = record["is_self"].truthy();
        const std::string who = self ? common::GameData::getInstance().getRoleVo()["name"].toText()
                                     : record["member_name"].toText();
        const engine::Color4B color =
            self ? engine::Color4B{0, 255, 0, 255} : engine::Color4B{255, 255, 255, 255};
        auto name = common::createLabel(18, color, {}, size.width / 2, size.height - 20, who, face,
                                        2, {0.5, 0.5});
        name->setName("who");
    }
    // Only the first item of the record is shown; without one the face keeps an empty cell.
    const Value first = record["items"][1];
    if (first.isTable()) {
        const int64_t bid = first["item_bid"].toInt(0);
        cell->setData(common::plainItem(bid, first["num"].toInt(0)));
        const Value item = config::ItemTable::get(bid);
        // An item the table does not know still fills the cell but gets no name, and a quality
        // without a colour is written in white.
        if (item.isTable()) {
            const auto quality = config::ConfigColor::qualityColor(item["quality"].toInt(0));
            const engine::Color3B c = quality.value_or(engine::Color3B{255, 255, 255});
            auto label =
                common::createLabel(19, engine::Color4B{c.r, c.g, c.b, 255}, {}, size.width / 2, 20,
                                    item["name"].toText(), face, 2, {0.5, 0.5});
            label->setName("item_name");
        }
    }
    // When closing was put off for the player's own flip, this card is what it waited for. Two
    // seconds leave time for the 0.8 second turn and a look at the prize.
    if (is_chaoshi && !isAuto && record["is_self"].truthy()) closeLater(kTimedOutClose);
}

void DungWinUI::autoOverturn(const Value& list) {
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i) {
        const Value entry = list[i];
        const int64_t pos = entry["pos"].toInt(0);
        if (!getCard(pos)) continue;
        // Entries here are flat, while turnCard reads a record with a list of items, so each entry
        // is wrapped as a list of one. Positions without a card are passed over, and cards already
        // turned are left alone by turnCard.
        Value item = Value::table();
        item.set("item_bid", entry["item_bid"]);
        item.set("num", entry["num"]);
        item.set("is_bind", entry["is_bind"]);
        Value record = Value::table();
        record.set("items", Value::array({item}));
        turnCard(pos, record, true);
    }
}

void DungWinUI::closeLater(double secondsLater) {
    // The delay runs on the root node, so it needs one to be there.
    if (root_wnd)
        common::delayRun(root_wnd, secondsLater, common::bindAlive(this, [this] { close(); }));
}

// ---- countdown and closing

void DungWinUI::countDown(bool start, int secondsLeft) {
    auto& timers = services::GlobalTimeTicket::getInstance();
    if (!start) {
        timers.remove(kTimerName);
        counting = false;
        return;
    }
    // A second start neither resets the seconds nor adds another timer.
    if (counting) return;
    counting = true;
    count_left = secondsLeft;
    const auto show = [this] {
        auto label = std::static_pointer_cast<base::SizedLabel>(count_label);
        label->setString(std::to_string(count_left));
        // The words follow the number, whose width changes as it loses a digit, as from 10 to 9.
        count_tail->setPositionX(count_label->getPositionX() + count_label->getContentSize().width);
    };
    show();
    // The repeat count equals the seconds: starting from 10, the tenth tick shows 0 and is the
    // last.
    timers.add(common::bindAlive(this,
                                 [this, show] {
                                     --count_left;
                                     show();
                                     if (count_left > 0) return;
                                     // Cleared before the decision below, since the timer has run
                                     // out and a later start must be able to begin anew.
                                     counting = false;
                                     // With the player's own flip still open the window only notes
                                     // that time is up, and turnCard closes it after that card
                                     // turns.
                                     if (waitsForOwnFlip())
                                         is_chaoshi = true;
                                     else
                                         close();
                                 }),
               1, static_cast<unsigned>(std::max(secondsLeft, 0)), kTimerName);
}

void DungWinUI::onTouchCloseBtn() {
    if (waitsForOwnFlip()) {
        is_chaoshi = true;
        // Position 0 matches no card on the screen, as those count from 1. The flip is asked for
        // directly, without the price question of onCardTouched, and the window stays open for the
        // answer.
        chooseCard(0);
        return;
    }
    close();
}

void DungWinUI::gotoNextScene(int64_t floor) {
    // The caller passes the floor to reach, but the passage is looked up by the floor being left:
    // for floor 6 the table is asked about 5. Without a passage no walk starts.
    const auto passage = config::towerNextPassage(ctrl.dung_bid.value_or(0), floor - 1);
    if (!passage) return;
    Value target = Value::table();
    target.set("type", FindType::POINT);
    target.set("bid", passage->elementId);
    target.set("sceneId", SceneModel::getInstance().getSceneId());
    Value pos = Value::table();
    pos.set("x", passage->x);
    pos.set("y", passage->y);
    target.set("pos", pos);
    // The target is stored in the scene model before the walk is asked for, so it is in place when
    // gotoTarget runs.
    SceneModel::getInstance().findVoTarget = target;
    base::FeatureLinks::call("SceneModel.gotoTarget", {target, Value(true)});
}

void DungWinUI::closeCallback() {
    // The shield was added to the view layer, not under the root, so it does not leave with the
    // window and has to be removed by hand.
    if (shield) shield->removeFromParent();
    shield.reset();
    services::ViewManager::getInstance().setUIVisible(true);
    // The member is emptied before close() runs, so a callback from the dialog that resets alert
    // finds nothing left to release.
    if (alert) std::exchange(alert, nullptr)->close();
    // Stops the ticks before the panel goes, as each one writes to labels that belong to it.
    countDown(false);
    ctrl.clearAccData();
    if (panel) panel->removeAllChildren();
    panel.reset();
    card_cache.clear();
    cost_key.reset();
    cost_val.reset();
    is_chaoshi = false;
    own_flip_asked = false;
    fb_type.clear();
    againBtn.reset();
    close_btn.reset();
    leave_btn.reset();
    reward_row.reset();
    ctrl.myself_had_fan = false;
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto handle : bindings)
        bus.UnBind(handle);
    // Emptied so that the destructor does not unbind the same handles again.
    bindings.clear();
}

}  // namespace game
