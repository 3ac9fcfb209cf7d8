"""tools/web/serve_site.py, which scripts/serve-web.sh runs: it serves a folder on 127.0.0.1,
WebAssembly with its own type, says in one line when its port is taken, and stops quietly on
Ctrl+C."""

import os
import signal
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.request

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web",
                      "serve_site.py")
TIME_OUT = 60


def take_sigint_as_from_a_terminal():
    # The tests may run with SIGINT ignored or blocked, and the server inherits both.
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    signal.pthread_sigmask(signal.SIG_UNBLOCK, {signal.SIGINT})


def start_server(folder, port):
    return subprocess.Popen(
        [sys.executable, SERVER, folder, "--port", str(port)], stdout=subprocess.PIPE,
        stderr=subprocess.PIPE, text=True, preexec_fn=take_sigint_as_from_a_terminal)


class ServeSiteTest(unittest.TestCase):

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        for name, content in (("index.html", b"<title>vez</title>"), ("vez.wasm", b"\0asm")):
            with open(os.path.join(self.folder.name, name), "wb") as file:
                file.write(content)

    def test_serves_the_folder_and_stops_quietly_on_ctrl_c(self):
        server = start_server(self.folder.name, 0)
        self.addCleanup(server.kill)
        line = server.stdout.readline()
        self.assertRegex(line, r"^vez in a web browser: http://127\.0\.0\.1:\d+/\n$")
        url = line.split(": ", 1)[1].strip()
        with urllib.request.urlopen(url + "index.html", timeout=TIME_OUT) as answer:
            self.assertEqual(answer.read(), b"<title>vez</title>")
        with urllib.request.urlopen(url + "vez.wasm", timeout=TIME_OUT) as answer:
            self.assertEqual(answer.headers["Content-Type"], "application/wasm")

        server.send_signal(signal.SIGINT)
        _, errors = server.communicate(timeout=TIME_OUT)
        self.assertEqual(errors, "")
        self.assertEqual(server.returncode, 0)

    def test_a_port_in_use_is_told_in_one_line(self):
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            port = taken.getsockname()[1]
            server = start_server(self.folder.name, port)
            self.addCleanup(server.kill)
            output, errors = server.communicate(timeout=TIME_OUT)
        self.assertEqual(output, "")
        self.assertEqual(errors.count("\n"), 1, errors)
        self.assertIn(f"cannot serve on 127.0.0.1:{port}", errors)
        self.assertIn("another port", errors)
        self.assertEqual(server.returncode, 1)


if __name__ == "__main__":
    unittest.main()
