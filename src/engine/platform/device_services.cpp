/*
 * Owns the process-wide device back end and implements a scripted one that answers from stored
 * state. The DeviceServices calls are recorded, while the scripting calls that prepare the answers
 * are not. A photo request takes the next queued picture and passes its path to the completion
 * through deliverLater, with the device as owner, so that destroying the device cancels what is
 * still pending.
 */
#include "engine/platform/device_services.h"

#include <utility>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/call_record.h"

namespace engine {
namespace {

// Replacing current, on reset or through install, runs the old device's destructor and with it the
// cancelling of its pending photos.
struct DeviceRegistry {
    std::unique_ptr<DeviceServices> current = std::make_unique<HeadlessDeviceServices>();
    DeviceRegistry() {
        Director::getInstance().addResetHook(
            "DeviceServices", [this] { current = std::make_unique<HeadlessDeviceServices>(); });
    }
};

DeviceRegistry& deviceRegistry() {
    static DeviceRegistry r;
    return r;
}

const char* serviceName(DeviceServices::Service s) {
    switch (s) {
        case DeviceServices::Service::CameraPhoto:
            return "requestCameraPhoto";
        case DeviceServices::Service::AlbumPhoto:
            return "requestAlbumPhoto";
        case DeviceServices::Service::AppStoreRating:
            return "openAppStoreRating";
        case DeviceServices::Service::SocialPage:
            return "openSocialPage";
        case DeviceServices::Service::GenericCall:
            return "genericCall";
        case DeviceServices::Service::Clipboard:
            return "setClipboardText";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "?";
}

}  // namespace

DeviceServices& DeviceServices::get() {
    return *deviceRegistry().current;
}

void DeviceServices::install(std::unique_ptr<DeviceServices> device) {
    deviceRegistry().current =
        device ? std::move(device) : std::make_unique<HeadlessDeviceServices>();
}

HeadlessDeviceServices* HeadlessDeviceServices::active() {
    return dynamic_cast<HeadlessDeviceServices*>(&DeviceServices::get());
}

// Photo completions are scheduled with this object as target. Dropping them here keeps a replaced
// device from answering requests made before the change.
HeadlessDeviceServices::~HeadlessDeviceServices() {
    Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

bool HeadlessDeviceServices::offers(Service service) const {
    CallRecord::add("device.offers", {serviceName(service)});
    // The set holds the exceptions, so an empty one means that every service is offered.
    return missing_.count(service) == 0;
}

void HeadlessDeviceServices::setOffered(Service service, bool offered) {
    if (offered) {
        missing_.erase(service);
    } else {
        missing_.insert(service);
    }
}

std::optional<int> HeadlessDeviceServices::getNetworkState() const {
    CallRecord::add("device.getNetworkState");
    // An empty optional passes through as it is; isWifiConnected then compares it with a number
    // and gets false.
    return network_;
}

std::string HeadlessDeviceServices::getClipboardText() const {
    CallRecord::add("device.getClipboardText");
    return clipboard_;
}

void HeadlessDeviceServices::setClipboardText(const std::string& text) {
    CallRecord::add("device.setClipboardText", {text});
    clipboard_ = text;
}

void HeadlessDeviceServices::queuePhoto(const std::string& path, double delay) {
    photos_.push_back(Photo{path, delay});
}

void HeadlessDeviceServices::requestPhoto(Service service, const char* op, PhotoDone done) {
    CallRecord::add(op);
    // The answer when nothing is queued: no picture, on the next frame.
    Photo next{"", 0};
    // Camera and album share one queue, and an entry is used up even when the service is missing
    // or there is no completion. Scripts must therefore queue one entry per request, in request
    // order.
    if (!photos_.empty()) {
        next = photos_.front();
        photos_.pop_front();
    }
    if (missing_.count(service) > 0) {
        logError("device: %s is not offered on this build", serviceName(service));
        // The completion still runs, after the queued delay, but with an empty path, so the caller
        // sees the same result as for a cancelled request.
        next.path.clear();
    }
    if (!done) {
        logError("device: %s without a completion", serviceName(service));
        return;
    }
    deliverLater(this, next.delay, [done = std::move(done), path = next.path] { done(path); });
}

void HeadlessDeviceServices::requestCameraPhoto(PhotoDone done) {
    requestPhoto(Service::CameraPhoto, "device.requestCameraPhoto", std::move(done));
}

void HeadlessDeviceServices::requestAlbumPhoto(PhotoDone done) {
    requestPhoto(Service::AlbumPhoto, "device.requestAlbumPhoto", std::move(done));
}

void HeadlessDeviceServices::openAppStoreRating() {
    CallRecord::add("device.openAppStoreRating");
    // The call is already recorded at this point; a missing service only adds the log line.
    if (missing_.count(Service::AppStoreRating) > 0) {
        logError("device: openAppStoreRating is not offered on this build");
    }
}

void HeadlessDeviceServices::openSocialPage() {
    CallRecord::add("device.openSocialPage");
    if (missing_.count(Service::SocialPage) > 0) {
        logError("device: openSocialPage is not offered on this build");
    }
}

void HeadlessDeviceServices::genericCall(const std::string& name, const std::string& text,
                                         int64_t a, int64_t b) {
    CallRecord::add("device.genericCall", {name, text, a, b});
    if (missing_.count(Service::GenericCall) > 0) {
        logError("device: genericCall is not offered on this build");
    }
}

}  // namespace engine
