/*
 * Shows the accumulated-recharge tiers as a scrolling list whose rows are made page by page and
 * then reused. GET_RECHARGE_DATA makes the list copy the model's tiers and start again at the
 * first page; reaching the bottom adds the next page, and other scroll events only update which
 * rows are hidden. A claim goes from a row's button to the controller, and RECEIVE_RECHARGE_EVT
 * brings the key back, which turns the row to claimed and sends its rewards flying. Row i shows
 * tier i for the rows counted by madeCount(); later ones are hidden leftovers of a longer list.
 */
#include "game/chongzhi/new_ui/chongzhi_recharge.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/train_aptitude_bar.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/chongzhi_events.h"
#include "game/chongzhi/new_ui/chongzhi_recharge_view.h"
#include "game/goods_flight.h"
#include "game/role/role_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kW = 930, kH = 650, kInnerW = 864, kInnerH = 566;
// From the foot of one row to the foot of the next: 87 of row and 5 of gap make 92.
constexpr double kRowStep = ChongzhiRechargeItem::HEIGHT + ChongzhiRecharge::space_height;
constexpr double kRewardX = 240, kRewardW = 460, kCellStep = 84;
constexpr double kControlX = 786;
constexpr double kStripW = 848, kStripH = 16;

ChongzhiModel& model() {
    return ChongzhiCtrl::getInstance().getModel();
}

}  // namespace

// ---- the row

ChongzhiRechargeItem::ChongzhiRechargeItem(Token) {}

// Defined here, where TrainAptitudeBar is a complete type; the unique_ptr in the row cannot
// destroy it from the forward declaration in the header.
ChongzhiRechargeItem::~ChongzhiRechargeItem() = default;

std::shared_ptr<ChongzhiRechargeItem> ChongzhiRechargeItem::create(const engine::NodePtr& parent) {
    auto row = std::make_shared<ChongzhiRechargeItem>(Token{});
    row->build(parent);
    return row;
}

void ChongzhiRechargeItem::build(const engine::NodePtr& parent) {
    // Anchored at the middle of its foot, so the row's y is its lower edge. adjustPagesPos and
    // checkUnvisible both count on that.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0.5, 0);
    root->setName("recharge_row");
    auto back =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_16"), WIDTH / 2, HEIGHT / 2);
    back->setContentSize({WIDTH, HEIGHT});
    root->addChild(back);
    auto strip =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_15"), WIDTH / 2, kStripH / 2);
    strip->setContentSize({kStripW, kStripH});
    root->addChild(strip);
    common::createImage(root, common::PathTool::getCommonRes("zhuangshi11"), 40, HEIGHT / 2);
    common::createImage(root, common::PathTool::getTxtRes("chongzhiyuanbao"), 110, 55);
    key_label = common::createLabel(20, config::ConfigColor::labelColor(310), {}, 110, 55, "", root,
                                    2, {0.5, 0.5});
    key_label->setName("key");
    bar = std::make_unique<TrainAptitudeBar>(
        root, common::PathTool::getChongzhiRes("chongzhi_recharge_bg2"), engine::Size{204, 22},
        engine::Size{198, 16});
    bar->setPosition(120, 25);
    // The design names no fill picture: the common bar fill.
    bar->setBarImage(common::PathTool::getCommonRes("exp_pro"));
    reward_area = common::createLayout(root, kRewardX, 0, engine::Size{kRewardW, HEIGHT});
}

void ChongzhiRechargeItem::setData(const RechargeTier& record) {
    data = record;
    const Value design = base::Config::get("ChargeAcc")[record.key];
    if (!design.isTable()) return;
    const int64_t total = model().getSumRechargeVal();
    key_label->setString(std::to_string(record.key));
    bar->updateExpBar(static_cast<double>(total), static_cast<double>(record.key));
    // The text is capped at the tier's key: a total of 500 on the tier 300 reads 300/300. The bar
    // itself gets the uncapped total.
    bar->setBarLabel(std::to_string(std::min(total, record.key)) + "/" +
                     std::to_string(record.key));
    // The rewards of a tier can depend on the player's career; 0 is used when the role record has
    // none.
    const int64_t career = RoleCtrl::getInstance().getSelfRoleVo()["career"].toInt(0);
    updateGoodsItem(rechargeTierRewards(design, career));
    updateBtnState(record.state);
}

void ChongzhiRechargeItem::updateGoodsItem(const std::vector<std::pair<int64_t, int64_t>>& list) {
    // All cells are hidden first, so a row reused for a tier with fewer rewards does not keep
    // showing the extra ones.
    for (const auto& c : cells)
        c->setVisible(false);
    // Centres the cells in the reward area: three take 252 of 460, so they start at 104 and stand
    // at 104, 188 and 272.
    const double start = (kRewardW - static_cast<double>(list.size()) * kCellStep) / 2;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= cells.size()) {
            auto c = common::AwardItem::New(reward_area);
            c->addDefaultTip();
            c->setAnchorPoint(0, 0);
            cells.push_back(std::move(c));
        }
        cells[i]->setPosition(start + kCellStep * static_cast<double>(i), 6);
        cells[i]->setData(list[i].first, list[i].second);
        cells[i]->setVisible(true);
    }
}

// Rebuilds the control only when the state differs from the one shown. A reused row may therefore
// keep its button for another tier, which works because the button reads the key when it is
// tapped. A state other than 0, 1 or 2 leaves the row without a control.
void ChongzhiRechargeItem::updateBtnState(std::optional<int64_t> state) {
    if (!state || state == shown_state) return;
    shown_state = state;
    if (control) common::doRemoveFromParent(control);
    control.reset();
    if (control_btn) control_btn->removeFromParent();
    control_btn.reset();
    if (*state == 0) {
        control = common::createLabel(22, config::ConfigColor::labelColor(216), {}, kControlX,
                                      HEIGHT / 2, "未达到", root, 2, {0.5, 0.5});
    } else if (*state == 1) {
        auto btn = common::createButton(root, "领取", kControlX, HEIGHT / 2, engine::Size{104, 47},
                                        common::PathTool::getBtnRes("btn1"), 24,
                                        config::ConfigColor::labelColor(304));
        btn->showRedPoint(true);
        // The row owns the button and the button owns this listener, so a shared pointer here
        // would keep the row alive for good.
        const std::weak_ptr<ChongzhiRechargeItem> weak = weak_from_this();
        btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
            const auto self = weak.lock();
            // Acts only on the end of a touch, and a row cleared in the meantime has no key to
            // claim.
            if (!self || t != common::CustomButton::TouchType::ENDED || !self->data) return;
            ChongzhiCtrl::getInstance().sender16901(self->data->key);
        });
        btn->getRoot()->setName("state_control");
        control_btn = btn;
    } else if (*state == 2) {
        auto got =
            common::createImage(root, common::PathTool::getTxtRes("get"), kControlX, HEIGHT / 2);
        got->setScale(1.2);
        control = got;
    }
    if (control) control->setName("state_control");
}

// Starts one flight for each visible cell that has an item and an icon; cells left hidden from an
// earlier tier are passed over.
void ChongzhiRechargeItem::flyToBackPack() {
    for (const auto& cell : cells) {
        if (!cell->getRoot()->isVisible() || cell->bid <= 0 || !cell->icon) continue;
        // World coordinates, so the list's scroll offset is already counted in.
        const engine::Vec2 at = cell->icon->convertToWorldSpaceAR({0, 0});
        fireShowGoods(cell->bid, at);
    }
}

std::optional<int64_t> ChongzhiRechargeItem::getKey() const {
    return data ? std::optional<int64_t>(data->key) : std::nullopt;
}

// ---- the list

std::shared_ptr<ChongzhiRecharge> ChongzhiRecharge::create(const engine::NodePtr& parent) {
    auto view = std::make_shared<ChongzhiRecharge>(Token{});
    // Built after make_shared and not in the constructor, because weak_from_this gives an empty
    // pointer until a shared_ptr owns the view.
    view->build(parent);
    return view;
}

ChongzhiRecharge::~ChongzhiRecharge() {
    DeleteMe();
}

void ChongzhiRecharge::build(const engine::NodePtr& parent) {
    root = common::createLayout(parent, 0, 0, engine::Size{kW, kH});
    root->setName("chongzhi_recharge_list");
    const auto inner = createRechargeInnerPanel(root);
    common::createImage(inner, common::PathTool::getChongzhiRes("chongzhifanli"), kInnerW / 2,
                        kInnerH + 15, {0.5, 1});
    scroll = common::createScrollView(kInnerW, kViewH, 0, 5, inner);
    scroll->setName("recharge_rows");
    scroll->setBounceEnabled(false);
    const std::weak_ptr<ChongzhiRecharge> weak = weak_from_this();
    scroll->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType type) {
        const auto self = weak.lock();
        if (!self) return;
        if (type == engine::ScrollView::EventType::SCROLL_TO_BOTTOM)
            self->createOnePageItem();
        else
            self->checkUnvisible();
    });
    auto& bus = services::GlobalEvent::getInstance();
    // The event's argument is not used: setDataVo reads the tiers from the model, which has to
    // hold them before the event fires.
    data_evt_ = bus.Bind(ChongzhiEvent::GET_RECHARGE_DATA, [weak](const services::EventArgs&) {
        if (const auto self = weak.lock()) self->setDataVo();
    });
    receive_evt_ =
        bus.Bind(ChongzhiEvent::RECEIVE_RECHARGE_EVT, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (!self || a.empty()) return;
            // A cleared row returns an empty optional, which equals no number, so it is not
            // matched even when the key falls back to -1.
            for (const auto& row : self->item_list)
                if (row->getKey() == a[0].toInt(-1)) {
                    row->updateBtnState(2);
                    row->flyToBackPack();
                }
        });
}

