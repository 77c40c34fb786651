# The verifier's fixtures: valid classes (java/ compiled like the class library, java14/ for 1.4
# with jsr/ret finally blocks), the invalid-method corpus and tricky valid code (jasm/), and a
# class whose exception type is left out of the archive. The verifier tests also walk the
# class directories for the names of the classes to check.
quirn_java_fixtures(test_verifier ${CMAKE_CURRENT_LIST_DIR}/java
  JAVA14 ${CMAKE_CURRENT_LIST_DIR}/java14 JASM ${CMAKE_CURRENT_LIST_DIR}/jasm
  OMIT vmiss/Gone.class)
target_compile_definitions(test_verifier PRIVATE
  QUIRN_CLASSLIB_CLASSES_DIR="${QUIRN_CLASSLIB_CLASSES}"
  QUIRN_FIXTURE_CLASSES_DIR="${CMAKE_BINARY_DIR}/java_fixtures/test_verifier")
