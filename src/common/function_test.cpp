/*
 * Runs the developer console's test commands as static functions that keep no state of their own;
 * what a test needs later lives in the nodes it adds and in the blocks their listeners share. A
 * file listing goes from getFileListByPath through confinedFolder and gpl to gplLine, which narrow
 * a folder name to real files and then to short paths. The filter bench turns slider values into a
 * matrix, shown as text and applied to a model. Other tests reach game features by name, and
 * clear() empties the two layers that filterTest and tgj draw on.
 */
#include "common/function_test.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/base_role.h"
#include "common/file_aids.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/tips_format.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/touch.h"
#include "engine/drawing/color_filter.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/layer_color.h"
#include "engine/drawing/render_texture.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "services/view_manager.h"

namespace common {

namespace {

using TouchType = engine::Widget::TouchEventType;

// The drag handle: its side, its axes' length and their arrow heads.
constexpr double kHandleSize = 100, kAxis = 50, kHead = 8, kHeadBack = 5;

std::string readOut(const engine::Node& n) {
    return "x:" + std::to_string(static_cast<long long>(std::floor(n.getPositionX()))) +
           "\ny:" + std::to_string(static_cast<long long>(std::floor(n.getPositionY())));
}

}  // namespace

std::optional<std::string> FunctionTest::gplLine(std::string line, const std::string& extension,
                                                 const std::string& root) {
    // The extension as a pattern: "." is any character.
    bool match = extension.empty();
    // The pattern may match at any place in the path, not just at its end. Adding the pattern's
    // size to i, instead of subtracting it from the line's, avoids an unsigned wrap-around when
    // the path is the shorter one.
    for (size_t i = 0; !match && i + extension.size() <= line.size(); ++i) {
        bool all = true;
        for (size_t k = 0; all && k < extension.size(); ++k)
            all = extension[k] == '.' || extension[k] == line[i + k];
        match = all;
    }
    if (!match) return std::nullopt;
    std::erase_if(line, [](char c) { return c == ' ' || c == '\t'; });
    for (char& c : line) {
        if (c == '/') c = '\\';
    }
    const std::string cut = root + "\\";
    // The first root word sets the start and the next one the end, so a\res\b\res\c gives b\.
    const size_t a = line.find(cut);
    if (a == std::string::npos) return std::nullopt;
    const size_t from = a + cut.size();
    const size_t b = line.find(cut, from);
    return line.substr(from, b == std::string::npos ? std::string::npos : b - from);
}

std::vector<std::string> FunctionTest::gpl(const std::string& dir, const std::string& extension,
                                           const std::string& root) {
    std::vector<std::string> out;
    std::error_code ec;
    std::string folder = dir;
    for (char& c : folder) {
        if (c == '\\') c = '/';
    }
    std::vector<std::string> paths;
    // Errors go into ec instead of being thrown: a folder that cannot be opened gives an empty
    // result. increment(ec) overwrites what the calls in the body left in ec, so a file that
    // cannot be examined does not stop the walk; a failing step does, and the paths found so far
    // are kept.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec))
            paths.push_back(std::filesystem::absolute(it->path(), ec).string());
    }
    // The walk has no specified order; sorting makes the log numbers and the result repeatable.
    std::sort(paths.begin(), paths.end());
    for (size_t i = 0; i < paths.size(); ++i) {
        const auto r = gplLine(paths[i], extension, root);
        engine::logInfo("%zu %s", i + 1, r ? r->c_str() : "");
        if (r) out.push_back(*r);
    }
    return out;
}

void FunctionTest::clear() {
    auto& views = services::ViewManager::getInstance();
    for (const auto tag : {services::ViewMgrTag::MSG_TAG, services::ViewMgrTag::TOP_TAG}) {
        if (const auto layer = views.getLayerByTag(tag)) layer->removeAllChildren();
    }
}

