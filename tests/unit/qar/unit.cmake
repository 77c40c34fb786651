# Archives made by the packer for test_qar from the class library's own classes: format
# versions 0 and 1, stored and deflated entries, with and without the closing group byte,
# an empty package, a manifest, and a resource named like a class.
set(QAR_FIXTURE_DIR ${CMAKE_BINARY_DIR}/qar_fixtures)
set(QAR_FIXTURE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/fixtures)
set(QAR_FIXTURE_INPUTS
  ${QUIRN_CLASSLIB_CLASSES}/java/lang/Object.class
  ${QUIRN_CLASSLIB_CLASSES}/java/lang/Runnable.class
  ${QUIRN_CLASSLIB_CLASSES}/qkeytool.class
  --resource META-INF/MANIFEST.MF=${QAR_FIXTURE_SOURCES}/MANIFEST.MF
  --resource java/lang/Object=${QAR_FIXTURE_SOURCES}/Object.txt
  --empty-package empty)
set(QAR_FIXTURES
  ${QAR_FIXTURE_DIR}/v1-deflated.qar
  ${QAR_FIXTURE_DIR}/v1-stored.qar
  ${QAR_FIXTURE_DIR}/v0-stored.qar)
add_custom_command(OUTPUT ${QAR_FIXTURES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QAR_FIXTURE_DIR}
  COMMAND ${QUIRN_PYTHON3} ${QUIRN_QARPACK} -o ${QAR_FIXTURE_DIR}/v1-deflated.qar
          --format 1 --storage deflated ${QAR_FIXTURE_INPUTS}
  COMMAND ${QUIRN_PYTHON3} ${QUIRN_QARPACK} -o ${QAR_FIXTURE_DIR}/v1-stored.qar
          --format 1 --storage stored --no-closing-byte ${QAR_FIXTURE_INPUTS}
  COMMAND ${QUIRN_PYTHON3} ${QUIRN_QARPACK} -o ${QAR_FIXTURE_DIR}/v0-stored.qar
          --format 0 --storage stored ${QAR_FIXTURE_INPUTS}
  DEPENDS ${QUIRN_CLASSLIB_DIR}/classes.stamp ${QUIRN_QARPACK}
          ${QAR_FIXTURE_SOURCES}/MANIFEST.MF ${QAR_FIXTURE_SOURCES}/Object.txt
  COMMENT "Packing the archive reader's test archives"
  VERBATIM)
add_custom_target(qar_fixtures DEPENDS ${QAR_FIXTURES})
add_dependencies(qar_fixtures quirn_classlib_classes)
add_dependencies(test_qar qar_fixtures)
target_compile_definitions(test_qar PRIVATE
  QUIRN_QAR_FIXTURES="${QAR_FIXTURE_DIR}"
  QUIRN_CLASSLIB_CLASSES="${QUIRN_CLASSLIB_CLASSES}")
