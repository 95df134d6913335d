/*
 * Builds the supply window in two steps: createRootWnd makes the fixed frame with placeholder
 * texts, and showData fills it from an offer and draws the cards anew. The window therefore has to
 * be opened before showData is called, which returns without drawing while there is no live panel.
 * A tap on a buy button runs through pressBuy to the controller's sender19813, while the close
 * button and an elapsed deadline both end in dismiss. The last offer stays in server_data, so the
 * cards can be redrawn without another message. Listeners and timers hold the window weakly and do
 * nothing once it is gone.
 */
#include "game/dungeon/goldencicada/golden_cicade_buff_ui.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/resource_names.h"
#include "common/richlabel/rich_label.h"
#include "common/toasts.h"
#include "config/config_loader.h"
#include "config/enums_tables.h"
#include "config/golden_cicada_tables.h"
#include "config/world_table_support.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "game/dungeon/goldencicada/golden_cicade_ctrl.h"
#include "game/dungeon/goldencicada/golden_cicade_view_consts.h"
#include "game/paid_requests.h"
#include "game/team/team_ctrl.h"
#include "services/game_net.h"

namespace game {

using engine::Value;

namespace {

constexpr double kPanelWidth = 675;
constexpr double kPanelHeight = 414;
constexpr double kCardPitch = 211;
constexpr double kCardWidth = 180;
constexpr double kCardHeight = 242;
constexpr double kCardY = 170;
// The card's decorations: a flourish along its top edge, a line between the text and the button.
constexpr double kDecorInset = 4;
constexpr double kLineY = 68;
constexpr double kTitleY = kPanelHeight - 8;
constexpr double kFrameWidth = 215;
constexpr double kFrameHeight = 277;
// The position of an id here is also the position of its label in Parts::effects; createRootWnd,
// showData and headerValue rely on the two arrays running in step.
constexpr std::array<int64_t, 3> kHeaderIds{1001, 1002, 1003};
// A tick a second, at most remaining + 5 of them; none when that is not above 0.
using cicada_view::kExtraTicks;

Value supplyRow(int64_t id) {
    return config::worldRow("DunEscort2Supply", Value(id));
}

// The price of a supply as its row reads now: the amount, for the supply and the asset code.
PaidRequests::Quote supplyQuote(int64_t id) {
    // star_use is a list counted from 1: the asset code stands first, the amount second. An entry
    // that cannot be read becomes 0. In the quote's goods the supply id comes before the asset
    // code, and pressBuy takes the id from goods[0], so this order must stay.
    const Value price = supplyRow(id)["star_use"];
    return {price[2].toInt(0), {id, price[1].toInt(0)}};
}

}  // namespace

// The nodes the window comes back to after building them. createRootWnd sets the panel and the
// labels; cards is refilled on every draw, and select stays empty until selectIndex first needs
// the frame.
struct GoldenCicadeBuffUI::Parts {
    engine::LayoutPtr panel;
    std::array<std::shared_ptr<common::RichLabel>, 3> effects;
    std::shared_ptr<common::RichLabel> wave;
    std::shared_ptr<common::RichLabel> time;
    std::vector<std::shared_ptr<engine::ImageView>> cards;
    engine::NodePtr select;
};

// The window must be owned by a shared_ptr, because weak_from_this gives the listeners nothing to
// lock otherwise.
std::shared_ptr<GoldenCicadeBuffUI> GoldenCicadeBuffUI::New(GoldenCicadeCtrl& ctrl) {
    return std::make_shared<GoldenCicadeBuffUI>(ctrl);
}

GoldenCicadeBuffUI::GoldenCicadeBuffUI(GoldenCicadeCtrl& owner)
    : ctrl(owner), parts(std::make_unique<Parts>()) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

// Defined here and not in the header, where Parts is only declared: unique_ptr needs the complete
// type to delete it.
GoldenCicadeBuffUI::~GoldenCicadeBuffUI() = default;

engine::NodePtr GoldenCicadeBuffUI::panel() const {
    return parts->panel;
}

void GoldenCicadeBuffUI::createRootWnd() {
    auto root = dungeon_ui::createDimRoot("golden_cicade_buff");
    root_wnd = root;
    parts->panel = dungeon_ui::createCentrePanel(root, kPanelWidth, kPanelHeight, "panel");
    parts->panel->setScale(common::GlobalConstants::getInstance().SCALE_RATE);
    const engine::NodePtr panel = parts->panel;
    common::createImage(panel, common::PathTool::getFbCommon("supply_title"), kPanelWidth / 2,
                        kTitleY, {0.5, 1})
        ->setName("title");
    common::createLabel2(22, 302, {}, 40, kPanelHeight - 60, "加成：", panel);
    // Three columns 170 apart. The first has its icon at x 130, its name at 155 and its value at
    // 205; the second starts at 300 and the third at 470. A column whose resource name is not
    // plain goes without its icon but keeps both texts.
    for (size_t i = 0; i < kHeaderIds.size(); ++i) {
        const Value row = supplyRow(kHeaderIds[i]);
        const double x = 130 + 170.0 * static_cast<double>(i);
        const std::string res = row["res"].toText();
        if (common::isPlainResourceName(res)) {
            auto icon = common::createSprite(common::PathTool::getDungEffectRes(res), x,
                                             kPanelHeight - 50, panel);
            icon->setScale(0.5);
            icon->setName("effect_icon_" + std::to_string(i + 1));
        }
        common::createLabel2(20, 302, {}, x + 25, kPanelHeight - 60, row["effect_name"].toText(),
                             panel);
        auto value = common::createRichLabel(20, 302, {0, 0}, {x + 75, kPanelHeight - 60});
        value->setName("effect_" + std::to_string(i + 1));
        // A placeholder until showData computes the bonus.
        value->setString("0%");
        panel->addChild(value);
        parts->effects[i] = value;
    }
    parts->wave = common::createRichLabel(22, 302, {0, 0}, {40, 30});
    parts->wave->setName("wave");
    panel->addChild(parts->wave);
    parts->time = common::createRichLabel(22, 302, {1, 0}, {kPanelWidth - 40, 30});
    parts->time->setName("time");
    panel->addChild(parts->time);

    // The panel is held by this object and holds the button with its listener, so a strong pointer
    // in the listener would close a circle and keep the window alive for good.
    const std::weak_ptr<GoldenCicadeBuffUI> weak = weak_from_this();
    auto close =
        common::createButton(panel, "", kPanelWidth - 20, kPanelHeight - 20, engine::Size{60, 60},
                             common::PathTool::getBtnRes("btn_close"));
    close->getRoot()->setName("close_btn");
    close->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->dismiss();
    });
}