engine::NodePtr FunctionTest::dragTargetTest(const engine::NodePtr& target, double x, double y) {
    if (!target || !target->getParent()) return nullptr;
    auto handle = engine::Layout::create();
    handle->setName("drag_handle");
    handle->setContentSize(kHandleSize, kHandleSize);
    handle->setPosition(target->getPosition());
    handle->setTouchEnabled(true);
    showLayoutRect(handle);
    target->getParent()->addChild(handle, 999);
    // The two axes from the handle's origin, each with its arrow head.
    auto arrows = engine::DrawNode::create();
    arrows->setName("axis_arrows");
    const engine::Color4F green{0, 1, 0, 1};
    const engine::Vec2 o{0, 0}, up{0, kAxis}, right{kAxis, 0};
    for (const auto& [from, to] : std::initializer_list<std::pair<engine::Vec2, engine::Vec2>>{
             {o, up},
             {up, {kHead, kAxis - kHeadBack}},
             {up, {-kHead, kAxis - kHeadBack}},
             {o, right},
             {right, {kAxis - kHeadBack, kHead}},
             {right, {kAxis - kHeadBack, -kHead}}})
        arrows->drawSegment(from, to, 1, green);
    handle->addChild(arrows);
    auto label = createLabel(23, engine::Color4B{255, 0, 0, 255}, std::nullopt, x, y,
                             readOut(*target), handle, 2, {0, 0});
    label->setName("drag_read_out");
    // The listener holds the target weakly, so it does not keep a removed one alive; later moves
    // then do nothing. The offset is shared because BEGAN writes it and the following MOVED calls
    // read it.
    std::weak_ptr<engine::Node> wt = target;
    std::weak_ptr<engine::Label> wl = label;
    auto offset = std::make_shared<engine::Vec2>();
    handle->addTouchEventListener([wt, wl, offset](engine::Widget* w, TouchType type) {
        const auto n = wt.lock();
        if (!n || !n->getParent()) return;
        if (type == TouchType::BEGAN) {
            // Remembers how far the finger is from the target's position, so that the target does
            // not jump to the finger. A touch at (130, 90) with the target at (100, 50) stores
            // (30, 40); a move to (150, 100) then puts the target at (120, 60).
            const engine::Vec2 p = n->getParent()->convertToNodeSpace(w->getTouchBeganPosition());
            *offset = {p.x - n->getPositionX(), p.y - n->getPositionY()};
            return;
        }
        if (type != TouchType::MOVED) return;
        const engine::Vec2 p = n->getParent()->convertToNodeSpace(w->getTouchMovePosition());
        n->setPosition(p.x - offset->x, p.y - offset->y);
        if (const auto l = wl.lock()) l->setString(readOut(*n));
    });
    return handle;
}

}  // namespace common

