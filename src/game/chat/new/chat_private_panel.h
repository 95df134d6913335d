#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/value.h"

namespace game {

class ChatCtrl;
class ChatData;
class ChatInput;
class CoseList;

// The one-to-one conversation window: the partner's name, the conversation kept on the
// device, an input bar (source "friend") and the delete label. Built on each open, released on
// each close.
class ChatPrivatePanel : public base::BaseView,
                         public std::enable_shared_from_this<ChatPrivatePanel> {
  public:
    static constexpr double kDesignHeight = 725;
    static constexpr double kWidth = 456;

    explicit ChatPrivatePanel(ChatCtrl& ctrl);
    ~ChatPrivatePanel() override;

    void initUserData();
    std::string getKey() const { return key; }
    std::vector<engine::Value> getChatContent();
    void onEditBoxTouch();
    // The delete label's confirmed action.
    void deleteHistory();

    ChatInput* input() const { return chat_input.get(); }
    CoseList* list() const { return cose_list.get(); }
    const common::RichLabelPtr& title() const { return friend_name; }
    const common::RichLabelPtr& deleteLabel() const { return delete_msg; }

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    void bindEvents();
    void initContent();
    void closeView();
    bool hasPartner() const { return user_data.isTable(); }
    std::string partnerSrv() const { return user_data["srv_id"].toText(); }
    int64_t partnerRid() const { return user_data["rid"].toInt(0); }

    ChatCtrl& ctrl;
    ChatData& data;
    engine::Value user_data;
    std::string key;
    engine::Value roleVo;
    std::shared_ptr<ChatInput> chat_input;
    std::shared_ptr<CoseList> cose_list;
    common::RichLabelPtr friend_name;
    common::RichLabelPtr delete_msg;
    std::vector<services::GlobalEvent::Handle> bindings_;
};

}  // namespace game
