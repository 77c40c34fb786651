# Archives of the image tests, packed from the class library's own classes: the same classes
# in format versions 0 and 1, for records compared across versions and with the class files.
set(IMAGE_FIXTURE_DIR ${CMAKE_BINARY_DIR}/image_fixtures)
set(IMAGE_FIXTURE_INPUTS
  ${QUIRN_CLASSLIB_CLASSES}/java/lang/Object.class
  ${QUIRN_CLASSLIB_CLASSES}/java/lang/String.class
  ${QUIRN_CLASSLIB_CLASSES}/java/lang/Thread.class
  ${QUIRN_CLASSLIB_CLASSES}/java/lang/Throwable.class
  ${QUIRN_CLASSLIB_CLASSES}/java/lang/StringBuffer.class
  ${QUIRN_CLASSLIB_CLASSES}/java/lang/annotation/Retention.class)
set(IMAGE_FIXTURES ${IMAGE_FIXTURE_DIR}/v0.qar ${IMAGE_FIXTURE_DIR}/v1.qar)
add_custom_command(OUTPUT ${IMAGE_FIXTURES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${IMAGE_FIXTURE_DIR}
  COMMAND ${QUIRN_PYTHON3} ${QUIRN_QARPACK} -o ${IMAGE_FIXTURE_DIR}/v0.qar --format 0 ${IMAGE_FIXTURE_INPUTS}
  COMMAND ${QUIRN_PYTHON3} ${QUIRN_QARPACK} -o ${IMAGE_FIXTURE_DIR}/v1.qar --format 1 ${IMAGE_FIXTURE_INPUTS}
  DEPENDS ${QUIRN_CLASSLIB_DIR}/classes.stamp ${QUIRN_QARPACK}
  COMMENT "Packing the image parser's test archives"
  VERBATIM)
add_custom_target(image_fixtures DEPENDS ${IMAGE_FIXTURES})
add_dependencies(image_fixtures quirn_classlib_classes)
add_dependencies(test_image image_fixtures)
target_compile_definitions(test_image PRIVATE
  QUIRN_IMAGE_FIXTURES="${IMAGE_FIXTURE_DIR}"
  QUIRN_CLASSLIB_CLASSES="${QUIRN_CLASSLIB_CLASSES}")
