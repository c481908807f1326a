#!/usr/bin/env python3
"""Loudness of a stretch of the raw audio that SDL's disk driver wrote (signed 16-bit samples).
usage: geluidsterkte.py <file> <from byte> <to byte>   -> prints the RMS of that stretch"""
import math
import struct
import sys

pad, van, tot = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
with open(pad, "rb") as f:
    f.seek(van - van % 4)
    data = f.read(max(0, tot - van) // 4 * 4)
samples = struct.unpack("<%dh" % (len(data) // 2), data) if data else ()
rms = math.sqrt(sum(s * s for s in samples) / len(samples)) if samples else 0.0
print(int(rms))
