#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/common_ui.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/source_location.h"
#include "engine/core/value.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace base {

enum class OpenMode { OPEN_DEFAULT = 1, OPEN_ONLY = 1, OPEN_TOGGLE = 2 };
enum class CloseMode { CLOSE_DEFAULT = 2, CLOSE_DESTROY = 2, CLOSE_VISIBLE = 1 };

// The scale a node that opens over the screen takes for the screen's rate: the rate, or on a
// screen wider than the design's the largest scale (never below 1) that keeps the node's box and
// every shown node under it (a close button, a column at its edge) inside the visible area.
double fittedScale(const engine::Node& node, double rate);

// The base of the windows and dialogs that controllers open. It owns one root node, built on
// the first open from the editor layout `layout_name` or by createRootWnd(), puts it on the
// layer of `view_tag` (or on `parent_wnd`), shows, hides or releases it, and calls the derived
// view back: load (once per build), auto (after load, with isAutoSize), open (every open),
// close (closing an open view) and action (after the open scaling).
//
// A derived view sets the fields in its constructor (which runs after this one's defaults),
// and either sets the std::function callbacks or overrides the matching virtual (loadCallback
// ... actionCallback, whose defaults call the functions). A view must outlive its callbacks:
// destroying it from inside one of them stops the operation that called it.
//
// Life: made (no root) -> building -> open -> closing -> released (no root) or hidden (root
// kept, CLOSE_VISIBLE) -> open again. A root that leaves the scene (a scene change) is
// forgotten without a close: the view stays marked open, and open() does nothing, until
// close() runs.
class BaseView : public CommonUI {
  public:
    // Fired with (true or false, popup_data) at every open and close.
    static constexpr const char* BASEVIEW_POPUP = "EventId.BASEVIEW_POPUP";
    // Closes every open view in control mode.
    static constexpr const char* CLOSE_OTHER_VIEW = "MissionContants.CLOSE_OTHER_VIEW";

    // What the view takes from the layer above (installed by the common widgets at start):
    // the protected call of the first open callback, the screen scale rate, the common close
    // sound and the hiding of the main-scene layers. Unset members: an unprotected call logged
    // on error, scale 1, and nothing.
    struct Services {
        std::function<void(const std::function<void()>&, const engine::SourceLocation&)> safeCall;
        std::function<double()> scaleRate;
        std::function<void()> playCloseSound;
        std::function<void(bool show)> setMainLayersVisible;
        // Told when an open view starts to close, while its root still stands as the player
        // last saw it (a screen check may look at it then).
        std::function<void(engine::Node& root)> closing;
        // Told when an open view is destroyed without a close while its root stands on screen
        // (nothing kept it alive: its root goes with it), with the view's class; also logged.
        std::function<void(const std::string& view, engine::Node& root)> droppedOpen;
    };
    static void setServices(Services services);
    static const Services& getServices() { return services(); }

    BaseView();
    // The design's __delete: releases the view.
    ~BaseView() override;

    // ---- opening and closing
    virtual void open();
    void close() override;
    bool canClose() const override { return true; }
    bool isOpen() const { return is_load_finish && is_visible; }
    bool isLayout() const { return is_load_finish; }
    // Expires when the view is destroyed: work that outlives a call holds it weakly.
    std::weak_ptr<const void> life() const { return lifeToken(); }

    // ---- the root
    void setVisible(bool visible);
    virtual void setRootWndVisible(bool visible) { setVisible(visible); }
    bool getVisible() const { return is_visible; }
    void setEnabled(bool enabled);
    bool getEnabled() const { return root_enabled; }
    void setParent(const engine::NodePtr& node) { parent_wnd = node; }  // __setParent
    engine::NodePtr getRootParent();                                    // __getRootParent
    const engine::NodePtr& getRootWnd() const { return root_wnd; }      // __getRootWnd
    void addChild(const engine::NodePtr& node);
    void removeChild(const engine::NodePtr& node);
    void removeAllChildren();
    void setPosition(const engine::Vec2& point);

    // Scales the node to the screen scale rate, or less where that would put what it draws
    // past the visible area, then calls the action callback.
    void openAction(const engine::NodePtr& node);
    // Calls `done` at once when both are given.
    void closeAction(const engine::NodePtr& node, const std::function<void()>& done);
    // Drops the root: stops its actions, empties it and takes it off its parent.
    void release();

    // ---- fields (the design's names and defaults)
    std::string layout_name;
    engine::NodePtr root_wnd;
    engine::NodePtr parent_wnd;
    services::ViewMgrTag view_tag = services::ViewMgrTag::UI_TAG;
    OpenMode open_mode = OpenMode::OPEN_DEFAULT;
    CloseMode close_mode = CloseMode::CLOSE_DEFAULT;
    bool control_mode = true;
    bool is_full_screen = false;
    bool isAutoSize = false;
    engine::NodePtr open_actionUi;
    engine::Value popup_data;
    bool is_load_finish = false;
    bool is_loading = false;
    bool is_opening = false;
    bool is_visible = false;
    bool is_closeing = false;
    bool root_enabled = true;  // the design's ___enabled
    std::string built_kind_;   // the view's class, for the dropped-open report
    // A close was asked since the last opening (a kind whose close ends a frame later, the
    // framed window, says so as it begins): a view dropped meanwhile was closed, not lost.
    bool close_asked_ = false;
    services::GlobalEvent::Handle mis_close_event = 0;

    // ---- callbacks (each optional)
    std::function<void()> load_callback;
    std::function<void()> auto_callback;
    std::function<void()> open_callback;
    std::function<void()> close_callback;
    std::function<void()> action_callback;

  protected:
    virtual void loadCallback() {
        if (load_callback) load_callback();
    }
    virtual void autoCallback() {
        if (auto_callback) auto_callback();
    }
    virtual void openCallback() {
        if (open_callback) open_callback();
    }
    virtual void closeCallback() {
        if (close_callback) close_callback();
    }
    virtual void actionCallback() {
        if (action_callback) action_callback();
    }
    // Covers the main-scene layers while the view is open (true) or gives them back (false). A
    // view holds at most one cover: a second cover, or giving back one it does not hold, does
    // nothing, so the shared count of covering windows comes back whatever path a close takes.
    void coverMainLayers(bool cover);
    bool coversMainLayers() const { return main_covered_; }
    // Moves the shared count: the main-layers service by default.
    virtual void setMainLayersVisible(bool show);

    // The builder of a view without a layout: sets root_wnd. The default builds nothing.
    virtual void createRootWnd() {}
    // Node hooks: the root entered or left the scene.
    virtual void onEnter() {}
    virtual void onExit() {}

  private:
    void openOnly();
    void build();
    void innerClose();
    // Hides or releases the root and ends the closing.
    void finishClose();
    void bindCloseOther();

    static Services& services();

    bool main_covered_ = false;
};

}  // namespace base
