# Archives of the NameSpace tests: small classes of package nstest compiled like the class
# library and packed into a boot archive and a user archive (nstest/User and nstest/UserOnly).
set(NS_FIXTURE_DIR ${CMAKE_BINARY_DIR}/namespace_fixtures)
file(GLOB NS_FIXTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fixtures/nstest/*.java)
set(NS_FIXTURES ${NS_FIXTURE_DIR}/boot.qar ${NS_FIXTURE_DIR}/user.qar)
add_custom_command(OUTPUT ${NS_FIXTURES}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${NS_FIXTURE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${NS_FIXTURE_DIR}/classes
  COMMAND ${QUIRN_ECJ} ${QUIRN_ECJ_FLAGS} -bootclasspath ${QUIRN_CLASSLIB_CLASSES}
          -d ${NS_FIXTURE_DIR}/classes ${NS_FIXTURE_SOURCES}
  COMMAND ${QUIRN_PYTHON3} ${QUIRN_QARPACK} -o ${NS_FIXTURE_DIR}/user.qar
          ${NS_FIXTURE_DIR}/classes/nstest/User.class ${NS_FIXTURE_DIR}/classes/nstest/UserOnly.class
  COMMAND ${CMAKE_COMMAND} -E rm ${NS_FIXTURE_DIR}/classes/nstest/User.class
          ${NS_FIXTURE_DIR}/classes/nstest/UserOnly.class
  COMMAND ${QUIRN_PYTHON3} ${QUIRN_QARPACK} -o ${NS_FIXTURE_DIR}/boot.qar --classes ${NS_FIXTURE_DIR}/classes
  DEPENDS ${QUIRN_CLASSLIB_DIR}/classes.stamp ${QUIRN_QARPACK} ${NS_FIXTURE_SOURCES}
  COMMENT "Packing the NameSpace test archives"
  VERBATIM)
add_custom_target(namespace_fixtures DEPENDS ${NS_FIXTURES})
add_dependencies(namespace_fixtures quirn_classlib_classes)
add_dependencies(test_namespace namespace_fixtures)
target_compile_definitions(test_namespace PRIVATE QUIRN_NS_FIXTURES="${NS_FIXTURE_DIR}")
