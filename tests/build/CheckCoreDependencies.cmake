# Fails when a core library (one per layer, CORE_LAYERS_TEXT, comma-separated) links anything but other
# core libraries and the C++ standard library, or when a core source includes a Qt
# or operating-system header.

# Libraries the compiler itself brings: the C and C++ runtimes and, in the
# sanitizer build, the sanitizer runtimes.
set(allowed "linux-vdso|ld-linux|libc\\.so|libm\\.so|libstdc\\+\\+|libgcc_s|libasan|libubsan|libdl\\.so|libpthread|librt\\.so")

cmake_policy(VERSION 3.25)
string(REPLACE "," ";" CORE_LAYERS "${CORE_LAYERS_TEXT}")
file(READ ${CORE_LINKS_FILE} core_links)
foreach(lib IN LISTS core_links)
  string(STRIP "${lib}" lib)
  if(lib MATCHES "NOTFOUND$" OR lib STREQUAL "")
    continue()
  endif()
  # Our warning flags are an interface target with nothing to link; the layers
  # link the layers below them.
  string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" name "${lib}")
  # On Windows the system's own import libraries: the shell's known folders (the data folder).
  if(OBJDUMP AND name MATCHES "^(shell32|ole32|uuid)$")
    continue()
  endif()
  if(NOT name STREQUAL "tira_warnings" AND NOT name IN_LIST CORE_LAYERS)
    message(FATAL_ERROR "the core links ${lib}; the core may link only the standard library")
  endif()
endforeach()

if(OBJDUMP)
  # A Windows program (cross build): the DLLs it imports, which must be the system's
  # own: the kernel, the C runtime, and the shell's known folders (the data folder).
  set(allowed "^DLL Name: (KERNEL32|msvcrt|SHELL32|ole32)\\.dll$")
  execute_process(COMMAND ${OBJDUMP} -p ${PROBE} OUTPUT_VARIABLE ldd_out RESULT_VARIABLE ldd_rc)
  string(REGEX MATCHALL "DLL Name: [^\n]*" ldd_lines "${ldd_out}")
  if(NOT ldd_lines)
    message(FATAL_ERROR "${OBJDUMP} names no DLL that ${PROBE} imports: the check would pass on nothing")
  endif()
else()
  execute_process(COMMAND ldd ${PROBE} OUTPUT_VARIABLE ldd_out RESULT_VARIABLE ldd_rc)
  string(REPLACE "\n" ";" ldd_lines "${ldd_out}")
endif()
if(NOT ldd_rc EQUAL 0)
  message(FATAL_ERROR "listing the libraries of ${PROBE} failed")
endif()
foreach(line IN LISTS ldd_lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "${allowed}")
    message(FATAL_ERROR "a program built on the core needs a library beyond the standard one: ${line}")
  endif()
endforeach()

# The core's folders, and the seams directly in platform/ (not the backends in its
# subfolders, which are there to include the operating system's headers).
file(GLOB_RECURSE core_files
  ${CORE_SOURCES}/io/* ${CORE_SOURCES}/keys/* ${CORE_SOURCES}/profiles/* ${CORE_SOURCES}/macros/*
  ${CORE_SOURCES}/wire/* ${CORE_SOURCES}/device/* ${CORE_SOURCES}/sim/* ${CORE_SOURCES}/updater/*
  ${CORE_SOURCES}/focus/*)
file(GLOB seam_files ${CORE_SOURCES}/platform/*.h ${CORE_SOURCES}/platform/*.cpp)
if(NOT seam_files)
  message(FATAL_ERROR "no seam sources in ${CORE_SOURCES}/platform: the check would pass on nothing")
endif()
list(APPEND core_files ${seam_files})
foreach(file IN LISTS core_files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*<")
  foreach(inc IN LISTS includes)
    if(inc MATCHES "<(Q[A-Za-z]|qt|windows\\.h|unistd\\.h|fcntl\\.h|sys/|linux/|libudev|hidapi|dirent\\.h|pthread\\.h|dlfcn\\.h)")
      message(FATAL_ERROR "${file} includes a Qt or operating-system header: ${inc}")
    endif()
  endforeach()
endforeach()
list(LENGTH CORE_LAYERS layer_count)
if(layer_count LESS 2)
  message(FATAL_ERROR "no core layers were named: the check would pass on nothing")
endif()
message(STATUS "core dependencies: standard library only")
