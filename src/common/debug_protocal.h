#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class EditBox;
class Label;
class LayerColor;
class ScrollView;
class ScrollView;
}  // namespace engine
namespace base {
class BaseProtocalStruct;
}

namespace common {

class CustomButton;
class RichLabel;

// The developer message inspector: a strip of columns over the game, one per watched message
// number, each showing the number's description, then the last decoded message of that number;
// a number with a client message has one box per field of its first scalar run and a send
// button. The messages of the delivery address record (13415, 13416) carry a player's personal
// data and are shown masked.
class DebugProtocal : public std::enable_shared_from_this<DebugProtocal> {
  public:
    static constexpr double kColumnGap = 200;
    static constexpr double kHeight = 400;

    struct Arg {
        std::string name;
        char type = 'I';
        std::shared_ptr<engine::EditBox> obj;
    };
    struct Column {
        uint32_t number = 0;
        std::shared_ptr<engine::ScrollView> node;
        std::shared_ptr<RichLabel> label;
        std::vector<Arg> arg_list;
        std::vector<std::shared_ptr<CustomButton>> buttons;
    };

    // An inspector node with its columns; the caller adds root() to a scene.
    static std::shared_ptr<DebugProtocal> create(std::optional<int64_t> prefix);
    static bool isMasked(uint32_t number) { return number == 13415 || number == 13416; }

    engine::NodePtr root() const;
    const std::string& cmd_head() const { return cmd_head_; }
    const std::vector<std::shared_ptr<Column>>& columns() const { return columns_; }
    bool touchEnabled() const { return scroll_view_touchenable_; }
    bool columnsShown() const { return scroll_view_show_; }

    // The fixed column's rows.
    void switchTouch();                       // "-点击穿透-"
    void switchShow();                        // "=显隐面板="
    void closeAll();                          // "x整个关掉x"
    void addNumber(const std::string& text);  // the "协议号" box
    // "去掉该协议" of a column.
    void dropColumn(uint32_t number);
    // The send button of a column.
    void sendColumn(const Column& column) const;

    // For the controller.
    void removeColumns();
    std::shared_ptr<Column> buildColumn(size_t position, uint32_t number);
    void setScrollWidth(size_t entries);
    static void showData(Column& column, const engine::Value& message);

    // A map from field name to whether its value is of the field's kind; failures logged.
    static std::map<std::string, bool> checkProtocal(const base::BaseProtocalStruct& message,
                                                     const engine::Value& values);

    struct Token {
      private:
        Token() = default;
        friend class DebugProtocal;
    };
    explicit DebugProtocal(Token) {}

  private:
    void build();
    // The pass-through flag on a column and on every child of it that takes touches.
    void applyTouch(Column& column) const;
    std::shared_ptr<CustomButton> addButton(const engine::NodePtr& parent, const std::string& label,
                                            double x, double y, std::function<void()> handler,
                                            bool translucent);

    std::string cmd_head_ = "none";
    std::shared_ptr<engine::ScrollView> scroll_view_;
    std::shared_ptr<engine::LayerColor> fixed_;
    std::vector<std::shared_ptr<Column>> columns_;
    bool scroll_view_touchenable_ = true;
    bool scroll_view_show_ = true;
};

// Keeps the watched numbers for the whole run and owns the "sc_<number>" handlers.
class DebugProtocalCtrl {
  public:
    static DebugProtocalCtrl& getInstance();
    DebugProtocalCtrl(const DebugProtocalCtrl&) = delete;
    DebugProtocalCtrl& operator=(const DebugProtocalCtrl&) = delete;

    void addCmd(DebugProtocal& inspector, int64_t number);
    void init_cmd(DebugProtocal& inspector);
    void clearCmd(DebugProtocal& inspector, uint32_t number);
    void clearAll();
    // Fills the message from the boxes (text for s, a number otherwise, 0 when it reads as
    // none) and sends it; false when nothing went out.
    bool makeAndSendProtocal(base::BaseProtocalStruct& message,
                             const std::vector<DebugProtocal::Arg>& fields) const;

    const std::optional<std::vector<uint32_t>>& cmd_list() const { return cmd_list_; }

  private:
    DebugProtocalCtrl();
    void reset();
    void bind(uint32_t number, std::weak_ptr<DebugProtocal::Column> column);

    std::optional<std::vector<uint32_t>> cmd_list_;
    // The column each "sc_<number>" handler shows in; an empty pointer: the handler ignores.
    std::map<uint32_t, std::weak_ptr<DebugProtocal::Column>> handlers_;
};

}  // namespace common
