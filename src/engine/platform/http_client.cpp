/*
 * Runs web and file requests through one curl multi handle that is polled from the director's
 * scheduler. get, post, upload and download each fill a Transfer, pass it to Impl::begin with a
 * function that sets what differs, and then make sure poll is scheduled. poll lets curl move
 * received data into the transfer's body or file, turns ended transfers into queued reports,
 * applies the time limits and then delivers. The caller's callbacks run from that queue, outside
 * curl and not in the frame that made the request, so they may start or cancel requests. No locks
 * are taken, so calls belong on the scheduler's thread.
 */
#include "engine/platform/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>

#include "engine/core/director.h"
#include "engine/core/error_boundary.h"
#include "engine/core/log.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/platform_helpers.h"

namespace engine {
namespace {

constexpr int kPollPriority = Scheduler::kPrioritySystem + 2;
// A sixth redirect in a row fails the request. The type is long because curl_easy_setopt reads its
// number arguments as long.
constexpr long kMaxRedirects = 5;

using platform_helpers::now;

uint64_t frameNumber() {
    return Director::getInstance().getTotalFrames();
}

using platform_helpers::FileCloser;

bool isFileUrl(const std::string& url) {
    if (url.size() < 7) return false;
    std::string scheme = url.substr(0, 7);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "file://";
}

// A line break inside a header would start another header line in the request. The length 3 is
// needed: without it the string would end at the NUL, and NUL bytes would not be searched for.
bool headerIsClean(const std::string& h) {
    return h.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// One request in flight.
struct Transfer {
    HttpRequestId id = 0;
    // Borrowed from Impl, which has to keep it alive until the destructor below has taken `easy`
    // out of it.
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    // Set once curl_multi_add_handle has succeeded, so the destructor detaches only what was
    // attached.
    bool inMulti = false;

    HttpOptions options;
    HttpClient::Callback done;
    HttpClient::Progress progress;
    bool fileUrl = false;
    uint64_t createdFrame = 0;

    std::string body;
    std::unique_ptr<std::FILE, FileCloser> file;
    std::string filePath;
    uint64_t bytes = 0;
    // The value of `bytes` at the last progress report; a difference between the two means a new
    // report is due.
    uint64_t reportedBytes = 0;
    double started = 0;
    // Starts equal to `started` and is renewed by each received header or piece of body, so the
    // idle limit also covers the wait for a connection.
    double lastActivity = 0;

    // Set by a callback that stopped the transfer, so the result names our reason, not curl's.
    HttpResponse::Failure abortReason = HttpResponse::Failure::None;
    std::string abortText;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // Also the way a cancelled or reset transfer ends. The easy handle leaves the multi handle
    // before its cleanup, and the mime data and header list are freed last because the easy handle
    // refers to them until then.
    ~Transfer() {
        if (file) {
            // Still writing: the download did not finish, so its partial file goes.
            file.reset();
            std::error_code ec;
            std::filesystem::remove(filePath, ec);
        }
        if (inMulti) curl_multi_remove_handle(multi, easy);
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (mime != nullptr) curl_mime_free(mime);
        if (headers != nullptr) curl_slist_free_all(headers);
    }
};

// Takes a piece of the body from curl. With a limit of 1000, 900 bytes received and a piece of
// 200, 1100 is over the limit: none of the piece is kept, 0 is returned, and curl ends the
// transfer with a write error. finish then reports the abortReason set here instead of that error.
size_t onWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t len = size * count;
    t->lastActivity = now();
    if (t->bytes + len > t->options.maxBodyBytes) {
        t->abortReason = HttpResponse::Failure::TooLarge;
        t->abortText = formatText("the body is larger than %llu bytes",
                                  static_cast<unsigned long long>(t->options.maxBodyBytes));
        return 0;  // anything short of len stops the transfer
    }
    if (t->file) {
        if (std::fwrite(data, 1, len, t->file.get()) != len) {
            t->abortReason = HttpResponse::Failure::Local;
            t->abortText = "cannot write " + t->filePath;
            return 0;
        }
    } else {
        t->body.append(data, len);
    }
    t->bytes += len;
    return len;
}

size_t onHeader(char*, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->lastActivity = now();
    return size * count;
}

// A request that never reached curl: reported like any other, on a later frame.
HttpResponse localFailure(HttpResponse::Failure failure, const std::string& why) {
    HttpResponse r;
    r.failure = failure;
    r.error = why;
    return r;
}

}  // namespace

struct HttpClient::Impl {
    // A report waiting to be run. One request can have several, progress first and the final one
    // last, all under the same id, which is how cancel finds them.
    struct Delivery {
        HttpRequestId id;
        uint64_t createdFrame;
        std::function<void()> fn;
    };

