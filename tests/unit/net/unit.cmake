# The socket tests' Java helpers (package netfix), packed into the archive the harness puts on
# the class path.
quirn_java_fixtures(test_net ${CMAKE_CURRENT_LIST_DIR}/java)
