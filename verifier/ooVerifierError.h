// VerifyError throws of the verifier and of linking. A formatted message is cut to fit its
// 1000-byte buffer; each function throws and never returns.
#ifndef OO_VERIFIER_ERROR_H
#define OO_VERIFIER_ERROR_H

void ooVerifier_ThrowVerifyError(const char* text) __attribute__((noreturn));
void ooVerifier_ThrowVerifyError1(const char* format, const char* argument) __attribute__((noreturn));
void ooVerifier_ThrowVerifyError2(const char* format, const char* first, const char* second)
    __attribute__((noreturn));

#endif
