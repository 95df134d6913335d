/*
 * Lists the role's partners as "send" rows in a scroll list and keeps the rows by partner id.
 * Opening binds the attribute event and then calls showPartnerList, which sorts the partners and
 * schedules one delayed row creation for each. The event finds a row by its partner id and draws
 * it again from the current record. The serial ties each pending creation to the listing that
 * ordered it: listing again or closing raises it, and creations with an older number do nothing.
 */
#include "game/endless/partner/endless_send_panel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "config/config_color.h"
#include "game/endless/endless_ctrl.h"
#include "game/endless/partner/endless_partner_consts.h"
#include "game/endless/view/endless_view_common.h"
#include "game/game_events.h"
#include "game/hero/hero_equip_ctrl.h"

namespace game {

using engine::Value;

namespace {

// Centres the list in the window: (700 - 677) / 2 leaves 11.5 on each side.
constexpr double kListX = (EndlessSendPanel::kWidth - EndlessSendPanel::kListWidth) / 2;
constexpr double kListY = 70;
using endless_partner::kColumnStep;
// One row per frame at 60 frames a second, which spreads the cost of building a long list.
constexpr double kRowDelay = 1.0 / 60;

}  // namespace

std::shared_ptr<EndlessSendPanel> EndlessSendPanel::New() {
    return std::make_shared<EndlessSendPanel>();
}

EndlessSendPanel::EndlessSendPanel() {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

EndlessSendPanel::~EndlessSendPanel() {
    // Needed when the window goes with the event still bound. A handle of 0 means there is no
    // binding, as after closeCallback.
    if (attr_event) services::GlobalEvent::getInstance().UnBind(attr_event);
}

void EndlessSendPanel::createRootWnd() {
    const std::weak_ptr<EndlessSendPanel> weak = weak_from_this();
    root_wnd = endless_view::createDimRoot("endless_send_panel", 128, [weak] {
        if (const auto self = weak.lock()) self->closeView();
    });
    panel = endless_view::createWindow(root_wnd, kWidth, kHeight, "panel",
                                       common::PathTool::getCommonRes("common_1034"));
    common::createImage(panel, common::PathTool::getTxtRes("paichuhuoban"), kWidth / 2,
                        kHeight - 25)
        ->setName("title");
    auto closeBtn = common::createButton(panel, "", kWidth - 20, kHeight - 20, engine::Size{56, 56},
                                         common::PathTool::getBtnRes("close1"));
    closeBtn->getRoot()->setName("close_btn");
    closeBtn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->closeView();
    });
    list = common::createScrollView(kListWidth, kListHeight, kListX, kListY, panel);
    list->setName("send_list");
    list->setBounceEnabled(true);
    common::createSprite(common::PathTool::getCommonRes("down_arrow"), kWidth / 2, kListY - 12,
                         panel);
    common::createLabel(18, config::ConfigColor::labelColor(302), {}, kWidth / 2, 26,
                        std::string("派出的伙伴被其他玩家雇佣后可获得少量铜钱奖励"), panel, 2,
                        {0.5, 0.5})
        ->setName("footer");
}

void EndlessSendPanel::openCallback() {
    registerEvents(true);
    showPartnerList();
}

void EndlessSendPanel::closeCallback() {
    registerEvents(false);
    // Creations still waiting compare this number, so none of them builds a row for a window that
    // has closed.
    ++serial;
    units.clear();
    list.reset();
    panel.reset();
}

void EndlessSendPanel::registerEvents(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    // The exchange sets the handle to 0 as it unbinds. Calling this with true twice therefore
    // leaves one binding, and with false twice is harmless.
    if (attr_event) bus.UnBind(std::exchange(attr_event, 0));
    if (!on) return;
    const std::weak_ptr<EndlessSendPanel> weak = weak_from_this();
    attr_event = bus.Bind(PartnerEvent::UPDATE_PARTNER_ATTR, [weak](const services::EventArgs& a) {
        const auto self = weak.lock();
        if (!self || a.empty()) return;
        const auto it = self->units.find(a[0].toInt());
        // Partners without a row, among them those whose row is still waiting to be made, have
        // nothing to redraw.
        if (it == self->units.end()) return;
        // The row reads its partner's record again.
        const Value fresh = HeroEquipCtrl::getInstance().getPartnerById(a[0].toInt());
        // If the lookup gives no table, the row keeps the record it has and is drawn again from
        // that.
        if (fresh.isTable()) it->second->setPartnerData(it->second->getNo(), fresh);
        it->second->onPartnerUpdate();
    });
}

void EndlessSendPanel::showPartnerList() {
    if (!list) return;
    std::vector<Value> partners;
    HeroEquipCtrl::getInstance().getPartnerList().forEach([&](const engine::Key&, const Value& v) {
        if (v.isTable()) partners.push_back(v);
    });
    // Strongest first. The stable sort leaves partners of equal power in the order the partner
    // list gave them.
    std::stable_sort(partners.begin(), partners.end(), [](const Value& a, const Value& b) {
        return a["power"].toInt() > b["power"].toInt();
    });
    const int64_t n = static_cast<int64_t>(partners.size());
    // Two rows to a line, rounded up: 5 partners take 3 lines.
    const int64_t lines = (n + 1) / 2;
    // The last line needs no gap of 9 under it. 5 partners need 3 * 114 - 9 = 333, less than the
    // view, so 449 is used; 9 partners need 561 and scroll. Without the lower bound a short list
    // would not start at the top of the view, as heights count from the bottom.
    const double inner = std::max(lines * kLineStep - 9, kListHeight);
    list->setInnerContainerSize({kListWidth, inner});
    list->jumpToTop();
    const uint64_t now = ++serial;
    const std::weak_ptr<EndlessSendPanel> weak = weak_from_this();
    for (int64_t i = 1; i <= n; ++i) {
        const Value partner = partners[i - 1];
        // The lower-left corner of the row, with y measured upward. For i = 4 this is the second
        // column of the second line: x 342 and, with an inner height of 449, y = 449 - 114 - 105 =
        // 230.
        const engine::Vec2 at{
            static_cast<double>((i - 1) % 2) * kColumnStep,
            inner - static_cast<double>((i - 1) / 2) * kLineStep - EndlessHireUnit::kHeight};
        common::delayRun(list, static_cast<double>(i) * kRowDelay, [weak, now, i, partner, at] {
            const auto self = weak.lock();
            // By the time this runs the window may have gone, closed or started another listing;
            // in each case the row is not made.
            if (!self || self->serial != now || !self->list) return;
            auto unit = EndlessHireUnit::create("send");
            unit->getRoot()->setName("unit_" + std::to_string(i));
            unit->getRoot()->setPosition(at);
            unit->setTouchFunc([weak](int64_t no) {
                if (const auto s = weak.lock()) s->selectUnit(no);
            });
            self->list->addChild(unit->getRoot(), 0);
            // Filed under the partner id because the attribute event names the partner, not the
            // row's position.
            self->units[partner["id"].toInt()] = unit;
            unit->setPartnerData(i, partner);
        });
    }
}

void EndlessSendPanel::selectUnit(int64_t position) {
    // Goes through the whole map, so the row selected before loses its frame in the same pass that
    // marks the new one.
    for (const auto& [id, unit] : units)
        unit->selectUnit(unit->getNo() == position);
}

void EndlessSendPanel::closeView() {
    EndlessCtrl::getInstance().openSendPanel(false);
}

}  // namespace game