namespace common {

namespace {

// Gives the fewest digits that read back as the same double, so 1.0 prints as 1. to_chars writes
// no terminating zero, hence the string ends at the pointer it returns; the longest form, 24
// characters, fits the buffer.
std::string shortest(double v) {
    if (v == 0) v = 0;  // no "-0"
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Compares path elements, not text: against the base /a/b, /a/b/c gives c and passes, while /a/bc
// gives ../bc and fails. The result is empty when the roots differ, as with two drives. The disk
// is not consulted, so both paths must be resolved beforehand.
bool inside(const std::filesystem::path& p, const std::filesystem::path& base) {
    const auto rel = p.lexically_relative(base);
    return !rel.empty() && *rel.begin() != "..";
}

constexpr size_t kSliders = 17;
constexpr double kValueGap = 4;

}  // namespace

// Hands back the resolved path, and the caller lists that one rather than the name it was given.
// With the writable folder /data/w, the name ../x resolves to /data/x and is refused, unless an
// asset folder covers it.
std::optional<std::filesystem::path> FunctionTest::confinedFolder(const std::string& dir) {
    namespace fs = std::filesystem;
    std::string name = dir;
    std::replace(name.begin(), name.end(), '\\', '/');
    auto& files = engine::FileUtils::getInstance();
    const std::string writable = files.getWritablePath();
    std::error_code ec;
    fs::path p(name);
    if (p.is_relative()) {
        if (writable.empty()) return std::nullopt;
        p = fs::path(writable) / p;
    }
    // Symbolic links are followed, so a link inside cannot lead out.
    p = fs::weakly_canonical(p, ec);
    // weakly_canonical accepts a path whose last parts do not exist, so an absent folder is no
    // error here; it can pass the check and then gives an empty listing.
    if (ec) return std::nullopt;
    std::vector<std::string> bases = files.getSearchPaths();
    if (!writable.empty()) bases.push_back(writable);
    for (const std::string& b : bases) {
        const fs::path base = fs::weakly_canonical(fs::absolute(b, ec), ec);
        if (!ec && (p == base || inside(p, base))) return p;
    }
    return std::nullopt;
}

std::vector<std::string> FunctionTest::getFileListByPath(const std::string& dir,
                                                         const std::string& extension) {
    const auto folder = confinedFolder(dir);
    if (!folder) {
        engine::logError("getFileListByPath: %s is outside the writable and asset folders",
                         dir.c_str());
        return {};
    }
    return gpl(folder->string(), extension);
}

std::array<double, 20> FunctionTest::createHueFilter(double degrees) {
    // Rotation about the grey axis, keeping luminance (the usual 0.213/0.715/0.072 weights).
    const double a = degrees * 3.14159265358979323846 / 180;
    // The result is stored row by row: four factors and an added constant for each output channel.
    // At 0 degrees c is 1 and s is 0, which leaves the identity. In each colour row the fixed
    // weights add up to 1 and the factors of c and of s to 0, so greys stay unchanged at any
    // angle.
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double lr = 0.213, lg = 0.715, lb = 0.072;
    return {lr + c * (1 - lr) + s * -lr,
            lg + c * -lg + s * -lg,
            lb + c * -lb + s * (1 - lb),
            0,
            0,
            lr + c * -lr + s * 0.143,
            lg + c * (1 - lg) + s * 0.140,
            lb + c * -lb + s * -0.283,
            0,
            0,
            lr + c * -lr + s * -(1 - lr),
            lg + c * -lg + s * lg,
            lb + c * (1 - lb) + s * lb,
            0,
            0,
            0,
            0,
            0,
            1,
            0};
}

std::array<double, 20> FunctionTest::filterMatrix(const std::array<double, 17>& v) {
    if (v[16] > 0) return createHueFilter(v[16] * 360);
    std::array<double, 20> m{};
    // Spreads four values over each row of five, so v[5] lands in m[6] and v[15] in m[18]. The
    // identity therefore needs sliders 1, 6, 11 and 16 at 100 percent and the others at 0. The hue
    // value that reaches the last cell is not above 0, since a larger one has returned already.
    for (size_t g = 0; g < 4; ++g) {
        for (size_t k = 0; k < 4; ++k)
            m[g * 5 + k] = v[g * 4 + k];
        m[g * 5 + 4] = g == 3 ? v[16] : 0;
    }
    return m;
}

std::string FunctionTest::filterText(const std::array<double, 20>& matrix) {
    std::string out = "{";
    for (size_t i = 0; i < matrix.size(); ++i) {
        if (i) out += ",";
        out += shortest(matrix[i]);
    }
    return out + "}";
}

std::vector<engine::NodePtr> FunctionTest::filterTest() {
    auto& views = services::ViewManager::getInstance();
    const auto layer = views.getLayerByTag(services::ViewMgrTag::MSG_TAG);
    if (!layer) return {};
    const GlobalConstants& g = GlobalConstants::getInstance();
    const double cx = g.SCREEN_WIDTH / 2.0;
    const double cy = g.SCREEN_HEIGHT / 2.0;

    auto model = BaseRole::create("R10111");
    model->setAnimation(0, "stand", true);
    model->setPosition(cx, cy + 60);
    layer->addChild(model);
    auto box = createEditBox(layer, cx, cy + 260, 300, 40, 24, "供複制參數", {},
                             PathTool::getBgRes("bg_13"));
    box->setAnchorPoint(0.5, 0.5);  // centred on its point
    box->setName("filter_text");

    // One block for the seventeen listeners, because a matrix needs the values of all sliders and
    // not just the one that moved. The listeners own the block, while the model and the edit box
    // are held weakly and may go first.
    struct Bench {
        std::array<double, kSliders> values{};
        std::weak_ptr<engine::Node> model;
        std::weak_ptr<engine::EditBox> box;
    };
    auto bench = std::make_shared<Bench>();
    bench->model = model;
    bench->box = box;

    static constexpr std::array<engine::Color4B, 5> kColours{
        engine::Color4B{255, 0, 0, 255}, engine::Color4B{0, 255, 0, 255},
        engine::Color4B{0, 0, 255, 255}, engine::Color4B{0, 0, 0, 255},
        engine::Color4B{255, 0, 255, 255}};
    std::vector<engine::NodePtr> out;
    for (size_t i = 1; i <= kSliders; ++i) {
        const size_t group = (i - 1) / 4;
        auto bar = engine::Slider::create();
        bar->loadBarTexture(PathTool::getProgressRes("zd_xiaoxue_di"));
        bar->loadProgressBarTexture(PathTool::getProgressRes("zd_xiaoxue_lv"));
        const std::string ball = PathTool::getBattleRes("battle_boss_icon");
        bar->loadSlidBallTextures(ball, ball);
        bar->setPercent(0);
        bar->setName("filter_slider_" + std::to_string(i));
        // Rows are 30 apart, and 45 where a new group starts: slider 4 sits at cy + 130, slider 5
        // at cy + 85 and slider 17 at cy - 320.
        bar->setPosition(cx - 200, cy + (5.0 - static_cast<double>(i)) * 30 + 100 -
                                       15.0 * static_cast<double>(group));
        bar->setScaleX(2);
        layer->addChild(bar);
        // Just right of the slider's end; a child, so it goes with the slider.
        auto label =
            createLabel(26, kColours[group], std::nullopt, bar->getContentSize().width + kValueGap,
                        bar->getContentSize().height / 2, "0", bar, 2, {0, 0.5});
        label->setName("filter_value");
        std::weak_ptr<engine::Label> wl = label;
        bar->addEventListener([bench, wl, i](engine::Slider* slider, engine::Slider::EventType) {
            // Turns percent into a fraction of two decimals, so 35.4 becomes 0.35. The other
            // values start at 0: with slider 1 alone at 50, the matrix is 0.5 in its first cell
            // and 0 elsewhere, the alpha row included.
            const double value = std::round(slider->getPercent()) / 100;
            bench->values[i - 1] = value;
            if (const auto l = wl.lock()) l->setString(shortest(value));
            const auto m = filterMatrix(bench->values);
            if (const auto e = bench->box.lock()) e->setText(filterText(m));
            if (const auto n = bench->model.lock())
                engine::setAllChildFilter(*n, true, engine::NodeFilter::colorMatrix(m));
        });
        out.push_back(bar);
    }
    out.push_back(box);
    out.push_back(model);
    return out;
}

}  // namespace common

namespace common {

engine::Value FunctionTest::peakResultSample() {
    using engine::Value;
    Value msg = Value::table();
    msg.set("code", 1);
    msg.set("msg", "");
    msg.set("bat_result", 3);
    msg.set("reward_box_bid", 0);
    msg.set("is_up_suc", 2);
    Value up = Value::table();
    up.set("index", 1);
    up.set("score", 1);
    Value upList = Value::table();
    upList.append(up);
    msg.set("up_bat_list", upList);
    struct Role {
        const char* name;
        int lev, sex, career, score, winScore, winPoint, result;
    };
    Value roles = Value::table();
    // The values follow the field order of Role; swapping two of the int fields there would move
    // numbers to other keys without a compile error.
    for (const Role& r :
         {Role{"测试甲", 68, 0, 4, 1099, -38, 8, 0}, Role{"测试乙", 67, 1, 1, 1099, 58, 12, 1}}) {
        Value v = Value::table();
        v.set("name", r.name);
        v.set("lev", r.lev);
        v.set("sex", r.sex);
        v.set("career", r.career);
        v.set("score", r.score);
        v.set("win_score", r.winScore);
        v.set("win_point", r.winPoint);
        v.set("bat_result", r.result);
        roles.append(v);
    }
    msg.set("battle_role", roles);
    return msg;
}

void FunctionTest::tpw() {
    base::FeatureLinks::call("PeakWarCtrl.analysePeakResult", {peakResultSample()});
}

void FunctionTest::tdl() {
    auto& loader = base::LazyLoader::getInstance();
    // The module is loaded ahead of the call that relies on it. A build without the module still
    // makes the call.
    if (loader.hasModule("game/loadres/res_download_mgr"))
        loader.loadModule("game/loadres/res_download_mgr");
    base::FeatureLinks::call("ResDownloadNgr.testAll");
}

void FunctionTest::tui() {
    auto& loader = base::LazyLoader::getInstance();
    if (!loader.hasModule("common/simple_ui_maker")) {
        engine::logError("tui: this build has no module common/simple_ui_maker");
        return;
    }
    loader.loadModule("common/simple_ui_maker");
}

std::optional<std::string> FunctionTest::tpc() {
    // With its anchor at (0, 0) the photo is drawn from the texture's corner, and scale 0.5 makes
    // it fill the halved texture. The content size leaves the scale out, hence the separate
    // division below; the cast drops fractions, so a width of 101 gives 50.
    auto photo = engine::Sprite::create(PathTool::getHeadPath("demo_1", 54986));
    photo->setAnchorPoint(0, 0);
    photo->setScale(0.5);
    const engine::Size size = photo->getContentSize();
    auto texture = engine::RenderTexture::create(static_cast<int>(size.width / 2),
                                                 static_cast<int>(size.height / 2),
                                                 engine::PixelFormat::RGBA8888);
    texture->draw(*photo);
    const std::string dir = engine::FileUtils::getInstance().getWritablePath();
    if (dir.empty()) return std::string();
    constexpr const char* kName = "aaa.jpg";
    if (!texture->saveToFile(kName, engine::ImageFormat::JPEG)) return std::nullopt;
    // The name is appended as it is, so the writable path must end in a separator for the result
    // to name the saved file.
    const std::string path = dir + kName;
    engine::logInfo("save image to %s", path.c_str());
    return path;
}

void FunctionTest::tgj() {
    constexpr int kStrokes = 500;
    auto& views = services::ViewManager::getInstance();
    const auto top = views.getLayerByTag(services::ViewMgrTag::TOP_TAG);
    if (!top) return;
    debugMessage("刮奖测试开始，500次后结束");
    const GlobalConstants& g = GlobalConstants::getInstance();
    const double cx = g.SCREEN_WIDTH / 2.0;
    const double cy = g.SCREEN_HEIGHT / 2.0;
    createSprite(PathTool::getLoadingRes("bg2"), cx, cy, top);

    auto pad = createLayout(
        top, 0, 0,
        engine::Size{static_cast<double>(g.SCREEN_WIDTH), static_cast<double>(g.SCREEN_HEIGHT)},
        std::nullopt, std::nullopt, true, 1000);
    pad->setName("scratch_pad");
    showLayoutRect(pad);
    auto surface = engine::DrawNode::create();
    surface->setName("scratch_surface");
    pad->addChild(surface);
    createSprite(PathTool::getLoadingRes("bg2"), cx, cy, surface);
    createSprite(PathTool::getLoadingRes("bg_3_1"), cx, cy, surface)->setScale(1.25);
    surface->setBlendFunc(engine::BlendFunc::ADDITIVE);

    // Counts move events, not whole swipes, so one long swipe uses up many strokes. The counter is
    // shared so that copies of the listener count together.
    auto strokes = std::make_shared<int>(0);
    std::weak_ptr<engine::DrawNode> ws = surface;
    pad->addTouchEventListener(
        [strokes, ws](engine::Widget* sender, engine::Widget::TouchEventType type) {
            if (type != engine::Widget::TouchEventType::MOVED) return;
            // The count goes up before the test, so strokes 1 to 500 draw and the 501st ends the
            // run. clear() removes the pad that holds this listener, so no captured value is used
            // after it, and the closing message follows so that clear() cannot take it away.
            if (++*strokes > kStrokes) {
                clear();
                debugMessage("刮奖测试结束");
                return;
            }
            // Reports at strokes 100, 200, 300 and 400 that 400, 300, 200 and 100 are left; the
            // second condition keeps stroke 500 from announcing 0.
            if (*strokes % 100 == 0 && *strokes < kStrokes)
                debugMessage(tipsFormat("剩余%s下", {std::to_string(kStrokes - *strokes)}));
            const auto s = ws.lock();
            if (!s) return;
            const engine::Vec2 at = s->convertToNodeSpace(sender->getTouchMovePosition());
            // The brush: a grey dot of radius 10 whose corner sits at the touch point.
            s->drawDot({at.x + 10, at.y + 10}, 10, engine::Color4F{0.5, 0.5, 0.5, 0.5});
        });
}

}  // namespace common
