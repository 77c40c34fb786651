# The file-stream tests' Java helpers (package jio), packed into the archive the harness puts
# on the class path.
quirn_java_fixtures(test_javaio ${CMAKE_CURRENT_LIST_DIR}/java)
