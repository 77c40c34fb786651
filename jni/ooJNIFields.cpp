// JNI field access: Get/Set<Type>Field and their static twins. The value is converted by the
// field's descriptor letter, whatever the function's type; a setter of another type is only
// traced as a mismatch. Nothing here raises an exception. The primitive functions run
// without MustComplete unless a reference object has to be unwrapped; the Object functions
// hold it (the store and its barrier, the read and its local reference, belong together).
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "jni/ooJNIEnv.h"
#include "jni/ooJNIFrame.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "threads/ooThread.h"

namespace {

// Toward zero; NaN and values outside the width give the width's most negative value.
i32 truncate16(double value) {
  // The limits lie one beyond the range because the fraction is dropped: -32768.9 still gives
  // -32768 and 32767.9 gives 32767, while 40000.0 gives -32768. The test is negated so that NaN,
  // which fails both comparisons, takes this branch too.
  if (!(value > -32769.0 && value < 32768.0)) return -32768;
  return (i32)value;
}
i32 truncate32(double value) {
  // The same scheme for 32 bits: 2147483647.5 gives 2147483647, and 3000000000.0 gives
  // -2147483648. Without the test the cast would be undefined for such values.
  if (!(value > -2147483649.0 && value < 2147483648.0)) return (i32)0x80000000u;
  return (i32)value;
}
i64 truncate64(double value) {
  // The lower limit is included here, unlike above: a double cannot hold -9223372036854775809, the
  // next whole number down, so the limit itself has to be named. The upper limit is 2 to the power
  // 63, the first value that no longer fits.
  if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) return (i64)0x8000000000000000ull;
  return (i64)value;
}

// A value on its way between a slot and native code.
struct Number {
  // Tells which of the two values counts: fReal when true, fWhole when false. The other one is 0.
  bool fFloating;
  i64 fWhole;
  double fReal;
};

// The first character of the descriptor is enough: "I" gives 'I', "Ljava/lang/String;" gives 'L'
// and "[I" gives '['.
char kindOf(ooField* field) { return ooString_EnsureUTF8(field->fSignature)[0]; }

// The slot's value as a number; false for reference and unknown kinds.
bool readSlot(const u8* slot, char kind, Number* out) {
  // Everything is set before the switch, so a kind that is refused still leaves a defined zero in
  // out.
  out->fFloating = false;
  out->fWhole = 0;
  out->fReal = 0;
  switch (kind) {
    case 'Z':
    case 'B':
    case 'C':
    case 'S':
    case 'I': {
      // Kinds narrower than an int also fill a whole 32-bit word in their slot, so all five are
      // read the same way. writeSlot keeps to this by storing a full word for them.
      i32 word;
      memcpy(&word, slot, 4);
      out->fWhole = word;
      return true;
    }
    case 'J': memcpy(&out->fWhole, slot, 8); return true;
    case 'F': {
      float single;
      memcpy(&single, slot, 4);
      out->fFloating = true;
      // Widening a float to a double is exact, so reading an F slot as a float returns the value
      // that was stored.
      out->fReal = single;
      return true;
    }
    case 'D':
      memcpy(&out->fReal, slot, 8);
      out->fFloating = true;
      return true;
    default: return false;
  }
}

// Stores the number by the field's kind (references and unknown kinds take nothing).
void writeSlot(u8* slot, char kind, const Number& value) {
  i32 word;
  switch (kind) {
    // Whatever the source, a boolean slot receives 0 or 1: an int of 256 is stored as 1, and NaN
    // counts as true.
    case 'Z': word = value.fFloating ? (value.fReal != 0.0 || value.fReal != value.fReal) : value.fWhole != 0; break;
    // Only the low 8 bits survive, read as signed: 300 is stored as 44 (300 - 256). A floating
    // value is cut to 16 bits first, so 300.7 also gives 44, but 40000.0 becomes -32768 and then
    // 0.
    case 'B': word = (i8)(value.fFloating ? truncate16(value.fReal) : value.fWhole); break;
    // Goes through 32 bits because a char reaches 65535, beyond the range of truncate16: 65535.0
    // stays 65535, and 70000.0 wraps to 4464. A whole -1 is stored as 65535.
    case 'C': word = (u16)(value.fFloating ? truncate32(value.fReal) : value.fWhole); break;
    case 'S': word = (i16)(value.fFloating ? truncate16(value.fReal) : value.fWhole); break;
    // A whole number keeps its low 32 bits, so a long of 4294967297 is stored as 1. A floating one
    // saturates to the most negative int instead of wrapping.
    case 'I': word = (i32)(value.fFloating ? truncate32(value.fReal) : value.fWhole); break;
    case 'J': {
      i64 wide = value.fFloating ? truncate64(value.fReal) : value.fWhole;
      memcpy(slot, &wide, 8);
      return;
    }
    case 'F': {
      float single = value.fFloating ? (float)value.fReal : (float)value.fWhole;
      memcpy(slot, &single, 4);
      return;
    }
    case 'D': {
      double real = value.fFloating ? value.fReal : (double)value.fWhole;
      memcpy(slot, &real, 8);
      return;
    }
    // Returns before the shared store below, since word has no value for these kinds.
    default: return;
  }
  // The narrow kinds are stored already extended to 32 bits: a byte of -1 fills the word with
  // ones, a char of 65535 leaves the upper half 0. readSlot can therefore take the word as it is.
  memcpy(slot, &word, 4);
}

