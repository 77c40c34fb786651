# The bytecode tests' classes (packages bx and inl): java/ compiled like the class library,
# java14/ for 1.4 (jsr/ret finally blocks), jasm/ assembled.
quirn_java_fixtures(test_bytecode_exec ${CMAKE_CURRENT_LIST_DIR}/java
  JAVA14 ${CMAKE_CURRENT_LIST_DIR}/java14 JASM ${CMAKE_CURRENT_LIST_DIR}/jasm)
