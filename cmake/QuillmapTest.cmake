find_package(GTest REQUIRED)

# quillmap_add_test(NAME SOURCES... [LIBS libs...] [WIDGETS])
# One executable per test folder; widget tests run on the offscreen platform.
function(quillmap_add_test name)
  cmake_parse_arguments(T "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE quillmap_test_common ${T_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  # A scratch folder of its own per test program and build tree, so that
  # clones tested side by side never clear each other's files.
  set(_tmp ${CMAKE_BINARY_DIR}/test-tmp/${name})
  file(MAKE_DIRECTORY ${_tmp})
  set(_env "QUILLMAP_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data" "TEST_TMPDIR=${_tmp}/")
  if(QUILLMAP_SANITIZE)
    list(APPEND _env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  endif()
  if(T_WIDGETS)
    list(APPEND _env "QT_QPA_PLATFORM=offscreen")
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 600)
endfunction()
