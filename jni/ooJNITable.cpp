// The JNI function table: 232 words, the four reserved ones 0, then every function in the
// published 1.4 slot order. Each slot is named, so the compiler checks every function's type
// against jni.h and no slot can shift.
#include "jni/ooJNITable.h"

#include <type_traits>

#include "jni/ooJNIInvoke.h"

// A declaration of function with the exact type of its slot.
#define OO_JNI_DECLARE(slot, function) \
  extern "C" std::remove_pointer<decltype(JNINativeInterface_::slot)>::type function;

// Declares the C-linkage entry points and then puts their addresses into the one mutable table
// through which native code makes its JNI calls. Each declaration strips the pointer from its
// slot's type: GetVersion's slot points to a function taking JNIEnv* and returning jint, so
// ooJNI_GetVersion is declared as that function. A new entry needs both a declaration here and an
// initializer below, since a slot left out of the initializer would silently become null.
// ooJNI_GetJavaVM has no line here because its declaration comes from an included header. Function
// names can differ from slot names, as with CallIntMethod and ooJNI_CallIntegerMethod, or
// NewGlobalRef and ooJNI_NewGlobalRefEntry.
OO_JNI_DECLARE(GetVersion, ooJNI_GetVersion)
OO_JNI_DECLARE(DefineClass, ooJNI_DefineClass)
OO_JNI_DECLARE(FindClass, ooJNI_FindClass)
OO_JNI_DECLARE(FromReflectedMethod, ooJNI_FromReflectedMethod)
OO_JNI_DECLARE(FromReflectedField, ooJNI_FromReflectedField)
OO_JNI_DECLARE(ToReflectedMethod, ooJNI_ToReflectedMethod)
OO_JNI_DECLARE(GetSuperclass, ooJNI_GetSuperclass)
OO_JNI_DECLARE(IsAssignableFrom, ooJNI_IsAssignableFrom)
OO_JNI_DECLARE(ToReflectedField, ooJNI_ToReflectedField)
OO_JNI_DECLARE(Throw, ooJNI_Throw)
OO_JNI_DECLARE(ThrowNew, ooJNI_ThrowNew)
OO_JNI_DECLARE(ExceptionOccurred, ooJNI_ExceptionOccurred)
OO_JNI_DECLARE(ExceptionDescribe, ooJNI_ExceptionDescribe)
OO_JNI_DECLARE(ExceptionClear, ooJNI_ExceptionClear)
OO_JNI_DECLARE(FatalError, ooJNI_FatalError)
OO_JNI_DECLARE(PushLocalFrame, ooJNI_PushLocalFrame)
OO_JNI_DECLARE(PopLocalFrame, ooJNI_PopLocalFrame)
OO_JNI_DECLARE(NewGlobalRef, ooJNI_NewGlobalRefEntry)
OO_JNI_DECLARE(DeleteGlobalRef, ooJNI_DeleteGlobalRefEntry)
OO_JNI_DECLARE(DeleteLocalRef, ooJNI_DeleteLocalRef)
OO_JNI_DECLARE(IsSameObject, ooJNI_IsSameObject)
OO_JNI_DECLARE(NewLocalRef, ooJNI_NewLocalRef)
OO_JNI_DECLARE(EnsureLocalCapacity, ooJNI_EnsureLocalCapacity)
OO_JNI_DECLARE(AllocObject, ooJNI_AllocObject)
OO_JNI_DECLARE(NewObject, ooJNI_NewObject)
OO_JNI_DECLARE(NewObjectV, ooJNI_NewObjectV)
OO_JNI_DECLARE(NewObjectA, ooJNI_NewObjectA)
OO_JNI_DECLARE(GetObjectClass, ooJNI_GetObjectClass)
OO_JNI_DECLARE(IsInstanceOf, ooJNI_IsInstanceOf)
OO_JNI_DECLARE(GetMethodID, ooJNI_GetMethodID)
OO_JNI_DECLARE(CallObjectMethod, ooJNI_CallObjectMethod)
OO_JNI_DECLARE(CallObjectMethodV, ooJNI_CallObjectMethodV)
OO_JNI_DECLARE(CallObjectMethodA, ooJNI_CallObjectMethodA)
OO_JNI_DECLARE(CallBooleanMethod, ooJNI_CallBooleanMethod)
OO_JNI_DECLARE(CallBooleanMethodV, ooJNI_CallBooleanMethodV)
OO_JNI_DECLARE(CallBooleanMethodA, ooJNI_CallBooleanMethodA)
OO_JNI_DECLARE(CallByteMethod, ooJNI_CallByteMethod)
OO_JNI_DECLARE(CallByteMethodV, ooJNI_CallByteMethodV)
OO_JNI_DECLARE(CallByteMethodA, ooJNI_CallByteMethodA)
OO_JNI_DECLARE(CallCharMethod, ooJNI_CallCharMethod)
OO_JNI_DECLARE(CallCharMethodV, ooJNI_CallCharMethodV)
OO_JNI_DECLARE(CallCharMethodA, ooJNI_CallCharMethodA)
OO_JNI_DECLARE(CallShortMethod, ooJNI_CallShortMethod)
OO_JNI_DECLARE(CallShortMethodV, ooJNI_CallShortMethodV)
OO_JNI_DECLARE(CallShortMethodA, ooJNI_CallShortMethodA)
OO_JNI_DECLARE(CallIntMethod, ooJNI_CallIntegerMethod)
OO_JNI_DECLARE(CallIntMethodV, ooJNI_CallIntegerMethodV)
OO_JNI_DECLARE(CallIntMethodA, ooJNI_CallIntegerMethodA)
OO_JNI_DECLARE(CallLongMethod, ooJNI_CallLongMethod)
OO_JNI_DECLARE(CallLongMethodV, ooJNI_CallLongMethodV)
OO_JNI_DECLARE(CallLongMethodA, ooJNI_CallLongMethodA)
OO_JNI_DECLARE(CallFloatMethod, ooJNI_CallFloatMethod)
OO_JNI_DECLARE(CallFloatMethodV, ooJNI_CallFloatMethodV)
OO_JNI_DECLARE(CallFloatMethodA, ooJNI_CallFloatMethodA)
OO_JNI_DECLARE(CallDoubleMethod, ooJNI_CallDoubleMethod)
OO_JNI_DECLARE(CallDoubleMethodV, ooJNI_CallDoubleMethodV)
OO_JNI_DECLARE(CallDoubleMethodA, ooJNI_CallDoubleMethodA)
OO_JNI_DECLARE(CallVoidMethod, ooJNI_CallVoidMethod)
OO_JNI_DECLARE(CallVoidMethodV, ooJNI_CallVoidMethodV)
OO_JNI_DECLARE(CallVoidMethodA, ooJNI_CallVoidMethodA)
OO_JNI_DECLARE(CallNonvirtualObjectMethod, ooJNI_CallNonvirtualObjectMethod)
OO_JNI_DECLARE(CallNonvirtualObjectMethodV, ooJNI_CallNonvirtualObjectMethodV)
OO_JNI_DECLARE(CallNonvirtualObjectMethodA, ooJNI_CallNonvirtualObjectMethodA)
OO_JNI_DECLARE(CallNonvirtualBooleanMethod, ooJNI_CallNonvirtualBooleanMethod)
OO_JNI_DECLARE(CallNonvirtualBooleanMethodV, ooJNI_CallNonvirtualBooleanMethodV)
OO_JNI_DECLARE(CallNonvirtualBooleanMethodA, ooJNI_CallNonvirtualBooleanMethodA)
OO_JNI_DECLARE(CallNonvirtualByteMethod, ooJNI_CallNonvirtualByteMethod)
OO_JNI_DECLARE(CallNonvirtualByteMethodV, ooJNI_CallNonvirtualByteMethodV)
OO_JNI_DECLARE(CallNonvirtualByteMethodA, ooJNI_CallNonvirtualByteMethodA)
OO_JNI_DECLARE(CallNonvirtualCharMethod, ooJNI_CallNonvirtualCharMethod)
OO_JNI_DECLARE(CallNonvirtualCharMethodV, ooJNI_CallNonvirtualCharMethodV)
OO_JNI_DECLARE(CallNonvirtualCharMethodA, ooJNI_CallNonvirtualCharMethodA)
OO_JNI_DECLARE(CallNonvirtualShortMethod, ooJNI_CallNonvirtualShortMethod)
OO_JNI_DECLARE(CallNonvirtualShortMethodV, ooJNI_CallNonvirtualShortMethodV)
OO_JNI_DECLARE(CallNonvirtualShortMethodA, ooJNI_CallNonvirtualShortMethodA)
OO_JNI_DECLARE(CallNonvirtualIntMethod, ooJNI_CallNonvirtualIntegerMethod)
OO_JNI_DECLARE(CallNonvirtualIntMethodV, ooJNI_CallNonvirtualIntegerMethodV)
OO_JNI_DECLARE(CallNonvirtualIntMethodA, ooJNI_CallNonvirtualIntegerMethodA)
OO_JNI_DECLARE(CallNonvirtualLongMethod, ooJNI_CallNonvirtualLongMethod)
OO_JNI_DECLARE(CallNonvirtualLongMethodV, ooJNI_CallNonvirtualLongMethodV)
OO_JNI_DECLARE(CallNonvirtualLongMethodA, ooJNI_CallNonvirtualLongMethodA)
OO_JNI_DECLARE(CallNonvirtualFloatMethod, ooJNI_CallNonvirtualFloatMethod)
OO_JNI_DECLARE(CallNonvirtualFloatMethodV, ooJNI_CallNonvirtualFloatMethodV)
OO_JNI_DECLARE(CallNonvirtualFloatMethodA, ooJNI_CallNonvirtualFloatMethodA)
OO_JNI_DECLARE(CallNonvirtualDoubleMethod, ooJNI_CallNonvirtualDoubleMethod)
OO_JNI_DECLARE(CallNonvirtualDoubleMethodV, ooJNI_CallNonvirtualDoubleMethodV)
OO_JNI_DECLARE(CallNonvirtualDoubleMethodA, ooJNI_CallNonvirtualDoubleMethodA)
OO_JNI_DECLARE(CallNonvirtualVoidMethod, ooJNI_CallNonvirtualVoidMethod)
OO_JNI_DECLARE(CallNonvirtualVoidMethodV, ooJNI_CallNonvirtualVoidMethodV)
OO_JNI_DECLARE(CallNonvirtualVoidMethodA, ooJNI_CallNonvirtualVoidMethodA)
OO_JNI_DECLARE(GetFieldID, ooJNI_GetFieldID)
OO_JNI_DECLARE(GetObjectField, ooJNI_GetObjectField)
OO_JNI_DECLARE(GetBooleanField, ooJNI_GetBooleanField)
OO_JNI_DECLARE(GetByteField, ooJNI_GetByteField)
OO_JNI_DECLARE(GetCharField, ooJNI_GetCharField)
OO_JNI_DECLARE(GetShortField, ooJNI_GetShortField)
OO_JNI_DECLARE(GetIntField, ooJNI_GetIntField)
OO_JNI_DECLARE(GetLongField, ooJNI_GetLongField)
OO_JNI_DECLARE(GetFloatField, ooJNI_GetFloatField)
OO_JNI_DECLARE(GetDoubleField, ooJNI_GetDoubleField)
OO_JNI_DECLARE(SetObjectField, ooJNI_SetObjectField)
OO_JNI_DECLARE(SetBooleanField, ooJNI_SetBooleanField)
OO_JNI_DECLARE(SetByteField, ooJNI_SetByteField)
OO_JNI_DECLARE(SetCharField, ooJNI_SetCharField)
OO_JNI_DECLARE(SetShortField, ooJNI_SetShortField)
OO_JNI_DECLARE(SetIntField, ooJNI_SetIntField)
OO_JNI_DECLARE(SetLongField, ooJNI_SetLongField)
OO_JNI_DECLARE(SetFloatField, ooJNI_SetFloatField)
OO_JNI_DECLARE(SetDoubleField, ooJNI_SetDoubleField)
OO_JNI_DECLARE(GetStaticMethodID, ooJNI_GetStaticMethodID)
OO_JNI_DECLARE(CallStaticObjectMethod, ooJNI_CallStaticObjectMethod)
OO_JNI_DECLARE(CallStaticObjectMethodV, ooJNI_CallStaticObjectMethodV)
OO_JNI_DECLARE(CallStaticObjectMethodA, ooJNI_CallStaticObjectMethodA)
OO_JNI_DECLARE(CallStaticBooleanMethod, ooJNI_CallStaticBooleanMethod)
OO_JNI_DECLARE(CallStaticBooleanMethodV, ooJNI_CallStaticBooleanMethodV)
OO_JNI_DECLARE(CallStaticBooleanMethodA, ooJNI_CallStaticBooleanMethodA)
OO_JNI_DECLARE(CallStaticByteMethod, ooJNI_CallStaticByteMethod)
OO_JNI_DECLARE(CallStaticByteMethodV, ooJNI_CallStaticByteMethodV)
OO_JNI_DECLARE(CallStaticByteMethodA, ooJNI_CallStaticByteMethodA)
OO_JNI_DECLARE(CallStaticCharMethod, ooJNI_CallStaticCharMethod)
OO_JNI_DECLARE(CallStaticCharMethodV, ooJNI_CallStaticCharMethodV)
OO_JNI_DECLARE(CallStaticCharMethodA, ooJNI_CallStaticCharMethodA)
OO_JNI_DECLARE(CallStaticShortMethod, ooJNI_CallStaticShortMethod)
OO_JNI_DECLARE(CallStaticShortMethodV, ooJNI_CallStaticShortMethodV)
OO_JNI_DECLARE(CallStaticShortMethodA, ooJNI_CallStaticShortMethodA)
OO_JNI_DECLARE(CallStaticIntMethod, ooJNI_CallStaticIntegerMethod)
OO_JNI_DECLARE(CallStaticIntMethodV, ooJNI_CallStaticIntegerMethodV)
OO_JNI_DECLARE(CallStaticIntMethodA, ooJNI_CallStaticIntegerMethodA)
OO_JNI_DECLARE(CallStaticLongMethod, ooJNI_CallStaticLongMethod)
OO_JNI_DECLARE(CallStaticLongMethodV, ooJNI_CallStaticLongMethodV)
OO_JNI_DECLARE(CallStaticLongMethodA, ooJNI_CallStaticLongMethodA)
OO_JNI_DECLARE(CallStaticFloatMethod, ooJNI_CallStaticFloatMethod)
OO_JNI_DECLARE(CallStaticFloatMethodV, ooJNI_CallStaticFloatMethodV)
OO_JNI_DECLARE(CallStaticFloatMethodA, ooJNI_CallStaticFloatMethodA)
OO_JNI_DECLARE(CallStaticDoubleMethod, ooJNI_CallStaticDoubleMethod)
OO_JNI_DECLARE(CallStaticDoubleMethodV, ooJNI_CallStaticDoubleMethodV)
OO_JNI_DECLARE(CallStaticDoubleMethodA, ooJNI_CallStaticDoubleMethodA)
OO_JNI_DECLARE(CallStaticVoidMethod, ooJNI_CallStaticVoidMethod)
OO_JNI_DECLARE(CallStaticVoidMethodV, ooJNI_CallStaticVoidMethodV)
OO_JNI_DECLARE(CallStaticVoidMethodA, ooJNI_CallStaticVoidMethodA)
OO_JNI_DECLARE(GetStaticFieldID, ooJNI_GetStaticFieldID)
OO_JNI_DECLARE(GetStaticObjectField, ooJNI_GetStaticObjectField)
OO_JNI_DECLARE(GetStaticBooleanField, ooJNI_GetStaticBooleanField)
OO_JNI_DECLARE(GetStaticByteField, ooJNI_GetStaticByteField)
OO_JNI_DECLARE(GetStaticCharField, ooJNI_GetStaticCharField)
OO_JNI_DECLARE(GetStaticShortField, ooJNI_GetStaticShortField)
OO_JNI_DECLARE(GetStaticIntField, ooJNI_GetStaticIntField)
OO_JNI_DECLARE(GetStaticLongField, ooJNI_GetStaticLongField)
OO_JNI_DECLARE(GetStaticFloatField, ooJNI_GetStaticFloatField)
OO_JNI_DECLARE(GetStaticDoubleField, ooJNI_GetStaticDoubleField)
OO_JNI_DECLARE(SetStaticObjectField, ooJNI_SetStaticObjectField)
OO_JNI_DECLARE(SetStaticBooleanField, ooJNI_SetStaticBooleanField)
OO_JNI_DECLARE(SetStaticByteField, ooJNI_SetStaticByteField)
OO_JNI_DECLARE(SetStaticCharField, ooJNI_SetStaticCharField)
OO_JNI_DECLARE(SetStaticShortField, ooJNI_SetStaticShortField)
OO_JNI_DECLARE(SetStaticIntField, ooJNI_SetStaticIntField)
OO_JNI_DECLARE(SetStaticLongField, ooJNI_SetStaticLongField)
OO_JNI_DECLARE(SetStaticFloatField, ooJNI_SetStaticFloatField)
OO_JNI_DECLARE(SetStaticDoubleField, ooJNI_SetStaticDoubleField)
OO_JNI_DECLARE(NewString, ooJNI_NewString)
OO_JNI_DECLARE(GetStringLength, ooJNI_GetStringLength)
OO_JNI_DECLARE(GetStringChars, ooJNI_GetStringChars)
OO_JNI_DECLARE(ReleaseStringChars, ooJNI_ReleaseStringChars)
OO_JNI_DECLARE(NewStringUTF, ooJNI_NewStringUTF)
OO_JNI_DECLARE(GetStringUTFLength, ooJNI_GetStringUTFLength)
OO_JNI_DECLARE(GetStringUTFChars, ooJNI_GetStringUTFChars)
OO_JNI_DECLARE(ReleaseStringUTFChars, ooJNI_ReleaseStringUTFChars)
OO_JNI_DECLARE(GetArrayLength, ooJNI_GetArrayLength)
OO_JNI_DECLARE(NewObjectArray, ooJNI_NewObjectArray)
OO_JNI_DECLARE(GetObjectArrayElement, ooJNI_GetObjectArrayElement)
OO_JNI_DECLARE(SetObjectArrayElement, ooJNI_SetObjectArrayElement)
OO_JNI_DECLARE(NewBooleanArray, ooJNI_NewBooleanArray)
OO_JNI_DECLARE(NewByteArray, ooJNI_NewByteArray)
OO_JNI_DECLARE(NewCharArray, ooJNI_NewCharArray)
OO_JNI_DECLARE(NewShortArray, ooJNI_NewShortArray)
OO_JNI_DECLARE(NewIntArray, ooJNI_NewIntArray)
OO_JNI_DECLARE(NewLongArray, ooJNI_NewLongArray)
OO_JNI_DECLARE(NewFloatArray, ooJNI_NewFloatArray)
OO_JNI_DECLARE(NewDoubleArray, ooJNI_NewDoubleArray)
OO_JNI_DECLARE(GetBooleanArrayElements, ooJNI_GetBooleanArrayElements)
OO_JNI_DECLARE(GetByteArrayElements, ooJNI_GetByteArrayElements)
OO_JNI_DECLARE(GetCharArrayElements, ooJNI_GetCharArrayElements)
OO_JNI_DECLARE(GetShortArrayElements, ooJNI_GetShortArrayElements)
OO_JNI_DECLARE(GetIntArrayElements, ooJNI_GetIntArrayElements)
OO_JNI_DECLARE(GetLongArrayElements, ooJNI_GetLongArrayElements)
OO_JNI_DECLARE(GetFloatArrayElements, ooJNI_GetFloatArrayElements)
OO_JNI_DECLARE(GetDoubleArrayElements, ooJNI_GetDoubleArrayElements)
OO_JNI_DECLARE(ReleaseBooleanArrayElements, ooJNI_ReleaseBooleanArrayElements)
OO_JNI_DECLARE(ReleaseByteArrayElements, ooJNI_ReleaseByteArrayElements)
OO_JNI_DECLARE(ReleaseCharArrayElements, ooJNI_ReleaseCharArrayElements)
OO_JNI_DECLARE(ReleaseShortArrayElements, ooJNI_ReleaseShortArrayElements)
OO_JNI_DECLARE(ReleaseIntArrayElements, ooJNI_ReleaseIntArrayElements)
OO_JNI_DECLARE(ReleaseLongArrayElements, ooJNI_ReleaseLongArrayElements)
OO_JNI_DECLARE(ReleaseFloatArrayElements, ooJNI_ReleaseFloatArrayElements)
OO_JNI_DECLARE(ReleaseDoubleArrayElements, ooJNI_ReleaseDoubleArrayElements)
OO_JNI_DECLARE(GetBooleanArrayRegion, ooJNI_GetBooleanArrayRegion)
OO_JNI_DECLARE(GetByteArrayRegion, ooJNI_GetByteArrayRegion)
OO_JNI_DECLARE(GetCharArrayRegion, ooJNI_GetCharArrayRegion)
OO_JNI_DECLARE(GetShortArrayRegion, ooJNI_GetShortArrayRegion)
OO_JNI_DECLARE(GetIntArrayRegion, ooJNI_GetIntArrayRegion)
OO_JNI_DECLARE(GetLongArrayRegion, ooJNI_GetLongArrayRegion)
OO_JNI_DECLARE(GetFloatArrayRegion, ooJNI_GetFloatArrayRegion)
OO_JNI_DECLARE(GetDoubleArrayRegion, ooJNI_GetDoubleArrayRegion)
OO_JNI_DECLARE(SetBooleanArrayRegion, ooJNI_SetBooleanArrayRegion)
OO_JNI_DECLARE(SetByteArrayRegion, ooJNI_SetByteArrayRegion)
OO_JNI_DECLARE(SetCharArrayRegion, ooJNI_SetCharArrayRegion)
OO_JNI_DECLARE(SetShortArrayRegion, ooJNI_SetShortArrayRegion)
OO_JNI_DECLARE(SetIntArrayRegion, ooJNI_SetIntArrayRegion)
OO_JNI_DECLARE(SetLongArrayRegion, ooJNI_SetLongArrayRegion)
OO_JNI_DECLARE(SetFloatArrayRegion, ooJNI_SetFloatArrayRegion)
OO_JNI_DECLARE(SetDoubleArrayRegion, ooJNI_SetDoubleArrayRegion)
OO_JNI_DECLARE(RegisterNatives, ooJNI_RegisterNatives)
OO_JNI_DECLARE(UnregisterNatives, ooJNI_UnregisterNatives)
OO_JNI_DECLARE(MonitorEnter, ooJNI_MonitorEnter)
OO_JNI_DECLARE(MonitorExit, ooJNI_MonitorExit)
OO_JNI_DECLARE(GetStringRegion, ooJNI_GetStringRegion)
OO_JNI_DECLARE(GetStringUTFRegion, ooJNI_GetStringUTFRegion)
OO_JNI_DECLARE(GetPrimitiveArrayCritical, ooJNI_GetPrimitiveArrayCritical)
OO_JNI_DECLARE(ReleasePrimitiveArrayCritical, ooJNI_ReleasePrimitiveArrayCritical)
OO_JNI_DECLARE(GetStringCritical, ooJNI_GetStringCritical)
OO_JNI_DECLARE(ReleaseStringCritical, ooJNI_ReleaseStringCritical)
OO_JNI_DECLARE(NewWeakGlobalRef, ooJNI_NewWeakGlobalRef)
OO_JNI_DECLARE(DeleteWeakGlobalRef, ooJNI_DeleteWeakGlobalRef)
OO_JNI_DECLARE(ExceptionCheck, ooJNI_ExceptionCheck)
OO_JNI_DECLARE(NewDirectByteBuffer, ooJNI_NewDirectByteBuffer)
OO_JNI_DECLARE(GetDirectBufferAddress, ooJNI_GetDirectBufferAddress)
OO_JNI_DECLARE(GetDirectBufferCapacity, ooJNI_GetDirectBufferCapacity)
#undef OO_JNI_DECLARE

