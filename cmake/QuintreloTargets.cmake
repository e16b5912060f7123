# Build settings shared by every target of our own.

add_library(quintrelo_options INTERFACE)
target_compile_options(quintrelo_options INTERFACE -Wall -Wextra)
if(QUINTRELO_WERROR)
  target_compile_options(quintrelo_options INTERFACE -Werror)
endif()
# The test build under the sanitizers and the fuzz build share them.
if(QUINTRELO_SANITIZE OR QUINTRELO_FUZZ)
  set(_quintrelo_sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(quintrelo_options INTERFACE ${_quintrelo_sanitize})
  target_link_options(quintrelo_options INTERFACE ${_quintrelo_sanitize})
endif()
if(QUINTRELO_SANITIZE)
  # Leaks that belong to system libraries rather than to our code.
  set(QUINTRELO_TEST_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
endif()
if(QUINTRELO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUINTRELO_FUZZ needs clang (libFuzzer), e.g. -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  # Every library a fuzz target links carries the fuzzer's coverage hooks;
  # the targets themselves add libFuzzer's main.
  target_compile_options(quintrelo_options INTERFACE -fsanitize=fuzzer-no-link)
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

# quintrelo_test(<name> [GUI] SOURCES <files...> DEPENDS <libraries...> [ENVIRONMENT <vars...>])
# GUI tests run headless on Qt's offscreen platform with an application object.
function(quintrelo_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPENDS;ENVIRONMENT" ${ARGN})
  if(ARG_GUI)
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/gui_test_main.cpp)
    target_link_libraries(${name} PRIVATE GTest::gtest Qt6::Widgets Qt6::Test)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    list(APPEND ARG_ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  list(APPEND ARG_ENVIRONMENT ${QUINTRELO_TEST_ENVIRONMENT})
  target_link_libraries(${name} PRIVATE quintrelo_options GTest::gtest ${ARG_DEPENDS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    QUINTRELO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()

# The oldest Qt that every find_package(Qt6) accepts: the tab bar's hover
# events use QHoverEvent's constructor with a global position, new in 6.3.
set(QUINTRELO_QT_MINIMUM 6.3)

# quintrelo_gui_module(<name> SOURCES <files...> [DEPENDS <modules...>])
# A module of the tray program's windows: Qt Widgets with moc, uic and rcc.
function(quintrelo_gui_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  quintrelo_module(${name} SOURCES ${ARG_SOURCES} DEPENDS Qt6::Widgets ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
endfunction()
