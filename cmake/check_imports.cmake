# Checks that the Windows programs and libraries in DIRECTORY need no library beside them
# but the project's own: every library they import is one of the project's or one that
# Windows itself provides (no runtime library of the compiler).
cmake_minimum_required(VERSION 3.25)
set(own VNXPBQ47StdLibCOM.dll VNX11_152D_0401.dll)
set(system KERNEL32.dll msvcrt.dll ADVAPI32.dll
  # The resource tests read the module's resources as a host does: strings and pictures
  # (USER32), the loaded bitmaps (GDI32) and the version block (VERSION).
  USER32.dll GDI32.dll VERSION.dll)
file(GLOB binaries ${DIRECTORY}/*.dll ${DIRECTORY}/*.exe)
if(NOT binaries)
  message(FATAL_ERROR "no programs or libraries in ${DIRECTORY}")
endif()
foreach(binary ${binaries})
  execute_process(COMMAND ${OBJDUMP} -p ${binary} OUTPUT_VARIABLE headers RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${binary}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  foreach(import ${imports})
    string(REPLACE "DLL Name: " "" library "${import}")
    if(NOT library IN_LIST own AND NOT library IN_LIST system)
      message(SEND_ERROR "${binary} needs ${library}")
    endif()
  endforeach()
endforeach()
