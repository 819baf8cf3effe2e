# Writes the sample packages afresh into OUTPUT and compares every file with the
# one in SAMPLES.
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${MAKER} ${OUTPUT} RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "${MAKER} failed: ${made}")
endif()
set(files long/config.ini long/TIRA_FW_3.12.fub short/config.ini short/TIRA_FW_1.28.fub)
foreach(file IN LISTS files)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SAMPLES}/${file} ${OUTPUT}/${file}
    RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    message(FATAL_ERROR "samples/firmware/${file} is not what the writer writes (${OUTPUT}/${file})")
  endif()
endforeach()
message(STATUS "the sample packages are what the writer writes")
