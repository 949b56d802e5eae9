# Compiles one text with the project's compiler and checks the outcome: TEXT_CASE=accept
# must compile, TEXT_CASE=reject must fail with the conversion's own message.
execute_process(
  COMMAND ${CXX} -std=c++20 -fsyntax-only -I${SOURCE_DIR} -DTEXT_CASE_${TEXT_CASE}
          ${CMAKE_CURRENT_LIST_DIR}/texts.cpp
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(TEXT_CASE STREQUAL "accept")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "a text inside Windows-1252 did not compile:\n${output}")
  endif()
else()
  if(result EQUAL 0)
    message(FATAL_ERROR "a text outside Windows-1252 compiled")
  endif()
  if(NOT output MATCHES "outside Windows-1252")
    message(FATAL_ERROR "the text failed to compile for another reason:\n${output}")
  endif()
endif()
