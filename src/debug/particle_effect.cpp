#include "debug/particle_effect.h"

#include <algorithm>
#include <cstdio>

#include "common/multi_particle.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "debug/box_number.h"
#include "engine/drawing/layer_color.h"
#include "engine/widgets/edit_box.h"

namespace debug {

namespace {

std::string valueText(const engine::Value& v) {
    if (v.isNumber()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.14g", v.toNumber());
        return buf;
    }
    return v.toText();
}

// A box's text as a number, white space around it allowed; anything else, words such as "nan"
// or "inf" included, is no number.
engine::Value readEffectNumber(const std::string& text) {
    const auto d = debug::boxNumber(text);
    if (!d) return {};
    if (const auto whole = debug::wholeValue(*d)) return engine::Value(*whole);
    return engine::Value(*d);
}

// Argument keys ascending.
std::vector<int64_t> argKeys(const engine::Value& args) {
    std::vector<int64_t> keys;
    args.forEach([&](const engine::Key& k, const engine::Value&) {
        if (k.isInt()) keys.push_back(k.asInt());
    });
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace

std::shared_ptr<ParticleEffect> ParticleEffect::create(const engine::Value& record) {
    auto self = std::make_shared<ParticleEffect>(Token{});
    self->root_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, 128}, kWidth, kHeight);
    self->root_->setName("particle_effect");
    self->root_->setAnchorPoint(0, 0);
    common::keepAliveWith(self->root_, self);
    self->data_ = record.isTable() ? record : engine::Value::table();
    self->setParamAttr(self->data_);
    return self;
}

std::shared_ptr<engine::EditBox> ParticleEffect::createSingleParam(double y,
                                                                   const std::string& label,
                                                                   const engine::Value& value,
                                                                   bool editable) {
    std::weak_ptr<ParticleEffect> weak = weak_from_this();
    auto box = common::createEditBox(
        root_, 150, y, 100, 50, 18, "",
        [weak](engine::EditBox*) {
            if (auto self = weak.lock()) self->apply();
        },
        common::PathTool::getCommonRes("back"));
    box->setName(label);
    box->setText(valueText(value));
    box->setTouchEnabled(editable);
    common::createLabel(22, engine::Color4B{255, 255, 255, 255}, std::nullopt, 140, y + 25, label,
                        root_, 2, {1, 0.5});
    return box;
}

void ParticleEffect::setParamAttr(const engine::Value& record) {
    // A box may be confirming right now: the old boxes live until the next rebuild.
    retired_.clear();
    for (auto& b : fields_)
        retired_.push_back(b);
    for (auto& [k, b] : args_)
        retired_.push_back(b);
    if (data_node_) retired_.push_back(data_node_);
    root_->removeAllChildren();
    fields_.clear();
    args_.clear();
    data_node_ = common::createEditBox(root_, 40, kHeight - 80, 200, 50, 18, "", {},
                                       common::PathTool::getCommonRes("back"));
    data_node_->setName("data_node");
    data_node_->setText(getDataStr(record));
    const auto& names = common::ParticleCreateFunc::baseParam();
    double y = kHeight - 150;
    for (int64_t i = 1; i <= 4; ++i) {
        const std::string label = static_cast<size_t>(i) <= names.size() ? names[i - 1] : "";
        fields_.push_back(createSingleParam(y, label, record[i], i != 1));
        y -= 55;
    }
    const engine::Value args = record[5];
    for (const int64_t k : argKeys(args)) {
        args_[k] = createSingleParam(y, std::to_string(k), args[k], true);
        y -= 55;
    }
}

engine::Value ParticleEffect::getDataFromEditbox() const {
    engine::Value r = engine::Value::table();
    if (fields_.size() == 4) {
        r.set(1, readEffectNumber(fields_[0]->getText()));
        r.set(2, fields_[1]->getText());
        r.set(3, fields_[2]->getText());
        r.set(4, readEffectNumber(fields_[3]->getText()));
    }
    engine::Value args = engine::Value::table();
    for (const auto& [k, box] : args_)
        args.set(k, readEffectNumber(box->getText()));
    r.set(5, args);
    return r;
}

std::string ParticleEffect::getDataStr(const engine::Value& record) {
    std::string out = "{\"" + valueText(record[1]) + "\",\"" + valueText(record[2]) + "\",\"" +
                      valueText(record[3]) + "\"," + valueText(record[4]) + ",{";
    const engine::Value args = record[5];
    for (const int64_t k : argKeys(args))
        out += std::to_string(k) + "=" + valueText(args[k]) + ",";
    return out + "}}";
}

void ParticleEffect::apply() {
    data_ = getDataFromEditbox();
    setParamAttr(data_);
    const auto old = particle_root_.lock();
    if (old && old->getParent()) createParticleNode(old->getParent()->shared_from_this());
}

void ParticleEffect::createParticleNode(const engine::NodePtr& parent) {
    if (const auto old = particle_root_.lock()) old->removeFromParent();
    particle_root_.reset();
    if (!parent) return;
    auto node = common::ParticleCreateFunc::func(data_[1].toInt(), data_);
    if (!node) return;
    node->setName("particle_root");
    parent->addChild(node);
    particle_root_ = node;
}

std::shared_ptr<engine::EditBox> ParticleEffect::box(const std::string& label) const {
    const auto& names = common::ParticleCreateFunc::baseParam();
    for (size_t i = 0; i < fields_.size() && i < names.size(); ++i) {
        if (names[i] == label) return fields_[i];
    }
    for (const auto& [k, b] : args_) {
        if (std::to_string(k) == label) return b;
    }
    return nullptr;
}

std::string ParticleEffect::dataText() const {
    return data_node_ ? data_node_->getText() : "";
}

}  // namespace debug
