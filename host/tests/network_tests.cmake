# Tests of the URL parser, the centre relay and the self-test. Included from CMakeLists.txt.

add_executable(network_tests
  body_text_test.cpp
  ca_bundle_test.cpp
  relay_exchange_test.cpp
  relay_policy_test.cpp
  relay_tls_test.cpp
  selftest_test.cpp
  url_test.cpp
)
target_link_libraries(network_tests PRIVATE inkharbor_selftest inkharbor_relay inkharbor_url
  inkharbor_centre inkharbor_core GTest::gtest_main)
target_compile_definitions(network_tests
  PRIVATE INKHARBOR_CA_ROOTS_DIR="${INKHARBOR_CA_ROOTS_DIR}")
gtest_discover_tests(network_tests DISCOVERY_TIMEOUT 60)

add_test(NAME url_parser_matches_node
  COMMAND ${NODE_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/url/compare-with-node.mjs
          $<TARGET_FILE:url_parse_tool> 12000)

add_test(NAME selftest_against_practice_centre
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/selftest/against-practice-centre.sh
          $<TARGET_FILE:inkharbor-writer> $<TARGET_FILE:inkharbor-practice-centre>)

add_test(NAME url_parser_passes_wpt_urltestdata
  COMMAND ${NODE_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/url/wpt-urltestdata.mjs
          $<TARGET_FILE:url_parse_tool>)