// Starts the list over from a fresh copy of the tiers. The old rows are hidden and cleared but
// kept, and createOnePageItem fills them again.
void ChongzhiRecharge::setDataVo() {
    const auto& data = model().getRechargeData();
    tiers = data ? *data : std::vector<RechargeTier>{};
    for (const auto& row : item_list) {
        row->getRoot()->setVisible(false);
        row->clear();
    }
    page = 0;
    const auto n = static_cast<int>(tiers.size());
    // Rounds up: 12 tiers give 11 / 6 + 1 = 2 pages, 13 give 12 / 6 + 1 = 3.
    page_count = n == 0 ? 0 : (n - 1) / one_page_num + 1;
    createOnePageItem();
}

void ChongzhiRecharge::createOnePageItem() {
    // Once the last page is made, further arrivals at the bottom change nothing.
    if (page >= page_count) return;
    ++page;
    // With 13 tiers the second page covers indexes 6 to 11 and the third only 12, as the end is
    // cut at the number of tiers.
    const size_t from = static_cast<size_t>((page - 1) * one_page_num);
    const size_t to = std::min(tiers.size(), from + one_page_num);
    for (size_t i = from; i < to; ++i) {
        if (i >= item_list.size()) item_list.push_back(ChongzhiRechargeItem::create(scroll));
        item_list[i]->getRoot()->setVisible(true);
        item_list[i]->setData(tiers[i]);
    }
    // Positions come first, because checkUnvisible decides by them.
    adjustPagesPos();
    checkUnvisible();
}

// The rows in use, which can be fewer than item_list holds. With 13 tiers it is 12 after two pages
// and 13 after three, where the product would be 18.
size_t ChongzhiRecharge::madeCount() const {
    return std::min(tiers.size(), static_cast<size_t>(page * one_page_num));
}

void ChongzhiRecharge::adjustPagesPos() {
    const double m = static_cast<double>(madeCount());
    // Six rows need 92 * 6 + 5 = 557. Four need 373 and get the view's 460, so that a short list
    // still starts at the top.
    const double h = std::max(kViewH, kRowStep * m + space_height);
    scroll->setInnerContainerSize(engine::Size{kInnerW, h});
    // y grows upwards from the foot of the container, so a new page that raises h moves the
    // earlier rows too. With h at 557 the first row stands at 465 and the sixth at 5.
    for (size_t i = 0; i < madeCount(); ++i)
        item_list[i]->getRoot()->setPosition(kInnerW / 2,
                                             h - kRowStep * static_cast<double>(i + 1));
}

void ChongzhiRecharge::checkUnvisible() {
    const double offset = scroll->getInnerContainerPosition().y;
    for (size_t i = 0; i < madeCount(); ++i) {
        // The row's foot as seen in the view: at 465 in a container moved to -97 it is 368, which
        // is shown. At -87 or lower the whole row is below the view; the upper bound leaves one
        // row height to spare.
        const double y = item_list[i]->getRoot()->getPosition().y + offset;
        item_list[i]->getRoot()->setVisible(y > -ChongzhiRechargeItem::HEIGHT &&
                                            y < kViewH + ChongzhiRechargeItem::HEIGHT);
    }
}

void ChongzhiRecharge::clearItemList() {
    // The scroll view holds the row nodes as well, so dropping the rows alone would leave them on
    // screen.
    for (const auto& row : item_list)
        common::doRemoveFromParent(row->getRoot());
    item_list.clear();
}

// Drops the two event bindings and nothing else; the nodes and rows stay. The destructor calls it
// too.
void ChongzhiRecharge::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    bus.UnBind(data_evt_);
    bus.UnBind(receive_evt_);
    data_evt_ = receive_evt_ = 0;
}

}  // namespace game
