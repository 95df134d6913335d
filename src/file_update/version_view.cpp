/*
 * Builds the widgets of the update screen once and afterwards changes only their text, percentage
 * and visibility. create calls build right after construction; the setters and getters use the
 * widget pointers unchecked, so a view must be made that way. The notice is a hidden panel over
 * the other widgets: showNotice stores a continuation and reveals it, and its button leads to
 * acceptNotice, which hides the panel and runs the continuation.
 */
#include "file_update/version_view.h"

#include <utility>

#include "common/alive_binding.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"

namespace file_update {

namespace {

// The text starts empty, so a line shows nothing until its setter is called.
std::shared_ptr<engine::Text> makeText(double size, const char* name, double x, double y) {
    auto t = engine::Text::create("", common::GlobalConstants::getInstance().DEFAULT_FONT, size);
    t->setName(name);
    t->setPosition(x, y);
    return t;
}

}  // namespace

std::shared_ptr<VersionView> VersionView::create() {
    auto view = make<VersionView>();
    view->build();
    return view;
}

VersionView::VersionView() = default;

// Meant to run once per view: a second call would add another set of children and leave the first
// in place.
void VersionView::build() {
    setName("version_view");
    setContentSize(kWidth, kHeight);
    setAnchorPoint(0.5, 0);
    const double mid = kWidth / 2;

    spine_ = engine::Node::create();
    spine_->setName("spine");
    spine_->setPosition(mid, 170);
    addChild(spine_);

    tips_ = makeText(24, "tips", mid, 120);
    addChild(tips_);

    // The progress shows through its picture: a bar without one draws nothing.
    bar_ = engine::LoadingBar::create(common::PathTool::getLoadingRes("loading_bar"));
    bar_->setName("loading_bar");
    bar_->setPosition(mid, 80);
    bar_->setPercent(0);
    addChild(bar_);

    versionTips_ = makeText(18, "version_tips", mid, 30);
    addChild(versionTips_);

    notice_ = engine::Layout::create();
    notice_->setName("notice");
    notice_->setContentSize(640, 160);
    notice_->setAnchorPoint(0.5, 0);
    // With its anchor at the bottom, the panel spans y 20 to 180 and so lies over the tips at 120,
    // the bar at 80 and the version line at 30.
    notice_->setPosition(mid, 20);
    notice_->setBackGroundColorType(engine::Layout::BackGroundColorType::SOLID);
    notice_->setBackGroundColor(engine::Color3B{0, 0, 0});
    notice_->setBackGroundColorOpacity(200);
    notice_->setTouchEnabled(true);
    notice_->setVisible(false);
    // The order of 10 draws the panel above its siblings, which are added without one.
    addChild(notice_, 10);

    // Positions from here on are relative to the panel, whose width of 640 puts its middle at 320.
    noticeText_ = makeText(20, "notice_text", 320, 110);
    noticeText_->setTextAreaSize({600, 0});
    noticeText_->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    notice_->addChild(noticeText_);

    noticeButton_ = engine::Button::create();
    noticeButton_->setName("notice_ok");
    noticeButton_->setTitleText("继续");
    noticeButton_->setTitleFontSize(24);
    noticeButton_->setPosition(320, 40);
    noticeButton_->addClickEventListener(common::bindAlive(this, &VersionView::acceptNotice));
    notice_->addChild(noticeButton_);
}

void VersionView::setVersionTips(const std::string& text) {
    versionTips_->setString(text);
}

void VersionView::setTips(const std::string& text) {
    tips_->setString(text);
}

// The value goes to the bar unchanged; VersionCheck limits it to 0 to 100 beforehand.
void VersionView::update(double percent) {
    bar_->setPercent(percent);
}

void VersionView::showNotice(std::function<void()> onContinue, int64_t sizeKB) {
    // Replaces a continuation still waiting, so only the one from the latest call can run. A size
    // of 0 picks the text without a figure, while 2048 KB is shown as 2.00MB.
    onContinue_ = std::move(onContinue);
    const std::string text =
        sizeKB > 0 ? engine::formatText("当前不在WiFi网络下，本次更新需下载%.2fMB，是否继续？",
                                        static_cast<double>(sizeKB) / 1024)
                   : std::string("当前不在WiFi网络下，是否继续下载更新？");
    noticeText_->setString(text);
    notice_->setVisible(true);
}

void VersionView::acceptNotice() {
    // A further press after the panel is hidden does nothing, so one notice starts its download
    // only once.
    if (!notice_->isVisible()) return;
    notice_->setVisible(false);
    // Taken first: the continuation may show the notice again.
    const std::function<void()> next = std::exchange(onContinue_, nullptr);
    // Calling an empty std::function would throw, so a notice shown without a continuation just
    // closes.
    if (next) next();
}

void VersionView::setSpineVisible(bool visible) {
    spine_->setVisible(visible);
}

const std::string& VersionView::getVersionTips() const {
    return versionTips_->getString();
}

const std::string& VersionView::getTips() const {
    return tips_->getString();
}

double VersionView::getPercent() const {
    return bar_->getPercent();
}

// The panel's visibility is the only record that a question is open; acceptNotice relies on the
// same state.
bool VersionView::isNoticeShown() const {
    return notice_->isVisible();
}

bool VersionView::isSpineVisible() const {
    return spine_->isVisible();
}

// Still gives the last question after the notice closes, since accepting hides the panel without
// clearing its text.
const std::string& VersionView::getNoticeText() const {
    return noticeText_->getString();
}

}  // namespace file_update