// Stops the timer while the time label is still at hand, then lets go of the cards and the frame.
// When the controller itself closes the window it has already moved its pointer out, so the
// comparison below fails and openBuffUI is not entered a second time.
void GoldenCicadeBuffUI::closeCallback() {
    countDown(false);
    parts->cards.clear();
    parts->select.reset();
    // Drop the controller's hold; this object lives through the call (its caller holds it).
    if (ctrl.buffUI() == this) ctrl.openBuffUI(false);
}

// Reads the text back from the label, so it returns "0%" before the first offer, and an empty
// string for an id outside kHeaderIds or a label that is no longer live.
std::string GoldenCicadeBuffUI::headerValue(int64_t supplyId) const {
    for (size_t i = 0; i < kHeaderIds.size(); ++i)
        if (kHeaderIds[i] == supplyId && engine::isLive(parts->effects[i]))
            return parts->effects[i]->getString();
    return "";
}

// May run repeatedly on one open window, for a new offer or for a redraw after a price moved. A
// nil offer changes nothing and leaves the stored one in place.
void GoldenCicadeBuffUI::showData(const Value& offer) {
    if (offer.isNil() || !engine::isLive(parts->panel)) return;
    server_data = offer;
    countDown(true, offer["end_time"].toInt(0));
    parts->wave->setString("<div>当前第<div fontcolor=#00ff00>" +
                           std::to_string(offer["wave"].toInt(1)) + "</div>波</div>");

    // Value lists count from 1. The ids held are collected first because each header's bonus is
    // computed from the whole list, not from a single supply.
    std::vector<int64_t> held;
    const Value& mine = offer["my_supply"];
    for (int64_t i = 1; i <= mine.size(); ++i)
        held.push_back(mine[i]["id"].toInt(0));
    for (size_t i = 0; i < kHeaderIds.size(); ++i) {
        const int64_t sum = config::cicadaSupplyBonus(kHeaderIds[i], held);
        // Every header value reads as a percentage, the revive's count too.
        parts->effects[i]->setString(std::to_string(sum) + "%");
    }

    // Cards of the previous draw leave the panel before new ones are made; otherwise they would
    // stay underneath and still take touches.
    for (const auto& card : parts->cards)
        if (engine::isLive(card)) card->removeFromParent();
    parts->cards.clear();
    const engine::NodePtr panel = parts->panel;
    const Value& list = offer["supply_list"];
    const std::weak_ptr<GoldenCicadeBuffUI> weak = weak_from_this();
    // Centres the row whatever its length. With three supplies it is 337.5 - 211 = 126.5, so the
    // cards stand at 126.5, 337.5 and 548.5; with one supply the card stands at 337.5.
    const double left = kPanelWidth / 2 - kCardPitch * (static_cast<double>(list.size()) - 1) / 2;
    for (int64_t i = 1; i <= list.size(); ++i) {
        const size_t index = static_cast<size_t>(i - 1);
        const int64_t id = list[i]["id"].toInt(0);
        // The card is its background, which takes the touches, with its two decorations.
        auto card = common::createSizedImage(
            panel, common::PathTool::getFbCommon("supply_card_bg"), {kCardWidth, kCardHeight},
            left + kCardPitch * static_cast<double>(index), kCardY);
        card->setTouchEnabled(true);
        card->setName("card_" + std::to_string(i));
        common::createImage(card, common::PathTool::getFbCommon("supply_card_top"), kCardWidth / 2,
                            kCardHeight - kDecorInset, {0.5, 1})
            ->setName("card_top");
        common::createImage(card, common::PathTool::getFbCommon("supply_card_line"), kCardWidth / 2,
                            kLineY)
            ->setName("card_line");
        card->addTouchEventListener(
            [weak, index](engine::Widget*, engine::Widget::TouchEventType t) {
                if (t != engine::Widget::TouchEventType::ENDED) return;
                if (const auto self = weak.lock()) self->selectIndex(index);
            });
        parts->cards.push_back(card);
        const Value row = supplyRow(id);
        if (row.isNil()) continue;  // a card without icon, text and button
        const std::string res = row["res"].toText();
        if (common::isPlainResourceName(res))
            common::createSprite(common::PathTool::getDungEffectRes(res), kCardWidth / 2,
                                 kCardHeight - 60, card)
                ->setName("icon");
        auto desc = common::createRichLabel(22, 302, {0.5, 0.5}, {kCardWidth / 2, 100}, 0, 0, 330);
        desc->setName("desc");
        desc->setString(
            "<div>" +
            config::fillDesignText(
                row["desc"].toText(),
                {"<div fontcolor=#00ff00>" + std::to_string(row["desc_val"].toInt(0)) + "</div>"}) +
            "</div>");
        card->addChild(desc);
        // The quote taken here matches the price on the button and travels in its listener, so
        // that a later tap can be compared with what the player saw.
        const PaidRequests::Quote shown = supplyQuote(id);
        // A supply whose price cannot be read gets no buy button.
        if (!PaidRequests::canShow(shown, "a golden cicada supply")) continue;
        const Value& price = row["star_use"];
        auto buy = common::createButton(card, "", kCardWidth / 2, 30, engine::Size{154, 56},
                                        common::PathTool::getBtnRes("btn_yellow"));
        buy->getRoot()->setName("buy_btn");
        auto label = common::createRichLabel(24, 302, {0.5, 0.5}, {77, 28});
        label->setName("price");
        label->setString(
            "<div fontSize=24 fontcolor=#7b460e> " + std::to_string(price[2].toInt(0)) +
            "</div><img src='" +
            common::PathTool::getCommonRes(config::EnumsTables::assetKey(price[1].toInt(0))) +
            "' scale=0.5 />");
        buy->getRoot()->addChild(label);
        buy->addTouchEventListener(
            [weak, index, shown](engine::Button*, common::CustomButton::TouchType t) {
                const auto self = weak.lock();
                if (!self) return;
                // Any phase of the touch moves the frame to this card, but the purchase waits for
                // the release.
                self->selectIndex(index);
                if (t == common::CustomButton::TouchType::ENDED) self->pressBuy(shown);
            });
    }
    // Each draw puts the selection back on the first card. For an empty list the call returns at
    // once.
    selectIndex(0);
}

