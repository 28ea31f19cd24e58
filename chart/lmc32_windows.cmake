# The DLL, its import library and its tests under Wine.
add_compile_definitions(UNICODE _UNICODE)
# Every include is written from this folder.
include_directories(${CMAKE_CURRENT_SOURCE_DIR})

# Module-definition files from the one export table. On 32-bit x86 the
# functions are stdcall: the .def names the decorated symbols and the
# linker's --kill-at exports them undecorated. lmc32_exports.def lists the
# names the DLL must export, for the binary check.
set(LMC32_EXPORT_TABLE ${CMAKE_CURRENT_SOURCE_DIR}/exports.table)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LMC32_EXPORT_TABLE})
file(STRINGS ${LMC32_EXPORT_TABLE} lmc32_export_lines REGEX "^[A-Za-z_]")
set(lmc32_link_def "LIBRARY lmc32.dll\nEXPORTS\n")
set(lmc32_plain_def "LIBRARY lmc32.dll\nEXPORTS\n")
foreach(line IN LISTS lmc32_export_lines)
    if(NOT line MATCHES "^([A-Za-z_][A-Za-z_0-9]*)[ \t]+([0-9]+)[ \t]*$")
        message(FATAL_ERROR "exports.table: cannot read \"${line}\"")
    endif()
    if(ZU_WIN_BITS EQUAL 32)
        string(APPEND lmc32_link_def "    ${CMAKE_MATCH_1}@${CMAKE_MATCH_2}\n")
    else()
        string(APPEND lmc32_link_def "    ${CMAKE_MATCH_1}\n")
    endif()
    string(APPEND lmc32_plain_def "    ${CMAKE_MATCH_1}\n")
endforeach()
set(LMC32_DEF ${CMAKE_CURRENT_BINARY_DIR}/lmc32.def)
set(LMC32_EXPORTS_DEF ${CMAKE_CURRENT_BINARY_DIR}/lmc32_exports.def)
file(CONFIGURE OUTPUT ${LMC32_DEF} CONTENT "${lmc32_link_def}" @ONLY)
file(CONFIGURE OUTPUT ${LMC32_EXPORTS_DEF} CONTENT "${lmc32_plain_def}" @ONLY)

