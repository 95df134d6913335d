#!/usr/bin/env python3
"""The standalone test peer (kestrava-test-peer) with a server script, over loopback: a client
that reconnects is matched against what it sends on its new connection only.

    test_peer_reconnect_test.py <path of kestrava-test-peer>
"""

import json
import os
import queue
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest

PEER = None

# The first expect of a connection waits briefly, the second long enough for a reconnect.
SCRIPT = [{"expect": 10102, "timeout": 1.5}, {"expect": 10200, "timeout": 10}]


def frame(number, body=b""):
    return struct.pack(">IHB", 3 + len(body), number, 0) + body


class Peer:
    """The peer process, its stdout read line by line."""

    def __init__(self, script):
        self.proc = subprocess.Popen([PEER, "--port", "0", "--script", script],
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        listening = self.wait_for(lambda line: line.startswith("listening on "))
        self.port = int(listening.rsplit(":", 1)[1])

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.rstrip("\n"))

    def wait_for(self, want, seconds=10):
        end = time.monotonic() + seconds
        seen = []
        while time.monotonic() < end:
            try:
                line = self.lines.get(timeout=max(0.01, end - time.monotonic()))
            except queue.Empty:
                break
            seen.append(line)
            if want(line):
                return line
        raise AssertionError("the peer did not print the line awaited; it printed: %r" % seen)

    def connect(self):
        return socket.create_connection(("127.0.0.1", self.port))

    def stop(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)


class ReconnectTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        script = os.path.join(self.dir.name, "two_expects.json")
        with open(script, "w", encoding="utf-8") as f:
            json.dump(SCRIPT, f)
        self.peer = Peer(script)

    def tearDown(self):
        self.peer.stop()
        self.dir.cleanup()

    def first_connection_sends_10102(self):
        first = self.peer.connect()
        self.peer.wait_for(lambda line: line == "client 1 connected")
        first.sendall(frame(10102))
        self.peer.wait_for(lambda line: line.startswith("10102 "))
        first.close()

    def test_a_reconnect_does_not_match_what_the_earlier_connection_sent(self):
        self.first_connection_sends_10102()
        second = self.peer.connect()
        self.peer.wait_for(lambda line: line == "client 2 connected")
        second.sendall(frame(10200))
        ended = self.peer.wait_for(lambda line: line.startswith("script "))
        second.close()
        self.assertTrue(ended.startswith("script failed: step 1"), ended)
        self.assertIn("did not send 10102", ended)

    def test_a_reconnect_that_sends_the_script_s_requests_plays_it_through(self):
        self.first_connection_sends_10102()
        second = self.peer.connect()
        self.peer.wait_for(lambda line: line == "client 2 connected")
        second.sendall(frame(10102) + frame(10200))
        ended = self.peer.wait_for(lambda line: line.startswith("script "))
        second.close()
        self.assertEqual(ended, "script done")


if __name__ == "__main__":
    PEER = sys.argv.pop(1)
    unittest.main()
