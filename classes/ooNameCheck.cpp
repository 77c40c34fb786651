// Name and descriptor checks. Characters are decoded leniently from modified UTF-8: a lead
// byte without its continuation stands for itself, so malformed text is classified, never
// read past its NUL.
#include "classes/ooNameCheck.h"

#include "objects/ooCharacter.h"
#include "objects/ooUTF8.h"

#include <stdlib.h>
#include <string.h>

namespace {

// One char of modified UTF-8, advancing 1-3 bytes; the string model's ooUTF8_DecodeChar
// decodes by the same rule.
u32 DecodeChar(const u8** cursor) {
  const u8* p = *cursor;
  u32 lead = p[0];
  if (lead >= 0xC0 && lead <= 0xDF && (p[1] & 0xC0) == 0x80) {
    *cursor = p + 2;
    return ((lead & 0x1F) << 6) + (p[1] & 0x3F);
  }
  if (lead >= 0xE0 && lead <= 0xEF && (p[1] & 0xC0) == 0x80) {
    if ((p[2] & 0xC0) == 0x80) {
      *cursor = p + 3;
      return ((lead & 0x0F) << 12) + ((u32)(p[1] & 0x3F) << 6) + (p[2] & 0x3F);
    }
    *cursor = p + 2;
    return lead;
  }
  *cursor = p + 1;
  return lead;
}

bool IsStart(u32 ch) { return ch != 0 && ooCharacter_isJavaIdentifierStart(ch) != 0; }
bool IsPart(u32 ch) { return ch != 0 && ooCharacter_isJavaIdentifierPart(ch) != 0; }

// An identifier at *cursor, up to (not including) a byte of stop; advances past it.
bool ScanIdentifier(const u8** cursor, const char* stop) {
  const u8* p = *cursor;
  if (*p == 0 || strchr(stop, *p) != 0) return false;
  if (!IsStart(DecodeChar(&p))) return false;
  while (*p != 0 && strchr(stop, *p) == 0) {
    if (!IsPart(DecodeChar(&p))) return false;
  }
  *cursor = p;
  return true;
}

// A class name at *cursor up to a byte of stop (or the NUL): identifier runs joined by single
// '/'. The first run starts with an identifier start; later runs need only identifier parts.
bool ScanClassName(const u8** cursor, const char* stop) {
  const u8* p = *cursor;
  if (*p == 0 || strchr(stop, *p) != 0 || *p == '/') return false;
  if (!IsStart(DecodeChar(&p))) return false;
  while (*p != 0 && strchr(stop, *p) == 0) {
    if (*p == '/') {
      p++;
      if (*p == 0 || *p == '/' || strchr(stop, *p) != 0) return false;
      continue;
    }
    if (!IsPart(DecodeChar(&p))) return false;
  }
  *cursor = p;
  return true;
}

// One field type at *cursor; advances past it.
bool ScanFieldType(const u8** cursor) {
  const u8* p = *cursor;
  const u8* first = p;
  while (*p == '[') p++;
  if ((u32)(p - first) > kMaxDescriptorDimensions) return false;
  switch (*p) {
    case 'B': case 'C': case 'D': case 'F': case 'I': case 'J': case 'S': case 'Z':
      *cursor = p + 1;
      return true;
    case 'L':
      p++;
      if (!ScanClassName(&p, ";")) return false;
      if (*p != ';') return false;
      *cursor = p + 1;
      return true;
    default:
      return false;
  }
}

// One field type by the format grammar at *cursor; advances past it.
bool ScanFieldFormat(const u8** cursor) {
  const u8* p = *cursor;
  const u8* first = p;
  while (*p == '[') p++;
  if ((u32)(p - first) > kMaxDescriptorDimensions) return false;
  switch (*p) {
    case 'B': case 'C': case 'D': case 'F': case 'I': case 'J': case 'S': case 'Z':
      *cursor = p + 1;
      return true;
    case 'L': {
      p++;
      bool partStarted = false;
      for (; *p != ';'; p++) {
        if (*p == 0 || *p == '.' || *p == '[') return false;
        if (*p == '/') {
          if (!partStarted) return false;
          partStarted = false;
        } else {
          partStarted = true;
        }
      }
      if (!partStarted) return false;
      *cursor = p + 1;
      return true;
    }
    default:
      return false;
  }
}

int CompareKeys(const void* a, const void* b) {
  u64 x = *(const u64*)a;
  u64 y = *(const u64*)b;
  return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace

bool ooNameCheck_ModifiedUTF8(const u8* text, u32 length) {
  if (ooUTF8_ValidPrefixLength(text, length) != length) return false;
  // The sequences are whole; only the shortest form of each char is taken, but for U+0000,
  // whose form is C0 80. Decoders map longer forms to the same chars, so a name checked in
  // one form would be found or compared as another.
  for (u32 i = 0; i < length;) {
    u32 lead = text[i];
    if (lead < 0x80) {
      i++;
    } else if (lead < 0xE0) {
      if (lead < 0xC2 && !(lead == 0xC0 && text[i + 1] == 0x80)) return false;
      i += 2;
    } else {
      if (lead == 0xE0 && text[i + 1] < 0xA0) return false;
      i += 3;
    }
  }
  return true;
}

bool ooNameCheck_FieldDescriptorFormat(const char* descriptor) {
  if (descriptor == 0) return false;
  const u8* p = (const u8*)descriptor;
  return ScanFieldFormat(&p) && *p == 0;
}

bool ooNameCheck_MethodDescriptorFormat(const char* descriptor) {
  if (descriptor == 0 || descriptor[0] != '(') return false;
  const u8* p = (const u8*)descriptor + 1;
  while (*p != ')') {
    if (!ScanFieldFormat(&p)) return false;
  }
  p++;
  if (*p == 'V') {
    p++;
  } else if (!ScanFieldFormat(&p)) {
    return false;
  }
  return *p == 0;
}

bool ooNameCheck_ClassConstantFormat(const char* name) {
  if (name == 0 || name[0] == 0) return false;
  return name[0] != '[' || ooNameCheck_FieldDescriptorFormat(name);
}

const char* ooNameCheck_FormatErrorText(const char* text, bool classEntry) {
  // A class name holds no '[', so "[V" is always an array of void.
  if (text == 0 || strstr(text, "[V") == 0) return 0;
  return classEntry ? "Invalid array element type in array" : "Dimension not allowed in array type signature";
}

bool ooNameCheck_HasDuplicates(u64* keys, u32 count) {
  if (count < 2) return false;
  qsort(keys, count, sizeof *keys, CompareKeys);
  for (u32 i = 1; i < count; i++) {
    if (keys[i] == keys[i - 1]) return true;
  }
  return false;
}

bool ooNameCheck_FieldName(const char* name) {
  if (name == 0) return false;
  const u8* p = (const u8*)name;
  return ScanIdentifier(&p, "") && *p == 0;
}

bool ooNameCheck_MethodName(const char* name) {
  if (name == 0) return false;
  if (name[0] == '<') return strcmp(name, "<init>") == 0 || strcmp(name, "<clinit>") == 0;
  return ooNameCheck_FieldName(name);
}

bool ooNameCheck_ClassName(const char* name) {
  if (name == 0) return false;
  const u8* p = (const u8*)name;
  return ScanClassName(&p, "") && *p == 0;
}

bool ooNameCheck_FieldSignature(const char* descriptor) {
  if (descriptor == 0) return false;
  const u8* p = (const u8*)descriptor;
  return ScanFieldType(&p) && *p == 0;
}

bool ooNameCheck_MethodSignature(const char* descriptor) {
  if (descriptor == 0 || strlen(descriptor) < 3 || descriptor[0] != '(') return false;
  const u8* p = (const u8*)descriptor + 1;
  while (*p != ')') {
    if (!ScanFieldType(&p)) return false;
  }
  p++;
  if (*p == 'V') {
    p++;
  } else if (!ScanFieldType(&p)) {
    return false;
  }
  return *p == 0;
}
