// Calls into Java. Until the interpreter exists no Java method can run: every form clears
// its result and throws InternalError saying so, so callers see a Java exception rather than
// a silent no-op.
#include "engine/ooJavaCall.h"

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"

static void noInterpreter(ooJValue* out) __attribute__((noreturn));
static void noInterpreter(ooJValue* out) {
  out->fType = ooJValue::kNone;
  out->fValue.fLong = 0;
  ooCatchHandler_Throw(kCatchTypeObject, ooException::Internal("Java code cannot run: this VM has no interpreter yet"));
}

void ooJava_CallMethodV(ooJValue* out, ooMethod* method, ooObject* receiver, va_list arguments) { noInterpreter(out); }

void ooJava_CallMethod(ooJValue* out, ooMethod* method, ooObject* receiver, ...) { noInterpreter(out); }

void ooJava_CallStaticMethod(ooJValue* out, ooClass* klass, ooString* name, ooString* signature, ...) {
  noInterpreter(out);
}

void ooJava_CallStaticMethodByNameV(ooJValue* out, ooClass* klass, const char* name, const char* signature,
                                    va_list arguments) {
  noInterpreter(out);
}

void ooJava_CallStaticMethodByClassNameV(ooJValue* out, ooNameSpace* nameSpace, const char* className,
                                         const char* name, const char* signature, va_list arguments) {
  noInterpreter(out);
}

void ooJava_CallStaticMethodByName(ooJValue* out, ooNameSpace* nameSpace, const char* className, const char* name,
                                   const char* signature, ...) {
  noInterpreter(out);
}

void ooJava_CallNonvirtualMethod(ooJValue* out, ooClass* klass, ooString* name, ooString* signature,
                                 ooObject* receiver, ...) {
  noInterpreter(out);
}

void ooJava_CallNonvirtualMethodByName(ooJValue* out, ooClass* klass, const char* name, const char* signature,
                                       ooObject* receiver, ...) {
  noInterpreter(out);
}

void ooJava_CallVirtualMethodByName(ooJValue* out, ooClass* klass, const char* name, const char* signature,
                                    ooObject* receiver, ...) {
  noInterpreter(out);
}
