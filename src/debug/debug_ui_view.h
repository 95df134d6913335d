#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace engine {
class DrawNode;
class LayerColor;
class ScrollView;
}  // namespace engine

namespace debug {

// The developer button bar: "热更" and "调试" (no action) and "命令", which shows or hides the
// remembered GM commands, newest first; touching one runs it as if typed.
class DebugUIView : public std::enable_shared_from_this<DebugUIView> {
  public:
    static constexpr double kRowHeight = 23;

    // Made on `parent`; a caller places root().
    static std::shared_ptr<DebugUIView> create(const engine::NodePtr& parent);
    engine::NodePtr root() const { return root_; }

    void toggleList();  // "命令"
    bool isListShown() const;
    // The commands the list shows, top to bottom.
    const std::vector<std::string>& rows() const { return rows_; }
    void touchRow(size_t index);  // 0 is the top row

    struct Token {
      private:
        Token() = default;
        friend class DebugUIView;
    };
    explicit DebugUIView(Token) {}

  private:
    void build(const engine::NodePtr& parent);
    void rebuildRows();

    engine::NodePtr root_;
    std::shared_ptr<engine::LayerColor> list_;
    std::shared_ptr<engine::ScrollView> scroll_;
    std::vector<std::string> rows_;
    std::vector<engine::NodePtr> rowNodes_;
    std::weak_ptr<engine::DrawNode> highlight_;
};

}  // namespace debug
