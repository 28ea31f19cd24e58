# The benchmark's line chart rendered by gnuplot's pngcairo terminal into an
# 800 x 600 PNG; called with n, data (pairs of 64-bit floats) and png set.
# gnuplot reads its data while it plots: the binary file is read once
# before the timed plot so that it comes from the page cache, and reading
# it again is part of the time (a small part: no text is parsed).
set terminal pngcairo size 800,600
set xrange [0:n]
set yrange [-1.5:1.5]
unset key
stats data binary format='%float64%float64' using 2 nooutput
set output png
start = time(0.0)
plot data binary format='%float64%float64' using 1:2 with lines linewidth 1 linecolor rgb 'navy'
set output
print sprintf("gnuplot %d %.2f", n, (time(0.0) - start) * 1000)
