// Error messages of the native transitions: "NORQ ERROR: " and the text, on standard output.
#ifndef OO_VMERROR_H
#define OO_VMERROR_H

void ooVM_ErrorPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif
