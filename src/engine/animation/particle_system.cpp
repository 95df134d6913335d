#include "engine/animation/particle_system.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/file_utils.h"

namespace engine {

using Json = nlohmann::json;

namespace {

// Sums of frame times drift by a few ulps; a time within this counts as reached.
constexpr double kSlack = 1e-9;

std::string decodeXmlText(std::string_view s) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        bool replaced = false;
        if (s[i] == '&') {
            for (const auto& [name, ch] : kEntities) {
                if (s.substr(i, name.size()) == name) {
                    out += ch;
                    i += name.size() - 1;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += s[i];
    }
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// The scalar entries of the top-level <dict> of a property list; nested dictionaries,
// arrays, data and dates are passed over. "" on success, else what went wrong.
std::string readPlistDict(const std::string& text, Json& out) {
    out = Json::object();
    size_t pos = text.find("<dict>");
    if (pos == std::string::npos) return "no <dict> in the property list";
    pos += 6;
    auto tagAt = [&](size_t lt) {
        size_t end = lt + 1;
        while (end < text.size() && text[end] != '>' && text[end] != '/' &&
               !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        return text.substr(lt + 1, end - lt - 1);
    };
    for (;;) {
        const size_t lt = text.find('<', pos);
        if (lt == std::string::npos) return "unterminated <dict>";
        if (text.compare(lt, 7, "</dict>") == 0) return "";
        if (text.compare(lt, 5, "<key>") != 0)
            return "expected <key> at offset " + std::to_string(lt);
        const size_t keyEnd = text.find("</key>", lt);
        if (keyEnd == std::string::npos) return "unterminated <key>";
        const std::string key =
            decodeXmlText(trim(std::string_view(text).substr(lt + 5, keyEnd - lt - 5)));
        const size_t vlt = text.find('<', keyEnd + 6);
        if (vlt == std::string::npos) return "no value for key \"" + key + "\"";
        const std::string tag = tagAt(vlt);
        const size_t gt = text.find('>', vlt);
        if (gt == std::string::npos) return "unterminated value of \"" + key + "\"";
        if (text[gt - 1] == '/') {  // <true/>, <false/>, <dict/>, <string/>
            if (tag == "true") out[key] = true;
            if (tag == "false") out[key] = false;
            if (tag == "string") out[key] = "";
            pos = gt + 1;
            continue;
        }
        const std::string close = "</" + tag + ">";
        if (tag == "dict" || tag == "array") {
            // Skip to the matching close of the same element.
            const std::string open = "<" + tag + ">";
            size_t depth = 1, at = gt + 1;
            while (depth > 0) {
                const size_t o = text.find(open, at);
                const size_t c = text.find(close, at);
                if (c == std::string::npos) return "unterminated <" + tag + "> of \"" + key + "\"";
                if (o != std::string::npos && o < c) {
                    ++depth;
                    at = o + open.size();
                } else {
                    --depth;
                    at = c + close.size();
                }
            }
            pos = at;
            continue;
        }
        const size_t end = text.find(close, gt);
        if (end == std::string::npos) return "unterminated <" + tag + "> of \"" + key + "\"";
        const std::string_view body = trim(std::string_view(text).substr(gt + 1, end - gt - 1));
        if (tag == "real" || tag == "integer") {
            const std::string num(body);
            char* stop = nullptr;
            const double v = std::strtod(num.c_str(), &stop);
            if (num.empty() || stop != num.c_str() + num.size() || !std::isfinite(v)) {
                return "\"" + key + "\" is not a number";
            }
            out[key] = v;
        } else if (tag == "string") {
            out[key] = decodeXmlText(body);
        }
        pos = end + close.size();
    }
}

// Designer property-list keys and the names of our own format.
Json fromPlistKeys(const Json& p) {
    Json j = Json::object();
    auto copy = [&](const char* from, const char* to) {
        if (p.contains(from)) j[to] = p[from];
    };
    copy("duration", "duration");
    copy("maxParticles", "totalParticles");
    copy("particleLifespan", "life");
    copy("particleLifespanVariance", "lifeVar");
    copy("emissionRate", "emissionRate");
    copy("textureFileName", "texture");
    copy("startParticleSize", "startSize");
    copy("finishParticleSize", "endSize");
    copy("angle", "angle");
    copy("speed", "speed");
    copy("rotationIsDir", "rotationIsDir");
    if (p.contains("positionType") && p["positionType"].is_number()) {
        static constexpr const char* kTypes[] = {"FREE", "RELATIVE", "GROUPED"};
        const double t = p["positionType"].get<double>();
        j["positionType"] = (t >= 0 && t <= 2) ? Json(kTypes[static_cast<int>(t)]) : Json(t);
    }
    auto colour = [&](const char* prefix, const char* to) {
        const std::string base = prefix;
        if (!p.contains(base + "Red")) return;
        j[to] =
            Json::array({p.value(base + "Red", Json(1.0)), p.value(base + "Green", Json(1.0)),
                         p.value(base + "Blue", Json(1.0)), p.value(base + "Alpha", Json(1.0))});
    };
    colour("startColor", "startColor");
    colour("finishColor", "endColor");
    if (p.contains("gravityx") || p.contains("gravityy")) {
        j["gravity"] =
            Json::array({p.value("gravityx", Json(0.0)), p.value("gravityy", Json(0.0))});
    }
    // GL_ONE as the destination factor is the additive blend.
    if (p.contains("blendFuncDestination") && p["blendFuncDestination"].is_number()) {
        j["blendAdditive"] = p["blendFuncDestination"].get<double>() == 1;
    }
    return j;
}

}  // namespace

// Reads our JSON property format (see docs/skeletons.md); every bad value is logged and
// leaves its default.
struct ParticleFileReader {
    ParticleSystem& ps;
    const std::string& file;

    void bad(const char* key, const char* why) {
        logError("ParticleSystem \"%s\": \"%s\" %s", file.c_str(), key, why);
    }

    bool number(const Json& j, const char* key, double& out) {
        const auto it = j.find(key);
        if (it == j.end()) return false;
        if (!it->is_number() || !std::isfinite(it->get<double>())) {
            bad(key, "is not a number");
            return false;
        }
        out = it->get<double>();
        return true;
    }

    bool boolean(const Json& j, const char* key, bool& out) {
        const auto it = j.find(key);
        if (it == j.end()) return false;
        if (it->is_boolean()) {
            out = it->get<bool>();
        } else if (it->is_number()) {
            out = it->get<double>() != 0;
        } else {
            bad(key, "is not a flag");
            return false;
        }
        return true;
    }

    void colour(const Json& j, const char* key, Color4F& out) {
        const auto it = j.find(key);
        if (it == j.end()) return;
        if (!it->is_array() || it->size() != 4 ||
            !std::all_of(it->begin(), it->end(), [](const Json& c) { return c.is_number(); })) {
            bad(key, "is not a list of 4 numbers");
            return;
        }
        auto c = [&](size_t i) { return std::clamp((*it)[i].get<double>(), 0.0, 1.0); };
        out = Color4F{c(0), c(1), c(2), c(3)};
    }

    void read(const Json& j) {
        double v = 0;
        if (number(j, "duration", v)) ps.setDuration(v);
        if (number(j, "totalParticles", v)) {
            if (v < 0 || v > ParticleSystem::kMaxTotalParticles) {
                bad("totalParticles", "is out of range");
            } else {
                ps.total_ = static_cast<int>(v);
            }
        }
        if (number(j, "life", v)) {
            if (v < 0) {
                bad("life", "is negative");
            } else {
                ps.life_ = v;
            }
        }
        if (number(j, "lifeVar", v)) ps.lifeVar_ = v;
        ps.rate_ = ps.life_ > 0 ? ps.total_ / ps.life_ : 0;
        if (number(j, "emissionRate", v)) {
            if (v < 0) {
                bad("emissionRate", "is negative");
            } else {
                ps.rate_ = v;
            }
        }
        if (const auto it = j.find("positionType"); it != j.end()) {
            const std::string t = it->is_string() ? it->get<std::string>() : "";
            if (t == "FREE" || t == "free") {
                ps.positionType_ = ParticlePositionType::FREE;
            } else if (t == "RELATIVE" || t == "relative") {
                ps.positionType_ = ParticlePositionType::RELATIVE;
            } else if (t == "GROUPED" || t == "grouped") {
                ps.positionType_ = ParticlePositionType::GROUPED;
            } else {
                bad("positionType", "is not FREE, RELATIVE or GROUPED");
            }
        }
        if (const auto it = j.find("texture"); it != j.end()) {
            if (it->is_string()) {
                ps.texture_ = it->get<std::string>();
            } else {
                bad("texture", "is not text");
            }
        }
        colour(j, "startColor", ps.startColor_);
        colour(j, "endColor", ps.endColor_);
        number(j, "startSize", ps.startSize_);
        number(j, "endSize", ps.endSize_);
        number(j, "angle", ps.angle_);
        number(j, "speed", ps.speed_);
        if (const auto it = j.find("gravity"); it != j.end()) {
            if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
                ps.gravity_ = Vec2{(*it)[0].get<double>(), (*it)[1].get<double>()};
            } else {
                bad("gravity", "is not a list of 2 numbers");
            }
        }
        boolean(j, "rotationIsDir", ps.rotationIsDir_);
        boolean(j, "blendAdditive", ps.blendAdditive_);
    }
};

const char* particlePositionTypeName(ParticlePositionType type) {
    switch (type) {
        case ParticlePositionType::FREE:
            return "FREE";
        case ParticlePositionType::RELATIVE:
            return "RELATIVE";
        case ParticlePositionType::GROUPED:
            return "GROUPED";
    }
    return "FREE";
}

ParticleSystem::ParticleSystem() = default;

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    auto ps = Node::make<ParticleSystem>();
    ps->file_ = file;
    auto fail = [&](const std::string& why) {
        logError("ParticleSystem: %s", why.c_str());
        ps->valid_ = false;
        ps->active_ = false;
        return ps;
    };
    FileUtils& files = FileUtils::getInstance();
    if (file.empty() || !files.isFileExist(file)) {
        return fail("property file not found: \"" + file + "\"");
    }
    const std::string text = files.getStringFromFile(file);
    const size_t first = text.find_first_not_of(" \t\r\n");
    Json props;
    if (first != std::string::npos && text[first] == '<') {
        Json plist;
        const std::string why = readPlistDict(text, plist);
        if (!why.empty()) return fail("\"" + file + "\": " + why);
        props = fromPlistKeys(plist);
    } else {
        props = Json::parse(text, nullptr, false);
        if (props.is_discarded() || !props.is_object()) {
            return fail("\"" + file + "\" is not a JSON object");
        }
    }
    ParticleFileReader{*ps, file}.read(props);
    return ps;
}

std::shared_ptr<ParticleSystem> ParticleSystem::createWithTotalParticles(int n) {
    auto ps = Node::make<ParticleSystem>();
    if (n < 0 || n > kMaxTotalParticles) {
        logError("ParticleSystem: %d particles is out of range", n);
        n = std::clamp(n, 0, static_cast<int>(kMaxTotalParticles));
    }
    ps->total_ = n;
    ps->rate_ = n / ps->life_;
    return ps;
}

std::string ParticleSystem::describe() const {
    std::string out = file_;
    if (!out.empty()) out += ' ';
    out += active_ ? "active" : "stopped";
    out += " n=" + std::to_string(particles_.size());
    return out;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Removal with cleanup drops node-bound entries; a system that comes back needs a new one.
    Scheduler& scheduler = Director::getInstance().getScheduler();
    if (!isReleased() && (updateId_ == 0 || !scheduler.isScheduled(updateId_))) {
        updateId_ = scheduleUpdate([this](double dt) { advance(dt); });
    }
}

void ParticleSystem::resetSystem() {
    if (!valid_) {
        logError("ParticleSystem: reset of \"%s\", which did not load", file_.c_str());
        return;
    }
    active_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    particles_.clear();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCarry_ = 0;
}

void ParticleSystem::setDuration(double seconds) {
    duration_ = (seconds < 0 || !std::isfinite(seconds)) ? kDurationInfinity : seconds;
}

void ParticleSystem::setEmissionRate(double perSecond) {
    if (!(perSecond >= 0) || !std::isfinite(perSecond)) {
        logError("ParticleSystem: emission rate %f is not allowed", perSecond);
        return;
    }
    rate_ = perSecond;
}

void ParticleSystem::setTotalParticles(int n) {
    if (n < 0 || n > kMaxTotalParticles) {
        logError("ParticleSystem: %d particles is out of range", n);
        return;
    }
    total_ = n;
    while (particles_.size() > static_cast<size_t>(total_))
        particles_.pop_front();
}

void ParticleSystem::setLife(double seconds) {
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        logError("ParticleSystem: life %f is not allowed", seconds);
        return;
    }
    life_ = seconds;
}

void ParticleSystem::advance(double dt) {
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    if (isReleased()) return;
    const NodePtr keep = shared_from_this();  // removing itself may drop the last holder
    time_ += dt;
    while (!particles_.empty() && particles_.front() <= time_ + kSlack)
        particles_.pop_front();
    if (active_) {
        double emitTime = dt;
        if (duration_ >= 0) emitTime = std::clamp(duration_ - elapsed_, 0.0, dt);
        elapsed_ += dt;
        if (!isFull()) {
            emitCarry_ += rate_ * emitTime;
            while (emitCarry_ + kSlack >= 1 && !isFull()) {
                particles_.push_back(time_ + life_);
                emitCarry_ -= 1;
            }
        }
        if (isFull()) emitCarry_ = 0;
        emitCarry_ = std::max(0.0, emitCarry_);
        if (duration_ >= 0 && elapsed_ + kSlack >= duration_) stopSystem();
    }
    if (!active_ && particles_.empty() && autoRemove_ && getParent() != nullptr) {
        removeFromParent(true);
    }
}

}  // namespace engine
