/*
 * Runs HttpClient against a local test server, local files and refused addresses, and checks what
 * reaches the callbacks. A request starts at once, but its answer is delivered while the
 * director's frames run, so the tests step frames until a callback has filled a local variable.
 * Time limits follow the director's clock, which a test can move without waiting, while the
 * server's pauses and the guard against hanging use real time. Responses separate transfer
 * failures from HTTP statuses: an error status still arrives as a completed answer.
 */
#include "engine/platform/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/error_boundary.h"
#include "support/engine_fixture.h"
#include "support/http_test_server.h"
#include "support/log_capture.h"
#include "support/refusing_port.h"

namespace fs = std::filesystem;
using engine::HttpClient;
using engine::HttpOptions;
using engine::HttpResponse;
using Failure = engine::HttpResponse::Failure;

namespace {

// Each test has its own server, so request counts start from zero. The client is shared between
// tests.
class HttpClientTest : public testing_support::EngineTest {
  protected:
    static HttpClient& http() { return HttpClient::getInstance(); }

    // Frames of no time until `done` holds; loopback answers within a few of them. The bound
    // on real time only keeps a broken case from hanging the run.
    bool pumpUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the first step, so one that already holds costs no frame.
        // Stepping by 0 moves no time limit forward, which leaves the clock to the test.
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            step(0);
        }
        return true;
    }

    // GET and wait for the answer.
    HttpResponse fetch(const std::string& url, const HttpOptions& options = {}) {
        std::optional<HttpResponse> got;
        http().get(
            url, [&](const HttpResponse& r) { got = r; }, options);
        EXPECT_TRUE(pumpUntil([&] { return got.has_value(); })) << url;
        // After a wait that ran out this gives a default response, so the caller's own checks
        // still run and report instead of reading an empty optional.
        return got.value_or(HttpResponse{});
    }

    // Gives an empty string for a missing file as well as for an empty one.
    static std::string readFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    testing_support::HttpTestServer server;
};

TEST_F(HttpClientTest, GetGivesTextAndStatus) {
    server.serve("/hello", "hello there");
    server.serve("/teapot", "short and stout", 500);
    server.answer("/same", 304);

    struct Case {
        std::string path;
        long status;
        std::string body;
        bool success;
    };
    // Failure stays None for 500, 304 and 404 because the server did answer; isSuccess is what
    // turns false. Callers that look at failure alone would take an error page for content.
    const std::vector<Case> cases = {
        {"/hello?random=12", 200, "hello there", true},
        {"/teapot", 500, "short and stout", false},
        {"/same", 304, "", false},
        {"/nowhere", 404, "no route for /nowhere", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse r = fetch(server.url(c.path));
        EXPECT_EQ(r.failure, Failure::None) << r.error;
        EXPECT_EQ(r.curlCode, 0);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.isSuccess(), c.success);
    }
    // The server matches routes and counts by path without the query, while target keeps the
    // query, which shows that it was sent.
    EXPECT_EQ(server.requestCount("/hello"), 1);
    EXPECT_EQ(server.requests().front().target, "/hello?random=12");
    EXPECT_EQ(http().activeCount(), 0u);
}

TEST_F(HttpClientTest, AnswerArrivesOnALaterFrameFromTheLoop) {
    testing_support::LogCapture log;
    server.serve("/x", "x");
    std::vector<uint64_t> frames;
    const uint64_t startFrame = director().getTotalFrames();
    const auto id = http().get(server.url("/x"), [&](const HttpResponse&) {
        frames.push_back(director().getTotalFrames());
    });
    EXPECT_GT(id, 0u);
    // Checked before any frame has run: a callback made from inside get() would find the caller
    // halfway through its own work, without the returned id.
    EXPECT_TRUE(frames.empty());
    // Even a failure found at once waits for the loop.
    http().get(std::string("http://127.0.0.1/\0x", 18), [&](const HttpResponse& r) {
        EXPECT_EQ(r.failure, Failure::Network);
        frames.push_back(director().getTotalFrames());
    });
    EXPECT_TRUE(frames.empty());
    ASSERT_TRUE(pumpUntil([&] { return frames.size() == 2; }));
    for (const uint64_t f : frames)
        EXPECT_GT(f, startFrame);
}

