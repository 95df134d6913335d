/*
 * Shows two lists behind two tabs, each list being a page that is built only when its tab is first
 * chosen. openTagByName turns a tag into a tab index, and changeTabBarIndex turns that index back
 * into a tag, creates the page if needed, asks the controller for its data and shows it alone. The
 * tab bar and the pages exist only between loadCallback and closeCallback, so both entry points
 * return early without a bar.
 */
#include "game/auction/view/auction_record_panel.h"

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "game/auction/auction_ctrl.h"
#include "game/auction/view/auction_panel_frame.h"

namespace game {

using engine::Value;

namespace {

constexpr double kTabWidth = 62;
constexpr double kTabHeight = 112;
constexpr double kTabSpace = 5;
constexpr double kPageX = 4;
constexpr double kPageY = 20;

}  // namespace

AuctionRecordPanel::AuctionRecordPanel(AuctionCtrl& ctrl) : ctrl_(ctrl) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

// closeCallback empties pages_, so after a normal close this loop has nothing left and no page is
// deleted twice.
AuctionRecordPanel::~AuctionRecordPanel() {
    for (auto& [tag, page] : pages_)
        page->DeleteMe();
}

void AuctionRecordPanel::createRootWnd() {
    // The frame's listeners keep the closure, so it holds the panel weakly; a strong pointer would
    // make the panel and its own nodes keep each other alive.
    const std::weak_ptr<AuctionRecordPanel> weak = weak_from_this();
    auto frame = AuctionPanelFrame::make(kWidth, kHeight, [weak] {
        if (const auto self = weak.lock()) self->close();
    });
    frame.layer->setName("auction_record_panel");
    root_wnd = frame.layer;
    window_ = frame.window;
}

void AuctionRecordPanel::loadCallback() {
    auto title =
        common::createImage(window_, common::PathTool::getBgRes("bg_3"), kWidth / 2, kHeight - 28);
    common::sizeImage(*title, {kWidth - 20, 44});
    common::createImage(window_, common::PathTool::getTxtRes("my_auction"), 20, kHeight - 28,
                        {0, 0.5});

    // The tabs stand at the window's right edge, behind it.
    tab_bar_ =
        common::TabSelectBar::New(window_, common::TabSelectBarDirection::vertical, kTabSpace);
    const auto colour = config::ConfigColor::labelColor(302);
    std::vector<common::TabEntry> tabs;
    for (const auto& [label, tag] :
         {std::pair{"我的拍卖", Tag::Self}, std::pair{"拍卖记录", Tag::Guild}}) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = common::PathTool::getBtnRes("select_tab1");
        e.icon_path = common::PathTool::getCommonRes("tishi");
        e.width = kTabWidth;
        e.height = kTabHeight;
        e.label = label;
        e.select_color = colour;
        e.unselect_color = colour;
        // The tag travels as the tab's name: openTagByName searches for it and changeTabBarIndex
        // reads it back, so both depend on it being an integer.
        e.name = Value(tag);
        tabs.push_back(std::move(e));
    }
    tab_bar_->setTabArray(std::move(tabs));  // the automatic first selection makes no page
    tab_bar_->setTitleSize(20);
    tab_bar_->setTextWidth(25);
    tab_bar_->setTitleOffset(-1, 0);
    tab_bar_->setAnchorPoint(0, 1);
    tab_bar_->setPosition(kWidth - 8, kHeight - 60);
    tab_bar_->setLocalZOrder(-1);
    const std::weak_ptr<AuctionRecordPanel> weak = weak_from_this();
    // Must stay below setTabArray. Registered earlier, the bar's first selection would reach
    // changeTabBarIndex and request the player's own list even when the panel is opened on the
    // other tab.
    tab_bar_->setChangeItemByIndex([weak](int index) {
        if (const auto self = weak.lock()) self->changeTabBarIndex(index);
    });
}

void AuctionRecordPanel::closeCallback() {
    // Pages are released while the window still exists, and clearing the map makes the next
    // opening build them and ask for their lists again.
    for (auto& [tag, page] : pages_)
        page->DeleteMe();
    pages_.clear();
    tab_bar_.reset();
    window_.reset();
}

void AuctionRecordPanel::openTagByName(int64_t tag) {
    if (!tab_bar_) return;
    // An unknown tag falls back to the player's own list.
    if (tag != Tag::Self && tag != Tag::Guild) tag = Tag::Self;
    const auto& tabs = tab_bar_->getBtnTabel();
    for (size_t i = 0; i < tabs.size(); ++i) {
        const Value& name = tabs[i]->getName();
        if (!name.isInt() || name.toInt() != tag) continue;
        // The vector counts from 0 and the bar from 1: the second tab, at i = 1, has index 2.
        const int index = static_cast<int>(i) + 1;
        // Selecting the selected tab again would not call back.
        if (tab_bar_->getSelectIndex() == index)
            changeTabBarIndex(index);
        else
            tab_bar_->setSelectByIndex(index);
        return;
    }
    changeTabBarIndex(1);
}

void AuctionRecordPanel::changeTabBarIndex(int index) {
    if (!tab_bar_) return;
    const auto tab = tab_bar_->getBtnByIndex(index);
    if (!tab || !tab->getName().isInt()) return;
    const int64_t tag = tab->getName().toInt();
    if (!pages_.contains(tag)) {
        auto page = AuctionRecordUI::create(tag);
        page->setPosition(kPageX, kPageY);
        window_->addChild(page);
        // The page is stored before its list is requested, so pages() already holds it when an
        // answer arrives.
        pages_[tag] = page;
        if (tag == Tag::Self)
            ctrl_.getMyRecord();
        else
            ctrl_.getGuildRecord();
    }
    for (const auto& [t, page] : pages_)
        page->setVisible(t == tag);
}

}  // namespace game
