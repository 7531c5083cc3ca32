#!/usr/bin/env python3
"""vemra-server on loopback: the edit round trip (request sent to plate SVG received) for kVOR400
and the full rack, and a bounded load of concurrent clients sending mixed edit and export
requests, with latency, throughput and memory printed.

bench_server.py SERVER [--load SECONDS] [--clients N] [--check]
  without --load: the round trips, then a 60 s load; --check fails on any error or on memory
  that keeps growing."""
import argparse
import http.client
import json
import os
import re
import statistics
import subprocess
import sys
import threading
import time

CODE400 = "kVOR400-P-XXXX-XP-XXXXX-22-XXXX"
CODE600 = "kVOR600-W-002-02-15XXXXXXXXX-X-22"
RACK_CYCLE = ["module.IO.QBI-40", "module.IO.QSO-40-A", "module.IO.QCO-40-B", "module.IA.QUV-40",
              "module.IA.QSX-40", "module.IA.QRX-40", "module.IO.QTC-40", "module.X.Z1"]


class Client:
    def __init__(self, port):
        self.connection = http.client.HTTPConnection("127.0.0.1", port, timeout=120)

    def post(self, command, body):
        self.connection.request("POST", "/api/v1/" + command, json.dumps(body), {"Content-Type": "application/json"})
        response = self.connection.getresponse()
        return response.status, response.read()


def start(server, workers):
    process = subprocess.Popen([server, "--listen", "127.0.0.1:0", "--workers", str(workers)],
                               stderr=subprocess.PIPE, text=True)
    port = int(re.search(r":(\d+)/", process.stderr.readline()).group(1))
    threading.Thread(target=lambda: [None for _ in process.stderr], daemon=True).start()
    return process, port


def memory_kb(pid):
    """Resident memory of the service and its workers."""
    total = 0
    pids = [pid]
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/children") as children:
                pids += [int(child) for child in children.read().split()]
    except OSError:
        pass
    for process in pids:
        try:
            with open(f"/proc/{process}/status") as status:
                total += int(re.search(r"VmRSS:\s+(\d+)", status.read()).group(1))
        except (OSError, AttributeError):
            pass
    return total


def full_rack(client):
    """The steps that fill every free position of the rack, found by asking the service."""
    status, body = client.post("edit", {"code": CODE600, "style": 1})
    slots = [name[1:] for name, module in json.loads(body)["slots"].items() if module == "module.X.X"]
    steps = []
    for i, slot in enumerate(slots):
        step = f"{slot}={RACK_CYCLE[i % len(RACK_CYCLE)]}"
        if client.post("edit", {"code": CODE600, "style": 1, "steps": steps + [step]})[0] == 200:
            steps.append(step)
    status, document = client.post("export", {"code": CODE600, "style": 1, "steps": steps, "format": "xml"})
    return document.decode(), len(steps)


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def round_trip(port, name, request, count=60):
    client = Client(port)
    times = []
    for i in range(count):
        began = time.perf_counter()
        status, body = client.post("edit", request)
        plate = json.loads(body)["plate_svg"]
        times.append((time.perf_counter() - began) * 1000)
        assert status == 200 and plate.startswith("<?xml"), body[:200]
    print(f"edit round trip {name}: p50 {statistics.median(times):.1f} ms, p99 {percentile(times, 0.99):.1f} ms"
          f" ({count} requests; goal p50 < 30 ms)")


def load(port, pid, clients, seconds):
    """Mixed edit and export requests from concurrent clients; returns whether all went well."""
    requests = [("edit", {"code": CODE400, "steps": ["3=module.IO.A", "X3.text.IO.A.IN.1.1=Pompa"]}),
                ("export", {"code": CODE400, "steps": ["3=module.IO.A"], "format": "svg"}),
                ("edit", {"code": CODE600, "style": 1, "steps": ["301=module.IO.QBI-40"]}),
                ("export", {"code": CODE400, "format": "png", "size": 800}),
                ("export", {"code": CODE600, "format": "pdf"})]
    latencies, errors = [], []
    lock = threading.Lock()
    deadline = time.monotonic() + seconds

    def run(index):
        client = Client(port)
        i = index
        while time.monotonic() < deadline:
            command, body = requests[i % len(requests)]
            i += 1
            began = time.perf_counter()
            try:
                status, answer = client.post(command, body)
            except (OSError, http.client.HTTPException) as error:
                status, answer = 0, str(error).encode()
                client = Client(port)
            with lock:
                latencies.append((time.perf_counter() - began) * 1000)
                if status != 200:
                    errors.append((status, answer[:200]))

    memory = [memory_kb(pid)]
    threads = [threading.Thread(target=run, args=(i,)) for i in range(clients)]
    began = time.monotonic()
    for thread in threads:
        thread.start()
    while any(thread.is_alive() for thread in threads):
        time.sleep(min(1.0, seconds / 10))
        memory.append(memory_kb(pid))
    for thread in threads:
        thread.join()
    elapsed = time.monotonic() - began
    third = max(1, len(memory) // 3)
    early, late = max(memory[:third + 1]), max(memory[-third:])
    print(f"load: {clients} clients, {elapsed:.0f} s, {len(latencies)} requests, {len(errors)} errors, "
          f"{len(latencies) / elapsed:.1f} requests/s, p50 {statistics.median(latencies):.1f} ms, "
          f"p99 {percentile(latencies, 0.99):.1f} ms, memory {early // 1024} MB early, {late // 1024} MB late")
    for error in errors[:5]:
        print("  error:", error)
    return not errors and late <= early * 1.25 + 20 * 1024


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("server")
    parser.add_argument("--load", type=int)
    parser.add_argument("--clients", type=int, default=4)
    parser.add_argument("--check", action="store_true")
    options = parser.parse_args()
    process, port = start(options.server, options.clients)
    try:
        client = Client(port)
        client.post("validate", {"code": CODE400})
        if options.load is None:
            round_trip(port, "kVOR400", {"code": CODE400, "steps": ["3=module.IO.A"]})
            # A connection of its own: the first one may have idled past the keep-alive time.
            document, count = full_rack(Client(port))
            round_trip(port, f"full rack ({count} modules)", {"document": document, "steps": ["undo"]})
        healthy = load(port, process.pid, options.clients, options.load or 60)
    finally:
        process.terminate()
        process.wait(timeout=30)
    return 1 if options.check and not healthy else 0


if __name__ == "__main__":
    sys.exit(main())