// The getters' conversions from a slot number.
jboolean asBoolean(const Number& n) { return (jboolean)(n.fFloating ? truncate16(n.fReal) : n.fWhole); }
// Narrows as writeSlot does for a byte: an int slot holding 300 reads as 44.
jbyte asByte(const Number& n) { return (jbyte)(n.fFloating ? truncate16(n.fReal) : n.fWhole); }
// Uses the 32-bit truncation for the same reason as the char store: values from 32768 to 65535
// have to come through.
jchar asChar(const Number& n) { return (jchar)(n.fFloating ? truncate32(n.fReal) : n.fWhole); }
jshort asShort(const Number& n) { return (jshort)(n.fFloating ? truncate16(n.fReal) : n.fWhole); }
jint asInt(const Number& n) { return (jint)(n.fFloating ? truncate32(n.fReal) : n.fWhole); }
jlong asLong(const Number& n) { return n.fFloating ? truncate64(n.fReal) : n.fWhole; }
jfloat asFloat(const Number& n) { return n.fFloating ? (float)n.fReal : (float)n.fWhole; }
jdouble asDouble(const Number& n) { return n.fFloating ? n.fReal : (double)n.fWhole; }

// The setters' values as numbers.
Number fromBoolean(jboolean v) { return Number{false, (i64)(u8)v, 0}; }
// Sign-extends, so a byte of -1 becomes a whole -1, and stored into a long field it is still -1.
Number fromByte(jbyte v) { return Number{false, (i64)v, 0}; }
// Zero-extends, so the char 65535 becomes a whole 65535 and not -1.
Number fromChar(jchar v) { return Number{false, (i64)(u16)v, 0}; }
Number fromShort(jshort v) { return Number{false, (i64)v, 0}; }
Number fromInt(jint v) { return Number{false, (i64)v, 0}; }
Number fromLong(jlong v) { return Number{false, v, 0}; }
Number fromFloat(jfloat v) { return Number{true, 0, (double)v}; }
Number fromDouble(jdouble v) { return Number{true, 0, v}; }

bool isReferenceKind(char kind) { return kind == 'L' || kind == '['; }

// The holder (object or class) and the slot: holder 0 for a bad argument, after its trace.
// Unwraps a reference object, entering MustComplete for it (outLocked says so).
u8* slotOf(const char* jniName, JNIEnv* env, const void* reference, jfieldID id, bool isStatic, bool lockAlways,
           ooObject** outHolder, bool* outLocked) {
  *outLocked = lockAlways || ooJNI_IsReferenceObject((ooObject*)reference);
  // MustComplete has to be entered before the unwrapping, because the collector may clear or move
  // the referent. It is still held on return, even when the slot is 0, so the caller must leave
  // whenever outLocked is true.
  if (*outLocked) ooJNI_Enter();
  ooObject* holder = ooJNI_Unwrap(reference);
  *outHolder = holder;
  // A cleared reference object gives holder 0 and is treated as a bad argument like a null one.
  if (env == 0 || holder == 0 || id == 0) {
    OO_JNI_EXIT("bad argument to %s(0x%08X, 0x%08X, 0x%08X)\n", jniName, OO_JNI_P(env), OO_JNI_P(reference),
                OO_JNI_P(id));
    *outHolder = 0;
    return 0;
  }
  ooField* field = (ooField*)id;
  // A static field's record holds the address of its slot, and the class serves only for the
  // trace. An instance slot lies fOffset bytes from the start of the object: an offset of 12 gives
  // holder plus 12 bytes.
  return isStatic ? field->fAddress : (u8*)holder + field->fOffset;
}

