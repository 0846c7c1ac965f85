# Tests of the data directory, the library store and the document files.

add_executable(storage_tests
  data_dir_lock_test.cpp
  data_dir_test.cpp
  desktop_rules_test.cpp
  file_rules_test.cpp
  library_full_disk_test.cpp
  library_keep_aside_test.cpp
  library_load_test.cpp
  library_save_test.cpp
  manuscript_file_test.cpp
  os_release_test.cpp
  replace_file_test.cpp
)
target_link_libraries(storage_tests PRIVATE inkharbor_desktop GTest::gtest_main)
gtest_discover_tests(storage_tests DISCOVERY_TIMEOUT 60)

# The crash-consistency test kills this save loop at random moments.
add_executable(library_save_loop library_save_loop.cpp)
target_link_libraries(library_save_loop PRIVATE inkharbor_core)
add_executable(library_crash_test library_crash_test.cpp)
target_link_libraries(library_crash_test PRIVATE inkharbor_core GTest::gtest_main)
target_compile_definitions(library_crash_test
  PRIVATE LIBRARY_SAVE_LOOP="$<TARGET_FILE:library_save_loop>")
add_dependencies(library_crash_test library_save_loop)
gtest_discover_tests(library_crash_test DISCOVERY_TIMEOUT 60)

# The native dialogs, driven for real under a virtual X server with xdotool.
add_executable(dialog_xvfb_test dialog_xvfb_test.cpp)
target_link_libraries(dialog_xvfb_test PRIVATE inkharbor_desktop GTest::gtest)
add_test(NAME native_dialogs
  COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:dialog_xvfb_test>)

# One instance per data directory: the probe claims directories exactly as the host does.
add_executable(single_instance_probe single_instance_probe.cpp)
target_link_libraries(single_instance_probe PRIVATE inkharbor_desktop)
add_test(NAME second_start_hands_over
  COMMAND dbus-run-session -- xvfb-run -a ${CMAKE_CURRENT_SOURCE_DIR}/second_start_test.sh
          $<TARGET_FILE:inkharbor-writer> $<TARGET_FILE:single_instance_probe>)

# Showing a file in the file manager, against a stand-in service on a private session bus.
add_executable(reveal_test reveal_test.cpp)
target_link_libraries(reveal_test PRIVATE inkharbor_desktop GTest::gtest_main)
add_test(NAME reveal_in_file_manager COMMAND dbus-run-session -- $<TARGET_FILE:reveal_test>)

# Thousands of library texts made by the page's own code, each saved through the message the
# page's bridge posts and the library store.
add_executable(library_page_texts_test library_page_texts_test.cpp)
target_link_libraries(library_page_texts_test PRIVATE inkharbor_core GTest::gtest)
add_test(NAME library_texts_from_the_page
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/library/page-texts.sh ${NODE_EXECUTABLE}
          ${CMAKE_SOURCE_DIR}/page $<TARGET_FILE:library_page_texts_test>)
