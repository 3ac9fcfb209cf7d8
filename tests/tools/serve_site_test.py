"""tools/web/serve_site.py, which scripts/serve-web.sh runs and the browser tests and benchmarks
serve their sites with: it serves a folder on 127.0.0.1, WebAssembly with its own type, keeps a
connection open for the next request as a web host does and, once closed, answers none of them;
it says in one line when its port is taken, and stops quietly on Ctrl+C."""

import functools
import http.client
import os
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import unittest
import urllib.parse
import urllib.request

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web")
SERVER = os.path.join(TOOLS, "serve_site.py")
TIME_OUT = 60

sys.path.insert(0, TOOLS)
import serve_site  # noqa: E402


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

        # A browser's next request goes over the connection of the one before.
        address = urllib.parse.urlsplit(url)
        connection = http.client.HTTPConnection(address.hostname, address.port, timeout=TIME_OUT)
        self.addCleanup(connection.close)
        kept = None
        for name, content in (("index.html", b"<title>vez</title>"), ("vez.wasm", b"\0asm")):
            connection.request("GET", "/" + name)
            answer = connection.getresponse()
            self.assertEqual(answer.read(), content)
            self.assertFalse(answer.will_close, f"the connection closed after {name}")
            kept = kept or connection.sock
            self.assertIs(connection.sock, kept, f"{name} came over another connection")

        server.send_signal(signal.SIGINT)
        _, errors = server.communicate(timeout=TIME_OUT)
        self.assertEqual(errors, "")
        self.assertEqual(server.returncode, 0)

    def test_a_closed_server_answers_no_kept_connection(self):
        handler = functools.partial(serve_site.SiteHandler, directory=self.folder.name)
        server = serve_site.SiteServer(("127.0.0.1", 0), handler)
        serving = threading.Thread(target=server.serve_forever)
        serving.start()
        connection = http.client.HTTPConnection("127.0.0.1", server.server_address[1],
                                                timeout=TIME_OUT)
        self.addCleanup(connection.close)
        connection.request("GET", "/index.html")
        self.assertEqual(connection.getresponse().read(), b"<title>vez</title>")

        server.shutdown()
        server.server_close()
        serving.join()
        with self.assertRaises((http.client.HTTPException, ConnectionError)):
            connection.request("GET", "/index.html")
            connection.getresponse()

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
