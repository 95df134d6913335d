/*
 * Builds the monthly sign-in page and keeps its cells in step with DailySignData. build lays out
 * the frame, binds the events and creates the cells over several frames; updateData then maps the
 * day count, is_get and can_get to a status for each cell. A touch on a cell sends the claim, and
 * the answer comes back as events: UPDATE_SIGN_TIME redraws, while GET_CALL_BACK flies the reward
 * and shows the toasts. cur_item_ links the two, as it holds the last cell that was open for a
 * claim.
 */
#include "game/dailysign/daily_sign_panel.h"

#include <algorithm>
#include <cmath>

#include "base/lazy_loader.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_events.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

using engine::Value;

namespace {

constexpr double kCell = DailySignItem::kSize;
constexpr double kInner = kCell * 6;  // 1044, above the view's 500
constexpr double kCountSize = 22;
constexpr double kCountWidth = 350;
constexpr double kFrame = 1.0 / 60;
constexpr double kToastStep = 1.0 / 3;
constexpr int64_t kCountColour = 205;

const char* kRules =
    "1.每月累计签到天数，领取相应的签到奖励，累计签到天数越多，获得的奖励越多。\n"
    "2.每天充值任意金额即可获得再领1次签到奖励哦！\n"
    "3.签到奖励在每天0点整开始计算为第二天，0点整前尚未领取的奖励不能再补领，所以不要错过哦！";

}  // namespace

std::shared_ptr<DailySignPanel> DailySignPanel::New(const engine::NodePtr& parent) {
    auto page = std::make_shared<DailySignPanel>(Token{});
    // build needs shared_from_this, so the page must already be owned by a shared_ptr here.
    page->build(parent);
    return page;
}

engine::NodePtr DailySignPanel::rootWnd() const {
    return root_;
}

void DailySignPanel::build(const engine::NodePtr& parent) {
    root_ = engine::Layout::create();
    root_->setContentSize(kWidth, kHeight);
    root_->setPosition(185, 15);
    root_->setName("sign_panel");
    if (parent) parent->addChild(root_);
    common::keepAliveWith(root_, shared_from_this());
    scroll_ = common::createScrollView(kScrollWidth, kScrollHeight, (kWidth - kScrollWidth) / 2, 50,
                                       root_);
    scroll_->setInnerContainerSize({kScrollWidth, std::max(kInner, kScrollHeight)});
    scroll_->setName("sign_scroll");
    common::createImage(root_, common::PathTool::getCommonRes("btn_jiantou1"), kWidth / 2, 35)
        ->setRotation(90);
    count_ = common::createRichLabel(kCountSize, 302, {0, 0.5}, {30, 25}, 0, 0, kCountWidth);
    count_->setName("count");
    root_->addChild(count_);
    auto rules = common::CustomButton::New(root_, common::PathTool::getBtnRes("btn_rule"));
    rules->setPosition(kWidth - 40, 25);
    rules->getRoot()->setName("rules");
    rules->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::BEGAN || !b) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(
            kRules, b->getTouchBeganPosition(), 20, 10);
    });

    // The bus and the role can outlive the page, so their handlers hold it weakly and do nothing
    // once it is gone.
    const std::weak_ptr<DailySignPanel> weak = weak_from_this();
    auto& bus = services::GlobalEvent::getInstance();
    sign_evt = bus.Bind(DailySignEvent::UPDATE_SIGN_TIME, [weak](const services::EventArgs&) {
        if (const auto self = weak.lock()) self->updateData();
    });
    call_evt = bus.Bind(DailySignEvent::GET_CALL_BACK, [weak](const services::EventArgs& a) {
        const auto self = weak.lock();
        if (!self) return;
        self->flyToBackPack();
        self->showAwardMessage(a.size() > 0 ? a[0] : Value(), a.size() > 1 ? a[1] : Value());
    });
    // Without a role there is no binding, and vip_evt keeps its value. Of the attribute changes,
    // only the one whose first argument is "vip_lev" redraws the page.
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo())
        vip_evt = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [weak](const auto& a) {
            if (a.empty() || !a[0].isText() || a[0].toText() != "vip_lev") return;
            if (const auto self = weak.lock()) self->updateData();
        });

    // One cell a frame; the first refresh once all are made.
    for (int64_t n = 1; n <= kCells; ++n)
        common::delayRun(root_, static_cast<double>(n) * kFrame, [weak, n] {
            if (const auto self = weak.lock()) self->makeCell(n);
        });
    // Runs one frame step after the last cell. A sign-in event that comes earlier updates only the
    // cells made so far; this refresh gives the rest their status.
    common::delayRun(root_, (kCells + 1) * kFrame, [weak] {
        if (const auto self = weak.lock()) self->updateData();
    });
}

void DailySignPanel::makeCell(int64_t n) {
    // A day that already has a cell is left alone, so that items_ and the scroll view hold one
    // cell per day.
    if (items_.contains(n)) return;
    auto item = DailySignItem::New(scroll_);
    const int64_t column = (n - 1) % kColumns;
    const int64_t row = (n - 1) / kColumns;
    // Days run left to right and rows go downwards, while y grows upwards. Row 0 sits at 1044 -
    // 174 = 870 and row 5 at 0; the second term of x centres the columns in the view's width.
    item->setPosition(static_cast<double>(column) * kCell + (kScrollWidth - kCell * kColumns) / 2,
                      kInner - static_cast<double>(row + 1) * kCell);
    item->setData(n);
    items_[n] = item;
}

