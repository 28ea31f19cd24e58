# ZuUpdate.exe (the 32-bit product in build/win) and its tests under Wine.
add_library(updater_core STATIC ${UPDATER_CORE_SOURCES})
target_include_directories(updater_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

add_library(updater_win STATIC
    common/win/file_dialogs.cpp
    common/win/profile_file.cpp
    common/win/system_paths.cpp
    common/win/text_convert.cpp
    common/win/whole_file.cpp
    app/win/main_window.cpp
    app/win/message_pump.cpp
    app/win/window_layer.cpp
    discovery/win/adapter_exchange.cpp
    discovery/win/adapter_select_dialog.cpp
    discovery/win/discovery_socket.cpp
    discovery/win/exclusion_file.cpp
    discovery/win/find_adapter.cpp
    discovery/win/network_adapters.cpp
)
target_include_directories(updater_win PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(updater_win PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(updater_win PUBLIC updater_core
    comctl32 comdlg32 version ws2_32 iphlpapi gdi32 user32 shell32)

enable_language(RC)
add_executable(ZuUpdate WIN32 app/win/main.cpp resources/zuupdate.rc)
target_link_options(ZuUpdate PRIVATE -municode -mwindows)
target_link_libraries(ZuUpdate PRIVATE updater_win)
set_source_files_properties(resources/zuupdate.rc PROPERTIES
    OBJECT_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/resources/resource_ids.h;${CMAKE_CURRENT_SOURCE_DIR}/resources/zuupdate.ico;${CMAKE_CURRENT_SOURCE_DIR}/resources/savelog.ico")
zu_check_product_binary(ZuUpdate)

# The platform-free core again, with the Windows ABI and 16-bit wchar_t.
zu_wine_test(updater_core_wintest
    SOURCES ${UPDATER_CORE_TESTS}
    LIBS updater_core)

# The window layer against real controls and the exclusion file on a real
# file system (no program is started).
zu_wine_test(updater_win_wintest
    SOURCES tests/win/memo_wintest.cpp tests/win/exclusion_file_wintest.cpp
    LIBS updater_win)

# ZuUpdate.exe driven through its windows. It broadcasts on every network
# adapter, so the test runs only in a network namespace of its own with its
# own Wine session (tools/gui-driver/run-isolated), never in the shared one.
add_subdirectory(${CMAKE_SOURCE_DIR}/tools/gui-driver ${CMAKE_BINARY_DIR}/tools/gui-driver)
add_executable(zuupdate_gui_test tests/gui/zuupdate_gui_test.cpp)
target_link_libraries(zuupdate_gui_test PRIVATE gui_driver comctl32 gtest_main)
target_include_directories(zuupdate_gui_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_dependencies(zuupdate_gui_test ZuUpdate)
if(ZU_WINE_TESTS)
    add_test(NAME win${ZU_WIN_BITS}.zuupdate_gui_test
        COMMAND ${CMAKE_SOURCE_DIR}/tools/gui-driver/run-isolated
            ${CMAKE_CURRENT_BINARY_DIR}/gui-session win${ZU_WIN_BITS} $<TARGET_FILE:zuupdate_gui_test>)
    set_tests_properties(win${ZU_WIN_BITS}.zuupdate_gui_test PROPERTIES LABELS "wine;netns" TIMEOUT 600 RUN_SERIAL TRUE)
endif()

# Tests against simulated instruments (tools/instrument-sim) in a private
# network (tools/netlab), each with its own Wine session there; the simulator
# comes from the native tree. They need root for the namespaces and report
# 77 (skipped) without it or without the simulator.
set(ZU_INSTRUMENT_SIM ${CMAKE_SOURCE_DIR}/build/host/tools/instrument-sim/instrument-sim
    CACHE FILEPATH "instrument-sim of the native tree, for the private-network tests")
#   zu_netlab_test(NAME SOURCES ... LIBS ... RUNNER script [RUNNER_ARGS ...])
function(zu_netlab_test name)
    cmake_parse_arguments(T "" "RUNNER" "SOURCES;LIBS;RUNNER_ARGS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${T_LIBS} gui_driver gtest_main)
    add_dependencies(${name} ZuUpdate)
    if(ZU_WINE_TESTS)
        add_test(NAME win${ZU_WIN_BITS}.${name}
            COMMAND ${T_RUNNER} ${CMAKE_SOURCE_DIR}/tools/netlab/netlab ${ZU_INSTRUMENT_SIM} win${ZU_WIN_BITS}
                $<TARGET_FILE:${name}> ${T_RUNNER_ARGS})
        # Alone: each brings its own X server, Wine session and namespaces.
        set_tests_properties(win${ZU_WIN_BITS}.${name} PROPERTIES
            LABELS "wine;netns" TIMEOUT 300 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
    endif()
endfunction()
set(ZU_NETLAB_RUNNER ${CMAKE_CURRENT_SOURCE_DIR}/tests/gui/run-scan-e2e)

# The network scan: two PC adapters, seven instruments.
zu_netlab_test(zuupdate_scan_e2e_test
    SOURCES tests/gui/zuupdate_scan_e2e_test.cpp
    LIBS updater_win iphlpapi ws2_32 advapi32
    RUNNER ${ZU_NETLAB_RUNNER})

# The automatic search and the warnings of a search, against an instrument
# switched on late and one with malformed replies.
zu_netlab_test(zuupdate_late_instrument_test
    SOURCES tests/gui/zuupdate_late_instrument_test.cpp
    RUNNER ${ZU_NETLAB_RUNNER}
    RUNNER_ARGS ${CMAKE_CURRENT_SOURCE_DIR}/tests/gui/late-instruments 2)

# The instrument command channel over Winsock, and its test against
# simulated instruments in a private network (tools/netlab), as the scan's.
target_sources(updater_win PRIVATE
    channel/win/echo_check.cpp
    channel/win/send_device_command.cpp
    channel/win/tcp_connector.cpp
    channel/win/windows_transfer_files.cpp
    channel/win/winsock_stream.cpp
)
zu_netlab_test(channel_e2e_test
    SOURCES
        tests/channel_e2e/tcp_connector_e2e_test.cpp
        tests/channel_e2e/simulator_log.cpp
        ${CMAKE_SOURCE_DIR}/chart/tests/message_box_answerer.cpp
    LIBS updater_win
    RUNNER ${CMAKE_CURRENT_SOURCE_DIR}/tests/channel_e2e/run-channel-e2e)
# The message box answerer of the chart's tests includes from chart/.
target_include_directories(channel_e2e_test PRIVATE ${CMAKE_SOURCE_DIR}/chart)

# HMI packages sent to simulated instruments, one fault each.
zu_netlab_test(hmi_upload_e2e_test
    SOURCES tests/hmi_e2e/hmi_upload_e2e_test.cpp tests/channel_e2e/simulator_log.cpp
    LIBS updater_win
    RUNNER ${ZU_NETLAB_RUNNER}
    RUNNER_ARGS ${CMAKE_CURRENT_SOURCE_DIR}/tests/hmi_e2e/hmi-instruments 8)
# Controller firmware to simulated instruments and through the stand-in
# boot-loader library.
zu_netlab_test(firmware_e2e_test
    SOURCES
        tests/firmware_e2e/firmware_e2e_test.cpp
        tests/channel_e2e/simulator_log.cpp
        tests/firmware_test_host.cpp
        tests/channel_test_stream.cpp
    LIBS updater_win
    RUNNER ${ZU_NETLAB_RUNNER}
    RUNNER_ARGS ${CMAKE_CURRENT_SOURCE_DIR}/tests/firmware_e2e/firmware-instruments 7)
add_dependencies(firmware_e2e_test netflash_stdcall)
# Block throughput of the channel; run by hand through
# updater/bench/run-channel-bench (not a test).
add_executable(channel_block_bench bench/channel_block_bench.cpp)
target_include_directories(channel_block_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(channel_block_bench PRIVATE updater_win gui_driver)
add_executable(hmi_upload_bench bench/hmi_upload_bench.cpp)
target_include_directories(hmi_upload_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(hmi_upload_bench PRIVATE updater_win gui_driver)
