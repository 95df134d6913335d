/*
 * Shows the resource download, steers it and gives access to its reward. One shared optional
 * drives the start button: empty before the first start, false while running, true while paused.
 * It lives outside the page, so a reopened page picks it up again. onLoadBtnTouch may ask about
 * mobile data first, showLoadAlert moves the state on and starts the download, and checkStatus
 * writes the matching label. The downloaded event leads to showProgBar and the award event to
 * gained.
 */
#include "game/dailysign/load_res_panel.h"

#include <algorithm>
#include <cstdio>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/platform/device_services.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_events.h"
#include "game/dailysign/res_download_ngr.h"

namespace game {

using engine::Value;

namespace {

constexpr double kBarWidth = 482;
constexpr double kBarHeight = 18;
constexpr double kIconStep = 88;
constexpr double kStripRight = 680;
// Smallest percentage the bar is drawn at once there is some progress; the text keeps the exact
// value.
constexpr double kMinSliver = 4;
constexpr const char* kNote =
    "<div fontcolor=#8eb1ca>1、部分未更新的资源显示为<div "
    "fontcolor=#ffffff>铁扇公主</"
    "div>，资源下载后自动更新\n2、下载资源量较大，建议wifi环境下进行下载</"
    "div>";
constexpr const char* kMobileAsk =
    "即将下载更新资源，将消耗较多<div fontcolor=#00ff00>数据流量</div>，是否立即下载？\n<div "
    "fontsize=23 fontcolor=#00ff00>（下载完毕可领取丰厚奖励！）</div>";

// Testing the optional itself asks whether a start was ever made, testing its value asks whether
// it is paused. Mixing them up would take a running download, which is false, for one never
// started.
std::optional<bool>& downloadState() {
    return common::GlobalConstants::getInstance().PAUSE_DOWNLOAD_RES;
}

}  // namespace

// Returns what the downloader reports as left, or 0 when neither check asks for resources. At 0
// the progress event is fired from here, so an open page redraws without waiting for a package to
// arrive.
int64_t startResDownload() {
    ResDownloadNgr& ngr = ResDownloadNgr::getInstance();
    int64_t left = 0;
    if (ngr.isRequireRes() || ngr.isRequireResNew()) left = ngr.downloadSpineResAll();
    if (left == 0) services::GlobalEvent::getInstance().Fire(ResDownloadNgr::kSpineDownloaded, {});
    return left;
}

// Kept apart from construction because build() needs shared_from_this(), which works only once the
// shared_ptr exists.
std::shared_ptr<LoadResPanel> LoadResPanel::New(const engine::NodePtr& parent) {
    auto page = std::make_shared<LoadResPanel>(Token{});
    page->build(parent);
    return page;
}

engine::NodePtr LoadResPanel::rootWnd() const {
    return root_;
}

void LoadResPanel::build(const engine::NodePtr& parent) {
    root_ = engine::Layout::create();
    root_->setContentSize(kWidth, kHeight);
    root_->setPosition(185, 15);
    root_->setTouchEnabled(true);
    root_->setName("load_res_panel");
    if (parent) parent->addChild(root_);
    common::keepAliveWith(root_, shared_from_this());
    const auto res = [](const char* n) { return common::PathTool::getImage("dailysign", n); };
    common::createImage(root_, res("loadResBg"), kWidth / 2, kHeight / 2);
    common::createImage(root_, res("load_light"), kWidth / 2, kHeight - 80);
    common::createImage(root_, res("load_title"), kWidth / 2, kHeight - 60);
    common::createLabel(23, engine::Color4B{0, 255, 0, 255}, {}, kWidth / 2, 330,
                        "资源全部下载完毕后，可领取奖励哦~", root_, 2, {0.5, 0.5});
    auto frame =
        common::createScale9Sprite(common::PathTool::getCommonRes("progress_bg"), kWidth / 2, 280);
    frame->setContentSize({491, 28});
    frame->setName("progress_frame");
    root_->addChild(frame);
    progBarBg = frame;
    loadingBar = engine::LoadingBar::create(common::PathTool::getCommonRes("progress_bar"), 0);
    common::sizeBar(*loadingBar, {kBarWidth, kBarHeight});
    loadingBar->setPosition(kWidth / 2, 280);
    loadingBar->setVisible(false);
    loadingBar->setName("loading_bar");
    root_->addChild(loadingBar);
    lblProg = common::createLabel(18, engine::Color4B{255, 255, 255, 255}, {}, kWidth / 2, 280, "",
                                  root_, 2, {0.5, 0.5});
    lblProg->enableShadow();
    auto note = common::createRichLabel(18, 302, {0.5, 1}, {kWidth / 2, 240}, 0, 0, 556);
    note->setString(kNote);
    root_->addChild(note);
    loadBtn = common::CustomButton::New(root_, common::PathTool::getBtnRes("btn2"));
    loadBtn->setSize(144, 56);
    loadBtn->setLabelSize(24);
    loadBtn->setBtnLabel("开始");
    loadBtn->setPosition(kWidth / 2, 150);
    loadBtn->getRoot()->setName("load_btn");
    getBtn = common::CustomButton::New(root_, common::PathTool::getBtnRes("btn5"));
    getBtn->setSize(144, 56);
    getBtn->setLabelSize(24);
    getBtn->setLabelColor(125, 67, 4);
    getBtn->setBtnLabel("领取奖励");
    getBtn->setPosition(kWidth - 110, 70);
    getBtn->getRoot()->setName("get_btn");
    assetsCt = common::createLayout(root_, kStripRight, 70, engine::Size{0, 74}, 1, 0.5);
    assetsCt->setName("assets_strip");

    DailySignCtrl& ctrl = DailySignCtrl::getInstance();
    // The automatic start is used up before it is acted on, so the next page opened does not
    // repeat it. It has to wait until the controls exist, because the touch handler relabels
    // loadBtn.
    if (ctrl.isResLoadAuto()) {
        ctrl.cancelLoadAuto();
        onLoadBtnTouch();
    }
    // Drawn after the possible automatic start, so the first picture already reflects the state it
    // set.
    checkGetBtn();
    showAssets();
    showProgBar();
    registerEvents(true);
    const std::weak_ptr<LoadResPanel> weak = weak_from_this();
    loadBtn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->onLoadBtnTouch();
    });
    // Captures nothing, as the claim goes through the controller alone. The button changes to
    // claimed when GAIN_AWARD reaches gained(), not at the tap.
    getBtn->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        DailySignCtrl& c = DailySignCtrl::getInstance();
        // Either sign of a finished download is enough to send the claim; with neither the player
        // just gets a hint.
        if (c.isResComplt() || c.getResLoadStatus() == 1)
            c.sender10345();
        else
            common::message("下载完资源才可以领取奖励哦~");
    });
}

