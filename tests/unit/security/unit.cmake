# The security tests' Java drivers (package st) and the classes declaring the record MAC
# natives (norq.net.ssl), packed into the archive the harness puts on the class path.
quirn_java_fixtures(test_security ${CMAKE_CURRENT_LIST_DIR}/java)
# Hashing 512 MiB to carry the bit count past 32 bits takes minutes under the emulator: its own
# process, run in parallel with the rest.
quirn_unit_alone(test_security SHA1Core.StreamBeyondFourGibibits)