# Everything but the entry point, so that tests of inner parts can link it.
add_library(lmc32_core STATIC ${LMC32_CORE_SOURCES})
add_library(lmc32_impl STATIC
    frame/win/library_state.cpp
    frame/win/init.cpp
    frame/win/error_handler.cpp
    frame/win/trace_log.cpp
    frame/win/guarded_call.cpp
    frame/win/colors.cpp
    frame/win/live_resources.cpp
    frame/win/memory.cpp
    frame/win/gdi_helpers.cpp
    frame/win/ui_helpers.cpp
    frame/win/window_procs.cpp
    frame/win/page_store.cpp
    frame/win/pages.cpp
    frame/win/graphs.cpp
    frame/win/painting.cpp
    frame/win/object_type_table.cpp
    frame/win/objects.cpp
    frame/win/object_redraw.cpp
    frame/win/attributes.cpp
    frame/win/line_attributes.cpp
    frame/win/highlight.cpp
    frame/win/selector_button.cpp
    frame/win/selection.cpp
    frame/win/page_commands.cpp
    frame/win/graph_position.cpp
    frame/win/page_resize.cpp
    output/win/metafile_export.cpp
    output/win/page_capture.cpp
    output/win/page_menu_output.cpp
    interaction/win/page_menu_dialogs.cpp
    # Every object type's row and every page command, where the layers meet.
    dll/win/object_type_list.cpp
    dll/win/page_command_list.cpp
)
target_include_directories(lmc32_impl PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
# Coordinates, plot area and axes.
target_sources(lmc32_impl PRIVATE
    axes/win/scales.cpp
    axes/win/conversions.cpp
    axes/win/plot_area.cpp
    axes/win/pixels.cpp
    axes/win/axis_create.cpp
    axes/win/axis_draw.cpp
    axes/win/axis_links.cpp
    axes/win/axis_attributes.cpp
    axes/win/round_axis.cpp
    axes/win/auto_axes.cpp
    axes/win/axis_type.cpp
    dsp/win/fft_exports.cpp
)
# Data sets and plots.
target_sources(lmc32_impl PRIVATE
    data/win/data_set_access.cpp
    data/win/data_sets.cpp
    data/win/paste_data_set.cpp
    plots/win/curve_cache.cpp
    plots/win/curve_draw.cpp
    plots/win/bar_painter.cpp
    plots/win/bar_draw.cpp
    plots/win/statistics_exports.cpp
    plots/win/markers.cpp
    plots/win/line_plots.cpp
    plots/win/curve_attributes.cpp
    plots/win/nearest_point.cpp
    plots/win/curve_type.cpp
    plots/win/group_type.cpp
    plots/win/group_cache.cpp
    plots/win/group_create.cpp
    plots/win/group_draw.cpp
    plots/win/group_bar_draw.cpp
    plots/win/group_bar_plots.cpp
    plots/win/group_marks.cpp
    plots/win/group_line_plots.cpp
    plots/win/group_line_draw.cpp
    plots/win/stock_plots.cpp
    plots/win/stock_draw.cpp
    plots/win/box_statistics.cpp
    plots/win/box_whisker_plots.cpp
    plots/win/box_whisker_draw.cpp
    plots/win/box_attributes.cpp
    plots/win/group_attributes.cpp
    plots/win/bar_attributes.cpp
)
# Number formats.
target_sources(lmc32_impl PRIVATE annotation/win/number_exports.cpp)
# Texts, fonts and titles.
target_sources(lmc32_impl PRIVATE
    annotation/win/fonts.cpp
    annotation/win/text_objects.cpp
    annotation/win/text_attributes.cpp
    annotation/win/text_links.cpp
    annotation/win/text_types.cpp
    annotation/win/axis_titles.cpp
)
# Axis labels.
target_sources(lmc32_impl PRIVATE
    annotation/win/labels_create.cpp
    annotation/win/labels_draw.cpp
    annotation/win/labels_attributes.cpp
)
target_link_libraries(lmc32_impl PUBLIC lmc32_core gdi32 user32)

# windres reads the bitmaps beside the .rc itself; its dependency file names
# only what the preprocessor includes.
set_source_files_properties(resources/lmc32.rc PROPERTIES OBJECT_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/resources/selector_normal.bmp;${CMAKE_CURRENT_SOURCE_DIR}/resources/selector_latched.bmp")

add_library(lmc32 SHARED dll/win/dll_main.cpp frame/win/descriptor_layout.cpp resources/lmc32.rc ${LMC32_DEF})
set_target_properties(lmc32 PROPERTIES PREFIX "")
# Whole: the exports are named only by the .def file.
target_link_libraries(lmc32 PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,lmc32_impl>")
if(ZU_WIN_BITS EQUAL 32)
    target_link_options(lmc32 PRIVATE -Wl,--kill-at)
endif()
zu_check_product_binary(lmc32 EXPORTS_FILE ${LMC32_EXPORTS_DEF})

# Hosts link this import library: the one the linker writes with the DLL
# does not resolve stdcall callers of the undecorated exports.
set(LMC32_IMPLIB ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/liblmc32.a)
add_custom_command(OUTPUT ${LMC32_IMPLIB}
    COMMAND ${CMAKE_DLLTOOL} -d ${LMC32_DEF} -D lmc32.dll -k -l ${LMC32_IMPLIB}
    DEPENDS ${LMC32_DEF}
    COMMENT "Import library for lmc32.dll")
add_custom_target(lmc32_implib ALL DEPENDS ${LMC32_IMPLIB})
add_library(lmc32_import INTERFACE)
target_include_directories(lmc32_import INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
target_link_libraries(lmc32_import INTERFACE ${LMC32_IMPLIB})
add_dependencies(lmc32_import lmc32 lmc32_implib)

zu_wine_test(lmc32_core_wintest SOURCES ${LMC32_CORE_TESTS} LIBS lmc32_core)

# Inner parts without the DLL around them (the library's strings linked in).
zu_wine_test(lmc32_inner_wintest
    SOURCES
        tests/guarded_call_test.cpp
        tests/objects_test.cpp
        tests/message_box_answerer.cpp
        resources/lmc32.rc
    LIBS lmc32_impl)

# What the library holds once pages with every object type are gone,
# counted by the library's parts themselves.
zu_wine_test(lmc32_live_resources_wintest
    SOURCES
        tests/live_resources_test.cpp
        tests/message_box_answerer.cpp
        resources/lmc32.rc
    LIBS lmc32_impl)

# Coordinates, axes and signal processing through the DLL's interface.
zu_wine_test(lmc32_axes_dsp_wintest
    SOURCES
        tests/axes_test.cpp
        tests/host_window.cpp
        tests/fft_test.cpp
        tests/axes_child_test.cpp
        tests/child_host.cpp
        tests/emf_shapes.cpp
        tests/message_box_answerer.cpp
    LIBS lmc32_import gdi32 user32)
add_dependencies(lmc32_axes_dsp_wintest lmc32_error_child)

# The axis pieces plots build on, inside the library.
zu_wine_test(lmc32_axes_inner_wintest
    SOURCES
        tests/axes_inner_test.cpp
        tests/emf_shapes.cpp
        resources/lmc32.rc
    LIBS lmc32_impl)

# A host that raises errors which end its process, run by the DLL tests.
add_executable(lmc32_error_child tests/error_child.cpp tests/message_box_answerer.cpp)
target_link_libraries(lmc32_error_child PRIVATE lmc32_import)

zu_wine_test(lmc32_dll_wintest
    SOURCES
        tests/message_box_answerer.cpp
        tests/error_handler_test.cpp
        tests/init_test.cpp
        tests/utilities_test.cpp
        tests/pages_test.cpp
        tests/child_host.cpp
        tests/child_process_test.cpp
        tests/emf_shapes.cpp
        tests/page_pictures_test.cpp
        tests/host_window.cpp
        tests/selector_button_test.cpp
    LIBS lmc32_import gdi32 user32)
add_dependencies(lmc32_dll_wintest lmc32_error_child)

# Automatic axis ranges through the DLL.
zu_wine_test(lmc32_auto_axes_wintest
    SOURCES tests/auto_axes_test.cpp tests/host_window.cpp tests/emf_shapes.cpp tests/message_box_answerer.cpp
    LIBS lmc32_import gdi32 user32)

# Data sets and plots through the DLL.
zu_wine_test(lmc32_data_wintest
    SOURCES tests/data_sets_test.cpp tests/statistics_test.cpp tests/message_box_answerer.cpp
    LIBS lmc32_import gdi32 user32)
zu_wine_test(lmc32_plots_wintest
    SOURCES tests/line_plots_test.cpp tests/line_pixels_test.cpp tests/emf_plot_records.cpp tests/message_box_answerer.cpp
        tests/host_window.cpp tests/line_growth_test.cpp
    LIBS lmc32_import gdi32 user32)
# Statistical and financial plots of group data sets through the DLL.
zu_wine_test(lmc32_groups_wintest
    SOURCES tests/group_plots_test.cpp tests/emf_plot_records.cpp tests/message_box_answerer.cpp
        tests/host_window.cpp
    LIBS lmc32_import gdi32 user32)

# Bar plots of curves and groups, read back from metafiles.
zu_wine_test(lmc32_bars_wintest
    SOURCES tests/bar_plots_test.cpp tests/emf_plot_records.cpp tests/host_window.cpp tests/message_box_answerer.cpp
    LIBS lmc32_import gdi32 user32)

# Texts, fonts and axis labels through the DLL, read back from metafiles.
zu_wine_test(lmc32_text_wintest
    SOURCES tests/text_test.cpp tests/labels_test.cpp tests/emf_text_records.cpp tests/host_window.cpp
        tests/message_box_answerer.cpp
    LIBS lmc32_import gdi32 user32)

# Selection, selector buttons, blow-up, graph moves and page resizing.
zu_wine_test(lmc32_page_interaction_wintest
    SOURCES tests/page_interaction_test.cpp tests/emf_text_records.cpp tests/host_window.cpp
        tests/message_box_answerer.cpp
    LIBS lmc32_import gdi32 user32)

# Number formats through the DLL.
zu_wine_test(lmc32_number_text_wintest SOURCES tests/number_text_test.cpp LIBS lmc32_import)

# Paint-time benchmark of line plots, run by hand (chart/bench/run-plot-bench).
# Paint-time benchmark of bar and candlestick charts, run by hand
# (chart/bench/run-bar-bench).
add_executable(lmc32_bar_paint_bench bench/bar_paint_bench.cpp)
target_link_libraries(lmc32_bar_paint_bench PRIVATE lmc32_import gdi32 user32)
target_link_options(lmc32_bar_paint_bench PRIVATE -municode)

add_executable(lmc32_plot_paint_bench bench/plot_paint_bench.cpp)
target_link_libraries(lmc32_plot_paint_bench PRIVATE lmc32_import gdi32 user32)
target_link_options(lmc32_plot_paint_bench PRIVATE -municode)

# The demo's host program: links the DLL like any host.
add_executable(chart_demo demo/chart_demo.cpp)
target_link_libraries(chart_demo PRIVATE lmc32_import gdi32 user32)
target_link_options(chart_demo PRIVATE -municode)