TEST_F(HttpClientTest, CutConnectionIsANetworkFailure) {
    // The body is 1000 bytes long, but the connection closes after 300.
    server.cut("/cut", std::string(1000, 'c'), 300);
    const HttpResponse r = fetch(server.url("/cut"));
    EXPECT_EQ(r.failure, Failure::Network);
    EXPECT_NE(r.curlCode, 0);
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(r.isSuccess());
    // The status line came before the cut, so the status is 200 although the transfer failed. This
    // is why success cannot be judged by status alone.
    EXPECT_EQ(r.status, 200);
    EXPECT_LT(r.bytesReceived, 1000u);
}

TEST_F(HttpClientTest, RefusedAddressesAndSchemes) {
    testing_support::LogCapture log;
    // Has to live as long as the requests, since it keeps hold of a port on which connections are
    // refused.
    const testing_support::RefusingPort closed;
    ASSERT_NE(closed.port(), 0);
    const std::string closedUrl = "http://127.0.0.1:" + std::to_string(closed.port()) + "/x";
    // File addresses work when asked for directly, but a server must not be able to send the
    // client to one. The empty body checked below shows that nothing was read from there.
    testing_support::HttpTestServer::Route redirect;
    redirect.status = 302;
    redirect.headers = {"Location: file:///etc/hostname"};
    server.route("/to-file", redirect);
    for (const std::string& url : {closedUrl, std::string("ftp://127.0.0.1/x"),
                                   server.url("/to-file"), std::string("not a url at all")}) {
        SCOPED_TRACE(url);
        const HttpResponse r = fetch(url);
        EXPECT_EQ(r.failure, Failure::Network);
        EXPECT_NE(r.curlCode, 0);
        EXPECT_TRUE(r.body.empty());
    }
}

TEST_F(HttpClientTest, FileUrlsReadLocalFiles) {
    const fs::path file = writableDir() / "url_config.json";
    std::ofstream(file, std::ios::binary) << "{\"URL_PATH_ALL\":{}}";

    const HttpResponse r = fetch("file://" + file.string());
    EXPECT_TRUE(r.isSuccess()) << r.error;
    // Reading a file involves no HTTP status, so the client reports 200 itself, and isSuccess
    // works for both kinds of address. A missing file leaves the status at 0.
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "{\"URL_PATH_ALL\":{}}");

    const HttpResponse missing = fetch("file://" + (writableDir() / "none.txt").string());
    EXPECT_EQ(missing.failure, Failure::Network);
    EXPECT_EQ(missing.status, 0);
    EXPECT_FALSE(missing.isSuccess());
}

TEST_F(HttpClientTest, AnErrorInACallbackReachesTheErrorHandlerAndOthersStillRun) {
    const fs::path file = writableDir() / "v.txt";
    std::ofstream(file, std::ios::binary) << "7";
    std::vector<std::string> reported;
    // The handler is global and refers to a local vector. It is taken off before the checks, and
    // the result of the wait is stored first so that nothing can leave the test with it still
    // installed.
    engine::setErrorHandler([&](const std::string& what, const std::string& where) {
        reported.push_back(where + ": " + what);
    });
    bool secondDone = false;
    http().get("file://" + file.string(),
               [](const HttpResponse&) { throw std::runtime_error("bad answer"); });
    http().get("file://" + file.string(), [&](const HttpResponse&) { secondDone = true; });
    const bool delivered = pumpUntil([&] { return secondDone; });
    engine::setErrorHandler(nullptr);
    EXPECT_TRUE(delivered);
    EXPECT_EQ(reported, (std::vector<std::string>{"http callback: bad answer"}));
}

