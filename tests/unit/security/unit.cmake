# The security tests' Java drivers (package st) and the classes declaring the record MAC
# natives (norq.net.ssl), packed into the archive the harness puts on the class path.
quirn_java_fixtures(test_security ${CMAKE_CURRENT_LIST_DIR}/java)