    CURLM* multi = nullptr;
    bool globalReady = false;
    // A number is used up even by a request that fails to start, since its failure is reported
    // under that id.
    HttpRequestId nextId = 1;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
    std::deque<Delivery> deliveries;
    ScheduleId pollEntry = 0;
    // True while poll runs, so a callback that leads back into poll returns at once.
    bool polling = false;

    // The order matters: transfers detach themselves from the multi handle, so they go before it,
    // and curl's global state goes after every handle.
    ~Impl() {
        transfers.clear();
        if (multi != nullptr) curl_multi_cleanup(multi);
        if (globalReady) curl_global_cleanup();
    }

    // Shared start of every request: makes the transfer, sets the common options and hands it
    // to curl, or queues the failure. `configure` sets what differs; on a local problem it
    // names it and marks the transfer's abortReason.
    HttpRequestId begin(const std::string& url, std::unique_ptr<Transfer> t,
                        const std::function<bool(Transfer&, std::string&)>& configure) {
        const HttpRequestId id = nextId++;
        t->id = id;
        t->multi = multi;
        t->createdFrame = frameNumber();
        t->started = t->lastActivity = now();
        t->fileUrl = isFileUrl(url);

        std::string why;
        if (multi == nullptr) {
            why = "libcurl is not available";
        } else if (url.find('\0') != std::string::npos) {
            why = "the address holds a NUL byte";
        } else if ((t->easy = curl_easy_init()) == nullptr) {
            why = "cannot make a transfer";
        }
        if (why.empty()) {
            setCommonOptions(*t, url);
            // `configure` runs before the header list is handed over below, because it may append
            // to that list. When it refuses without giving a reason, as upload does if no mime
            // data can be made, the general text stands in.
            if (!configure(*t, why) && why.empty()) why = "cannot set up the request";
        }
        if (why.empty()) {
            if (t->headers != nullptr) curl_easy_setopt(t->easy, CURLOPT_HTTPHEADER, t->headers);
            const CURLMcode mc = curl_multi_add_handle(multi, t->easy);
            t->inMulti = mc == CURLM_OK;
            if (!t->inMulti) why = curl_multi_strerror(mc);
        }
        if (!why.empty()) {
            logError("HttpClient: request for '%s' failed to start: %s", url.c_str(), why.c_str());
            // Only a file that this request opened is removed. When fopen failed, t->file is empty
            // and whatever stands at the path is left alone.
            if (t->file) {
                t->file.reset();
                std::error_code ec;
                std::filesystem::remove(t->filePath, ec);
            }
            // Problems for which `configure` set no abortReason, such as a NUL byte in the address
            // or curl refusing the handle, are reported as Network.
            const HttpResponse::Failure kind = t->abortReason != HttpResponse::Failure::None
                                                   ? t->abortReason
                                                   : HttpResponse::Failure::Network;
            queueDone(*t, localFailure(kind, why));
            return id;
        }
        transfers.emplace(id, std::move(t));
        return id;
    }

