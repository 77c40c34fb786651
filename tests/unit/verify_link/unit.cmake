# The verifier's fixtures (tests/unit/verifier) as class directories on the class path of a VM
# started with -verify: linking runs the verifier on them.
set(verifier_fixtures ${CMAKE_CURRENT_LIST_DIR}/../verifier)
quirn_java_fixtures(test_verify_link ${verifier_fixtures}/java
  JAVA14 ${verifier_fixtures}/java14 JASM ${verifier_fixtures}/jasm
  OMIT vmiss/Gone.class)
target_compile_definitions(test_verify_link PRIVATE
  QUIRN_CLASSLIB_CLASSES_DIR="${QUIRN_CLASSLIB_CLASSES}"
  QUIRN_FIXTURE_CLASSES_DIR="${CMAKE_BINARY_DIR}/java_fixtures/test_verify_link")
