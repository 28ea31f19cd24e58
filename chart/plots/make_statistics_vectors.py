#!/usr/bin/python3
"""Writes statistics_vectors.h, the oracle of the statistics tests.

    /usr/bin/python3 chart/plots/make_statistics_vectors.py > chart/plots/statistics_vectors.h

Means and medians are numpy's. The deviation is the one-pass formula the
library gives hosts, sqrt(|(sum v^2 - n * mean^2) / (n - 1)|), summed here
one value after the other in float64 as the library sums: on values like
1e6 plus noise the formula cancels most of its digits, so only the same
order of operations gives the same result, and a library that quietly
switched to the two-pass formula would fail the tests.

The box-and-whisker cases are worked out below from the rules as the
library documents them, one rule after the other, without looking at how
the library arranges them.
"""
import numpy as np

rng = np.random.default_rng(20261213)


def deviation(values, mean):
    n = len(values)
    if n == 1:
        return np.float64(1.0)
    squares = np.float64(0.0)
    for v in values:
        squares += np.float64(v) * np.float64(v)
    return np.sqrt(np.abs((squares - np.float64(n) * mean * mean) / np.float64(n - 1)))


SAMPLES = [
    ("kValues1", rng.uniform(-10, 10, 1)),
    ("kValues2", rng.normal(0, 1e-3, 2)),
    ("kValues5", rng.uniform(-1e3, 1e3, 5)),
    ("kValues17", rng.normal(-50, 20, 17)),
    ("kValues1000", rng.uniform(-1, 1, 1000) * 1e-6),
    ("kValues1000Offset", 1e6 + rng.normal(0, 1, 1000)),
]


def box_whisker(values, midpoint_type, box_type, whisker_type, s):
    v = np.sort(np.array(values, dtype=np.float64))
    m = len(v)
    lo, hi = v[0], v[-1]
    median = np.median(v)
    mean = np.mean(v)
    use_median = midpoint_type == 1
    if use_median:
        mid = median
        sd = se = None
    else:
        mid = mean
        sd = deviation(v, mean)
        se = sd / np.sqrt(m)

    top = bottom = mid
    if box_type == 1 and use_median:
        bottom = s["boxLow"] * (hi - lo)
        top = s["boxHigh"] * (hi - lo)
    elif box_type == 2:
        if s["boxCoef"] == 1:
            bottom, top = lo, hi
        else:
            bottom, top = -s["boxCoef"] * lo, s["boxCoef"] * hi
    elif box_type == 3:
        bottom, top = mid - s["boxConst"], mid + s["boxConst"]
    elif box_type == 4 and not use_median:
        bottom, top = mid - s["boxCoef"] * sd, mid + s["boxCoef"] * sd
    elif box_type == 5 and not use_median:
        bottom, top = mid - s["boxCoef"] * se, mid + s["boxCoef"] * se

    w = s["whiskerCoef"]
    upper = lower = mid
    if whisker_type == 1 and use_median:
        if s["whiskerLow"] > 0:
            lower = s["whiskerLow"] * (hi - lo) * w + lo
        upper = s["whiskerHigh"] * (hi - lo) * w + lo if s["whiskerHigh"] > 0 else hi
    elif whisker_type == 2:
        if w == 1:
            lower, upper = lo, hi
        else:
            lower, upper = -w * lo, w * hi
    elif whisker_type == 3 and use_median:
        lower, upper = mid - w * s["boxConst"], mid + w * s["boxConst"]
    elif whisker_type == 4 and not use_median:
        lower, upper = mid - w * sd, mid + w * sd
    elif whisker_type == 5 and not use_median:
        lower, upper = mid - w * se, mid + w * se

    k = s["outlierCoef"]
    if box_type in (0, 7):
        upper_inner, lower_inner = upper, lower
        upper_outer = top + 2 * (upper - lower)
        lower_outer = bottom - 2 * (upper - lower)
    else:
        h = top - bottom
        upper_inner, lower_inner = top + k * h, bottom - k * h
        upper_outer, lower_outer = top + 2 * k * h, bottom - 2 * k * h

    if whisker_type == 6:
        ceiling = s["dataMax"] if box_type == 7 else upper_inner
        floor = s["dataMin"] if box_type == 7 else lower_inner
        above = [x for x in v if top < x < ceiling]
        below = [x for x in v if floor < x < bottom]
        upper = max(above) if above else top
        lower = min(below) if below else bottom

    return [mid, upper_inner, lower_inner, top, bottom, upper_outer, lower_outer, upper, lower]


