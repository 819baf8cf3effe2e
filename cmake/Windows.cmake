# Windows builds (cross-built here with MinGW-w64, cmake/mingw-w64-x86_64.cmake).
#
# The two windowed programs need a Qt 6 for Windows, which Debian does not package:
# they are configured when one is found (Qt6_DIR or CMAKE_PREFIX_PATH pointing at it),
# and otherwise left out with a message; everything below them (the core, tiractl, the
# Win32 backends, the tests) builds without it.
find_package(Qt6 QUIET COMPONENTS Widgets)
if(Qt6_FOUND)
  set(TIRA_QT_PROGRAMS ON)
else()
  set(TIRA_QT_PROGRAMS OFF)
  message(STATUS "No Qt 6 for Windows found: tira and tira-updater are not configured (see README, Windows)")
endif()

if(NOT CMAKE_CROSSCOMPILING)
  return()
endif()

# Header-only and source-only dependencies come from the build machine's Debian
# packages. Their headers are copied to a folder of their own: putting /usr/include on
# the cross compiler's path would bring the build machine's C library headers with it.
set(TIRA_CROSS_INCLUDE ${CMAKE_BINARY_DIR}/cross-include)
if(EXISTS /usr/include/nlohmann/json.hpp)
  file(COPY /usr/include/nlohmann DESTINATION ${TIRA_CROSS_INCLUDE})
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${TIRA_CROSS_INCLUDE})
endif()

# GoogleTest built from Debian's source package (googletest) with the cross compiler.
set(TIRA_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources for the cross build")
if(TIRA_BUILD_TESTS)
  if(NOT EXISTS ${TIRA_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's sources are not at ${TIRA_GOOGLETEST_SOURCE} (Debian package googletest)")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  add_subdirectory(${TIRA_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  foreach(library gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${library})
      add_library(GTest::${library} ALIAS ${library})
    endif()
  endforeach()
endif()