TEST_F(HttpClientTest, PostAndUploadReachTheServer) {
    server.serve("/receive_file.php", "stored");
    server.serve("/notice", "{}");

    std::optional<HttpResponse> posted, fromBytes, fromFile;
    // The three requests run side by side and may reach the server in any order, so the loop below
    // tells them apart by path and content instead of position.
    http().post(server.url("/notice"), "", [&](const HttpResponse& r) { posted = r; });

    engine::HttpUpload bytes;
    bytes.fileName = "voice_1.amr";
    // The zero and the 0xff show whether the bytes go out by length, untouched by string handling.
    bytes.bytes = {'V', 0, 'O', 0xff, 'X'};
    bytes.fields = {{"role", "1001"}, {"kind", "voice"}};
    // The address ends in a bare "?", and the request must still reach the same route.
    http().upload(server.url("/receive_file.php?"), bytes,
                  [&](const HttpResponse& r) { fromBytes = r; });

    std::ofstream(writableDir() / "rec.amr", std::ios::binary) << "recorded-bytes";
    engine::HttpUpload file;
    file.fieldName = "upfile";
    file.filePath = "rec.amr";  // looked up in the writable path
    http().upload(server.url("/receive_file.php"), file,
                  [&](const HttpResponse& r) { fromFile = r; });

    ASSERT_TRUE(pumpUntil([&] { return posted && fromBytes && fromFile; }));
    EXPECT_TRUE(posted->isSuccess());
    EXPECT_TRUE(fromBytes->isSuccess()) << fromBytes->error;
    EXPECT_EQ(fromBytes->body, "stored");
    EXPECT_TRUE(fromFile->isSuccess()) << fromFile->error;

    ASSERT_EQ(server.requests().size(), 3u);
    for (const auto& req : server.requests()) {
        EXPECT_EQ(req.method, "POST");
        if (req.path == "/notice") {
            EXPECT_TRUE(req.body.empty());
            continue;
        }
        // rfind with position 0 looks at the start alone, so it serves as a prefix test. The
        // boundary after it is left unchecked.
        EXPECT_EQ(req.header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
        if (req.body.find("voice_1.amr") != std::string::npos) {
            // In a multipart body a blank line separates a part's headers from its value, and a
            // line end closes the value. Matching all of it proves that the value belongs to this
            // field.
            EXPECT_NE(req.body.find("name=\"role\"\r\n\r\n1001\r\n"), std::string::npos);
            EXPECT_NE(req.body.find("name=\"kind\"\r\n\r\nvoice\r\n"), std::string::npos);
            // No fieldName was set for this upload, so the default "file" is expected; the other
            // upload sets "upfile".
            EXPECT_NE(req.body.find("name=\"file\"; filename=\"voice_1.amr\""), std::string::npos);
            EXPECT_NE(req.body.find(std::string("V\0O\xffX", 5)), std::string::npos);
        } else {
            EXPECT_NE(req.body.find("name=\"upfile\"; filename=\"rec.amr\""), std::string::npos);
            EXPECT_NE(req.body.find("recorded-bytes"), std::string::npos);
        }
    }
}

TEST_F(HttpClientTest, UploadOfAMissingFileFailsLocally) {
    testing_support::LogCapture log;
    engine::HttpUpload file;
    file.filePath = "no_such_recording.amr";
    std::optional<HttpResponse> got;
    http().upload(server.url("/receive_file.php"), file, [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(pumpUntil([&] { return got.has_value(); }));
    // The file is looked for before anything is sent: the failure is Local and the server sees no
    // request. The answer still comes through the callback.
    EXPECT_EQ(got->failure, Failure::Local);
    EXPECT_FALSE(log.errors().empty());
    EXPECT_EQ(server.requestCount("/receive_file.php"), 0);
}

TEST_F(HttpClientTest, TimeLimitsRunOnTheDirectorClock) {
    server.hang("/hang");
    std::optional<HttpResponse> idle, whole;
    HttpOptions idleOnly;
    idleOnly.idleTimeout = 5;
    HttpOptions wholeOnly;
    wholeOnly.timeout = 3;
    http().get(
        server.url("/hang"), [&](const HttpResponse& r) { idle = r; }, idleOnly);
    http().get(
        server.url("/hang"), [&](const HttpResponse& r) { whole = r; }, wholeOnly);
    // Both requests must be on the server before the clock moves, or the steps would measure
    // connecting instead of waiting.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount("/hang") == 2; }));

    // The steps land on either side of each limit: 2.9 and 3.1 around the whole limit of 3, then
    // 4.9 and 5.1 around the idle limit of 5.
    step(2.9);
    EXPECT_FALSE(idle || whole);
    step(0.2);
    ASSERT_FALSE(idle);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->failure, Failure::TimedOut);
    step(1.8);
    EXPECT_FALSE(idle);
    step(0.2);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->failure, Failure::TimedOut);
    EXPECT_EQ(idle->curlCode, 28);
    EXPECT_EQ(http().activeCount(), 0u);
}

TEST_F(HttpClientTest, BytesKeepAnIdleTransferAlive) {
    // Four pieces a little apart in real time. Each time bytes come, the director's clock
    // jumps 4 s: more than the idle limit of 5 in all, never that much without a byte.
    server.slow("/slow", "abcdefgh", 4, 0.02);
    std::optional<HttpResponse> got;
    int seen = 0;
    int handled = 0;
    HttpOptions options;
    options.idleTimeout = 5;
    http().download(
        server.url("/slow"), (writableDir() / "slow.bin").string(),
        [&](uint64_t, int64_t) { ++seen; }, [&](const HttpResponse& r) { got = r; }, options);
    ASSERT_TRUE(pumpUntil([&] {
        // handled is updated before the step because that step may itself bring more bytes; they
        // raise seen again and get a jump of their own. Pieces that arrive together share one
        // jump.
        if (seen > handled) {
            handled = seen;
            step(4);
        }
        return got.has_value();
    }));
    EXPECT_TRUE(got->isSuccess()) << got->error;
    // Two jumps make 8 s, which is past the limit of 5. With fewer, the test would pass without
    // having tried the limit.
    EXPECT_GE(handled, 2);
    EXPECT_GT(director().getTime(), 5);
}

TEST_F(HttpClientTest, DownloadStreamsIntoAFileWithProgress) {
    std::string body;
    // The repeating alphabet makes a lost or swapped piece visible: byte 1000 is 'm' and byte 2000
    // is 'y', since 1000 % 26 is 12 and 2000 % 26 is 24.
    for (int i = 0; i < 4000; ++i)
        body += static_cast<char>('a' + i % 26);
    testing_support::HttpTestServer::Route slow;
    slow.body = body;
    slow.pieces = 4;
    slow.pause = 0.02;
    server.route("/known", slow);
    slow.sendLength = false;
    server.route("/unknown", slow);

    for (const bool known : {true, false}) {
        SCOPED_TRACE(known ? "known size" : "unknown size");
        const fs::path target = writableDir() / (known ? "known.bin" : "unknown.bin");
        std::vector<std::pair<uint64_t, int64_t>> progress;
        std::optional<HttpResponse> got;
        http().download(
            server.url(known ? "/known" : "/unknown"), target.string(),
            [&](uint64_t bytes, int64_t total) { progress.emplace_back(bytes, total); },
            [&](const HttpResponse& r) { got = r; });
        ASSERT_TRUE(pumpUntil([&] { return got.has_value(); }));
        EXPECT_TRUE(got->isSuccess()) << got->error;
        // The bytes go to the file and are not held in memory as well; bytesReceived is where the
        // size can be read.
        EXPECT_TRUE(got->body.empty());
        EXPECT_EQ(got->bytesReceived, body.size());
        EXPECT_EQ(readFile(target), body);

        ASSERT_GE(progress.size(), 2u) << "pieces arrive over several frames";
        // Strictly rising counts mean that no report is made without new bytes. The total stays
        // the same throughout: 4000 when the server announces it, -1 when it does not.
        for (size_t i = 1; i < progress.size(); ++i)
            EXPECT_GT(progress[i].first, progress[i - 1].first);
        EXPECT_EQ(progress.back().first, body.size());
        for (const auto& [bytes, total] : progress)
            EXPECT_EQ(total, known ? static_cast<int64_t>(body.size()) : -1);
    }
}

TEST_F(HttpClientTest, BodiesAboveTheLimitFail) {
    const std::string body(5000, 'z');
    server.serve("/announced", body);
    testing_support::HttpTestServer::Route unannounced;
    unannounced.body = body;
    unannounced.sendLength = false;
    server.route("/unannounced", unannounced);
    HttpOptions small;
    small.maxBodyBytes = 1000;
    // An announced size of 5000 can be refused from the headers, while an unannounced one has to
    // be counted as it arrives. Both must end the same way, with no more than the limit of 1000
    // kept.
    for (const char* path : {"/announced", "/unannounced"}) {
        SCOPED_TRACE(path);
        const HttpResponse r = fetch(server.url(path), small);
        EXPECT_EQ(r.failure, Failure::TooLarge);
        EXPECT_LE(r.body.size(), 1000u);
    }

    // A failed download leaves no partial file behind.
    const fs::path target = writableDir() / "part.bin";
    std::optional<HttpResponse> got;
    // The progress callback may be null.
    http().download(
        server.url("/unannounced"), target.string(), nullptr,
        [&](const HttpResponse& r) { got = r; }, small);
    ASSERT_TRUE(pumpUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->failure, Failure::TooLarge);
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(HttpClientTest, CancelAndResetDropRequestsWithoutCallbacks) {
    server.hang("/hang");
    server.serve("/fast", "ok");
    int calls = 0;
    const auto hanging = http().get(server.url("/hang"), [&](const HttpResponse&) { ++calls; });
    // Cancelling from inside another request's callback holds too.
    const auto fast = http().get(server.url("/fast"), [&](const HttpResponse&) {
        ++calls;
        // The hanging request is still active, so cancel gives true. Its callback must not run
        // afterwards, which is why calls stays at 1.
        EXPECT_TRUE(http().cancel(hanging));
    });
    ASSERT_TRUE(pumpUntil([&] { return calls == 1; }));
    // A request that has delivered its answer is no longer known, so cancelling it gives false.
    EXPECT_FALSE(http().cancel(fast));
    EXPECT_EQ(http().activeCount(), 0u);

    http().get(server.url("/hang"), [&](const HttpResponse&) { ++calls; });
    // The second arrival at "/hang" shows that the new request is really under way, so the reset
    // drops a live transfer.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount("/hang") == 2; }));
    director().reset();
    EXPECT_EQ(http().activeCount(), 0u);
    // Lets time pass after the reset, so that a callback which had survived it would have its
    // chance to run and raise calls.
    director().advance(60, 1);
    EXPECT_EQ(calls, 1);

    // The client works again after the reset.
    const HttpResponse r = fetch(server.url("/fast"));
    EXPECT_EQ(r.body, "ok");
}

TEST_F(HttpClientTest, DownloadIntoAFolderThatCannotBeWrittenFailsLocally) {
    testing_support::LogCapture log;
    server.serve("/x", "x");
    std::optional<HttpResponse> got;
    // The missing parent folders are not created. The target is opened before the request goes
    // out, so the server is not contacted for a body that could not be stored.
    http().download(server.url("/x"), (writableDir() / "no/such/folder/x.bin").string(), nullptr,
                    [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(pumpUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->failure, Failure::Local);
    EXPECT_EQ(server.requestCount("/x"), 0);
}

}  // namespace
