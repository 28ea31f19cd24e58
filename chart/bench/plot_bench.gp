# The benchmark's line chart rendered by gnuplot's pngcairo terminal into an
# 800 x 600 PNG; called with n, data (pairs of 64-bit floats) and png set.
# The data are first loaded into a datablock; only the plot is timed.
set table $curve
plot data binary format='%float64%float64' using 1:2 with lines
unset table
set terminal pngcairo size 800,600
set output png
set xrange [0:n]
set yrange [-1.5:1.5]
unset key
start = time(0.0)
plot $curve using 1:2 with lines linewidth 1 linecolor rgb 'navy'
set output
print sprintf("gnuplot %d %.2f", n, (time(0.0) - start) * 1000)
