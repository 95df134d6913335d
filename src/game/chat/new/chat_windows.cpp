#include "game/chat/new/chat_windows.h"

#include "base/feature_links.h"
#include "engine/core/director.h"
#include "engine/core/value.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/new/chat_copy.h"
#include "game/chat/new/chat_gang_record_panel.h"
#include "game/chat/new/chat_input.h"
#include "game/chat/new/chat_panel.h"
#include "game/chat/new/chat_private_panel.h"
#include "game/chat/new/chat_setting_panel.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chat/ref/ref_fate_stone_ui.h"
#include "game/chat/ref/ref_goods_ui.h"
#include "game/chat/ref/ref_task_pages.h"
#include "game/chat/ref/ref_view.h"

namespace game {

namespace {

using base::FeatureLinks;
using engine::Value;
using Args = std::vector<Value>;

std::unique_ptr<ChatWindows>& slot() {
    static std::unique_ptr<ChatWindows> instance;
    return instance;
}

Value arg(const Args& a, size_t i) {
    return i < a.size() ? a[i] : Value();
}

}  // namespace

ChatWindows::ChatWindows(Key) {
    fillLinks();
}

ChatWindows::~ChatWindows() = default;

ChatWindows& ChatWindows::getInstance() {
    auto& s = slot();
    if (!s) {
        static const bool hooked = [] {
            engine::Director::getInstance().addResetHook("ChatWindows", [] { slot().reset(); });
            return true;
        }();
        (void)hooked;
        s = std::make_unique<ChatWindows>(Key{});
    }
    return *s;
}

bool ChatWindows::hasInstance() {
    return slot() != nullptr;
}

ChatPanel& ChatWindows::getChatPanel() {
    if (!chat_) chat_ = std::make_unique<ChatPanel>(ChatCtrl::getInstance());
    return *chat_;
}

ChatPrivatePanel& ChatWindows::getPrivatePanel() {
    if (!private_) private_ = std::make_shared<ChatPrivatePanel>(ChatCtrl::getInstance());
    return *private_;
}

void ChatWindows::fillLinks() {
    ChatMgr::setCopyPopupFactory([] { return std::make_unique<ChatCopy>(); });
    using Member = RefGoodsUI::Member;
    for (const auto& [name, member] :
         {std::pair{"goods", Member::Goods}, std::pair{"artifact", Member::Artifact},
          std::pair{"mingge", Member::Mingge}, std::pair{"rune", Member::Rune}})
        RefView::setPageFactory(name, [m = member] { return std::make_unique<RefGoodsUI>(m); });
    RefView::setPageFactory("fatestone", [] { return std::make_unique<RefFateStoneUi>(); });
    RefView::setPageFactory("mission", [] { return std::make_unique<RefMissionUI>(); });
    RefView::setPageFactory("achieve", [] { return std::make_unique<RefAchieveUi>(); });
    RefView::setPageFactory("partner", [] { return std::make_unique<RefPartnerUI>(); });

    FeatureLinks::fill("ChatPanel.open", [this](const Args& a) {
        ChatPanel& panel = getChatPanel();
        const bool keepTabs = arg(a, 1).truthy();
        if (panel.isOpen()) {
            if (!keepTabs) {
                panel.setChannel(arg(a, 0).toInt(ChatConst::Channel::Multi), arg(a, 2));
                panel.switchCrossChannel();
            }
        } else {
            panel.setChannel(arg(a, 0).toInt(ChatConst::Channel::Multi), arg(a, 2));
            panel.open();
        }
        return Value();
    });
    FeatureLinks::fill("ChatPanel.openChannel", [this](const Args& a) {
        ChatPanel& panel = getChatPanel();
        if (!panel.isOpen()) panel.open();
        panel.openChannel(arg(a, 0).toInt(ChatConst::Channel::Multi), arg(a, 1).truthy());
        return Value();
    });
    FeatureLinks::fill("ChatPanel.playMoveAct", [this](const Args&) {
        if (chat_) chat_->playMoveAct(false);
        return Value();
    });
    FeatureLinks::fill("ChatPanel.isOpen",
                       [this](const Args&) { return Value(chat_ && chat_->isOpen()); });
    FeatureLinks::fill("ChatPanel.getRootWnd", [this](const Args&) {
        return chat_ ? Value::object(chat_->root()) : Value();
    });
    FeatureLinks::fill("ChatPanel.getChannel",
                       [this](const Args&) { return chat_ ? Value(chat_->channel()) : Value(); });
    FeatureLinks::fill("ChatPanel.getInputText", [this](const Args&) {
        return chat_ ? Value(chat_->getEditText()) : Value("");
    });

    FeatureLinks::fill("ChatPrivatePanel.open", [this](const Args&) {
        ChatPrivatePanel& panel = getPrivatePanel();
        panel.open();
        panel.initUserData();
        return Value();
    });
    FeatureLinks::fill("ChatPrivatePanel.isOpen",
                       [this](const Args&) { return Value(private_ && private_->isOpen()); });
    FeatureLinks::fill("ChatPrivatePanel.close", [this](const Args&) {
        if (private_) private_->close();
        return Value();
    });
    FeatureLinks::fill("ChatPrivatePanel.setPosition", [this](const Args& a) {
        if (private_ && private_->getRootWnd()) {
            const auto& root = private_->getRootWnd();
            root->setAnchorPoint(0, 0);
            root->setPosition(arg(a, 0).toNumber(0), arg(a, 1).toNumber(0));
        }
        return Value();
    });

    FeatureLinks::fill("ChatSettingPanel.open", [this](const Args& a) {
        if (arg(a, 0).truthy()) {
            if (!setting_) setting_ = std::make_shared<ChatSettingPanel>(ChatCtrl::getInstance());
            setting_->open();
        } else if (setting_) {
            setting_->close();
            setting_.reset();
        }
        return Value();
    });
    FeatureLinks::fill("ChatGangRecordPanel.open", [this](const Args& a) {
        if (arg(a, 0).truthy()) {
            if (!gangRecord_)
                gangRecord_ = std::make_shared<ChatGangRecordPanel>(ChatCtrl::getInstance());
            gangRecord_->open();
        } else if (gangRecord_) {
            gangRecord_->close();
            gangRecord_.reset();
        }
        return Value();
    });
    FeatureLinks::fill("RefView.open", [this](const Args& a) {
        if (!ref_) ref_ = std::make_shared<RefView>(RefCtrl::getInstance());
        ref_->open();
        ref_->openFlag(arg(a, 1).isText() ? arg(a, 1).toText() : std::string());
        return Value();
    });
    FeatureLinks::fill("RefView.close", [this](const Args&) {
        if (ref_) ref_->close();
        ref_.reset();
        return Value();
    });
    FeatureLinks::fill("RefView.openEditUI", [this](const Args& a) {
        if (ref_) ref_->openEditUI(arg(a, 0).truthy());
        return Value();
    });
    FeatureLinks::fill("ChatGangRecordPanel.onDataUpdate", [this](const Args& a) {
        // An answer after the window closed is dropped.
        if (gangRecord_ && gangRecord_->isOpen()) gangRecord_->onDataUpdate(arg(a, 0));
        return Value();
    });
}

}  // namespace game