// Written only by the invocation interface's table replacement; read by every thread.
JNINativeInterface_ JNINativeInterface = {
    .reserved0 = 0,
    .reserved1 = 0,
    .reserved2 = 0,
    .reserved3 = 0,
    .GetVersion = ooJNI_GetVersion,
    .DefineClass = ooJNI_DefineClass,
    .FindClass = ooJNI_FindClass,
    .FromReflectedMethod = ooJNI_FromReflectedMethod,
    .FromReflectedField = ooJNI_FromReflectedField,
    .ToReflectedMethod = ooJNI_ToReflectedMethod,
    .GetSuperclass = ooJNI_GetSuperclass,
    .IsAssignableFrom = ooJNI_IsAssignableFrom,
    .ToReflectedField = ooJNI_ToReflectedField,
    .Throw = ooJNI_Throw,
    .ThrowNew = ooJNI_ThrowNew,
    .ExceptionOccurred = ooJNI_ExceptionOccurred,
    .ExceptionDescribe = ooJNI_ExceptionDescribe,
    .ExceptionClear = ooJNI_ExceptionClear,
    .FatalError = ooJNI_FatalError,
    .PushLocalFrame = ooJNI_PushLocalFrame,
    .PopLocalFrame = ooJNI_PopLocalFrame,
    .NewGlobalRef = ooJNI_NewGlobalRefEntry,
    .DeleteGlobalRef = ooJNI_DeleteGlobalRefEntry,
    .DeleteLocalRef = ooJNI_DeleteLocalRef,
    .IsSameObject = ooJNI_IsSameObject,
    .NewLocalRef = ooJNI_NewLocalRef,
    .EnsureLocalCapacity = ooJNI_EnsureLocalCapacity,
    .AllocObject = ooJNI_AllocObject,
    .NewObject = ooJNI_NewObject,
    .NewObjectV = ooJNI_NewObjectV,
    .NewObjectA = ooJNI_NewObjectA,
    .GetObjectClass = ooJNI_GetObjectClass,
    .IsInstanceOf = ooJNI_IsInstanceOf,
    .GetMethodID = ooJNI_GetMethodID,
    .CallObjectMethod = ooJNI_CallObjectMethod,
    .CallObjectMethodV = ooJNI_CallObjectMethodV,
    .CallObjectMethodA = ooJNI_CallObjectMethodA,
    .CallBooleanMethod = ooJNI_CallBooleanMethod,
    .CallBooleanMethodV = ooJNI_CallBooleanMethodV,
    .CallBooleanMethodA = ooJNI_CallBooleanMethodA,
    .CallByteMethod = ooJNI_CallByteMethod,
    .CallByteMethodV = ooJNI_CallByteMethodV,
    .CallByteMethodA = ooJNI_CallByteMethodA,
    .CallCharMethod = ooJNI_CallCharMethod,
    .CallCharMethodV = ooJNI_CallCharMethodV,
    .CallCharMethodA = ooJNI_CallCharMethodA,
    .CallShortMethod = ooJNI_CallShortMethod,
    .CallShortMethodV = ooJNI_CallShortMethodV,
    .CallShortMethodA = ooJNI_CallShortMethodA,
    .CallIntMethod = ooJNI_CallIntegerMethod,
    .CallIntMethodV = ooJNI_CallIntegerMethodV,
    .CallIntMethodA = ooJNI_CallIntegerMethodA,
    .CallLongMethod = ooJNI_CallLongMethod,
    .CallLongMethodV = ooJNI_CallLongMethodV,
    .CallLongMethodA = ooJNI_CallLongMethodA,
    .CallFloatMethod = ooJNI_CallFloatMethod,
    .CallFloatMethodV = ooJNI_CallFloatMethodV,
    .CallFloatMethodA = ooJNI_CallFloatMethodA,
    .CallDoubleMethod = ooJNI_CallDoubleMethod,
    .CallDoubleMethodV = ooJNI_CallDoubleMethodV,
    .CallDoubleMethodA = ooJNI_CallDoubleMethodA,
    .CallVoidMethod = ooJNI_CallVoidMethod,
    .CallVoidMethodV = ooJNI_CallVoidMethodV,
    .CallVoidMethodA = ooJNI_CallVoidMethodA,
    .CallNonvirtualObjectMethod = ooJNI_CallNonvirtualObjectMethod,
    .CallNonvirtualObjectMethodV = ooJNI_CallNonvirtualObjectMethodV,
    .CallNonvirtualObjectMethodA = ooJNI_CallNonvirtualObjectMethodA,
    .CallNonvirtualBooleanMethod = ooJNI_CallNonvirtualBooleanMethod,
    .CallNonvirtualBooleanMethodV = ooJNI_CallNonvirtualBooleanMethodV,
    .CallNonvirtualBooleanMethodA = ooJNI_CallNonvirtualBooleanMethodA,
    .CallNonvirtualByteMethod = ooJNI_CallNonvirtualByteMethod,
    .CallNonvirtualByteMethodV = ooJNI_CallNonvirtualByteMethodV,
    .CallNonvirtualByteMethodA = ooJNI_CallNonvirtualByteMethodA,
    .CallNonvirtualCharMethod = ooJNI_CallNonvirtualCharMethod,
    .CallNonvirtualCharMethodV = ooJNI_CallNonvirtualCharMethodV,
    .CallNonvirtualCharMethodA = ooJNI_CallNonvirtualCharMethodA,
    .CallNonvirtualShortMethod = ooJNI_CallNonvirtualShortMethod,
    .CallNonvirtualShortMethodV = ooJNI_CallNonvirtualShortMethodV,
    .CallNonvirtualShortMethodA = ooJNI_CallNonvirtualShortMethodA,
    .CallNonvirtualIntMethod = ooJNI_CallNonvirtualIntegerMethod,
    .CallNonvirtualIntMethodV = ooJNI_CallNonvirtualIntegerMethodV,
    .CallNonvirtualIntMethodA = ooJNI_CallNonvirtualIntegerMethodA,
    .CallNonvirtualLongMethod = ooJNI_CallNonvirtualLongMethod,
    .CallNonvirtualLongMethodV = ooJNI_CallNonvirtualLongMethodV,
    .CallNonvirtualLongMethodA = ooJNI_CallNonvirtualLongMethodA,
    .CallNonvirtualFloatMethod = ooJNI_CallNonvirtualFloatMethod,
    .CallNonvirtualFloatMethodV = ooJNI_CallNonvirtualFloatMethodV,
    .CallNonvirtualFloatMethodA = ooJNI_CallNonvirtualFloatMethodA,
    .CallNonvirtualDoubleMethod = ooJNI_CallNonvirtualDoubleMethod,
    .CallNonvirtualDoubleMethodV = ooJNI_CallNonvirtualDoubleMethodV,
    .CallNonvirtualDoubleMethodA = ooJNI_CallNonvirtualDoubleMethodA,
    .CallNonvirtualVoidMethod = ooJNI_CallNonvirtualVoidMethod,
    .CallNonvirtualVoidMethodV = ooJNI_CallNonvirtualVoidMethodV,
    .CallNonvirtualVoidMethodA = ooJNI_CallNonvirtualVoidMethodA,
    .GetFieldID = ooJNI_GetFieldID,
    .GetObjectField = ooJNI_GetObjectField,
    .GetBooleanField = ooJNI_GetBooleanField,
    .GetByteField = ooJNI_GetByteField,
    .GetCharField = ooJNI_GetCharField,
    .GetShortField = ooJNI_GetShortField,
    .GetIntField = ooJNI_GetIntField,
    .GetLongField = ooJNI_GetLongField,
    .GetFloatField = ooJNI_GetFloatField,
    .GetDoubleField = ooJNI_GetDoubleField,
    .SetObjectField = ooJNI_SetObjectField,
    .SetBooleanField = ooJNI_SetBooleanField,
    .SetByteField = ooJNI_SetByteField,
    .SetCharField = ooJNI_SetCharField,
    .SetShortField = ooJNI_SetShortField,
    .SetIntField = ooJNI_SetIntField,
    .SetLongField = ooJNI_SetLongField,
    .SetFloatField = ooJNI_SetFloatField,
    .SetDoubleField = ooJNI_SetDoubleField,
    .GetStaticMethodID = ooJNI_GetStaticMethodID,
    .CallStaticObjectMethod = ooJNI_CallStaticObjectMethod,
    .CallStaticObjectMethodV = ooJNI_CallStaticObjectMethodV,
    .CallStaticObjectMethodA = ooJNI_CallStaticObjectMethodA,
    .CallStaticBooleanMethod = ooJNI_CallStaticBooleanMethod,
    .CallStaticBooleanMethodV = ooJNI_CallStaticBooleanMethodV,
    .CallStaticBooleanMethodA = ooJNI_CallStaticBooleanMethodA,
    .CallStaticByteMethod = ooJNI_CallStaticByteMethod,
    .CallStaticByteMethodV = ooJNI_CallStaticByteMethodV,
    .CallStaticByteMethodA = ooJNI_CallStaticByteMethodA,
    .CallStaticCharMethod = ooJNI_CallStaticCharMethod,
    .CallStaticCharMethodV = ooJNI_CallStaticCharMethodV,
    .CallStaticCharMethodA = ooJNI_CallStaticCharMethodA,
    .CallStaticShortMethod = ooJNI_CallStaticShortMethod,
    .CallStaticShortMethodV = ooJNI_CallStaticShortMethodV,
    .CallStaticShortMethodA = ooJNI_CallStaticShortMethodA,
    .CallStaticIntMethod = ooJNI_CallStaticIntegerMethod,
    .CallStaticIntMethodV = ooJNI_CallStaticIntegerMethodV,
    .CallStaticIntMethodA = ooJNI_CallStaticIntegerMethodA,
    .CallStaticLongMethod = ooJNI_CallStaticLongMethod,
    .CallStaticLongMethodV = ooJNI_CallStaticLongMethodV,
    .CallStaticLongMethodA = ooJNI_CallStaticLongMethodA,
    .CallStaticFloatMethod = ooJNI_CallStaticFloatMethod,
    .CallStaticFloatMethodV = ooJNI_CallStaticFloatMethodV,
    .CallStaticFloatMethodA = ooJNI_CallStaticFloatMethodA,
    .CallStaticDoubleMethod = ooJNI_CallStaticDoubleMethod,
    .CallStaticDoubleMethodV = ooJNI_CallStaticDoubleMethodV,
    .CallStaticDoubleMethodA = ooJNI_CallStaticDoubleMethodA,
    .CallStaticVoidMethod = ooJNI_CallStaticVoidMethod,
    .CallStaticVoidMethodV = ooJNI_CallStaticVoidMethodV,
    .CallStaticVoidMethodA = ooJNI_CallStaticVoidMethodA,
    .GetStaticFieldID = ooJNI_GetStaticFieldID,
    .GetStaticObjectField = ooJNI_GetStaticObjectField,
    .GetStaticBooleanField = ooJNI_GetStaticBooleanField,
    .GetStaticByteField = ooJNI_GetStaticByteField,
    .GetStaticCharField = ooJNI_GetStaticCharField,
    .GetStaticShortField = ooJNI_GetStaticShortField,
    .GetStaticIntField = ooJNI_GetStaticIntField,
    .GetStaticLongField = ooJNI_GetStaticLongField,
    .GetStaticFloatField = ooJNI_GetStaticFloatField,
    .GetStaticDoubleField = ooJNI_GetStaticDoubleField,
    .SetStaticObjectField = ooJNI_SetStaticObjectField,
    .SetStaticBooleanField = ooJNI_SetStaticBooleanField,
    .SetStaticByteField = ooJNI_SetStaticByteField,
    .SetStaticCharField = ooJNI_SetStaticCharField,
    .SetStaticShortField = ooJNI_SetStaticShortField,
    .SetStaticIntField = ooJNI_SetStaticIntField,
    .SetStaticLongField = ooJNI_SetStaticLongField,
    .SetStaticFloatField = ooJNI_SetStaticFloatField,
    .SetStaticDoubleField = ooJNI_SetStaticDoubleField,
    .NewString = ooJNI_NewString,
    .GetStringLength = ooJNI_GetStringLength,
    .GetStringChars = ooJNI_GetStringChars,
    .ReleaseStringChars = ooJNI_ReleaseStringChars,
    .NewStringUTF = ooJNI_NewStringUTF,
    .GetStringUTFLength = ooJNI_GetStringUTFLength,
    .GetStringUTFChars = ooJNI_GetStringUTFChars,
    .ReleaseStringUTFChars = ooJNI_ReleaseStringUTFChars,
    .GetArrayLength = ooJNI_GetArrayLength,
    .NewObjectArray = ooJNI_NewObjectArray,
    .GetObjectArrayElement = ooJNI_GetObjectArrayElement,
    .SetObjectArrayElement = ooJNI_SetObjectArrayElement,
    .NewBooleanArray = ooJNI_NewBooleanArray,
    .NewByteArray = ooJNI_NewByteArray,
    .NewCharArray = ooJNI_NewCharArray,
    .NewShortArray = ooJNI_NewShortArray,
    .NewIntArray = ooJNI_NewIntArray,
    .NewLongArray = ooJNI_NewLongArray,
    .NewFloatArray = ooJNI_NewFloatArray,
    .NewDoubleArray = ooJNI_NewDoubleArray,
    .GetBooleanArrayElements = ooJNI_GetBooleanArrayElements,
    .GetByteArrayElements = ooJNI_GetByteArrayElements,
    .GetCharArrayElements = ooJNI_GetCharArrayElements,
    .GetShortArrayElements = ooJNI_GetShortArrayElements,
    .GetIntArrayElements = ooJNI_GetIntArrayElements,
    .GetLongArrayElements = ooJNI_GetLongArrayElements,
    .GetFloatArrayElements = ooJNI_GetFloatArrayElements,
    .GetDoubleArrayElements = ooJNI_GetDoubleArrayElements,
    .ReleaseBooleanArrayElements = ooJNI_ReleaseBooleanArrayElements,
    .ReleaseByteArrayElements = ooJNI_ReleaseByteArrayElements,
    .ReleaseCharArrayElements = ooJNI_ReleaseCharArrayElements,
    .ReleaseShortArrayElements = ooJNI_ReleaseShortArrayElements,
    .ReleaseIntArrayElements = ooJNI_ReleaseIntArrayElements,
    .ReleaseLongArrayElements = ooJNI_ReleaseLongArrayElements,
    .ReleaseFloatArrayElements = ooJNI_ReleaseFloatArrayElements,
    .ReleaseDoubleArrayElements = ooJNI_ReleaseDoubleArrayElements,
    .GetBooleanArrayRegion = ooJNI_GetBooleanArrayRegion,
    .GetByteArrayRegion = ooJNI_GetByteArrayRegion,
    .GetCharArrayRegion = ooJNI_GetCharArrayRegion,
    .GetShortArrayRegion = ooJNI_GetShortArrayRegion,
    .GetIntArrayRegion = ooJNI_GetIntArrayRegion,
    .GetLongArrayRegion = ooJNI_GetLongArrayRegion,
    .GetFloatArrayRegion = ooJNI_GetFloatArrayRegion,
    .GetDoubleArrayRegion = ooJNI_GetDoubleArrayRegion,
    .SetBooleanArrayRegion = ooJNI_SetBooleanArrayRegion,
    .SetByteArrayRegion = ooJNI_SetByteArrayRegion,
    .SetCharArrayRegion = ooJNI_SetCharArrayRegion,
    .SetShortArrayRegion = ooJNI_SetShortArrayRegion,
    .SetIntArrayRegion = ooJNI_SetIntArrayRegion,
    .SetLongArrayRegion = ooJNI_SetLongArrayRegion,
    .SetFloatArrayRegion = ooJNI_SetFloatArrayRegion,
    .SetDoubleArrayRegion = ooJNI_SetDoubleArrayRegion,
    .RegisterNatives = ooJNI_RegisterNatives,
    .UnregisterNatives = ooJNI_UnregisterNatives,
    .MonitorEnter = ooJNI_MonitorEnter,
    .MonitorExit = ooJNI_MonitorExit,
    .GetJavaVM = ooJNI_GetJavaVM,
    .GetStringRegion = ooJNI_GetStringRegion,
    .GetStringUTFRegion = ooJNI_GetStringUTFRegion,
    .GetPrimitiveArrayCritical = ooJNI_GetPrimitiveArrayCritical,
    .ReleasePrimitiveArrayCritical = ooJNI_ReleasePrimitiveArrayCritical,
    .GetStringCritical = ooJNI_GetStringCritical,
    .ReleaseStringCritical = ooJNI_ReleaseStringCritical,
    .NewWeakGlobalRef = ooJNI_NewWeakGlobalRef,
    .DeleteWeakGlobalRef = ooJNI_DeleteWeakGlobalRef,
    .ExceptionCheck = ooJNI_ExceptionCheck,
    .NewDirectByteBuffer = ooJNI_NewDirectByteBuffer,
    .GetDirectBufferAddress = ooJNI_GetDirectBufferAddress,
    .GetDirectBufferCapacity = ooJNI_GetDirectBufferCapacity,
};
