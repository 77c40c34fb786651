"""Writes the debug server fuzz targets' seeds: streams of JDWP command packets as the raw
client test sends them (each input a session: IDs count from 1 again after each), and with a
second directory the transport target's: a few of those sessions after the handshake, and
handshakes cut short or misspelt.
Usage: make_jdwp_seeds.py <output directory> [<transport output directory>]"""
import os
import struct
import sys


def packet(packet_id, command_set, command, data=b""):
    return struct.pack(">IIBBB", 11 + len(data), packet_id, 0, command_set, command) + data


def jstring(text):
    data = text.encode()
    return struct.pack(">I", len(data)) + data


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    # IDs 1.. are handed out in reply order: ClassesBySignature of Object gives it ID 1, and so on.
    sessions = {
        "vm": [(1, 7), (1, 1), (1, 12), (1, 4), (1, 5), (1, 8), (1, 8), (1, 9), (1, 9), (1, 15), (1, 16),
               (1, 11, jstring("text")), (1, 13), (1, 17), (7, 1), (203, 1)],
        "classes": [(1, 2, jstring("LMain;")), (2, 1, struct.pack(">Q", 1)), (2, 5, struct.pack(">Q", 1)),
                    (2, 4, struct.pack(">Q", 1)), (2, 7, struct.pack(">Q", 1)), (2, 8, struct.pack(">Q", 1)),
                    (2, 10, struct.pack(">Q", 1)), (2, 2, struct.pack(">Q", 1)), (3, 1, struct.pack(">Q", 1)),
                    (1, 3)],
        "methods": [(1, 2, jstring("LMain;")), (2, 5, struct.pack(">Q", 1)), (6, 1, struct.pack(">QI", 1, 0)),
                    (6, 2, struct.pack(">QI", 1, 0)), (6, 3, struct.pack(">QI", 1, 0)),
                    (2, 6, struct.pack(">QII", 1, 1, 0)), (3, 2, struct.pack(">QII", 1, 1, 0))],
        "threads": [(1, 4), (11, 1, struct.pack(">Q", 1)), (11, 4, struct.pack(">Q", 1)),
                    (11, 5, struct.pack(">Q", 1)), (11, 6, struct.pack(">QII", 1, 0, 0xFFFFFFFF)),
                    (11, 7, struct.pack(">Q", 1)), (11, 12, struct.pack(">Q", 1)), (1, 5),
                    (12, 1, struct.pack(">Q", 2)), (12, 2, struct.pack(">Q", 2)), (12, 3, struct.pack(">Q", 2)),
                    (9, 1, struct.pack(">Q", 1)), (9, 9, struct.pack(">Q", 99))],
        "requests": [(1, 2, jstring("LMain;")),
                     (15, 1, struct.pack(">BBI", 8, 0, 3) + b"\x06" + jstring("java.*") + b"\x05" + jstring("Main")
                      + b"\x01" + struct.pack(">I", 2)),
                     (15, 1, struct.pack(">BBIB", 2, 1, 1, 7) + struct.pack(">BQIQ", 1, 1, 0, 0)),
                     (15, 1, struct.pack(">BBIB", 4, 2, 1, 8) + struct.pack(">QBB", 0, 1, 1)),
                     (15, 1, struct.pack(">BBIB", 20, 1, 1, 9) + struct.pack(">QI", 1, 0)),
                     (15, 1, struct.pack(">BBIB", 1, 1, 1, 10) + struct.pack(">QII", 1, 1, 1)),
                     (15, 2, struct.pack(">BI", 8, 1)), (15, 3), (1, 6)],
        "exit": [(1, 7), (1, 10, struct.pack(">I", 42)), (1, 7)],
    }
    streams = {}
    for name, commands in sessions.items():
        streams[name] = b"".join(packet(i + 1, *command) for i, command in enumerate(commands))
        with open(os.path.join(out, name + ".seed"), "wb") as seed:
            seed.write(streams[name])
    if len(sys.argv) > 2:
        transport = sys.argv[2]
        os.makedirs(transport, exist_ok=True)
        seeds = {"vm": b"JDWP-Handshake" + streams["vm"], "exit": b"JDWP-Handshake" + streams["exit"],
                 "short-length": b"JDWP-Handshake" + struct.pack(">IIBBB", 5, 1, 0, 1, 1),
                 "cut-handshake": b"JDWP-Hand", "misspelt": b"JDWP-handshake" + streams["exit"]}
        for name, data in seeds.items():
            with open(os.path.join(transport, name + ".seed"), "wb") as seed:
                seed.write(data)


if __name__ == "__main__":
    main()
