# Class files compiled by ecj for the parser tests: the fixture sources at version 45
# (-source 1.3 -target 1.1, the language level those versions know) and at version 50.
set(CLASSFILE_FIXTURE_DIR ${CMAKE_BINARY_DIR}/classfile_fixtures)
set(CLASSFILE_FIXTURE_SRC ${CMAKE_CURRENT_LIST_DIR}/java/cf)
set(CLASSFILE_FIXTURE_FLAGS -proc:none -g -nowarn -encoding UTF-8 -bootclasspath ${QUIRN_CLASSLIB_CLASSES})
add_custom_command(OUTPUT ${CLASSFILE_FIXTURE_DIR}/stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CLASSFILE_FIXTURE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CLASSFILE_FIXTURE_DIR}/v45 ${CLASSFILE_FIXTURE_DIR}/v50
  COMMAND ${QUIRN_ECJ} -source 1.3 -target 1.1 ${CLASSFILE_FIXTURE_FLAGS} -d ${CLASSFILE_FIXTURE_DIR}/v45
          ${CLASSFILE_FIXTURE_SRC}/Sample.java
  COMMAND ${QUIRN_ECJ} -1.6 ${CLASSFILE_FIXTURE_FLAGS} -d ${CLASSFILE_FIXTURE_DIR}/v50
          ${CLASSFILE_FIXTURE_SRC}/Sample.java ${CLASSFILE_FIXTURE_SRC}/Modern.java
  COMMAND ${CMAKE_COMMAND} -E touch ${CLASSFILE_FIXTURE_DIR}/stamp
  DEPENDS ${QUIRN_CLASSLIB_DIR}/classes.stamp ${CLASSFILE_FIXTURE_SRC}/Sample.java ${CLASSFILE_FIXTURE_SRC}/Modern.java
  COMMENT "Compiling the class-file parser's fixtures"
  VERBATIM)
add_custom_target(classfile_fixtures DEPENDS ${CLASSFILE_FIXTURE_DIR}/stamp)
add_dependencies(classfile_fixtures quirn_classlib_classes)
add_dependencies(test_classfile classfile_fixtures)
target_compile_definitions(test_classfile PRIVATE QUIRN_CLASSFILE_FIXTURES="${CLASSFILE_FIXTURE_DIR}")