// Can be repeated in both directions: a handle other than 0 prevents a second binding, and
// unbinding sets it back to 0.
void LoadResPanel::registerEvents(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!on) {
        if (prog_evt) bus.UnBind(prog_evt);
        if (award_evt) bus.UnBind(award_evt);
        prog_evt = award_evt = 0;
        return;
    }
    const std::weak_ptr<LoadResPanel> weak = weak_from_this();
    if (!prog_evt)
        prog_evt = bus.Bind(ResDownloadNgr::kSpineDownloaded, [weak](const services::EventArgs&) {
            if (const auto self = weak.lock()) self->showProgBar();
        });
    if (!award_evt)
        award_evt = bus.Bind(DailySignEvent::GAIN_AWARD, [weak](const services::EventArgs&) {
            if (const auto self = weak.lock()) self->gained();
        });
}

// The mobile data question comes only before the first start, and only when the network is known
// and is not wifi. Pausing and continuing never ask, and an unknown network goes ahead without
// asking.
void LoadResPanel::onLoadBtnTouch() {
    const std::optional<int> network = engine::DeviceServices::get().getNetworkState();
    if (!downloadState() && network && *network != engine::DeviceServices::kNetworkWifi) {
        const std::weak_ptr<LoadResPanel> weak = weak_from_this();
        common::CommonAlert::showLeftApply(
            kMobileAsk, std::string("取消"),
            [weak](common::CommonAlert&) {
                if (const auto self = weak.lock()) self->showLoadAlert(true);
            },
            std::string("下载"), {}, common::CommonAlert::type::rich);
    } else {
        showLoadAlert(true);
    }
    // If the question was opened, the state is normally still empty here and the label stays "开始";
    // agreeing to it runs showLoadAlert, which updates the label itself.
    checkStatus();
}

// Moves the state one step per call: empty to running, running to paused, paused to running. With
// direct false it goes back through the network check, which returns here with true.
void LoadResPanel::showLoadAlert(bool direct) {
    if (!direct) {
        onLoadBtnTouch();
        return;
    }
    std::optional<bool>& state = downloadState();
    if (!state) {
        state = false;
        // The first start runs whatever becomes of the page meanwhile, so "暂停" never shows
        // over a download that was never started; a pause meanwhile holds it back.
        common::delayOnce(
            [] {
                // An optional equals false only when it holds false, so neither an empty nor a
                // paused state starts the download.
                if (downloadState() == false) startResDownload();
            },
            kFirstStartDelay);
    } else if (!*state) {
        // Pausing is just this change of the shared state; no call to the downloader is made here.
        state = true;
    } else {
        state = false;
        // Continuing starts at once; the delay applies to the first start alone.
        startResDownload();
    }
    checkStatus();
}

// The label names what the next tap will do, not the present state: a running download shows "暂停".
void LoadResPanel::checkStatus() {
    const std::optional<bool>& state = downloadState();
    loadBtn->setBtnLabel(!state ? "开始" : (*state ? "继续" : "暂停"));
}

int64_t LoadResPanel::getLeftNum() const {
    return DailySignCtrl::getInstance().getLeftNum();
}

