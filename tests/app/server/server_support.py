"""The built vemra-server started on a free loopback port, and vemra-cli beside it."""
import http.client
import json
import os
import re
import subprocess
import tempfile
import threading

SERVER = os.environ["VEMRA_SERVER"]
CLI = os.environ["VEMRA_CLI"]


class Server:
    """A running vemra-server; its log lines are kept."""

    def __init__(self, *options):
        self.process = subprocess.Popen([SERVER, "--listen", "127.0.0.1:0", *options],
                                        stderr=subprocess.PIPE, text=True)
        first = self.process.stderr.readline()
        match = re.search(r"listening on http://127\.0\.0\.1:(\d+)/", first)
        if not match:
            self.process.kill()
            raise RuntimeError("the server did not start: " + first)
        self.port = int(match.group(1))
        self.log = []
        self.reader = threading.Thread(target=self._read_log, daemon=True)
        self.reader.start()

    def _read_log(self):
        for line in self.process.stderr:
            self.log.append(line)

    def stop(self):
        self.process.terminate()
        code = self.process.wait(timeout=30)
        self.reader.join(timeout=5)
        return code

    def connection(self, timeout=60):
        return http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)

    def request(self, method, path, body=None, headers=None, timeout=60):
        """(status, headers, body bytes)"""
        connection = self.connection(timeout)
        try:
            connection.request(method, path, body=body, headers=headers or {})
            response = connection.getresponse()
            return response.status, dict(response.getheaders()), response.read()
        finally:
            connection.close()

    def api(self, command, arguments, headers=None):
        """(status, headers, body) of POST /api/v1/COMMAND with the JSON arguments."""
        all_headers = {"Content-Type": "application/json"}
        all_headers.update(headers or {})
        return self.request("POST", "/api/v1/" + command, json.dumps(arguments).encode(), all_headers)


def run_cli(args, cwd=None):
    """(exit code, stdout, stderr) of vemra-cli."""
    done = subprocess.run([CLI, *args], capture_output=True, text=True, cwd=cwd, timeout=120,
                          env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    return done.returncode, done.stdout, done.stderr


def cli_error(stderr):
    """The message of a failed vemra-cli run (its last, which may span lines), without the program's name."""
    return stderr[stderr.rindex("vemra-cli: ") + len("vemra-cli: "):].rstrip("\n")
