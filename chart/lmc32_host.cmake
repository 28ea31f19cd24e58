# Native build of lmc32's platform-free core and its tests.
# Every include is written from this folder.
include_directories(${CMAKE_CURRENT_SOURCE_DIR})
zu_host_library(lmc32_core ${LMC32_CORE_SOURCES})
zu_host_test(lmc32_core_test SOURCES ${LMC32_CORE_TESTS} LIBS lmc32_core_checked)

# Data sets: pasted text is untrusted.
zu_fuzz_target(lmc32_fuzz_pasted_table
    SOURCES data/fuzz_pasted_table.cpp
    LIBS lmc32_core
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/data/fuzz_corpus/pasted_table)

# Axes: tick placement over whatever an axis record holds.
zu_fuzz_target(lmc32_fuzz_ticks
    SOURCES axes/fuzz_ticks.cpp
    LIBS lmc32_core
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/axes/fuzz_corpus/ticks)

# Plots: box-and-whisker statistics over any members and settings.
zu_fuzz_target(lmc32_fuzz_box_statistics
    SOURCES plots/fuzz_box_statistics.cpp
    LIBS lmc32_core
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/plots/fuzz_corpus/box_statistics)

# Transforms and tick placement, timed.
zu_benchmark(lmc32_dsp_bench
    SOURCES dsp/fft_bench.cpp
    LIBS lmc32_core_fast)

# Plots: bar geometry over whatever curves, groups and scales hold.
zu_fuzz_target(lmc32_fuzz_bar_geometry
    SOURCES plots/fuzz_bar_geometry.cpp
    LIBS lmc32_core
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/plots/fuzz_corpus/bar_geometry)

# Labels: values, precisions, forms and date formats come from hosts.
zu_fuzz_target(lmc32_fuzz_label_text
    SOURCES annotation/fuzz_label_text.cpp
    LIBS lmc32_core
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/annotation/fuzz_corpus/label_text)
zu_fuzz_target(lmc32_fuzz_label_ticks
    SOURCES annotation/fuzz_label_ticks.cpp
    LIBS lmc32_core
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/annotation/fuzz_corpus/label_ticks)

# Texts: where any text record puts its text.
zu_fuzz_target(lmc32_fuzz_text_layout
    SOURCES annotation/fuzz_text_layout.cpp
    LIBS lmc32_core
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/annotation/fuzz_corpus/text_layout)

# Plots: paint-time benchmark of the platform-free part (chart/bench/run-plot-bench).
zu_benchmark(lmc32_plot_bench SOURCES bench/plot_bench.cpp LIBS lmc32_core_fast)
