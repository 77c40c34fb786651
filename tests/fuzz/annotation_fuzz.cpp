// Fuzz target of the shared class-byte readers: any bytes as annotation lists, parameter
// lists and element values in both encodings over a small pool of every constant kind, and
// as names and descriptors for the checks.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include "classes/ooAnnotation.h"
#include "classes/ooNameCheck.h"
#include "tests/fuzz/fuzz_process.h"

namespace {

struct Pool {
  u32 constants[16];
  u8 tags[16];
  ooConstantPool view;
  Pool() {
    static const char* texts[] = {"LA;", "value", "LB;", "X"};
    memset(tags, 0, sizeof tags);
    for (u32 i = 0; i < 4; i++) {
      tags[1 + i] = kString;
      constants[1 + i] = (u32)(uintptr_t)texts[i];
      tags[5 + i] = kUtf8;
      constants[5 + i] = (u32)(uintptr_t)texts[i];
    }
    tags[9] = kInteger;
    constants[9] = 7;
    tags[10] = kFloat;
    constants[10] = 0x3FC00000;
    tags[11] = kLong;
    constants[11] = 1;
    constants[12] = 2;
    tags[13] = kDouble;
    constants[13] = 3;
    constants[14] = 4;  // slot 14 is the double's second half; 15 a lone long at the end
    tags[15] = kLong;
    constants[15] = 5;
    constants[0] = 16;
    view.fConstants = constants;
    view.fTags = tags;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GuardFuzzAlarm();
  static Pool pool;
  if (size == 0) return 0;
  bool preparsed = (data[0] & 1) != 0;
  int what = (data[0] >> 1) & 3;
  const u8* bytes = data + 1;
  u32 length = (u32)size - 1;
  ooClassReader reader;
  ooClassReader_Init(&reader, bytes, length);
  switch (what) {
    case 0:
      ooAnnotation_FreeList(ooAnnotation_ParseList(&pool.view, &reader, preparsed));
      break;
    case 1: {
      u8 count = 0;
      ooAnnotationList** lists = ooAnnotation_ParseParameterLists(&pool.view, &reader, length, &count, preparsed);
      ooAnnotation_FreeParameterLists(lists, count);
      break;
    }
    case 2: {
      ooElementValue value;
      ooAnnotation_ParseElementValue(&pool.view, &reader, &value, preparsed);
      if (!reader.fFailed) ooAnnotation_FreeElementValue(&value);
      break;
    }
    default: {
      std::string text((const char*)bytes, length);
      const char* name = text.c_str();
      ooNameCheck_FieldName(name);
      ooNameCheck_MethodName(name);
      ooNameCheck_ClassName(name);
      ooNameCheck_FieldSignature(name);
      ooNameCheck_MethodSignature(name);
      break;
    }
  }
  return 0;
}
