#!/usr/bin/python3
"""Mends a festival take whose loudest waves overflowed 16 bits: the diphone voices' LPC synthesis writes
such a sample wrapped round to the other end of the range, a loud click. A sample that leaps more than
three quarters of the range from the one before is taken as wrapped, and put back a full range up or
down, where it lies nearer (a voice's own wave never leaps that far in one sample; a wrapped run lasts a
few samples, until the wave comes back into range). A take that then peaks past 16 bits is turned down
as a whole until it fits; a take without a wrapped sample is written as it is.
Usage: tools/unwrap_voice.py IN.wav OUT.wav   (16-bit mono PCM)"""
import array
import sys
import wave

FULL = 1 << 16
LEAP = FULL * 3 // 4
LOUDEST = (1 << 15) - 1


def unwrapped(samples):
    mended, last = [], 0
    for sample in samples:
        value = sample
        if abs(sample - last) > LEAP:
            wrapped = sample + FULL if sample < 0 else sample - FULL
            if abs(wrapped - last) < abs(sample - last):
                value = wrapped
        mended.append(value)
        last = value
    return mended


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with wave.open(sys.argv[1]) as take:
        if take.getsampwidth() != 2 or take.getnchannels() != 1:
            sys.exit(f"unwrap_voice: {sys.argv[1]} is not 16-bit mono PCM")
        rate = take.getframerate()
        samples = array.array("h", take.readframes(take.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    mended = unwrapped(samples)
    peak = max(map(abs, mended), default=0)
    if peak > LOUDEST:
        mended = [round(value * LOUDEST / peak) for value in mended]
    out = array.array("h", mended)
    if sys.byteorder == "big":
        out.byteswap()
    with wave.open(sys.argv[2], "wb") as mend:
        mend.setnchannels(1)
        mend.setsampwidth(2)
        mend.setframerate(rate)
        mend.writeframes(out.tobytes())


main()