// Members are turned away with a message before anything is sent. For the leader the price is read
// again from the table, and the redraw works from server_data, since the offer itself has not
// changed.
void GoldenCicadeBuffUI::pressBuy(const PaidRequests::Quote& shown) {
    if (!TeamCtrl::getInstance().isLeader()) {
        common::message("只有队长才可进行操作");
        return;
    }
    const int64_t id = shown.goods[0];
    const std::weak_ptr<GoldenCicadeBuffUI> weak = weak_from_this();
    // A price that moved since the card was drawn buys nothing; the cards are drawn again with
    // it, after this touch (its button goes with them).
    PaidRequests::onQuotedTap(
        shown, [id] { return std::optional(supplyQuote(id)); },
        [this, id](const PaidRequests::Quote&) { ctrl.sender19813(id); },
        [weak, panel = parts->panel] {
            panel->scheduleOnce(
                [weak](double) {
                    if (const auto self = weak.lock()) self->showData(self->server_data);
                },
                0);
        })();
}

// The refusal goes out before the window closes. If its answer arrives later with code 1, on19813
// calls openBuffUI(false), which finds no window held and does nothing.
void GoldenCicadeBuffUI::dismiss() {
    // Every client declines for itself, the members too; the server settles the team's choice.
    ctrl.sender19813(0);
    if (isOpen()) close();
}

