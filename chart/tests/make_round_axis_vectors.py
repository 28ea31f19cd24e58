#!/usr/bin/python3
"""Writes round_axis_vectors.inc: ranges rounded to tick values for axes of
several lengths in pixels, in every rounding mode, computed here step by
step in exact rational arithmetic (not with the unit scaling the library
uses). Ranges whose unit counts lie so close to a whole number that double
arithmetic could truncate them the other way are left out.

    chart/tests/make_round_axis_vectors.py > chart/tests/round_axis_vectors.inc
"""
from fractions import Fraction as F
import math

RANGES = [(0, 87), (0.137, 0.981), (-3.2, 7.4), (-87.3, -1.2), (2.5, 1234.6), (-0.53, 0.02),
          (0.004, 0.517), (1000003.7, 1000917.3), (-4.3e-6, 2.71e-5), (17.2, 17.9), (-0.5, 0), (0, 0.5)]
PIXELS = [40, 90, 150, 200, 320, 700]
MODES = [0, 1, 2, 3]


def trunc(x):
    return math.trunc(x)


def fmod(a, b):  # remainder with the sign of the dividend
    return a - b * trunc(F(a) / b)


def round_axis(mode, pixels, lo, hi, horizontal):
    lo, hi = F(lo), F(hi)
    e = math.log10(hi - lo)
    p = trunc(e + 0.99999 if e > 0 else e + 0.5)
    big = F(10) ** p
    if lo >= 0:
        a, b, place = lo, hi, 'as is'
    elif hi < 0:
        a, b, place = -hi, -lo, 'mirrored'
    else:
        a, b, place = lo + big, hi + big, 'shifted'
    u = F(10) ** (p - 2)
    for v in (a / u, b / u):
        if 0 < abs(v - round(v)) < F(1, 10**6):
            return None  # too close to a whole unit for doubles to agree
    nb = trunc(b / u) + 1
    na = trunc(a / u)
    if mode == 2:
        nb = nb + trunc(F(nb - na, 25)) + 1
        na = na - trunc(F(nb - na, 25)) - 1
    n = nb - na
    s = 2 if n <= 15 else 5 if n <= 30 else 10
    top = (nb - 1) - fmod(nb - 1, s) + s
    bottom = na - fmod(na, s)
    d = 25 if top == bottom else trunc(F(s * pixels, top - bottom))
    if d < (36 if horizontal else 20):
        near = d >= (16 if horizontal else 10)
        s = {2: (5, 10), 5: (10, 20), 10: (20, 50)}[s][0 if near else 1]
        top = (top - 1) - fmod(top - 1, s) + s
        bottom = bottom - fmod(bottom, s)
    high, low = top * u, bottom * u
    if place == 'shifted':
        low, high = low - big, high - big
    elif place == 'mirrored':
        low, high = -high, -low
    step = s * u
    if mode == 1:
        if lo >= 0:
            low = max(low, 0)
        if hi <= 0:
            high = min(high, 0)
    if mode == 3:
        low, high = lo, hi
    return float(low), float(high), float(step)


def main():
    print('// Written by make_round_axis_vectors.py; do not edit.')
    print('// mode, pixels, horizontal, low, high -> rounded low, high, tick step')
    for mode in MODES:
        for pixels in PIXELS:
            for horizontal in (False, True):
                for lo, hi in RANGES:
                    r = round_axis(mode, pixels, lo, hi, horizontal)
                    if r is None:
                        continue
                    print('{%d, %d, %s, %r, %r, %r, %r, %r},' % (mode, pixels, 'true' if horizontal else 'false',
                                                                  float(lo), float(hi), *r))


main()
