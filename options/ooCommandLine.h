// Command lines shown to people (cmdlines.txt, the "norq.cmdline" property): the
// value of every password option is masked so that no secret is written out.
#ifndef OO_COMMAND_LINE_H
#define OO_COMMAND_LINE_H

// True for an option whose name contains "pass" in any letter case (-storepass, -keypass).
bool ooCommandLine_IsPasswordOption(const char* argument);

// Joins argv[first..argc-1] with single blanks (or, with trailingBlank, each followed by
// one blank). The value after a password option, or after the '=' of a password
// definition, shows as "****". The result is allocated with new[].
char* ooCommandLine_Join(int argc, char** argv, int first, bool trailingBlank);

#endif
