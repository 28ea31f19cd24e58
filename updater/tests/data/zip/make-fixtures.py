#!/usr/bin/env python3
"""Writes the ZIP packages the package-reader tests read, with Python's own
zipfile module as the independent writer. Run from this folder; the outputs
are committed, so the tests do not need Python."""
import random
import struct
import zipfile


def payload(seed, size):
    rng = random.Random(seed)
    words = [b"LAN", b"panel", b"screen", b"\x00\x01\x02", b"font", b"0123456789"]
    out = bytearray()
    while len(out) < size:
        out += rng.choice(words) if rng.random() < 0.8 else bytes([rng.randrange(256)])
    return bytes(out[:size])


def package():
    with zipfile.ZipFile("package.zip", "w") as z:
        z.writestr(zipfile.ZipInfo("lan_a.bin"), payload(1, 1000), zipfile.ZIP_STORED)
        z.writestr("LAN2.BIN", payload(2, 5000), zipfile.ZIP_DEFLATED)
        z.writestr("devlan.ini", b"[LAN]\r\nIP=10.77.1.2\r\n", zipfile.ZIP_DEFLATED)
        z.writestr("logo.bmp", payload(3, 300), zipfile.ZIP_STORED)
        z.writestr("screen.xbf", payload(4, 300000), zipfile.ZIP_DEFLATED)
        z.writestr("setup.ini", b"x=1\r\n", zipfile.ZIP_DEFLATED)
        z.writestr("main.bin", payload(5, 64), zipfile.ZIP_DEFLATED)
        z.writestr("notes.txt", b"", zipfile.ZIP_STORED)
        z.writestr("docs/", b"")
        z.writestr("docs/readme.txt", b"read me\r\n", zipfile.ZIP_DEFLATED)
        z.writestr("gr\u00f6\u00dfe.bmp", payload(6, 10), zipfile.ZIP_STORED)


def zip64():
    # A lowered limit makes zipfile use the 64-bit records for every size and
    # offset above 100 bytes, as it would for a package beyond 4 GiB.
    saved = zipfile.ZIP64_LIMIT
    zipfile.ZIP64_LIMIT = 100
    try:
        with zipfile.ZipFile("zip64.zip", "w", allowZip64=True) as z:
            z.writestr("first.bin", payload(7, 150), zipfile.ZIP_STORED)
            z.writestr("lan_big.bin", payload(8, 70000), zipfile.ZIP_DEFLATED)
    finally:
        zipfile.ZIP64_LIMIT = saved
    # The classic end record may say "see the 64-bit record" even for values
    # that fit; readers must then take the 64-bit one.
    data = bytearray(open("zip64.zip", "rb").read())
    end = data.rfind(b"PK\x05\x06")
    struct.pack_into("<HHII", data, end + 8, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF)
    open("zip64-end.zip", "wb").write(data)


def hostile(name, entry):
    with zipfile.ZipFile(name, "w") as z:
        z.writestr("logo.bmp", b"fine", zipfile.ZIP_STORED)
        z.writestr(zipfile.ZipInfo(entry), b"escaped", zipfile.ZIP_STORED)


def damaged():
    data = bytearray(open("package.zip", "rb").read())
    # A bit of lan_a.bin's stored data flipped: its CRC no longer matches.
    at = data.find(b"lan_a.bin") + len(b"lan_a.bin") + 10
    data[at] ^= 0x40
    open("bad-crc.zip", "wb").write(data)
    # Cut in the middle: no end-of-directory record.
    open("truncated.zip", "wb").write(bytes(data[: len(data) // 2]))
    # Directory points past the file.
    good = bytearray(open("package.zip", "rb").read())
    end = good.rfind(b"PK\x05\x06")
    struct.pack_into("<I", good, end + 16, len(good) + 1000)
    open("bad-offset.zip", "wb").write(good)
    open("not-a-zip.zip", "wb").write(b"This is a text file, not a package.\r\n" * 3)


package()
zip64()
hostile("climbs.zip", "../evil.bin")
hostile("climbs-backslash.zip", "docs\\..\\..\\evil.bin")
hostile("absolute.zip", "/evil.bin")
hostile("drive.zip", "C:evil.bin")
hostile("device.zip", "con.bin")
damaged()
