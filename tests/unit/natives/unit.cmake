# The native-call tests' Java classes (packages nat and trc), packed into the archive the
# harness puts on the class path.
quirn_java_fixtures(test_natives ${CMAKE_CURRENT_LIST_DIR}/java)
