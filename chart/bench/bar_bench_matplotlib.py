#!/usr/bin/python3
# Paint time of the bar benchmark's charts with matplotlib's Agg backend:
# a grouped bar chart (bar, one call per member) and a candlestick chart
# (vlines for the wicks, bar for the bodies), 800 x 600 pixels written as
# PNG, timed inside this process after the data are made.
#   bar_bench_matplotlib.py OUT_DIR grouped N M | candles N
# Prints one line: "matplotlib KIND N ms".
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402


def member(i, k):
    return 2 + np.sin(i * 1e-3 + k) + 0.3 * np.sin(i * 0.37 * (k + 1))


def grouped(out, n, members):
    i = np.arange(n, dtype=float)
    x = i + 0.5
    values = [member(i, k) for k in range(members)]
    width = 0.8 / members
    start = time.perf_counter()
    fig = plt.figure(figsize=(8, 6), dpi=100)
    ax = fig.add_axes([0.1, 0.1, 0.85, 0.8])
    for k, v in enumerate(values):
        ax.bar(x - 0.4 + (k + 0.5) * width, v, width=width, linewidth=0)
    ax.set_xlim(0, n)
    ax.set_ylim(0, 4)
    fig.savefig(f"{out}/matplotlib-grouped-{n}.png")
    plt.close(fig)
    return (time.perf_counter() - start) * 1000


def candles(out, n):
    i = np.arange(n, dtype=float)
    x = i + 0.5
    mid = 10 + 3 * np.sin(i * 1e-3)
    swing = 0.5 * np.sin(i * 0.37)
    open_, close = mid - swing, mid + swing
    high = np.maximum(open_, close) + 0.4 + 0.2 * np.sin(i * 1.3)
    low = np.minimum(open_, close) - 0.4
    rising = close >= open_
    start = time.perf_counter()
    fig = plt.figure(figsize=(8, 6), dpi=100)
    ax = fig.add_axes([0.1, 0.1, 0.85, 0.8])
    ax.vlines(x, low, high, colors="black", linewidth=1)
    ax.bar(x[rising], (close - open_)[rising], bottom=open_[rising], width=0.6, color="white", edgecolor="black",
           linewidth=0.5)
    ax.bar(x[~rising], (open_ - close)[~rising], bottom=close[~rising], width=0.6, color="black", linewidth=0)
    ax.set_xlim(0, n)
    ax.set_ylim(5, 15)
    fig.savefig(f"{out}/matplotlib-candles-{n}.png")
    plt.close(fig)
    return (time.perf_counter() - start) * 1000


def main():
    out, kind, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
    ms = grouped(out, n, int(sys.argv[4])) if kind == "grouped" else candles(out, n)
    print(f"matplotlib {kind} {n} {ms:.2f}")


main()
