# The JAR reader's test archives: ZIPs from Python's zipfile and byte-edited copies of them.
set(JAR_FIXTURE_DIR ${CMAKE_BINARY_DIR}/jar_fixtures)
add_custom_command(OUTPUT ${JAR_FIXTURE_DIR}/base.jar
  COMMAND ${QUIRN_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/make_zips.py ${JAR_FIXTURE_DIR}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make_zips.py
  COMMENT "Writing the JAR reader's test archives"
  VERBATIM)
add_custom_target(jar_fixtures DEPENDS ${JAR_FIXTURE_DIR}/base.jar)
add_dependencies(test_jar jar_fixtures)
target_compile_definitions(test_jar PRIVATE QUIRN_JAR_FIXTURES="${JAR_FIXTURE_DIR}")
