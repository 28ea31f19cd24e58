#!/usr/bin/python3
"""The benchmark's line chart rendered by matplotlib's Agg backend into an
800 x 600 PNG, timed inside this process after the data are made.
    plot_bench_matplotlib.py OUT_DIR N [N ...]
Prints one line per N: "matplotlib N ms"."""
import os
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402


def main():
    out = sys.argv[1]
    for n in map(int, sys.argv[2:]):
        i = np.arange(n, dtype=float)
        y = np.sin(i * 1e-3) + 0.3 * np.sin(i * 0.37) + 0.1 * np.sin(i * 13.1)
        start = time.perf_counter()
        fig = plt.figure(figsize=(8, 6), dpi=100)
        ax = fig.add_axes([0.1, 0.1, 0.85, 0.8])
        ax.plot(i, y, linewidth=1, color="navy")
        ax.set_xlim(0, n)
        ax.set_ylim(-1.5, 1.5)
        fig.savefig(os.path.join(out, f"matplotlib-{n}.png"))
        plt.close(fig)
        print(f"matplotlib {n} {(time.perf_counter() - start) * 1000:.2f}", flush=True)


main()
