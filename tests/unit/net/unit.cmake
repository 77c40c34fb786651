# The socket tests' Java helpers (package netfix), packed into the archive the harness puts on
# the class path.
quirn_java_fixtures(test_net ${CMAKE_CURRENT_LIST_DIR}/java)
# Cases whose path depends on the machine (root or not, raw sockets, the descriptor limit) run
# alone, so that a skip shows as one.
quirn_unit_alone(test_net
  IcmpTest.WithoutPrivilegeTheEchoIsUnreachable
  IcmpTest.LoopbackAnswersTheEcho
  NetTest.TimedWaitsWorkAboveDescriptor1023)
