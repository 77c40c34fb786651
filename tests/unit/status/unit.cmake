# The escaping test derives a stream from the VM's ooOutputStream, which has no type information.
set_source_files_properties(${dir}/lumitor_request_test.cpp PROPERTIES COMPILE_OPTIONS -fno-rtti)