SETTING_NAMES = ["boxCoef", "boxConst", "boxLow", "boxHigh", "whiskerCoef", "whiskerLow", "whiskerHigh",
                 "outlierCoef", "dataMin", "dataMax"]

# Members of a point: a cluster with an outlier on either side, in no
# order; a spread with negative values and an even count; a single value.
# The first settings keep both coefficients at 1 (the extremes) and belong
# to the point holding the data set's minimum; the second use other
# coefficients and zero whisker fractions, and belong to the point holding
# the data set's maximum, with the data set's minimum inside its values.
values8 = rng.uniform(-20, 5, 8)
BOX_SETS = [
    ("kBoxValues13", rng.permutation(np.concatenate([rng.normal(10, 3, 11), [31.5, -12.25]])),
     dict(boxCoef=1.0, boxConst=2.5, boxLow=0.25, boxHigh=0.75, whiskerCoef=1.0, whiskerLow=0.1,
          whiskerHigh=0.9, outlierCoef=1.5, dataMin=-12.25, dataMax=35.0)),
    ("kBoxValues8", values8,
     dict(boxCoef=0.5, boxConst=4.0, boxLow=0.2, boxHigh=0.6, whiskerCoef=1.5, whiskerLow=0.0,
          whiskerHigh=0.0, outlierCoef=1.0, dataMin=-18.0, dataMax=float(np.max(values8)))),
    ("kBoxValues1", np.array([7.25]),
     dict(boxCoef=2.0, boxConst=0.5, boxLow=0.25, boxHigh=0.75, whiskerCoef=3.0, whiskerLow=0.5,
          whiskerHigh=0.5, outlierCoef=1.5, dataMin=-1.0, dataMax=10.0)),
]
BOX_TYPES = range(0, 9)      # 8 is a code without a rule
WHISKER_TYPES = range(0, 8)  # and 7


def number(v):
    return repr(float(v))


def array(name, values):
    body = ",\n    ".join(", ".join(number(v) for v in values[i:i + 4]) for i in range(0, len(values), 4))
    return f"inline constexpr double {name}[] = {{\n    {body}}};\n"


out = ["// Generated by make_statistics_vectors.py with numpy " + np.__version__ + "; do not edit.\n",
       "#pragma once\n\nnamespace statistics_vectors {\n\n"]
for name, values in SAMPLES:
    out.append(array(name, values))
out.append("\nstruct Sample {\n    const double* values;\n    int n;\n"
           "    double mean, median, max, min, deviation;  // the deviation about `mean`\n};\n"
           "inline constexpr Sample kSamples[] = {\n")
for name, values in SAMPLES:
    mean = np.mean(values)
    fields = [mean, np.median(values), np.max(values), np.min(values), deviation(values, mean)]
    out.append(f"    {{{name}, {len(values)}, {', '.join(number(f) for f in fields)}}},\n")
out.append("};\n\n")

for name, values, _ in BOX_SETS:
    out.append(array(name, values))
out.append("\nstruct BoxSet {\n    const double* values;\n    int m;\n    double " + ", ".join(SETTING_NAMES) +
           ";\n};\ninline constexpr BoxSet kBoxSets[] = {\n")
for name, values, settings in BOX_SETS:
    out.append(f"    {{{name}, {len(values)}, {', '.join(number(settings[k]) for k in SETTING_NAMES)}}},\n")
out.append("};\n\n// midpoint, upper inner fence, lower inner fence, box top, box bottom,\n"
           "// upper outer fence, lower outer fence, upper whisker, lower whisker\n"
           "struct BoxCase {\n    int set, midpointType, boxType, whiskerType;\n    double stats[9];\n};\n"
           "inline constexpr BoxCase kBoxCases[] = {\n")
for index, (_, values, settings) in enumerate(BOX_SETS):
    for midpoint_type in (0, 1):
        for box_type in BOX_TYPES:
            for whisker_type in WHISKER_TYPES:
                stats = box_whisker(values, midpoint_type, box_type, whisker_type, settings)
                out.append(f"    {{{index}, {midpoint_type}, {box_type}, {whisker_type}, "
                           f"{{{', '.join(number(x) for x in stats)}}}}},\n")
out.append("};\n\n}  // namespace statistics_vectors\n")
print("".join(out), end="")