    static void setCommonOptions(Transfer& t, const std::string& url) {
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        // curl keeps this raw address here and for the two callbacks below, and the error buffer
        // lies inside the same object. Transfer therefore lives behind a unique_ptr and cannot be
        // copied: moving the pointer into the map leaves the object where it is.
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        // Keeps curl from using signals, which would affect the whole process, for its own
        // timeouts.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A server may redirect to another server, never to a local file.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(e, CURLOPT_USERAGENT, "kestrava");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onWrite);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        // Lets curl give up early when the announced length is already over the limit; onWrite
        // catches bodies that announce none.
        if (t.options.maxBodyBytes > 0)
            curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                             static_cast<curl_off_t>(t.options.maxBodyBytes));
        for (const std::string& h : t.options.headers) {
            if (!headerIsClean(h)) {
                logError("HttpClient: dropped a header holding a line break or NUL");
                continue;
            }
            t.headers = curl_slist_append(t.headers, h.c_str());
        }
    }

    void queue(HttpRequestId id, uint64_t createdFrame, std::function<void()> fn) {
        deliveries.push_back({id, createdFrame, std::move(fn)});
    }

    // Copies the callback into the queue entry, because the transfer is destroyed before the entry
    // runs. Without a callback nothing is queued, and the request ends silently.
    void queueDone(const Transfer& t, HttpResponse response) {
        if (!t.done) return;
        queue(t.id, t.createdFrame, [done = t.done, r = std::move(response)] { done(r); });
    }

    // Ends a transfer that curl finished (or we stopped) and queues its report.
    void finish(HttpRequestId id, CURLcode code, HttpResponse::Failure forced = {},
                const std::string& forcedText = {}) {
        const auto it = transfers.find(id);
        if (it == transfers.end()) return;
        Transfer& t = *it->second;
        HttpResponse r;
        long status = 0;
        // Must be read while the easy handle still exists; it is cleaned up when the transfer is
        // destroyed at the end.
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = status;
        r.curlCode = static_cast<int>(code);
        r.bytesReceived = t.bytes;
        // The first known cause wins: a time limit found by checkTimeLimits, then a stop by
        // onWrite, then curl's own code. An HTTP error status is none of these: a 404 that arrives
        // whole has no failure, only its status, and its page is the body or the downloaded file.
        if (forced != HttpResponse::Failure::None) {
            r.failure = forced;
            r.error = forcedText;
        } else if (t.abortReason != HttpResponse::Failure::None) {
            r.failure = t.abortReason;
            r.error = t.abortText;
        } else if (code != CURLE_OK) {
            r.failure = code == CURLE_OPERATION_TIMEDOUT  ? HttpResponse::Failure::TimedOut
                        : code == CURLE_FILESIZE_EXCEEDED ? HttpResponse::Failure::TooLarge
                                                          : HttpResponse::Failure::Network;
            r.error = curl_easy_strerror(code);
            if (t.errorBuffer[0] != '\0') r.error += std::string(": ") + t.errorBuffer;
        } else if (t.fileUrl && r.status == 0) {
            // File transfers have no status of their own, so a successful one is given 200 and
            // callers can test one value for both kinds.
            r.status = 200;
        }
        if (t.file) {
            // Closing writes out what is still buffered, so a full disk may show only here.
            // release() keeps the deleter from closing the file twice, and the empty pointer tells
            // the destructor that the file is finished and must stay.
            const bool closed = std::fclose(t.file.release()) == 0;
            if (!closed && r.failure == HttpResponse::Failure::None) {
                r.failure = HttpResponse::Failure::Local;
                r.error = "cannot write " + t.filePath;
            }
        }
        if (r.failure != HttpResponse::Failure::None && !t.filePath.empty()) {
            std::error_code ec;
            std::filesystem::remove(t.filePath, ec);
        }
        if (t.progress && t.bytes != t.reportedBytes) queueProgress(t);
        r.body = std::move(t.body);
        // Keeps the transfer alive after it leaves the map, since queueDone still reads its id,
        // frame and callback.
        const auto owned = std::move(it->second);
        transfers.erase(it);
        queueDone(*owned, std::move(r));
    }