// Callers run this before they leave MustComplete, since it reads the holder's class name. A null
// mismatch means that the types agree and leaves the suffix empty.
void traceClosing(const char* jniName, ooObject* holder, jfieldID id, bool isStatic, const char* mismatch) {
  if (!ooJNI_Verbose()) return;
  ooField* field = (ooField*)id;
  const char* fieldName = ooString_EnsureUTF8(field->fName);
  const char* suffix = mismatch != 0 ? " mismatched call on a field of type : " : "";
  const char* type = mismatch != 0 ? mismatch : "";
  if (isStatic) {
    ooJNI_Printf("[JNI] %s(\"%s\", \"%s\")%s%s\n", jniName, ooString_EnsureUTF8(((ooClass*)holder)->fName), fieldName,
                 suffix, type);
  } else {
    ooJNI_Printf("[JNI] %s(\"%s#0x%08X\", \"%s\")%s%s\n", jniName, ooObject::GetClassName(holder), OO_JNI_P(holder),
                 fieldName, suffix, type);
  }
}

// convert fits the function's type, while the descriptor decides how the slot is read. GetIntField
// on a float field holding 2.75 thus returns 2. The static getters pass two names: jniName for the
// bad-argument line and closingName, without "Static", for the closing one.
template <typename T>
T getPrimitive(const char* jniName, const char* closingName, JNIEnv* env, const void* reference, jfieldID id,
               bool isStatic, T (*convert)(const Number&)) {
  ooObject* holder;
  bool locked;
  u8* slot = slotOf(jniName, env, reference, id, isStatic, false, &holder, &locked);
  // Also the answer for a bad argument and for a field of reference or unknown kind, where
  // readSlot refuses.
  T result = 0;
  if (slot != 0) {
    Number value;
    if (readSlot(slot, kindOf((ooField*)id), &value)) result = convert(value);
    traceClosing(closingName, holder, id, isStatic, 0);
  }
  if (locked) ooJNI_Leave();
  return result;
}

// The value arrives as a Number, so T plays no part in the body. letter serves only to spot a
// mismatch for the trace; the store follows the field's own kind, and SetIntField with 300 on a
// byte field stores 44.
template <typename T>
void setPrimitive(const char* jniName, char letter, JNIEnv* env, const void* reference, jfieldID id, bool isStatic,
                  Number value) {
  ooObject* holder;
  bool locked;
  u8* slot = slotOf(jniName, env, reference, id, isStatic, false, &holder, &locked);
  if (slot != 0) {
    char kind = kindOf((ooField*)id);
    writeSlot(slot, kind, value);
    traceClosing(jniName, holder, id, isStatic, kind != letter ? ooString_EnsureUTF8(((ooField*)id)->fSignature) : 0);
  }
  // Matches the entry made in slotOf, which took place only for a reference object.
  if (locked) ooJNI_Leave();
}

// Passes lockAlways as true, so slotOf enters MustComplete on each path and the leave at the end
// needs no test.
jobject getObject(const char* jniName, const char* closingName, JNIEnv* env, const void* reference, jfieldID id,
                  bool isStatic) {
  ooObject* holder;
  bool locked;
  u8* slot = slotOf(jniName, env, reference, id, isStatic, true, &holder, &locked);
  jobject result = 0;
  if (slot != 0) {
    // A primitive slot is never read as a pointer; the result for such a field stays null.
    if (isReferenceKind(kindOf((ooField*)id))) {
      ooObject* value;
      memcpy(&value, slot, sizeof(value));
      // Recorded, so that a collection neither frees nor moves it under native code.
      result = ooJNI_Local(value);
    }
    traceClosing(closingName, holder, id, isStatic, 0);
  }
  ooJNI_Leave();
  return result;
}

// The holder is unwrapped but the value is not: a weak, soft or phantom reference object passed as
// value is itself what the field then refers to.
void setObject(const char* jniName, JNIEnv* env, const void* reference, jfieldID id, bool isStatic, jobject value) {
  ooObject* holder;
  bool locked;
  u8* slot = slotOf(jniName, env, reference, id, isStatic, true, &holder, &locked);
  if (slot != 0) {
    char kind = kindOf((ooField*)id);
    // On a primitive field nothing is stored, so an address never lands in a number slot. The
    // closing trace then names the field's descriptor as the mismatch.
    if (isReferenceKind(kind)) {
      if (isStatic) {
        ooObject* object = (ooObject*)value;
        memcpy(slot, &object, sizeof(object));
      } else {
        // An instance store goes through the write barrier, which is given the holder as well as
        // the slot; the static branch writes the pointer directly.
        ooMemory_SetReference(holder, (ooObject**)slot, (ooObject*)value);
      }
    }
    traceClosing(jniName, holder, id, isStatic,
                 isReferenceKind(kind) ? 0 : ooString_EnsureUTF8(((ooField*)id)->fSignature));
  }
  ooJNI_Leave();
}

}  // namespace

