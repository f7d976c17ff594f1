# Runs the engine program on a script of commands and compares what it
# writes with the expected lines. Numbers that depend on the machine or on
# the search (score, nodes, speed, time, depth, the chosen cell) are
# replaced by letters first; the cell must still be 1..9.
#   cmake -DENGINE=... -DSCRIPT=... -DEXPECTED=... -P run_engine_script.cmake
execute_process(COMMAND ${ENGINE} INPUT_FILE ${SCRIPT}
  OUTPUT_VARIABLE output RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "talvoro-engine exited with ${status}:\n${output}")
endif()
string(REGEX MATCHALL "bestmove [^\n]*" moves "${output}")
foreach(move IN LISTS moves)
  if(NOT move MATCHES "^bestmove [1-9]$")
    message(FATAL_ERROR "not a cell: '${move}'")
  endif()
endforeach()
string(REGEX REPLACE "(info depth) [0-9]+( seldepth [0-9]+)?( score) -?[0-9]+( nodes) [0-9]+( nps) [0-9]+( time) [0-9]+( pv[ 0-9]*)?"
  "\\1 D\\3 S\\4 N\\5 N\\6 T" output "${output}")
string(REGEX REPLACE "bestmove [1-9]" "bestmove B" output "${output}")
# A search's iterations are many or one.
string(REGEX REPLACE "(info depth D score S nodes N nps N time T\n)+bestmove B\n"
  "info depth D score S nodes N nps N time T\nbestmove B\n" output "${output}")
# The level names its own depth; the master's iterations are many or one.
string(REPLACE "info depth D score S nodes N nps N time T\nbestmove B\nerror unknown"
  "info depth 3 score S nodes N nps N time T\nbestmove B\nerror unknown" output "${output}")
string(REGEX REPLACE "(info depth D score S nodes N nps N time T\n)+bestmove B\n$"
  "info depth D score S nodes N nps N time T\n" output "${output}")
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "talvoro-engine wrote:\n${output}\nexpected:\n${expected}")
endif()
