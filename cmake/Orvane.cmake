# Helpers shared by every folder of the suite.

# orvane_kernel(<name> <sources>...): a kernel shared library lib<name>.so in the suite's lib/ folder.
# Only symbols marked ORVANE_EXPORT are visible.
function(orvane_kernel name)
  add_library(${name} SHARED ${ARGN})
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${ORVANE_SUITE_DIR}/lib
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/kernels/common)
endfunction()

# orvane_program(<target> <suite sub-folder or .> <sources>...): a program placed in the suite folder.
function(orvane_program target subdir)
  add_executable(${target} ${ARGN})
  if(subdir STREQUAL ".")
    set(out ${ORVANE_SUITE_DIR})
  else()
    set(out ${ORVANE_SUITE_DIR}/${subdir})
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out})
endfunction()

# orvane_hooked_copy(<program target> <suite sub-folder or .>): the program built again with the
# test hooks of frame/testing (message log, raised errors), as <build>/hooked/<sub-folder>/<name>.
# Only tests start these copies; the suite folder holds the programs without the hooks.
function(orvane_hooked_copy target subdir)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(paths)
  foreach(source IN LISTS sources)
    if(IS_ABSOLUTE ${source})
      list(APPEND paths ${source})
    else()
      list(APPEND paths ${dir}/${source})
    endif()
  endforeach()
  get_target_property(libs ${target} LINK_LIBRARIES)
  add_executable(${target}_hooked ${paths})
  target_link_libraries(${target}_hooked PRIVATE ${libs} frame_program_hooks)
  set_target_properties(${target}_hooked PROPERTIES OUTPUT_NAME ${target}
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/hooked/${subdir})
endfunction()

# orvane_test(<target> SOURCES <files>... LIBS <libs>... [GUI] [PROPERTY] [SERIAL]): one GoogleTest executable
# registered with CTest. GUI tests link the platform test harness, which supplies main() with an offscreen
# QApplication. PROPERTY tests link RapidCheck and tests/support (property.h, bounded_call.h) and carry the
# CTest label "property", which scripts/explore runs with other seeds. SERIAL tests run with no other test
# beside them (the programs under a window manager, whose focus and timing a loaded machine disturbs).
function(orvane_test target)
  cmake_parse_arguments(T "GUI;PROPERTY;SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${T_SOURCES})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(T_GUI)
    target_link_libraries(${target} PRIVATE ${T_LIBS} platform_testing GTest::gtest)
  else()
    target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest_main)
  endif()
  target_compile_definitions(${target} PRIVATE
    ORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ORVANE_SUITE_DIR="${ORVANE_SUITE_DIR}"
    ORVANE_HOOKED_DIR="${CMAKE_BINARY_DIR}/hooked"
    ORVANE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}")
  set(labels)
  if(T_PROPERTY)
    target_link_libraries(${target} PRIVATE orvane_property)
    set(labels LABELS property)
  endif()
  if(T_SERIAL)
    list(APPEND labels RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "ORVANE_SUITE=set:${ORVANE_SUITE_DIR}"
               ${labels}
    DISCOVERY_TIMEOUT 60)
endfunction()
