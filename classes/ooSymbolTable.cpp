// The constant-string table: one interned String per distinct modified UTF-8 text, so names
// compare by pointer. Entries chain through ooString::fLink, new ones at the end of their chain;
// every entry has its UTF-8 form and the constant bit. Only the first kHashPrefix bytes feed the
// hash; the whole text is compared. All access is under "NameSpace::Lock".
#include <string.h>

#include "classes/ooNameSpace.h"
#include "engine/ooLinkFrame.h"
#include "launcher/ooPendingStages.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"
#include "platform/ooCRC32.h"

namespace {

u32 bucketOf(ooNameSpace* nameSpace, const char* bytes, u32 length) {
  u32 hashed = length < ooNameSpace::kHashPrefix ? length : ooNameSpace::kHashPrefix;
  return ooCRC32_String(bytes, hashed) & (nameSpace->fConstStrTabSize - 1);
}

bool sameText(ooString* entry, const char* bytes, u32 length) {
  if (ooString_UTFLength(entry) != length) return false;
  if (length == 0) return true;
  const u8* text = entry->fUTFText;
  return text[0] == (u8)bytes[0] && memcmp(text, bytes, length) == 0;
}

void clearWeak(ooString* string) { string->fUTFLengthFlags &= ~kStringWeakIntern; }

i32 textLength(const char* bytes, i32 length) { return length < 0 ? (i32)strlen(bytes) : length; }

// Interns a text: the entry found loses its weak mark; a missing one is made from modified
// UTF-8 (ooString_NewEx) or from bytes taken one to one as chars (ooString_New) and added.
ooString* internText(ooNameSpace* nameSpace, const char* bytes, i32 length, bool modifiedUTF8) {
  u32 n = (u32)textLength(bytes, length);
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, nameSpace->fLock);
  ooString* found = ooNameSpace::LookupConstString(nameSpace, bytes, n);
  if (found != 0) {
    clearWeak(found);
  } else {
    ooString* made = modifiedUTF8 ? ooString_NewEx((const u8*)bytes, (i32)n, 0) : ooString_New(bytes, (i32)n);
    found = ooNameSpace::AddConstString(nameSpace, made);
  }
  ooCSectionFrame_Pop(&frame);
  return found;
}

}  // namespace

ooString* ooNameSpace::LookupConstString(ooNameSpace* nameSpace, const char* bytes, u32 length) {
  ooString* entry = nameSpace->fConstStrHT[bucketOf(nameSpace, bytes, length)];
  for (; entry != 0; entry = (ooString*)entry->fLink) {
    if (sameText(entry, bytes, length)) return entry;
  }
  return 0;
}

ooString* ooNameSpace::FindConstString(ooNameSpace* nameSpace, const char* bytes, i32 length) {
  u32 n = (u32)textLength(bytes, length);
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, nameSpace->fLock);
  ooString* found = LookupConstString(nameSpace, bytes, n);
  ooCSectionFrame_Pop(&frame);
  return found;
}

ooString* ooNameSpace::AddConstString(ooNameSpace* nameSpace, ooString* string) {
  const char* text = ooString_EnsureUTF8(string);
  u32 length = ooString_UTFLength(string);
  ooString** link = &nameSpace->fConstStrHT[bucketOf(nameSpace, text, length)];
  for (; *link != 0; link = (ooString**)&(*link)->fLink) {
    if (sameText(*link, text, length)) {
      clearWeak(*link);
      return *link;
    }
  }
  // Entries live as long as the NameSpace: keep the collector's young pass away from them.
  ooMemory::MakeOld(ooMemory::sJavaHeap, string);
  string->fLink = 0;
  string->fUTFLengthFlags |= kStringConstant;
  *link = string;
  nameSpace->fConstStrCount++;
  return string;
}

ooString* ooNameSpace::AddConstStringLocked(ooNameSpace* nameSpace, ooString* string) {
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, nameSpace->fLock);
  ooString* entry = AddConstString(nameSpace, string);
  ooCSectionFrame_Pop(&frame);
  return entry;
}

ooString* ooNameSpace::InternConstString(ooNameSpace* nameSpace, const char* utf8, i32 length) {
  return internText(nameSpace, utf8, length, true);
}

ooString* ooNameSpace::InternCString(ooNameSpace* nameSpace, const char* bytes, i32 length) {
  return internText(nameSpace, bytes, length, false);
}

ooString* ooNameSpace::InternStringObject(ooNameSpace* nameSpace, ooString* string, int weak) {
  const char* text = ooString_EnsureUTF8(string);
  u32 length = ooString_UTFLength(string);
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, nameSpace->fLock);
  ooString* entry = LookupConstString(nameSpace, text, length);
  if (entry == 0) {
    entry = AddConstString(nameSpace, string);
    if (weak) {
      entry->fUTFLengthFlags |= kStringWeakIntern;
    } else {
      clearWeak(entry);
    }
  } else if (!weak) {
    clearWeak(entry);
  }
  ooCSectionFrame_Pop(&frame);
  return entry;
}

ooString* ooNameSpace::InternConcat(ooNameSpace* nameSpace, ooString* string, const char* text) {
  const char* head = ooString_EnsureUTF8(string);
  u32 headLength = ooString_UTFLength(string);
  u32 tailLength = (u32)strlen(text);
  char local[256];
  if (headLength + tailLength < sizeof(local)) {
    memcpy(local, head, headLength);
    memcpy(local + headLength, text, tailLength);
    return InternConstString(nameSpace, local, (i32)(headLength + tailLength));
  }
  // Long texts: the joined String itself becomes the entry unless an equal one exists.
  return AddConstStringLocked(nameSpace, ooString_ConcatChars(string, text));
}

int ooNameSpace::AddNativeLibraryName(ooNameSpace* nameSpace, const char* path) {
  ooString* name = InternCString(nameSpace, path, -1);
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, nameSpace->fLock);
  u32 count = nameSpace->fNativeLibraryCount;
  ooString** names = (ooString**)ooMemory_Malloc((count + 1) * sizeof(ooString*));
  if (count != 0) memcpy(names, nameSpace->fNativeLibraryNames, count * sizeof(ooString*));
  names[count] = name;
  ooMemory_Free(nameSpace->fNativeLibraryNames);
  nameSpace->fNativeLibraryNames = names;
  nameSpace->fNativeLibraryCount = count + 1;
  ooCSectionFrame_Pop(&frame);
  return 1;
}

void ooNameSpace::LoadNativeLibraries(ooNameSpace* nameSpace) {
  // Libraries run their own start-up code: the list is taken out of the record first.
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, nameSpace->fLock);
  ooString** names = nameSpace->fNativeLibraryNames;
  u32 count = nameSpace->fNativeLibraryCount;
  nameSpace->fNativeLibraryNames = 0;
  nameSpace->fNativeLibraryCount = 0;
  ooCSectionFrame_Pop(&frame);
  void* blocks[1];
  ooILinkFrame owner;
  ooPtrFrame_Push(&owner, blocks, sizeof(blocks));  // a throw of a library still frees the list
  blocks[0] = names;
  for (u32 i = 0; i < count; i++) ooDLL_LoadLibraryFromString(0, names[i], 0);
  blocks[0] = 0;
  ooPtrFrame_Pop(&owner);
  ooMemory_Free(names);
}
