# Every word the program shows, speaks or copies, in each language but Japanese, the sources' own:
# one Qt translation file (catalogue) a language, translations/TesmarP_LANGUAGE.ts, every one of
# them found here. `cmake --build build --target update_translations` brings them up to date with
# the sources, for a translator to finish; the build makes the .qm files that the program loads,
# and offers every language it finds one for.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
file(GLOB translations CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/translations/TesmarP_*.ts)
# Every source of ui/ and its rooms is read for its words: a new file's are found without a word
# here.
set(ui_folder ${PROJECT_SOURCE_DIR}/ui)
file(GLOB_RECURSE translated_sources CONFIGURE_DEPENDS ${ui_folder}/*.cpp ${ui_folder}/*.h ${ui_folder}/*.ui)
# Without line numbers, a change to the code alone leaves the files as they are; a text the
# sources no longer have is dropped from them.
set(lupdate_options -source-language ja -locations none -no-obsolete)
qt_add_lupdate(TesmarP TS_FILES ${translations} SOURCES ${translated_sources} OPTIONS ${lupdate_options})

# Where Qt programs keep theirs, PREFIX/share/PROGRAM/translations; found from the program's own
# folder, so that the installed tree can move. In the build tree they lie beside the program.
set(installed_translations ${CMAKE_INSTALL_DATADIR}/TesmarP/translations)
set(built_translations translations)
get_target_property(program_folder TesmarP RUNTIME_OUTPUT_DIRECTORY)
set_source_files_properties(${translations} PROPERTIES OUTPUT_LOCATION ${program_folder}/${built_translations})
qt_add_lrelease(TesmarP TS_FILES ${translations} QM_FILES_OUTPUT_VARIABLE qm_files)
install(FILES ${qm_files} DESTINATION ${installed_translations})
cmake_path(ABSOLUTE_PATH TESMAR_INSTALL_GAMESDIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE games_folder)
cmake_path(ABSOLUTE_PATH installed_translations BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           OUTPUT_VARIABLE installed_translations_folder)
cmake_path(RELATIVE_PATH installed_translations_folder BASE_DIRECTORY ${games_folder})
target_compile_definitions(TesmarP PRIVATE TESMAR_INSTALLED_TRANSLATIONS="${installed_translations_folder}"
                                           TESMAR_BUILT_TRANSLATIONS="${built_translations}")
# For the tests: what the translations are made from, and where the build puts them.
set_target_properties(TesmarP PROPERTIES TESMAR_TRANSLATIONS "${translations}"
  TESMAR_TRANSLATED_SOURCES "${translated_sources}" TESMAR_LUPDATE_OPTIONS "${lupdate_options}"
  TESMAR_BUILT_TRANSLATIONS ${program_folder}/${built_translations})
