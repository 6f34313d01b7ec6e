# One fuzz target over its corpus folders (those that exist) and CASES mutations.
set(dirs)
foreach(d ${CORPUS})
  if(EXISTS ${d})
    list(APPEND dirs ${d})
  endif()
endforeach()
execute_process(COMMAND ${DRIVER} ${TARGET} --cases ${CASES} --seed 1 --time-limit 5 --findings ${FINDINGS} ${dirs}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fuzz target ${TARGET} found faults (reproducers in ${FINDINGS}/${TARGET})")
endif()
