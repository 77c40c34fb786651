// Finding and making the annotation records of a class. Records are made zeroed and linked at
// the head of their list; nothing here frees them (they live as long as the class).
#include "classes/ooJClassAnnotations.h"

#include <string.h>

#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"

namespace {

template <typename T>
T* NewZeroed() {
  T* record = (T*)::operator new(sizeof(T));
  memset((void*)record, 0, sizeof(T));
  return record;
}

// The block of a class that may have one: a class read from a class file or an image.
ooClassAnnotations* BlockOf(ooClass* klass) {
  if (klass == 0 || klass->IsPrimitive() || klass->IsArray() || klass->fRecordSize < sizeof(ooJClass)) return 0;
  return static_cast<ooJClass*>(klass)->fAnnotations;
}

}  // namespace

ooClassAnnotations* ooJClass::GetAnnotationBlock(ooJClass* klass) {
  if (klass->fAnnotations == 0) klass->fAnnotations = NewZeroed<ooClassAnnotations>();
  return klass->fAnnotations;
}

ooFieldAnnotations* ooJClass::GetFieldAnnotations(ooJClass* klass, ooField* field) {
  ooClassAnnotations* block = GetAnnotationBlock(klass);
  for (ooFieldAnnotations* record = block->fFields; record != 0; record = record->fNext) {
    if (record->fField == field) return record;
  }
  ooFieldAnnotations* record = NewZeroed<ooFieldAnnotations>();
  record->fField = field;
  record->fNext = block->fFields;
  block->fFields = record;
  return record;
}

ooMethodAnnotations* ooJClass::GetMethodAnnotations(ooJClass* klass, ooMethod* method) {
  ooClassAnnotations* block = GetAnnotationBlock(klass);
  for (ooMethodAnnotations* record = block->fMethods; record != 0; record = record->fNext) {
    if (record->fMethod == method) return record;
  }
  ooMethodAnnotations* record = NewZeroed<ooMethodAnnotations>();
  record->fMethod = method;
  record->fNext = block->fMethods;
  block->fMethods = record;
  return record;
}

ooFieldAnnotations* ooJClass::FindFieldAnnotations(ooField* field) {
  ooClassAnnotations* block = BlockOf(field->fClass);
  for (ooFieldAnnotations* record = block ? block->fFields : 0; record != 0; record = record->fNext) {
    if (record->fField == field) return record;
  }
  return 0;
}

ooMethodAnnotations* ooJClass::FindMethodAnnotations(ooMethod* method) {
  ooClassAnnotations* block = BlockOf(method->fClass);
  for (ooMethodAnnotations* record = block ? block->fMethods : 0; record != 0; record = record->fNext) {
    if (record->fMethod == method) return record;
  }
  return 0;
}