// An index beyond the cards, or a card no longer live, leaves the selection as it was. The frame
// is a child of the panel, not of a card, so it outlives a redraw, and a card's position can be
// copied to it directly because both share that parent.
void GoldenCicadeBuffUI::selectIndex(size_t i) {
    if (i >= parts->cards.size() || !engine::isLive(parts->cards[i])) return;
    if (!engine::isLive(parts->select)) {
        auto frame =
            common::createScale9Sprite(common::PathTool::getCommonRes("select_frame"), 0, 0);
        frame->setContentSize(kFrameWidth, kFrameHeight);
        frame->setName("select");
        parts->panel->addChild(frame, 5);
        parts->select = frame;
    }
    parts->select->setPosition(parts->cards[i]->getPosition());
    selected_ = i;
}

// Starting while a schedule runs changes nothing, so a redraw of the same offer does not add a
// second timer. Stopping twice is harmless, as the handle is set to 0.
void GoldenCicadeBuffUI::countDown(bool on, int64_t endTime) {
    if (!on) {
        if (count_down_evt && engine::isLive(parts->time)) parts->time->unschedule(count_down_evt);
        count_down_evt = 0;
        return;
    }
    if (count_down_evt || !engine::isLive(parts->time)) return;
    end_time = endTime;
    // With an end time of 1000 and a server time of 970.6 this gives 1000 - 970 = 30.
    const int64_t remaining =
        end_time - static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime()));
    parts->time->setString("<div>剩余时间: <div fontcolor=#00ff00>" + std::to_string(remaining) +
                           "</div> 秒</div>");
    const int64_t ticks = remaining + kExtraTicks;
    if (ticks <= 0) {
        // Nothing left to count: the deadline has long passed.
        dismiss();
        return;
    }
    const std::weak_ptr<GoldenCicadeBuffUI> weak = weak_from_this();
    // The extra ticks leave room for a client timer that runs ahead of the server clock. With -3
    // seconds remaining there are still 2 ticks, and the first of them dismisses the window; at -5
    // the branch above does so at once. The upper bound keeps the cast to unsigned in range.
    count_down_evt = parts->time->schedule(
        [weak](double) {
            if (const auto self = weak.lock()) self->tick();
        },
        1, static_cast<unsigned>(std::min<int64_t>(ticks, 1 << 20)));
}

// Computes the remainder from the server clock again instead of counting down, so late or skipped
// ticks cause no drift.
void GoldenCicadeBuffUI::tick() {
    const int64_t remaining =
        end_time - static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime()));
    parts->time->setString("<div>剩余时间: <div fontcolor=#00ff00>" + std::to_string(remaining) +
                           "</div> 秒</div>");
    if (remaining <= 0) {
        countDown(false);
        dismiss();
    }
}

}  // namespace game
