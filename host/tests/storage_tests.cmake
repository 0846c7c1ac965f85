# Tests of the data directory, the library store and the document files.

add_executable(storage_tests
  data_dir_test.cpp
  file_rules_test.cpp
  library_full_disk_test.cpp
  library_load_test.cpp
  library_save_test.cpp
  manuscript_file_test.cpp
  os_release_test.cpp
  replace_file_test.cpp
)
target_link_libraries(storage_tests PRIVATE inkharbor_core GTest::gtest_main)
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
