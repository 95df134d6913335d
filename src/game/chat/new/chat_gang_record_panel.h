#pragma once

#include <memory>
#include <vector>

#include "base/base_view.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"

namespace game {

class ChatCtrl;

// The guild's event records ("帮会事件"): asked of the server on each build, shown as dated
// lines that appear one after another, the first received at the top.
class ChatGangRecordPanel : public base::BaseView,
                            public std::enable_shared_from_this<ChatGangRecordPanel> {
  public:
    static constexpr double kWidth = 580;
    static constexpr double kHeight = 311;
    static constexpr double kListWidth = 540;
    static constexpr double kListHeight = 262;
    static constexpr double kLineDelay = 0.08;

    explicit ChatGangRecordPanel(ChatCtrl& ctrl);
    void onDataUpdate(const engine::Value& list);
    const std::vector<common::RichLabelPtr>& lines() const { return lines_; }
    const engine::ScrollViewPtr& scroll() const { return scroll_; }

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void closeCallback() override;

  private:
    void adjustPos();

    ChatCtrl& ctrl;
    engine::ScrollViewPtr scroll_;
    engine::NodePtr empty_label;
    std::vector<common::RichLabelPtr> lines_;
};

}  // namespace game
