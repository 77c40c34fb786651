# The JNI tests' Java classes (package jnit), packed into the archive the harness puts on the
# class path.
quirn_java_fixtures(test_jni ${CMAKE_CURRENT_LIST_DIR}/java)
