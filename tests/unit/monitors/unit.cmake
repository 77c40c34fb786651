# The monitor tests' classes (package mon): java/ compiled like the class library, jasm/
# assembled; packed into the archive the harness puts on the class path.
quirn_java_fixtures(test_monitors ${CMAKE_CURRENT_LIST_DIR}/java JASM ${CMAKE_CURRENT_LIST_DIR}/jasm)
