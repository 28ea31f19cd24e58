#!/usr/bin/python3
"""Writes the benchmark's curve for gnuplot: N pairs of 64-bit floats.
    plot_bench_data.py FILE N"""
import sys

import numpy as np

n = int(sys.argv[2])
i = np.arange(n, dtype=float)
y = np.sin(i * 1e-3) + 0.3 * np.sin(i * 0.37) + 0.1 * np.sin(i * 13.1)
np.column_stack((i, y)).astype("<f8").tofile(sys.argv[1])
