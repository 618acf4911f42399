# Fails when a translation file is not finished: when lupdate, run on the sources as the
# update_translations target runs it, would change it (a text the window shows that the file
# lacks, or one the sources no longer have), or when lrelease finds a text in it untranslated.
# Usage: cmake -DLUPDATE=… -DLRELEASE=… -DOPTIONS=… -DSOURCES=… -DTRANSLATIONS=… -DWORK=… -P Translations.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(unfinished FALSE)
foreach(translation IN LISTS TRANSLATIONS)
  cmake_path(GET translation FILENAME name)
  set(copy ${WORK}/${name})
  file(COPY_FILE ${translation} ${copy})
  execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCES} -ts ${copy} OUTPUT_QUIET ERROR_VARIABLE errors
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${errors}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${translation} ${copy} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    execute_process(COMMAND diff -u ${translation} ${copy} OUTPUT_VARIABLE difference)
    message(NOTICE "${name} is not up to date with the sources (cmake --build BUILD --target update_translations, "
                   "then translate what is new):\n${difference}")
    set(unfinished TRUE)
  endif()
  execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK}/check.qm OUTPUT_VARIABLE report ERROR_VARIABLE report
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT report MATCHES "finished and 0 unfinished" OR report MATCHES "Ignored")
    message(NOTICE "${name} has texts without their translation:\n${report}")
    set(unfinished TRUE)
  endif()
endforeach()
if(unfinished)
  message(FATAL_ERROR "a translation is unfinished")
endif()