    // The numbers are captured as they are now, so a report made at 4096 of 16384 bytes says just
    // that even if more has arrived by the time it runs. The total is -1 when the length is
    // unknown.
    void queueProgress(Transfer& t) {
        curl_off_t total = -1;
        if (curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total) != CURLE_OK)
            total = -1;
        t.reportedBytes = t.bytes;
        queue(t.id, t.createdFrame,
              [progress = t.progress, bytes = t.bytes, total = static_cast<int64_t>(total)] {
                  progress(bytes, total);
              });
    }

    void checkTimeLimits() {
        const double t = now();
        // Collected first because finish erases from the map being walked. With a timeout of 30, a
        // transfer started at 100 is late from 130 on; the total limit is tested before the idle
        // one, so a transfer over both is reported once.
        std::vector<std::pair<HttpRequestId, std::string>> late;
        for (const auto& [id, tr] : transfers) {
            const HttpOptions& o = tr->options;
            if (o.timeout > 0 && t - tr->started >= o.timeout)
                late.emplace_back(id, formatText("no answer within %g s", o.timeout));
            else if (o.idleTimeout > 0 && t - tr->lastActivity >= o.idleTimeout)
                late.emplace_back(id, formatText("nothing received for %g s", o.idleTimeout));
        }
        for (const auto& [id, why] : late)
            finish(id, CURLE_OPERATION_TIMEDOUT, HttpResponse::Failure::TimedOut, why);
    }

    // Runs the waiting reports in queue order, passing over those of this frame: in frame 41, a
    // request made in 40 is reported and one made in 41 stays queued. A callback that starts a new
    // request at once therefore cannot keep this loop going, even if that request fails
    // immediately.
    void deliver() {
        // Reports of requests made during this frame wait for the next one; a callback may
        // cancel or add entries, so look the queue up afresh after each call.
        const uint64_t frame = frameNumber();
        while (true) {
            const auto it =
                std::find_if(deliveries.begin(), deliveries.end(),
                             [frame](const Delivery& d) { return d.createdFrame != frame; });
            if (it == deliveries.end()) break;
            // Moved out and erased before the call, because the callback may change the queue and
            // so invalidate the iterator and the entry.
            const Delivery d = std::move(*it);
            deliveries.erase(it);
            // An error goes to the client's handler like any other callback's; the rest of the
            // reports still arrive.
            guarded("http callback", d.fn);
        }
    }
};

HttpClient& HttpClient::getInstance() {
    static HttpClient instance;
    return instance;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    impl_->globalReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (impl_->globalReady) impl_->multi = curl_multi_init();
    if (impl_->multi == nullptr) logError("HttpClient: libcurl could not be set up");
    // The director clears the scheduler after its hooks, so the poll entry is made afresh.
    Director::getInstance().addResetHook("HttpClient", [this] {
        // Waiting reports are dropped without being run, and the transfers' destructors remove
        // unfinished downloads.
        impl_->deliveries.clear();
        impl_->transfers.clear();
        impl_->pollEntry = 0;
    });
}

// Defaulted here, where Impl is complete, so that destroying impl_ can reach its destructor.
HttpClient::~HttpClient() = default;

// Called after each request, including one that failed to start, whose report also needs a poll.
// The scheduler is asked as well, since a remembered entry may no longer be scheduled there.
void HttpClient::ensurePolled() {
    auto& scheduler = Director::getInstance().getScheduler();
    if (impl_->pollEntry != 0 && scheduler.isScheduled(impl_->pollEntry)) return;
    impl_->pollEntry = scheduler.scheduleUpdate([this](double) { poll(); }, this, kPollPriority);
}

