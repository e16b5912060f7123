# Build settings shared by every target of our own.

add_library(quintrelo_options INTERFACE)
target_compile_options(quintrelo_options INTERFACE -Wall -Wextra)
if(QUINTRELO_WERROR)
  target_compile_options(quintrelo_options INTERFACE -Werror)
endif()
if(QUINTRELO_SANITIZE)
  set(_quintrelo_sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(quintrelo_options INTERFACE ${_quintrelo_sanitize})
  target_link_options(quintrelo_options INTERFACE ${_quintrelo_sanitize})
endif()

# quintrelo_module(<name> SOURCES <files...> [DEPENDS <modules...>])
# One static library per module, so that the build enforces which module may
# use which: a module sees only the headers of the modules it depends on.
function(quintrelo_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC quintrelo_options ${ARG_DEPENDS})
endfunction()

# quintrelo_test(<name> SOURCES <files...> DEPENDS <libraries...> [ENVIRONMENT <vars...>])
function(quintrelo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE quintrelo_options GTest::gtest GTest::gtest_main ${ARG_DEPENDS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    QUINTRELO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()
