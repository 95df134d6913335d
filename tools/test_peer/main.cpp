// kestrava-test-peer: a frame server for trying the client by hand.
//   kestrava-test-peer --port N [--script file]
// Prints each received frame as "<number> <hex body>". A script named *.json is a server script
// (docs/protocol.md), played to every client from its connect. Any other script holds lines
// "<number> <hex body>" ('#' starts a comment); they are sent to every client on connect.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "config/protocal/catalogue_modules.h"
#include "test_peer/server_script.h"
#include "test_peer/test_peer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

struct ScriptFrame {
    uint16_t number;
    std::vector<uint8_t> body;
};

bool parseHex(const std::string& text, std::vector<uint8_t>& out) {
    if (text.size() % 2 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 2) {
        char* end = nullptr;
        const std::string pair = text.substr(i, 2);
        const long v = std::strtol(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) return false;
        out.push_back(static_cast<uint8_t>(v));
    }
    return true;
}

bool loadScript(const std::string& path, std::vector<ScriptFrame>& frames) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        long number = -1;
        std::string body;
        if (!(fields >> number)) continue;  // blank or comment
        fields >> body;
        ScriptFrame f{static_cast<uint16_t>(number), {}};
        if (number < 0 || number > 65535 || !parseHex(body, f.body)) {
            std::fprintf(stderr, "%s:%d: expected '<number> <hex body>'\n", path.c_str(), lineNo);
            return false;
        }
        frames.push_back(std::move(f));
    }
    return true;
}

// Prints the frames of peer.received() from `printed` up to `end`.
void printFrames(const test_peer::TestPeer& peer, size_t& printed, size_t end) {
    for (; printed < end; ++printed) {
        const auto& f = peer.received()[printed];
        std::printf("%u %s\n", f.number, test_peer::hex(f.body).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    long port = -1;
    std::string script;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--port") {
            port = std::strtol(argv[i + 1], nullptr, 10);
        } else if (flag == "--script") {
            script = argv[i + 1];
        }
    }
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "usage: %s --port N [--script file]\n", argv[0]);
        return 2;
    }
    std::vector<ScriptFrame> frames;
    std::optional<test_peer::ServerScript> serverScript;
    const bool json = script.size() > 5 && script.substr(script.size() - 5) == ".json";
    if (json) {
        config::loadCatalogueModules();
        std::string why;
        serverScript = test_peer::ServerScript::load(script, why);
        if (!serverScript) {
            std::fprintf(stderr, "%s: %s\n", script.c_str(), why.c_str());
            return 1;
        }
    } else if (!script.empty() && !loadScript(script, frames)) {
        return 1;
    }

    test_peer::TestPeer peer(static_cast<uint16_t>(port));
    if (!peer.listening()) return 1;
    std::printf("listening on 127.0.0.1:%u\n", peer.port());
    std::fflush(stdout);
    std::signal(SIGINT, [](int) { stopRequested = 1; });
    std::signal(SIGTERM, [](int) { stopRequested = 1; });

    int greeted = 0;
    size_t printed = 0;
    std::unique_ptr<test_peer::ScriptRunner> runner;
    while (!stopRequested) {
        peer.waitForActivity(runner ? 20 : 200);
        peer.poll();
        if (peer.accepted() != greeted) {
            // What the earlier client sent up to its end is printed, then dropped: the new
            // client's script matches only what the new client sends. What the new client sent
            // in this poll is kept: its script may expect it.
            printFrames(peer, printed, peer.firstOfClient());
            peer.dropEarlierClients();
            printed = 0;
            greeted = peer.accepted();
            std::printf("client %d connected\n", greeted);
            for (const auto& f : frames)
                peer.send(f.number, f.body);
            if (serverScript) {
                peer.setMatched(0);
                runner = std::make_unique<test_peer::ScriptRunner>(peer, *serverScript);
            }
        }
        printFrames(peer, printed, peer.received().size());
        if (runner) {
            using State = test_peer::ScriptRunner::State;
            const State state = runner->poll();
            if (state == State::Done) std::printf("script done\n");
            if (state == State::Failed)
                std::printf("script failed: %s\n", runner->failure().c_str());
            if (state != State::Running) runner.reset();
        }
        // The runner matches requests against what was received; without one, nothing is kept.
        if (!runner) {
            peer.clearReceived();
            printed = 0;
        }
        std::fflush(stdout);
    }
    return 0;
}