int64_t LoadResPanel::getSumNum() const {
    return DailySignCtrl::getInstance().getSumNum();
}

// Full progress leaves nothing to start or pause, so the start button goes away with it.
void LoadResPanel::showFull() {
    lblProg->setString("100%");
    loadingBar->setVisible(true);
    loadingBar->setPercent(100);
    loadBtn->setVisible(false);
}

// The cases are tried in order. A load status of 1 shows the full bar whatever the counts say.
// Before any first start the numbers come from the controller's cached pair, and after it from the
// live counts, where nothing left means full.
void LoadResPanel::showProgBar() {
    DailySignCtrl& ctrl = DailySignCtrl::getInstance();
    if (ctrl.getResLoadStatus() == 1) {
        showFull();
        return;
    }
    if (!downloadState()) {
        const auto [done, total] = ctrl.getCacheValue();
        showBar(done, total);
        checkStatus();
        return;
    }
    const int64_t left = getLeftNum();
    if (left == 0) {
        showFull();
        return;
    }
    const int64_t total = getSumNum();
    // The live counts give what is left, so done is the difference: 50 left of 200 makes 150,
    // shown as 75.00%.
    showBar(total - left, total);
    checkStatus();
}

// 1 of 200 is written as 0.50% while the bar is raised to 4, so that it can be seen. At 0 the bar
// is hidden, and a negative done counts as 0.
void LoadResPanel::showBar(int64_t done, int64_t total) {
    // A total of 0 packages has no progress to show.
    const double p = total > 0 ? static_cast<double>(std::max<int64_t>(done, 0)) /
                                     static_cast<double>(total) * 100
                               : 0;
    loadingBar->setVisible(p > 0);
    if (p > 0) loadingBar->setPercent(std::max(p, kMinSliver));
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", p);
    lblProg->setString(text);
}

// A status of 1 means the reward was already taken: the button turns grey and stops taking
// touches.
void LoadResPanel::checkGetBtn() {
    const bool got = DailySignCtrl::getInstance().getResStatus() == 1;
    getBtn->setBtnLabel(got ? "已领取" : "领取奖励");
    getBtn->setGrayAndUnClick(got);
    getBtn->setTouchEnabled(!got);
}

// Sets the same look as the claimed case of checkGetBtn, straight from the award event and without
// reading the status again.
void LoadResPanel::gained() {
    getBtn->setBtnLabel("已领取");
    getBtn->setGrayAndUnClick(true);
    getBtn->setTouchEnabled(false);
}

// Flattens two sources into one list of id and amount. Items come as rows holding both; assets
// come as maps from asset name to amount, and each name is translated to its code. Rows without an
// integer id and names without a code are left out.
void LoadResPanel::showAssets() {
    const auto [items, assets] = DailySignCtrl::getInstance().getResAward();
    std::vector<std::pair<int64_t, int64_t>> entries;
    items.forEach([&](const engine::Key&, const Value& e) {
        if (e[1].isInt()) entries.emplace_back(e[1].toInt(), e[2].toInt(0));
    });
    const Value codes = base::Config::get("AssetsEnToCode");
    assets.forEach([&](const engine::Key&, const Value& map) {
        map.forEach([&](const engine::Key& key, const Value& amount) {
            const Value code = key.isText() ? codes[key.asText()] : Value();
            if (code.isInt()) entries.emplace_back(code.toInt(), amount.toInt(0));
        });
    });
    // Icons are kept by slot for reuse, so those beyond the new number of entries must stay
    // hidden.
    for (auto& [slot, icon] : awardSet)
        icon->setVisible(false);
    const double n = static_cast<double>(entries.size());
    // The last icon needs no gap after it: 3 entries give 3 * 88 - 14 = 250, with the third icon
    // at 176 and 74 left for it. An empty list gets width 0 instead of -14.
    const double width = entries.empty() ? 0 : n * kIconStep - 14;
    assetsCt->setContentSize(width, 74);
    for (size_t i = 0; i < entries.size(); ++i) {
        const int64_t slot = static_cast<int64_t>(i) + 1;
        auto& icon = awardSet[slot];
        if (!icon) {
            icon = common::AwardItem::New(assetsCt);
            icon->setAnchorPoint(0, 0);
            icon->addDefaultTip();
        }
        icon->setPosition(kIconStep * static_cast<double>(i), 0);
        const auto [bid, num] = entries[i];
        icon->setData(bid, num);
        icon->setVisible(true);
    }
}

std::string LoadResPanel::progressText() const {
    return lblProg->getString();
}

// A hidden bar gives no value, so callers can tell it from a bar that shows a percentage.
std::optional<double> LoadResPanel::barPercent() const {
    if (!loadingBar->isVisible()) return std::nullopt;
    return loadingBar->getPercent();
}

// Events are unbound first, so none reaches the page while its icons are being removed.
void LoadResPanel::DeleteMe() {
    registerEvents(false);
    for (auto& [slot, icon] : awardSet)
        icon->DeleteMe();
    awardSet.clear();
}

}  // namespace game
