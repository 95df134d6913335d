#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {
class DrawNode;
class EditBox;
class EventListenerTouchOneByOne;
class Label;
class LayerColor;
}  // namespace engine

namespace debug {

// The developer node inspector: shows and edits the layout properties of one node of the
// running scene, picked by a touch or reached through its parent, framed in green; A, D, W and
// S nudge it while the panel shows. Changes act on the live node only.
class DebugUIHelper {
  public:
    static constexpr int kKeyA = 124;
    static constexpr int kKeyD = 127;
    static constexpr int kKeyS = 142;
    static constexpr int kKeyW = 146;

    // The one inspector; the node is taken only when it is first made.
    static DebugUIHelper& getInstance(const engine::NodePtr& node);
    static bool exists();
    DebugUIHelper(const DebugUIHelper&) = delete;
    DebugUIHelper& operator=(const DebugUIHelper&) = delete;

    void open();
    void close();
    bool isOpen() const;
    // Nothing for no node or a scene.
    void setNewObj(const engine::NodePtr& node);
    void selectObj(engine::Vec2 worldPoint);
    void updateInfo();
    void updatePos(double dx, double dy, int keyCode, std::optional<int> repeat);
    void toParent();
    void toBack();

    // The pick rule: the node under a world point, levels 3 to 51 below the scene; null when
    // only full-screen or empty nodes lie there.
    static engine::NodePtr pick(const engine::NodePtr& scene, engine::Vec2 worldPoint);

    engine::NodePtr obj() const { return obj_.lock(); }
    engine::NodePtr obj_bak() const { return obj_bak_.lock(); }
    // The value a row shows ("TAG:", "宽(W):" ...).
    std::string rowText(const std::string& caption) const;
    // Types a value into a row's box and confirms it, as the developer does.
    void editRow(const std::string& caption, const std::string& text);
    std::shared_ptr<engine::LayerColor> container() const { return container_; }

  private:
    explicit DebugUIHelper(const engine::NodePtr& node);
    static void reset();
    void build();
    void apply(const std::string& caption, double v);
    void updateObjBorder();
    void removeBorder();

    struct Row {
        std::string caption;
        std::shared_ptr<engine::Label> label;
        std::shared_ptr<engine::EditBox> box;
        std::string before;  // the text when editing began
    };
    engine::NodeWeak obj_;
    engine::NodeWeak obj_bak_;
    engine::NodePtr root_;
    std::shared_ptr<engine::LayerColor> container_;
    std::vector<Row> rows_;
    std::shared_ptr<engine::EventListenerTouchOneByOne> touch_listener_;
    std::weak_ptr<engine::DrawNode> draw_border_;
    std::vector<uint64_t> keys_;
};

}  // namespace debug