extern "C" {

jobject ooJNI_GetObjectField(JNIEnv* env, jobject object, jfieldID id) {
  OO_JNI_ENTRY(env, "ooJNI_GetObjectField(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(object), OO_JNI_P(id));
  return getObject("GetObjectField", "GetObjectField", env, object, id, false);
}

jobject ooJNI_GetStaticObjectField(JNIEnv* env, jclass klass, jfieldID id) {
  OO_JNI_ENTRY(env, "ooJNI_GetStaticObjectField(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(klass),
               OO_JNI_P(id));
  // The first name appears in the bad-argument trace, the second in the closing one, which leaves
  // out "Static" as the primitive getters do.
  return getObject("GetStaticObjectField", "GetObjectField", env, klass, id, true);
}

void ooJNI_SetObjectField(JNIEnv* env, jobject object, jfieldID id, jobject value) {
  OO_JNI_ENTRY(env, "ooJNI_SetObjectField(0x%08X, 0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(object),
               OO_JNI_P(id), OO_JNI_P(value));
  setObject("SetObjectField", env, object, id, false, value);
}

void ooJNI_SetStaticObjectField(JNIEnv* env, jclass klass, jfieldID id, jobject value) {
  OO_JNI_ENTRY(env, "ooJNI_SetStaticObjectField(0x%08X, 0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(klass),
               OO_JNI_P(id), OO_JNI_P(value));
  setObject("SetStaticObjectField", env, klass, id, true, value);
}

// The primitive families, one body per type. Format is the setter value's trace form.
#define OO_JNI_FIELD_TYPE(Type, CType, Letter, Format, TraceValue)                                                 \
  CType ooJNI_Get##Type##Field(JNIEnv* env, jobject object, jfieldID id) {                                        \
    OO_JNI_ENTRY(env, "ooJNI_Get" #Type "Field(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(object),         \
                 OO_JNI_P(id));                                                                                    \
    return getPrimitive<CType>("Get" #Type "Field", "Get" #Type "Field", env, object, id, false, as##Type);        \
  }                                                                                                                \
  CType ooJNI_GetStatic##Type##Field(JNIEnv* env, jclass klass, jfieldID id) {                                    \
    OO_JNI_ENTRY(env, "ooJNI_GetStatic" #Type "Field(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(klass),    \
                 OO_JNI_P(id));                                                                                    \
    return getPrimitive<CType>("GetStatic" #Type "Field", "Get" #Type "Field", env, klass, id, true, as##Type);    \
  }                                                                                                                \
  void ooJNI_Set##Type##Field(JNIEnv* env, jobject object, jfieldID id, CType value) {                            \
    OO_JNI_ENTRY(env, "ooJNI_Set" #Type "Field(0x%08X, 0x%08X, 0x%08X, " Format ")", OO_JNI_P(env),              \
                 OO_JNI_P(object), OO_JNI_P(id), TraceValue);                                                      \
    setPrimitive<CType>("Set" #Type "Field", Letter, env, object, id, false, from##Type(value));                   \
  }                                                                                                                \
  void ooJNI_SetStatic##Type##Field(JNIEnv* env, jclass klass, jfieldID id, CType value) {                        \
    OO_JNI_ENTRY(env, "ooJNI_SetStatic" #Type "Field(0x%08X, 0x%08X, 0x%08X, " Format ")", OO_JNI_P(env),        \
                 OO_JNI_P(klass), OO_JNI_P(id), TraceValue);                                                       \
    setPrimitive<CType>("SetStatic" #Type "Field", Letter, env, klass, id, true, from##Type(value));               \
  }

// Each use defines four functions, the getter and setter for instance and static fields. Type is
// pasted into the names of the converters, so a new type needs its as and from functions above,
// and Letter has to be its descriptor letter or matching calls would be traced as mismatches.
OO_JNI_FIELD_TYPE(Boolean, jboolean, 'Z', "%d", (int)value)
OO_JNI_FIELD_TYPE(Byte, jbyte, 'B', "%d", (int)value)
OO_JNI_FIELD_TYPE(Char, jchar, 'C', "%d", (int)value)
OO_JNI_FIELD_TYPE(Short, jshort, 'S', "%d", (int)value)
OO_JNI_FIELD_TYPE(Int, jint, 'I', "%d", (int)value)
OO_JNI_FIELD_TYPE(Long, jlong, 'J', "%lld", (long long)value)
OO_JNI_FIELD_TYPE(Float, jfloat, 'F', "%g", (double)value)
OO_JNI_FIELD_TYPE(Double, jdouble, 'D', "%g", (double)value)
#undef OO_JNI_FIELD_TYPE

}  // extern "C"