void HttpClient::poll() {
    Impl& m = *impl_;
    if (m.polling) return;
    m.polling = true;
    if (!m.transfers.empty()) {
        int running = 0;
        const CURLMcode mc = curl_multi_perform(m.multi, &running);
        if (mc != CURLM_OK) logError("HttpClient: %s", curl_multi_strerror(mc));
        // Done before ended transfers are handled, so the last byte count is queued ahead of the
        // final report.
        for (auto& [id, t] : m.transfers) {
            if (t->progress && t->bytes != t->reportedBytes) m.queueProgress(*t);
        }
        // Ids and codes are copied out first: finish detaches the handle from curl, after which
        // the message that named it may no longer be read.
        std::vector<std::pair<HttpRequestId, CURLcode>> finished;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m.multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            char* priv = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
            if (priv != nullptr)
                finished.emplace_back(reinterpret_cast<Transfer*>(priv)->id, msg->data.result);
        }
        for (const auto& [id, code] : finished)
            m.finish(id, code);
        // Comes after the finished ones, so a transfer that completed in this same poll is
        // reported as completed and not as late.
        m.checkTimeLimits();
    }
    m.deliver();
    // Checked after the callbacks, so a request started by one of them keeps the entry. Reports
    // held for the next frame keep it too.
    if (m.transfers.empty() && m.deliveries.empty() && m.pollEntry != 0) {
        Director::getInstance().getScheduler().unschedule(m.pollEntry);
        m.pollEntry = 0;
    }
    m.polling = false;
}

HttpRequestId HttpClient::get(const std::string& url, Callback done, const HttpOptions& options) {
    auto t = std::make_unique<Transfer>();
    t->options = options;
    t->done = std::move(done);
    const HttpRequestId id = impl_->begin(url, std::move(t), [](Transfer& tr, std::string&) {
        curl_easy_setopt(tr.easy, CURLOPT_HTTPGET, 1L);
        return true;
    });
    ensurePolled();
    return id;
}

