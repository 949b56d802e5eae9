# The Wine of one test run: ACTION=start makes a new prefix at PREFIX and starts its server
# for the whole run (every later program then starts without the server's start-up; a
# server left behind by a run that never stopped ends a minute after its last program);
# ACTION=stop ends the server with every program still running in the prefix, and removes
# the prefix. WINEPREFIX and the other settings come from the test's environment.
# The server and the helper programs of the prefix outlive this script: their output goes
# to /dev/null, so that the test run does not wait for them.
if(NOT PREFIX OR NOT WINESERVER OR NOT WINE)
  message(FATAL_ERROR "PREFIX, WINE and WINESERVER are required")
endif()

macro(run description)
  execute_process(COMMAND sh -c "${ARGN} </dev/null >/dev/null 2>&1" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${description} failed (${result})")
  endif()
endmacro()

if(ACTION STREQUAL "start")
  if(EXISTS ${PREFIX})
    execute_process(COMMAND sh -c "'${WINESERVER}' -k </dev/null >/dev/null 2>&1")
    file(REMOVE_RECURSE ${PREFIX})
  endif()
  file(MAKE_DIRECTORY ${PREFIX})
  run("starting the Wine server" "'${WINESERVER}' -p60")
  run("creating the Wine prefix ${PREFIX}" "'${WINE}' wineboot --init")
  message(STATUS "Wine prefix ${PREFIX} ready")
elseif(ACTION STREQUAL "stop")
  execute_process(COMMAND sh -c "'${WINESERVER}' -k </dev/null >/dev/null 2>&1")
  file(REMOVE_RECURSE ${PREFIX})
else()
  message(FATAL_ERROR "ACTION must be start or stop")
endif()
