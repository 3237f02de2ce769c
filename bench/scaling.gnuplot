# Draws the saturation loop's two plots from the data tolvenas-bench writes:
#   gnuplot -e "data='scaling.dat'; throughput='a.png'; latency='b.png'" bench/scaling.gnuplot
# Blocks: 0 SQLite, 1 PostgreSQL; columns: processes, program and raw folders per second,
# program and raw 99th percentile of one folder in milliseconds.
set terminal pngcairo size 900,560 font "Liberation Sans,11"
set logscale x 2
set xrange [0.8:80]
set xtics (1, 2, 4, 8, 16, 32, 64)
set xlabel "processes creating folders as fast as they can (saturation loop)"
set grid
set key outside right top
set style line 1 lc rgb "#1f77b4" lw 2 pt 7
set style line 2 lc rgb "#1f77b4" lw 2 pt 6 dt 2
set style line 3 lc rgb "#d62728" lw 2 pt 5
set style line 4 lc rgb "#d62728" lw 2 pt 4 dt 2

set output throughput
set title "Saturation loop: folders per second, all processes together"
set ylabel "folders per second"
set yrange [0:*]
plot data index 0 using 1:2 with linespoints ls 1 title "SQLite, program", \
     data index 0 using 1:3 with linespoints ls 2 title "SQLite, raw floor", \
     data index 1 using 1:2 with linespoints ls 3 title "PostgreSQL, program", \
     data index 1 using 1:3 with linespoints ls 4 title "PostgreSQL, raw floor"

set output latency
set title "Saturation loop: 99th percentile of one \"Generar\""
set ylabel "milliseconds"
set logscale y 10
set yrange [*:*]
plot data index 0 using 1:4 with linespoints ls 1 title "SQLite, program", \
     data index 0 using 1:5 with linespoints ls 2 title "SQLite, raw floor", \
     data index 1 using 1:4 with linespoints ls 3 title "PostgreSQL, program", \
     data index 1 using 1:5 with linespoints ls 4 title "PostgreSQL, raw floor"