std::string DailySignPanel::countText() const {
    return count_ ? count_->getString() : "";
}

// Sorts the cells by day. Cells before cur_days are signed, the cell of cur_days depends on is_get
// and can_get, and the next one is claimable only while is_get is 0. With cur_days 0 no cell
// matches the current day, so cell 1 is the one to claim.
void DailySignPanel::updateData() {
    const DailySignData& data = DailySignCtrl::getInstance().getData();
    cur_days = data.days;
    is_get = data.is_get;
    can_get = data.can_get;
    next_day = cur_days + 1;
    char line[160];
    // snprintf cuts a text that is too long for the buffer instead of writing past its end.
    std::snprintf(line, sizeof line, "签到次数达到 <div fontcolor=%s>%lld</div>/30 次",
                  common::tranformC3bTostr(kCountColour).c_str(), static_cast<long long>(cur_days));
    count_->setString(line);
    for (auto& [n, item] : items_) {
        if (n < cur_days) {
            item->setHasGetStatus(true);
            item->setGetStatus(0, 1);
        } else if (n == cur_days) {
            if (is_get == 1 && can_get) {
                item->setHasGetStatus(false);
                item->setGetStatus(1, 1);
                // A raw pointer into items_, valid while the map holds the cell. It is set only
                // for claimable cells and not cleared by a refresh, so once a claim has moved the
                // cell to status 2 or to signed, flyToBackPack still finds it.
                cur_item_ = item.get();
            } else if (is_get == 1) {
                // The overlay is cleared before the status is set, because under IS_SHENHE
                // setGetStatus(2, 1) switches it on again. The reverse order would wipe that
                // signed look.
                item->setHasGetStatus(false);
                item->setGetStatus(2, 1);
            } else if (is_get == 2) {
                item->setHasGetStatus(true);
                item->setGetStatus(0, 1);
            } else {
                // Here the sign-in of the next day is still open. The cell is marked as signed
                // without asking for the second reward, though one already swapped in stays.
                item->setHasGetStatus(true);
                item->setGetStatus(0);
            }
        } else if (n == next_day && is_get == 0) {
            item->setHasGetStatus(false);
            item->setGetStatus(1);
            cur_item_ = item.get();
        } else {
            item->setHasGetStatus(false);
            item->setGetStatus(0);
        }
    }
    int64_t shown = cur_days;
    // The division alone would give the row after a full one: 2 * kColumns days yield row 2.
    // Taking one day off keeps the view on row 1 until is_get reaches 2.
    if (cur_days > 0 && cur_days % kColumns == 0 && is_get != 2) shown = cur_days - 1;
    const double r = std::floor(static_cast<double>(shown) / kColumns);
    // Turns the row into a percentage of the scrollable height. With the view's 500, row 2 gives 2
    // * 174 * 100 / 544, about 64; row 4 would give about 128 and is capped at 100.
    scroll_->jumpToPercentVertical(std::min(100.0, r * kCell * 100 / (kInner - kScrollHeight)));
}

void DailySignPanel::flyToBackPack() {
    // Does nothing when no cell has been claimable since the page was built.
    if (cur_item_) cur_item_->flyToBackPack();
}

// Collects one text per reward, assets first, then items. A value that is no table adds nothing,
// and an item without a table row is skipped. Assets share the colour of quality 1, while items
// use their own quality.
void DailySignPanel::showAwardMessage(const Value& assets, const Value& items) {
    std::vector<std::string> texts;
    const auto text = [](const std::string& colour, const std::string& name, int64_t count) {
        char buf[256];
        std::snprintf(buf, sizeof buf, "恭喜您获得 <div fontcolor=%s>%s</div> x%lld",
                      colour.c_str(), name.c_str(), static_cast<long long>(count));
        return std::string(buf);
    };
    if (assets.isTable())
        for (const Value& a : assets.elements())
            texts.push_back(
                text(config::ConfigColor::qualityColorStr(1),
                     base::Config::get("CodeToAssetsName")[a["type"].toInt(0)].toText(""),
                     a["count"].toInt(0)));
    if (items.isTable())
        for (const Value& i : items.elements()) {
            const Value row = config::ItemTable::get(i["item_bid"].toInt(0));
            if (!row.isTable()) continue;
            texts.push_back(text(config::ConfigColor::qualityColorStr(row["quality"].toInt(0)),
                                 row["name"].toText(""), i["num"].toInt(0)));
        }
    // The first toast shows at once and the others follow a third of a second apart, so the third
    // comes after 2/3 of a second. Each delayed call owns a copy of its text, as the vector is
    // gone by then.
    for (size_t k = 0; k < texts.size(); ++k) {
        const std::string t = texts[k];
        if (k == 0)
            common::showRichMsg(t);
        else
            common::delayRun(root_, static_cast<double>(k) * kToastStep,
                             [t] { common::showRichMsg(t); });
    }
}

// Unbinds first, so that no event reaches a page being taken apart. The ids are set to 0 and a
// second call skips them. cur_item_ is cleared along with items_, since it points into that map,
// and stopping the root's actions comes last.
void DailySignPanel::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    if (sign_evt) bus.UnBind(sign_evt);
    if (call_evt) bus.UnBind(call_evt);
    sign_evt = call_evt = 0;
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo(); role && vip_evt) role->UnBind(vip_evt);
    vip_evt = 0;
    for (auto& [n, item] : items_)
        item->DeleteMe();
    items_.clear();
    cur_item_ = nullptr;
    if (root_) root_->stopAllActions();
}

}  // namespace game
