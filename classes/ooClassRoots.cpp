// GC roots of the class world; see the header. The table chains (ooString::fLink,
// ooClass::fLink) are raw words: what is handed over here never moves (the collector pins
// every root while compaction is configured).
#include "classes/ooClassRoots.h"

#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooNameSpace.h"
#include "memory/ooHeapDump.h"
#include "memory/ooMemory.h"
#include "objects/ooArray.h"
#include "objects/ooString.h"
#include "platform/ooOutputStream.h"

namespace {

// One scan's callbacks and the two arguments handed to them untouched. The public scanners put the
// static callback into fRoot when no root callback is given, so the helpers call either one
// without testing it for 0.
struct Scan {
  ooRootCallback fStatic;
  ooRootCallback fRoot;
  i32 fArg1;
  i32 fArg2;
};

// The callback gets the address of the slot, not its value, so it can rewrite the word in place.
// The visiting rule is applied to what the slot holds at that moment.
inline void visit(const Scan& scan, ooRootCallback callback, ooObject** slot) {
  if (ooRootScan_Visits(*slot)) callback(slot, scan.fArg1, scan.fArg2);
}

// A copy of a word the callback must not change.
inline void visitCopy(const Scan& scan, ooRootCallback callback, ooObject* object) {
  // Whatever the callback stores goes into this local and is lost on return, so the chain link or
  // record field the word came from stays as it was.
  ooObject* copy = object;
  visit(scan, callback, &copy);
}

const char* nameOf(ooClass* klass, char* buffer, u32 size) {
  if (klass->fName == 0) return "";
  ooString_CopyUTF8(klass->fName, buffer, size);
  return buffer;
}

void scanStatics(const Scan& scan, ooClass* klass) {
  // Each table entry is itself the address of a static's storage, so the cast yields the real slot
  // and not a copy. A size without a table yields no visits.
  for (u32 i = 0; i < klass->fGCStaticTableSize && klass->fGCStaticTable != 0; i++) {
    visit(scan, scan.fStatic, (ooObject**)klass->fGCStaticTable[i]);
  }
}

void scanReflectionCache(const Scan& scan, ooClass* klass) {
  if (klass->fReflectionCache == 0) return;
  for (u32 i = 0; i < 8; i++) visit(scan, scan.fStatic, (ooObject**)&klass->fReflectionCache[i]);
}

// With the trace stream the statics are found through the field records, each one written.
void traceStatics(const Scan& scan, ooClass* klass, ooOutputStream* trace) {
  char className[256];
  char fieldName[256];
  nameOf(klass, className, sizeof(className));
  for (u32 i = 0; i < klass->fFieldCount && klass->fFields != 0; i++) {
    ooField* field = &klass->fFields[i];
    // Two filters leave only statics that hold an object or array reference and already have
    // storage; primitives and fields whose address is still 0 are passed over.
    if ((field->fFlags & ooField::STATIC) == 0) continue;
    if ((field->fFlags & (ooField::OBJECTREF | ooField::ARRAYREF)) == 0 || field->fAddress == 0) continue;
    ooObject** slot = (ooObject**)field->fAddress;
    ooString_CopyUTF8(field->fName, fieldName, sizeof(fieldName));
    // Written before the visit, so the trace shows the value as the callback finds it, and also
    // lists values the visiting rule then turns down.
    trace->Printf(" [%s.%s] : 0x%08X\n", className, fieldName, (unsigned)(uintptr_t)*slot);
    visit(scan, scan.fRoot, slot);
  }
}

}  // namespace

