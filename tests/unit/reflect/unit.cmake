# The reflection tests' Java fixtures (package rfx), packed into the archive the harness puts on
# the class path.
quirn_java_fixtures(test_reflect ${CMAKE_CURRENT_LIST_DIR}/java)
