// Calls into Java from VM code. Every form ends in ooJava_CallMethodV; exceptions of the
// called method propagate to the caller's try frame. out is cleared (type 0) first.
#ifndef OO_JAVA_CALL_H
#define OO_JAVA_CALL_H

#include <stdarg.h>

#include "engine/ooJValue.h"
#include "platform/ooTypes.h"

struct ooClass;
struct ooMethod;
struct ooNameSpace;
struct ooObject;
struct ooString;
struct ooTransitionVector;

void ooJava_CallMethodV(ooJValue* out, ooMethod* method, ooObject* receiver, va_list arguments);
void ooJava_CallMethod(ooJValue* out, ooMethod* method, ooObject* receiver, ...);
void ooJava_CallStaticMethod(ooJValue* out, ooClass* klass, ooString* name, ooString* signature, ...);
void ooJava_CallStaticMethodByNameV(ooJValue* out, ooClass* klass, const char* name, const char* signature,
                                    va_list arguments);
void ooJava_CallStaticMethodByClassNameV(ooJValue* out, ooNameSpace* nameSpace, const char* className,
                                         const char* name, const char* signature, va_list arguments);
void ooJava_CallStaticMethodByName(ooJValue* out, ooNameSpace* nameSpace, const char* className,
                                   const char* name, const char* signature, ...);
void ooJava_CallNonvirtualMethod(ooJValue* out, ooClass* klass, ooString* name, ooString* signature,
                                 ooObject* receiver, ...);
void ooJava_CallNonvirtualMethodByName(ooJValue* out, ooClass* klass, const char* name, const char* signature,
                                       ooObject* receiver, ...);
// A call through the resolved method reference: the arguments as for ooJava_CallMethodV, the
// checks of the reference's kind made by ooPLATFORM_MarshallFromNative (receiver 0 for a
// static reference).
void ooJava_CallReferenceV(ooJValue* out, ooTransitionVector* vector, ooObject* receiver, va_list arguments);
void ooJava_CallVirtualMethodByName(ooJValue* out, ooClass* klass, const char* name, const char* signature,
                                    ooObject* receiver, ...);

#endif
