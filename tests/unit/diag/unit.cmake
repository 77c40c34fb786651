# The dump tests' classes (package diag), packed into the archive the harness puts on the
# class path.
quirn_java_fixtures(test_diag ${CMAKE_CURRENT_LIST_DIR}/java)
