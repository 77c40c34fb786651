# The collector tests' Java classes (package gc), packed into the archive the harness puts on
# the class path.
quirn_java_fixtures(test_gc ${CMAKE_CURRENT_LIST_DIR}/java)
