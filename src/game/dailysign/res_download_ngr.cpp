/*
 * Downloads a list of numbered packages one at a time, each success starting the next. setPackages
 * supplies the list and URL pattern, and downloadSpineResAll starts the chain or picks it up after
 * a pause or a failure. The front of the list is the package in progress and leaves it when its
 * success is reported, so the list holds what remains to be fetched.
 */
#include "game/dailysign/res_download_ngr.h"

#include <algorithm>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/platform/patch_downloader.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

ResDownloadNgr& ResDownloadNgr::getInstance() {
    static ResDownloadNgr instance;
    return instance;
}

ResDownloadNgr::ResDownloadNgr() = default;
// Defined here because the header merely declares PatchDownloader, and the unique_ptr needs the
// complete type to destroy it.
ResDownloadNgr::~ResDownloadNgr() = default;

void ResDownloadNgr::fillLinks() {
    using base::FeatureLinks;
    using Args = std::vector<Value>;
    FeatureLinks::fill("ResDownloadNgr.testAll",
                       [](const Args&) { return Value(getInstance().testAll()); });
}

void ResDownloadNgr::setPackages(std::vector<int64_t> numbers, const std::string& urlPattern,
                                 int64_t total) {
    // A transfer from the old list is stopped before the list is replaced. Fetching does not start
    // here; it waits for downloadSpineResAll.
    if (downloader) downloader->cancel();
    running = false;
    left.assign(numbers.begin(), numbers.end());
    // Three numbers with a total of 10 give a sum of 10 with 3 left, so 7 count as fetched. With
    // the default total of 0 the sum is 3.
    sum = std::max<int64_t>(total, static_cast<int64_t>(left.size()));
    pattern = urlPattern;
}

int64_t ResDownloadNgr::downloadSpineResAll() {
    if (left.empty()) return 0;
    downloadMode = true;
    // A director reset drops a transfer without a report.
    if (running && downloader && !downloader->isBusy()) running = false;
    // While a transfer runs, a further call just returns the count, so two packages are not
    // fetched at once.
    if (!running) next();
    return getLeftNum();
}

int64_t ResDownloadNgr::testAll() {
    engine::logInfo("ResDownloadNgr.testAll: %lld of %lld packages left",
                    static_cast<long long>(getLeftNum()), static_cast<long long>(getSumNum()));
    return downloadSpineResAll();
}

void ResDownloadNgr::next() {
    const auto& pause = common::GlobalConstants::getInstance().PAUSE_DOWNLOAD_RES;
    // A pause leaves the list as it is and ends the chain. Lifting it restarts nothing by itself:
    // downloadSpineResAll has to be called again.
    if (left.empty() || (pause && *pause)) {
        running = false;
        return;
    }
    // The downloader and its callbacks are set up once and kept for later packages, until reset
    // drops them.
    if (!downloader) {
        downloader = std::make_unique<engine::PatchDownloader>();
        downloader->setOnSuccess([this](int64_t number) {
            // The number is compared so that a report for a package that is not at the front
            // removes nothing.
            if (!left.empty() && left.front() == number) left.pop_front();
            running = false;
            services::GlobalEvent::getInstance().Fire(kSpineDownloaded, {Value(number)});
            next();
        });
        // A failed package stays first in the list: the next start tries it again.
        downloader->setOnError(
            [this](engine::PatchDownloader::ErrorCode code, const std::string& reason) {
                engine::logError("resource package download failed (%s): %s",
                                 engine::PatchDownloader::errorName(code), reason.c_str());
                running = false;
            });
    }
    // Set before each package, since setPackages can change the pattern while the downloader stays
    // the same.
    downloader->setPackageUrlPattern(pattern);
    // A start that is refused leaves running false, so a later call can try the same package
    // again.
    running = downloader->download(left.front());
}

void ResDownloadNgr::reset() {
    if (downloader) downloader->cancel();
    downloader.reset();
    left.clear();
    sum = 0;
    pattern.clear();
    downloadMode = false;
    running = false;
    // The edition switches are cleared too and have to be set again before the next start.
    requireRes = requireResNew = false;
}

}  // namespace game