HttpRequestId HttpClient::post(const std::string& url, const std::string& body, Callback done,
                               const HttpOptions& options) {
    auto t = std::make_unique<Transfer>();
    t->options = options;
    t->done = std::move(done);
    const HttpRequestId id = impl_->begin(url, std::move(t), [&body](Transfer& tr, std::string&) {
        curl_easy_setopt(tr.easy, CURLOPT_POST, 1L);
        // The size has to be set before the body: curl copies the body on the next call and
        // without a size would stop at its first NUL byte. Because of that copy, `body` need not
        // outlive this call.
        curl_easy_setopt(tr.easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(tr.easy, CURLOPT_COPYPOSTFIELDS, body.data());
        // No waiting for a "100 Continue" the server may never send.
        tr.headers = curl_slist_append(tr.headers, "Expect:");
        return true;
    });
    ensurePolled();
    return id;
}

HttpRequestId HttpClient::upload(const std::string& url, const HttpUpload& what, Callback done,
                                 const HttpOptions& options) {
    auto t = std::make_unique<Transfer>();
    t->options = options;
    t->done = std::move(done);
    const HttpRequestId id =
        impl_->begin(url, std::move(t), [&what](Transfer& tr, std::string& why) {
            std::vector<uint8_t> fileBytes;
            std::string fileName = what.fileName;
            // A file path takes precedence over `bytes`. The name sent is the one given, else the
            // file's own, so "logs/today.txt" is sent as "today.txt", else "upload".
            if (!what.filePath.empty()) {
                auto& files = FileUtils::getInstance();
                const std::string full = files.fullPathForFilename(what.filePath);
                if (full.empty() || files.isDirectoryExist(full)) {
                    tr.abortReason = HttpResponse::Failure::Local;
                    why = "no file '" + what.filePath + "' to upload";
                    return false;
                }
                fileBytes = files.getDataFromFile(full);
                if (fileName.empty()) fileName = std::filesystem::path(full).filename().string();
            }
            const std::vector<uint8_t>& payload = what.filePath.empty() ? what.bytes : fileBytes;
            if (fileName.empty()) fileName = "upload";
            tr.mime = curl_mime_init(tr.easy);
            if (tr.mime == nullptr) return false;
            for (const auto& [name, value] : what.fields) {
                curl_mimepart* part = curl_mime_addpart(tr.mime);
                curl_mime_name(part, name.c_str());
                curl_mime_data(part, value.data(), value.size());
            }
            curl_mimepart* part = curl_mime_addpart(tr.mime);
            curl_mime_name(part, what.fieldName.c_str());
            curl_mime_filename(part, fileName.c_str());
            curl_mime_type(part, "application/octet-stream");
            // curl copies the data, as it does for the fields above, so `fileBytes` may go when
            // this function returns.
            curl_mime_data(part, reinterpret_cast<const char*>(payload.data()), payload.size());
            curl_easy_setopt(tr.easy, CURLOPT_MIMEPOST, tr.mime);
            tr.headers = curl_slist_append(tr.headers, "Expect:");
            return true;
        });
    ensurePolled();
    return id;
}

HttpRequestId HttpClient::download(const std::string& url, const std::string& filePath,
                                   Progress progress, Callback done, const HttpOptions& options) {
    auto t = std::make_unique<Transfer>();
    t->options = options;
    t->done = std::move(done);
    t->progress = std::move(progress);
    t->filePath = filePath;
    const HttpRequestId id = impl_->begin(url, std::move(t), [](Transfer& tr, std::string& why) {
        // The path is used as given, without FileUtils' look-up. Opening with "wb" empties an
        // existing file at once, before any answer arrives.
        tr.file.reset(std::fopen(tr.filePath.c_str(), "wb"));
        if (!tr.file) {
            tr.abortReason = HttpResponse::Failure::Local;
            why = "cannot write " + tr.filePath;
            return false;
        }
        curl_easy_setopt(tr.easy, CURLOPT_HTTPGET, 1L);
        return true;
    });
    ensurePolled();
    return id;
}

// Drops the transfer and its waiting reports, so the final callback does not run for it. Returns
// false when nothing was left to drop, as when a final callback cancels its own request.
bool HttpClient::cancel(HttpRequestId id) {
    Impl& m = *impl_;
    bool known = false;
    if (const auto it = m.transfers.find(id); it != m.transfers.end()) {
        const auto owned = std::move(it->second);  // its destructor drops the partial file
        m.transfers.erase(it);
        known = true;
    }
    const auto before = m.deliveries.size();
    std::erase_if(m.deliveries, [id](const Impl::Delivery& d) { return d.id == id; });
    return known || m.deliveries.size() != before;
}

void HttpClient::cancelAll() {
    // The ids are gathered first because cancel changes both containers. An id listed twice does
    // no harm: the second cancel finds nothing.
    std::vector<HttpRequestId> ids;
    for (const auto& [id, t] : impl_->transfers)
        ids.push_back(id);
    for (const auto& d : impl_->deliveries)
        ids.push_back(d.id);
    for (const HttpRequestId id : ids)
        cancel(id);
}

// A request stays active after curl is done with it until its last report is taken from the queue,
// so inside its final callback it no longer counts.
bool HttpClient::isActive(HttpRequestId id) const {
    if (impl_->transfers.count(id) != 0) return true;
    return std::any_of(impl_->deliveries.begin(), impl_->deliveries.end(),
                       [id](const Impl::Delivery& d) { return d.id == id; });
}

// Counts requests, not reports: a running transfer with a progress report waiting is one, and a
// finished request whose final report is still queued makes it two.
size_t HttpClient::activeCount() const {
    std::vector<HttpRequestId> ids;
    for (const auto& [id, t] : impl_->transfers)
        ids.push_back(id);
    for (const auto& d : impl_->deliveries) {
        if (std::find(ids.begin(), ids.end(), d.id) == ids.end()) ids.push_back(d.id);
    }
    return ids.size();
}

}  // namespace engine