void ooNameSpace_ScanRoots(ooNameSpace* nameSpace, ooRootCallback staticCallback, ooRootCallback rootCallback,
                           i32 arg1, i32 arg2) {
  Scan scan = {staticCallback, rootCallback != 0 ? rootCallback : staticCallback, arg1, arg2};
  ooOutputStream* trace = ooMemory::sTraceStream;
  for (u32 bucket = 0; bucket < nameSpace->fConstStrTabSize && nameSpace->fConstStrHT != 0; bucket++) {
    for (ooString* string = nameSpace->fConstStrHT[bucket]; string != 0; string = (ooString*)string->fLink) {
      if ((string->fUTFLengthFlags & kStringWeakIntern) != 0) continue;
      visitCopy(scan, scan.fRoot, string);
    }
  }
  char name[256];
  for (u32 bucket = 0; bucket < nameSpace->fClassTableSize && nameSpace->fClassTable != 0; bucket++) {
    for (ooClass* klass = nameSpace->fClassTable[bucket]; klass != 0; klass = klass->fLink) {
      if (trace != 0) {
        trace->Printf("[RC] 0x%08X\n", (unsigned)(uintptr_t)klass);
        trace->Printf("[RC] 0x%08X %s\n", (unsigned)(uintptr_t)klass, nameOf(klass, name, sizeof(name)));
      }
      ooHeapDump_Report(kDumpClassRoot, klass);
      visitCopy(scan, scan.fRoot, klass);
      if (trace == 0) scanStatics(scan, klass);
      else traceStatics(scan, klass, trace);
      scanReflectionCache(scan, klass);
    }
  }
  // The well-known class records the NameSpace keeps outside its table (primitive and array
  // classes among them) are roots too.
  for (ooClass** slot = &nameSpace->fObjectClass; slot <= &nameSpace->fDoubleArrayClass; slot++) {
    if (*slot != 0) visitCopy(scan, scan.fRoot, *slot);
  }
  for (ooClass* klass : nameSpace->fJArrayClasses) {
    if (klass != 0) visitCopy(scan, scan.fRoot, klass);
  }
  ooClass* references[] = {nameSpace->fPhantomReferenceClass, nameSpace->fWeakReferenceClass,
                           nameSpace->fSoftReferenceClass};
  for (ooClass* klass : references) {
    if (klass != 0) visitCopy(scan, scan.fRoot, klass);
  }
}

void ooNameSpace_ScanLoaderClasses(ooNameSpace* nameSpace, ooRootCallback staticCallback, ooRootCallback rootCallback,
                                   i32 arg1, i32 arg2) {
  Scan scan = {staticCallback, rootCallback != 0 ? rootCallback : staticCallback, arg1, arg2};
  for (ooClassLoaderNode* node = nameSpace->fFirstClassLoader; node != 0; node = node->fNext) {
    // A node whose loader is gone contributes nothing, so its classes are not kept alive from
    // here.
    if (ooClassLoaderNode::GetLoader(node) == 0) continue;
    ooArray* classes = ooClassLoaderNode::GetClassesData(node);
    i32 count = ooClassLoaderNode::GetClassesCount(node);
    // Both the recorded count and the array's real length bound the walk: with a count of 12 and
    // an array of 10, it stops after index 9.
    for (i32 i = 0; classes != 0 && i < count && i < classes->fLength; i++) {
      ooClass* klass = (ooClass*)classes->fObject[i];
      if (klass == 0) continue;
      if (klass->fClassLoader == 0 && (klass->fMoreFlags & ooClass::MORE_COLLECTABLE) == 0) continue;
      visitCopy(scan, scan.fRoot, klass);
      // The caller's original rootCallback is passed on, possibly 0, because the callee makes the
      // same substitution itself.
      ooClass_ScanRoots(nameSpace, klass, staticCallback, rootCallback, arg1, arg2);
    }
  }
}

void ooClass_ScanRoots(ooNameSpace* nameSpace, ooClass* klass, ooRootCallback staticCallback,
                       ooRootCallback rootCallback, i32 arg1, i32 arg2) {
  Scan scan = {staticCallback, rootCallback != 0 ? rootCallback : staticCallback, arg1, arg2};
  if (klass->fClassLoader != 0) visitCopy(scan, scan.fRoot, klass->fClassLoader);
  if (klass->fSigners != 0) visitCopy(scan, scan.fRoot, klass->fSigners);
  if (klass->fProtectionDomain != 0) visitCopy(scan, scan.fRoot, klass->fProtectionDomain);
  // The record size is tested before the downcast because a shorter record has no ooJClass fields
  // to read; array and primitive classes are left out as well.
  if (!klass->IsArray() && !klass->IsPrimitive() && klass->fRecordSize >= sizeof(ooJClass)) {
    ooJClass* jclass = static_cast<ooJClass*>(klass);
    // Word 0 of the pool holds the number of slots including itself, so a value of 5 means
    // constants 1 to 4. Without a pool the count is 0 and the loop does not run.
    u32 count = jclass->fConstants != 0 ? jclass->fConstants[0] : 0;
    for (u32 i = 1; i < count && jclass->fTags != 0; i++) {
      // The resolved bit is masked off, so String constants match whether or not they are
      // resolved; the object test below then sorts out the words that are not yet references.
      if ((jclass->fTags[i] & ~ooJClass::kResolved) != ooJClass::kString) continue;
      ooString* string = (ooString*)jclass->fConstants[i];
      // A class being parsed may hold an index here yet.
      if (!ooRootScan_IsJavaObject((u32)(uintptr_t)string)) continue;
      visitCopy(scan, scan.fRoot, string);
      if (string->fUnicodeChars != 0) visitCopy(scan, scan.fRoot, string->fUnicodeChars);
    }
  }
  scanStatics(scan, klass);
  scanReflectionCache(scan, klass);
}
