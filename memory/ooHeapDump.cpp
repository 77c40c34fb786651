// Heap statistics, the detail dump, the memory profile and the block listing. Everything here
// runs under the Java heap's lock; the collections a dump starts stop the world and call back
// into the dump through ooMemory_sDumpCallback. Nothing here allocates from a heap: the
// statistics table is a system chunk, text is copied into stack buffers, so a dump also works
// when the heaps are exhausted.
#include "memory/ooHeapDump.h"

#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <unistd.h>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooFrameIterator.h"
#include "jni/ooJVMPI.h"
#include "memory/ooCollector.h"
#include "memory/ooHeapBlock.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooFileIO.h"
#include "platform/ooFormat.h"
#include "platform/ooOutputStream.h"
#include "platform/ooSysMem.h"
#include "platform/ooXMLText.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

// Reports on a heap by walking its blocks with a visitor: walkHeap steps through segments and
// sub-heaps and hands each block to a small struct that counts, sums free space, reports marked
// objects or prints a listing. The statistics run collects first, then fills one table keyed by
// class record and prints it sorted two ways. The detail dump works the other way round: it
// installs a callback, starts two marking collections, and prints the roots in the first and the
// live objects in the second. Its state is shared through sDump, which is set only while those
// collections run.
ooHeapDumpCallback ooMemory_sDumpCallback;
// The number of distinct keys the table can hold, not of objects. An entry is three 32-bit words,
// so 8192 entries take 98304 bytes.
u32 ooMemory_sStatisticsCapacity = 8192;

namespace {

const char kSeparator[] = "==============================================================";
static_assert(sizeof kSeparator == 63, "62 equals signs");
const char kMethodRule[] = "============================================";
static_assert(sizeof kMethodRule == 45, "44 equals signs");
const u32 kNativeTagLimit = 9;  // table keys up to this are native tags
const u32 kRawTag = 1;
const u32 kStringTextLimit = 250;

// ---------------------------------------------------------------------------------
// Object access without allocation

OO_NO_SANITIZE_ADDRESS ooClass* classOf(const ooObject* object) {
  // The vtable word carries other bits beside the address, so it is masked before use. An object
  // whose address part is still zero gives a null class, and callers have to be ready for that.
  u32 vtable = object->fVTable & kVTableAddressMask;
  return vtable != 0 ? ((ooVTable*)(uintptr_t)vtable)->fClass : 0;
}

bool isHeapObject(ooMemory* heap, const void* pointer) {
  return pointer != 0 && ooMemory::IsObject(heap, (void*)pointer) != 0;
}

// The name of a class record into buffer ("NULL" for none).
const char* nameOfClass(ooClass* klass, char* buffer, u32 size) {
  if (klass == 0 || klass->fName == 0) {
    ooFormat_snprintf(buffer, size, "NULL");
    return buffer;
  }
  ooString_CopyUTF8(klass->fName, buffer, size);
  return buffer;
}

const char* nameOfObjectClass(ooObject* object, char* buffer, u32 size) {
  return nameOfClass(object != 0 ? classOf(object) : 0, buffer, size);
}

bool isClassObject(ooMemory* heap, ooObject* object) {
  // The null test matters: classOf can return null too, so without it an object with no class
  // would pass for a class object while fClassClass is unset. isString guards itself in the same
  // way.
  return heap->fClassClass != 0 && classOf(object) == (ooClass*)heap->fClassClass;
}

bool isString(ooMemory* heap, ooObject* object) {
  return heap->fStringClass != 0 && classOf(object) == (ooClass*)heap->fStringClass;
}

// Matches a class that is any of the three reference kinds. Both the detail dump and the listing
// use it to decide whether to look up the "target" field by name.
const u16 kReferenceKinds = ooClass::MORE_WEAKREF | ooClass::MORE_SOFTREF | ooClass::MORE_PHANTOMREF;

bool nameIs(ooString* name, const char* text) {
  char buffer[64];
  if (name == 0) return false;
  ooString_CopyUTF8(name, buffer, sizeof buffer);
  return strcmp(buffer, text) == 0;
}

// An instance field's offset found through the class and its superclasses; 0 when absent.
u32 fieldOffset(ooClass* klass, const char* name) {
  // A class's own fields are searched before those of its superclasses, so the nearest declaration
  // wins. fSuperClass is followed only where RELATEDLOADED is set, which ends the search at a
  // class whose relations are not loaded. Callers take 0 as "no such field" and must not read
  // through it.
  for (ooClass* c = klass; c != 0; c = (c->fInternal & ooClass::RELATEDLOADED) != 0 ? c->fSuperClass : 0) {
    for (u32 i = 0; i < c->fFieldCount && c->fFields != 0; i++) {
      ooField* field = &c->fFields[i];
      if ((field->fFlags & ooField::STATIC) == 0 && nameIs(field->fName, name)) return field->fOffset;
    }
  }
  return 0;
}

// UTF-8 length of a String's text, counted from its chars when it has no UTF-8 form yet.
OO_NO_SANITIZE_ADDRESS u32 utf8Length(ooString* string) {
  if (string->fUTFText != 0) return ooString_UTFLength(string);
  ooArray* chars = string->fUnicodeChars;
  if (chars == 0) return 0;
  u32 length = 0;
  for (u32 i = 0; i < string->fCharLength; i++) {
    u16 c = chars->fChar[string->fUnicodeOffset + (i32)i];
    // Java's modified UTF-8 writes a zero char in two bytes, hence the extra test: 0 falls through
    // to the second case and counts 2. 0x41 counts 1, 0xE9 counts 2 and 0x20AC counts 3. Each half
    // of a surrogate pair counts 3 on its own.
    length += c != 0 && c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
  }
  return length;
}

// ---------------------------------------------------------------------------------
// Block walks: every block of every segment, stepping into sub-heaps.

struct ooBlockVisit {
  u32* fHeader;
  bool fInSubHeap;
};

// Visits blocks in address order within a segment; a zero header word ends the segment early. A
// visitor that returns false stops the whole walk, not just the current segment, and the function
// then returns false. The heap must not change during the walk, since each step is computed from
// the size in the current header.
template <typename Visitor>
OO_NO_SANITIZE_ADDRESS bool walkHeap(ooMemory* heap, Visitor& visitor) {
  for (u32* segment = heap->fHeapList; segment != 0; segment = (u32*)(uintptr_t)segment[kSegmentNext / 4]) {
    // The segment's length word shares its low bits with flags in the way block headers do, so the
    // size mask is applied before it is added.
    u32* end = (u32*)((u8*)segment + (segment[kSegmentLength / 4] & ooHeapBlockHeader::kSizeMask));
    for (u32* block = segment + kSegmentFirstBlock / 4; block < end && *block != 0; block = ooHeapBlock_Next(block)) {
      // The sub-heap block itself is shown to the visitor before its contents, with false for the
      // flag. A visitor that adds up sizes has to ignore it by type, or the blocks inside would be
      // counted twice.
      if (!visitor.Block(block, false)) return false;
      if (ooHeapBlock_Type(block) != ooHeapBlockHeader::kSubHeap) continue;
      u32* subEnd = ooHeapBlock_Next(block);
      // The small blocks start one word after the sub-heap's own header and run to the closer
      // word. The test against subEnd bounds the loop if no closer is met.
      u32* small = block + 1;
      while (small < subEnd && *small != kSubHeapCloser) {
        // A word with size zero is padding between blocks. It has to be stepped over one word at a
        // time, because ooHeapBlock_Next could not advance by a size of zero.
        if (ooHeapBlock_Size(small) == 0) {
          small++;
          continue;
        }
        if (!visitor.Block(small, true)) return false;
        small = ooHeapBlock_Next(small);
      }
      if (!visitor.SubHeapEnd(small)) return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------------
// Statistics table

struct ooStatEntry {
  u32 fKey;    // class record, or a native tag (9 or less)
  u32 fCount;
  u32 fBytes;
};

// The first fUsed entries of fTable are valid and hold distinct keys. The two UTF-8 fields are
// kept apart from the table and cover only strings whose text is not inline.
struct ooStatistics {
  ooStatEntry* fTable;
  u32 fCapacity;
  u32 fUsed;
  u32 fUTF8Bytes;
  u32 fUTF8Count;
};

// A linear search, kept short for frequent classes by swapping a found entry with the one in
// front: with keys A, B, C, counting C leaves C, B, A. Since the order changes on each hit,
// nothing may keep an index into the table while counting goes on.
void count(ooStatistics* s, u32 key, u32 size) {
  for (u32 i = 0; i < s->fUsed; i++) {
    if (s->fTable[i].fKey != key) continue;
    ooStatEntry found = s->fTable[i];
    found.fCount++;
    found.fBytes += size;
    // Move to front: the classes seen most are found first.
    s->fTable[i] = s->fTable[0];
    s->fTable[0] = found;
    return;
  }
  // With the table full, a key already present still counts, but a new one is left out and the
  // message is printed for each such block.
  if (s->fUsed == s->fCapacity) {
    ooFormat_printf("ran out of mem. stat room");
    return;
  }
  s->fTable[s->fUsed++] = {key, 1, size};
}

struct ooCountBlocks {
  ooMemory* fHeap;
  ooStatistics* fStats;

  // Free blocks and sub-heap containers match neither branch and are not counted; the contents of
  // a sub-heap arrive as blocks of their own. Returning true throughout keeps one unfinished
  // object from ending the count.
  OO_NO_SANITIZE_ADDRESS bool Block(u32* header, bool inSubHeap) {
    u32 type = ooHeapBlock_Type(header);
    u32 size = ooHeapBlock_Size(header);
    // Raw blocks carry no class, so they share one table entry under kRawTag.
    if (type == ooHeapBlockHeader::kRaw) {
      count(fStats, kRawTag, size);
    } else if (type == ooHeapBlockHeader::kObject) {
      ooObject* object = (ooObject*)(header + 1);
      ooClass* klass = classOf(object);
      // An object block without a class yet has no key to be counted under.
      if (klass == 0) return true;
      if (klass == (ooClass*)fHeap->fStringClass) {
        ooString* string = (ooString*)object;
        if (!ooString_IsInline(string)) {
          // The extra 1 is for the terminating zero byte: a five-letter ASCII text adds 6.
          fStats->fUTF8Bytes += utf8Length(string) + 1;
          fStats->fUTF8Count++;
        }
      }
      // The 32-bit address of the class record serves as the key. Such addresses lie above
      // kNativeTagLimit, which is how entryName tells a class from a tag.
      count(fStats, (u32)(uintptr_t)klass, size);
    }
    return true;
  }
  bool SubHeapEnd(u32* closer) { return true; }
};

const char* entryName(const ooStatEntry& entry, char* buffer, u32 size) {
  if (entry.fKey <= kNativeTagLimit) return "<native>";
  return nameOfClass((ooClass*)(uintptr_t)entry.fKey, buffer, size);
}

// An insertion sort, ascending and in place, so it needs no further memory. The printing loops run
// from the last entry down: sizes 40, 8, 24 are sorted to 8, 24, 40 and print as 40, 24, 8.
void sortByBytes(ooStatistics* s) {
  for (u32 i = 1; i < s->fUsed; i++) {
    ooStatEntry entry = s->fTable[i];
    u32 j = i;
    for (; j > 0 && s->fTable[j - 1].fBytes > entry.fBytes; j--) s->fTable[j] = s->fTable[j - 1];
    s->fTable[j] = entry;
  }
}

int compareNames(const ooStatEntry& a, const ooStatEntry& b) {
  // Both names have to exist at the same time for the comparison, hence two buffers.
  char left[256], right[256];
  return strcmp(entryName(a, left, sizeof left), entryName(b, right, sizeof right));
}

// Descending by name, so that printing from the last entry gives ascending order.
void sortByNameDescending(ooStatistics* s) {
  // Native tags share the name "<native>", so this sort puts them side by side. The summing loop
  // in ooMemory_WriteStatistics depends on that.
  for (u32 i = 1; i < s->fUsed; i++) {
    ooStatEntry entry = s->fTable[i];
    u32 j = i;
    for (; j > 0 && compareNames(s->fTable[j - 1], entry) < 0; j--) s->fTable[j] = s->fTable[j - 1];
    s->fTable[j] = entry;
  }
}

void printHeader(ooOutputStream* stream, const char* title, const char* columns) {
  stream->Printf("%s\n", kSeparator);
  // The title and the column line bring their own newline, and an empty column string is allowed.
  // Text goes through "%s" so that a percent sign in it is not read as a format.
  stream->Printf("%s", title);
  stream->Printf("%s\n", kSeparator);
  stream->Printf("%s", columns);
  stream->Printf("%s\n", kSeparator);
}

void printNativeTable(ooOutputStream* stream, ooStatistics* s) {
  static const char* const kChunkTypes[10] = {
      "TYPE_MMPOINTER", "TYPE_OBJECTREF", "TYPE_PURGEPROCPTR", "TYPE_FORWARDREF", "TYPE_MONITORCACHE",
      "TYPE_PROFTHREADINFO", "TYPE_CODEFIXUP", "TYPE_WIDGET", "TYPE_MEMTRACKER", "TYPE_GRAPHICSCONTEXT"};
  u32 nativeTotal = 0;
  // Sums the raw bytes found in this heap's table, by key and not by position, so it works
  // whichever way the table was last sorted. The category rows below come from the static counters
  // in ooMemory::sNativeUsage instead.
  for (u32 i = 0; i < s->fUsed; i++) {
    if (s->fTable[i].fKey <= kNativeTagLimit) nativeTotal += s->fTable[i].fBytes;
  }
  const ooNativeUsage* usage = ooMemory::sNativeUsage;
  u32 printed = 0;
  printHeader(stream, "                    NATIVE MEMORY USAGE\n", "Type, Memory Used (bytes), Object Count\n");
  // Prints a category and adds its bytes to printed. Rows that are written by hand below must add
  // to printed themselves, or their bytes would show up again under "Unspecified".
  auto row = [&](ooNativeCategory category) {
    stream->Printf("%s, %i, %i\n", ooMemory::sNativeUsageNames[category], (int)usage[category].fBytes, (int)usage[category].fCount);
    printed += usage[category].fBytes;
  };
  row(kNativeByteCode);
  row(kNativeConstPool);
  stream->Printf("UTF8 Strings, %i, %i\n", (int)s->fUTF8Bytes, (int)s->fUTF8Count);
  printed += s->fUTF8Bytes;
  stream->Printf("UTF16 Strings, %i, %i\n", 0, 0);
  row(kNativeOffscreenImages);
  row(kNativeStaticData);
  row(kNativeBitmaps);
  // The toolkit total counts the offscreen images as well.
  u32 toolkit = usage[kNativeNWT].fBytes, offscreen = usage[kNativeOffscreenImages].fBytes;
  // The values are unsigned, so the difference is held at 0: a toolkit total of 500 with 800
  // offscreen gives 0 and not a huge number.
  u32 nwt = toolkit > offscreen ? toolkit - offscreen : 0;
  stream->Printf("NWT, %i, %i\n", (int)nwt, (int)usage[kNativeNWT].fCount);
  printed += nwt;
  row(kNativeVTables);
  row(kNativeCVTables);
  row(kNativeITables);
  row(kNativeClassMeta);
  row(kNativeGCTables);
  row(kNativeGCStaticTables);
  const ooNativeUsage& methods = usage[kNativeMethodBlocks];
  // The count column is the category's own counter; the number of methods is worked out from the
  // bytes, since a block can hold many of them. Field blocks below are treated the same way.
  stream->Printf("Method Blocks, %i, %i (num methods : %d)\n", (int)methods.fBytes, (int)methods.fCount,
                 (int)(methods.fBytes / sizeof(ooMethod)));
  printed += methods.fBytes;
  const ooNativeUsage& fields = usage[kNativeFieldBlocks];
  stream->Printf("Field Blocks, %i, %i (num fields : %d)\n", (int)fields.fBytes, (int)fields.fCount,
                 (int)(fields.fBytes / sizeof(ooField)));
  printed += fields.fBytes;
  // The system-chunk types keep no counters of their own.
  for (u32 i = 0; i < 10; i++) stream->Printf("VM Chunk Data %s, %i, %i\n", kChunkTypes[i], 0, 0);
  row(kNativeVMHashes);
  row(kNativeGeneratedCode);
  row(kNativeJarFileNameTables);
  row(kNativeJarFileTables);
  // What the raw blocks hold beyond the rows above: 1000 raw bytes with 800 accounted for leave
  // 200.
  stream->Printf("Unspecified, %i, %i\n", (int)(nativeTotal - printed), 0);
}

// ---------------------------------------------------------------------------------
// Detail dump

struct ooDumpState {
  // The heap being dumped. dumpEvent drops objects that ooMemory::IsObject does not find in it.
  ooMemory* fHeap;
  ooOutputStream* fStream;
  bool fAllObjects;      // the second pass: live objects only
  bool fLoaderNoted;     // the first object loaded by a class loader was announced
  // The method whose heading was printed last, so that consecutive slots of one method share a
  // heading. It is only compared, never followed.
  ooMethod* fLastMethod;
  bool fPrimitives;      // QUIRNDUMPPRIMITIVES
};

// Points to a local variable of dumpDetail. The callback's context argument carries data of the
// event, such as the thread, so the dump's own state reaches dumpEvent through here.
ooDumpState* sDump;

void printStringText(ooOutputStream* stream, ooString* string) {
  // Two bytes more than the limit: one for the terminator and one so that a longer text still
  // fills the limit after the copy.
  char text[kStringTextLimit + 2];
  // The full length is taken separately, because the copy below is cut to the buffer. A text of
  // 300 bytes is reported with length=300, shows at most 250 and ends in "...".
  u32 length = utf8Length(string);
  ooString_CopyUTF8(string, text, sizeof text);
  u32 shown = (u32)strlen(text);
  if (shown > kStringTextLimit) shown = kStringTextLimit;
  for (u32 i = 0; i < shown; i++) {
    u8 c = (u8)text[i];
    // Works on bytes, not characters: control codes and the bytes of a multi-byte sequence each
    // become a dot, so an e with an acute accent shows as two dots. This keeps a string from
    // breaking the line structure of the dump.
    if (c < 0x20 || c > 0x7F) text[i] = '.';
  }
  text[shown] = 0;
  stream->Printf("String 0x%08X length=%d \"", (unsigned)(uintptr_t)string, (int)length);
  stream->Printf("%s", text);
  if (length > shown) stream->Printf("...");
  stream->Printf("\"\n");
}

void printPrimitiveField(ooOutputStream* stream, const char* className, ooField* field, ooObject* object) {
  char fieldName[128], signature[16];
  ooString_CopyUTF8(field->fName, fieldName, sizeof fieldName);
  ooString_CopyUTF8(field->fSignature, signature, sizeof signature);
  const u8* at = (const u8*)object + field->fOffset;
  // The first letter of the signature gives the type. The caller has already dealt with reference
  // fields, so anything else falls through to the default and prints nothing.
  switch (signature[0]) {
    case 'B': stream->Printf("  %s.%s : %d  <byte>\n", className, fieldName, (int)*(const i8*)at); break;
    case 'S': stream->Printf("  %s.%s : %d  <short>\n", className, fieldName, (int)*(const i16*)at); break;
    case 'I': stream->Printf("  %s.%s : %d  <int>\n", className, fieldName, (int)*(const i32*)at); break;
    case 'C': stream->Printf("  %s.%s : %c  <char>\n", className, fieldName, (int)*(const u16*)at); break;
    case 'F': stream->Printf("  %s.%s : %f  <float>\n", className, fieldName, (double)*(const float*)at); break;
    case 'D': {
      double value;
      // Copied bytewise because the field's offset need not give the alignment that a direct read
      // of a double may require.
      memcpy(&value, at, sizeof value);
      stream->Printf("  %s.%s : %f  <double>\n", className, fieldName, value);
      break;
    }
    case 'J': stream->Printf("  %s.%s : %d  <long>\n", className, fieldName, (int)*(const i32*)at); break;
    case 'Z': stream->Printf("  %s.%s : %s  <boolean>\n", className, fieldName, *at != 0 ? "true" : "false"); break;
    default: break;
  }
}

void printPrimitiveArray(ooOutputStream* stream, ooArray* array, char kind) {
  for (i32 i = 0; i < array->fLength; i++) {
    // Eight elements go on a line. With ten, the break comes before [8] and the newline after the
    // loop ends the second line; an empty array prints nothing at all.
    if (i != 0 && i % 8 == 0) stream->Printf("\n");
    stream->Printf("\t[%d]:", (int)i);
    switch (kind) {
      case 'B': stream->Printf("%d", (int)array->fByte[i]); break;
      case 'Z': stream->Printf("%d", (int)(i8)array->fBoolean[i]); break;
      case 'S': stream->Printf("%d", (int)array->fShort[i]); break;
      case 'C': stream->Printf("(%d): %c ", (int)array->fChar[i], (int)array->fChar[i]); break;
      case 'I': stream->Printf("%i", (int)array->fInt[i]); break;
      case 'F': stream->Printf("%f", (double)array->fFloat[i]); break;
      case 'D': stream->Printf("%f", array->fDouble[i]); break;
      case 'J': stream->Printf("%d", (int)(i32)array->fLong[i]); break;
      default: break;
    }
  }
  if (array->fLength > 0) stream->Printf("\n");
}

bool hasReferenceFields(ooClass* klass) {
  // Covers inherited fields too. A class that declares no references itself still has to be looked
  // into when a superclass does.
  return (klass->fInternal & (ooClass::REFERENCES | ooClass::SUPER_REFERENCES)) != 0;
}

void printReferences(ooDumpState* d, ooObject* object, ooClass* klass) {
  ooOutputStream* stream = d->fStream;
  char name[256], valueClass[256];
  // For a class object the static fields of the class it describes are listed, not the instance
  // fields of the Class object. With no static data there is nothing to read, and array classes
  // are passed over.
  if (isClassObject(d->fHeap, object)) {
    ooClass* described = (ooClass*)object;
    if (described->fStaticData == 0 || described->IsArray()) return;
    for (u32 i = 0; i < described->fFieldCount && described->fFields != 0; i++) {
      ooField* field = &described->fFields[i];
      if ((field->fFlags & ooField::STATIC) == 0 || (field->fFlags & (ooField::OBJECTREF | ooField::ARRAYREF)) == 0) continue;
      // A static field is read at its own address, while an instance field further down is read at
      // an offset from the object.
      ooObject* value = *(ooObject**)field->fAddress;
      if (value == 0) continue;
      ooString_CopyUTF8(field->fName, name, sizeof name);
      stream->Printf("  static %s : 0x%08X <%s>\n", name, (unsigned)(uintptr_t)value,
                     nameOfObjectClass(value, valueClass, sizeof valueClass));
    }
    return;
  }
  // A shortcut that spares the walk up the superclasses when it could print nothing. Arrays are
  // let through because their elements are not described by fields.
  if (!hasReferenceFields(klass) && !d->fPrimitives && !klass->IsArray()) return;
  if (klass->IsArray()) {
    ooArray* array = (ooArray*)object;
    if ((klass->fInternal & ooClass::REFERENCES) != 0) {
      for (i32 i = 0; i < array->fLength; i++) {
        ooObject* element = array->fObject[i];
        // Null elements are left out, so the printed indexes can have gaps.
        if (element == 0) continue;
        stream->Printf("  [%d] : 0x%08X <%s>\n", (int)i, (unsigned)(uintptr_t)element,
                       nameOfObjectClass(element, valueClass, sizeof valueClass));
      }
    } else if (d->fPrimitives) {
      nameOfClass(klass, name, sizeof name);
      // The name of a primitive array class is a bracket and a type letter, so for "[I" name[1] is
      // 'I'. Arrays of arrays hold references and have taken the branch above.
      printPrimitiveArray(stream, array, name[1]);
    }
    return;
  }
  for (ooClass* c = klass; c != 0; c = (c->fInternal & ooClass::RELATEDLOADED) != 0 ? c->fSuperClass : 0) {
    if (!hasReferenceFields(c) && !d->fPrimitives) continue;
    // Taken anew for each class on the way up, so a line names the class that declares the field
    // and not the class of the object.
    nameOfClass(c, name, sizeof name);
    for (u32 i = 0; i < c->fFieldCount && c->fFields != 0; i++) {
      ooField* field = &c->fFields[i];
      if ((field->fFlags & ooField::STATIC) != 0) continue;
      if ((field->fFlags & (ooField::OBJECTREF | ooField::ARRAYREF)) != 0) {
        ooObject* value = *(ooObject**)((u8*)object + field->fOffset);
        if (value == 0) continue;
        char fieldName[128];
        ooString_CopyUTF8(field->fName, fieldName, sizeof fieldName);
        stream->Printf("  %s.%s : 0x%08X <%s>\n", name, fieldName, (unsigned)(uintptr_t)value,
                       nameOfObjectClass(value, valueClass, sizeof valueClass));
      } else if (d->fPrimitives) {
        printPrimitiveField(stream, name, field, object);
      }
    }
  }
}

void describeObject(ooDumpState* d, ooObject* object) {
  ooOutputStream* stream = d->fStream;
  ooClass* klass = classOf(object);
  char name[256], loaderName[256];
  nameOfClass(klass, name, sizeof name);
  ooObject* loader = klass != 0 ? klass->fClassLoader : 0;
  // This must come before the tests below, which read through klass.
  if (klass == 0) {
    stream->Printf("Object 0x%08X <%s>\n", (unsigned)(uintptr_t)object, name);
    return;
  }
  // The order of the cases decides what is shown: arrays, then class objects, strings and
  // reference objects, and only then ordinary objects with or without a loader. A string or
  // reference object therefore prints in its own form even if its class has a loader. loaderName
  // doubles as a buffer for the other names.
  if (klass->IsArray()) {
    if (loader != 0) {
      stream->Printf("Array 0x%08X <%s loaded by 0x%08X %s> length=%d\n", (unsigned)(uintptr_t)object, name,
                     (unsigned)(uintptr_t)loader, nameOfObjectClass(loader, loaderName, sizeof loaderName),
                     (int)((ooArray*)object)->fLength);
    } else {
      stream->Printf("Array 0x%08X <%s> length=%d\n", (unsigned)(uintptr_t)object, name, (int)((ooArray*)object)->fLength);
    }
  } else if (isClassObject(d->fHeap, object)) {
    stream->Printf("Class 0x%08X <%s>\n", (unsigned)(uintptr_t)object, nameOfClass((ooClass*)object, loaderName, sizeof loaderName));
  } else if (isString(d->fHeap, object)) {
    printStringText(stream, (ooString*)object);
  } else if ((klass->fMoreFlags & kReferenceKinds) != 0) {
    u32 offset = fieldOffset(klass, "target");
    // The target is read straight from the object by field name. Without such a field it is shown
    // as null, since offset 0 stands for "absent".
    ooObject* target = offset != 0 ? *(ooObject**)((u8*)object + offset) : 0;
    stream->Printf("ReferenceObject 0x%08X <%s> -> target is 0x%08x <%s>\n", (unsigned)(uintptr_t)object, name,
                   (unsigned)(uintptr_t)target, nameOfObjectClass(target, loaderName, sizeof loaderName));
  } else if (loader != 0) {
    stream->Printf("Object 0x%08X <%s loaded by 0x%08X %s>\n", (unsigned)(uintptr_t)object, name, (unsigned)(uintptr_t)loader,
                   nameOfObjectClass(loader, loaderName, sizeof loaderName));
  } else {
    stream->Printf("Object 0x%08X <%s>\n", (unsigned)(uintptr_t)object, name);
  }
  printReferences(d, object, klass);
}

void indent(ooOutputStream* stream, i32 depth) {
  // The bound is inclusive: depth 0 gives three spaces and depth 2 gives nine.
  for (i32 i = 0; i <= depth; i++) stream->Printf("   ");
}

// The callback that the collector's events reach during a detail dump. It only reads objects and
// prints; the pass in progress, held in sDump, decides which events count.
void dumpEvent(u32 kind, ooObject* object, void* context, i32 depth, ooMethod* method, i32 stackIndex, i32 localIndex) {
  ooDumpState* d = sDump;
  if (d == 0 || object == 0) return;
  bool liveEvent = kind == kDumpObject || kind == kDumpArray;
  // A marking pass can raise both sorts of event. The first pass keeps only root events and the
  // second only object and array events, so each event kind is printed in one pass.
  if (liveEvent != d->fAllObjects) return;
  if (!isHeapObject(d->fHeap, object)) return;
  ooOutputStream* stream = d->fStream;
  ooClass* klass = classOf(object);
  char name[256], loaderName[256];
  // Printed once per dump, in whichever pass meets such an object first; the flag is not cleared
  // between the passes.
  if (!d->fLoaderNoted && klass != 0 && klass->fClassLoader != 0) {
    d->fLoaderNoted = true;
    ooObject* loader = klass->fClassLoader;
    stream->Printf("OBJECT 0x%08X <%s> below is the first object found loaded by 0x%08X %s>.\n", (unsigned)(uintptr_t)object,
                   nameOfClass(klass, name, sizeof name), (unsigned)(uintptr_t)loader,
                   nameOfObjectClass(loader, loaderName, sizeof loaderName));
  }
  switch (kind) {
    case kDumpJNIRef:
      stream->Printf("JNI Reference 0x%08X <%s>\n", (unsigned)(uintptr_t)object, nameOfObjectClass(object, name, sizeof name));
      break;
    case kDumpFrameSlot: {
      // A heading is printed only when the method changes, so neighbouring frames of a recursive
      // method share one. A slot without a method prints no heading, but it clears fLastMethod,
      // and the next known method gets its heading again.
      if (method != d->fLastMethod && method != 0) {
        char methodName[256], signature[512];
        ooString_CopyUTF8(method->fName, methodName, sizeof methodName);
        ooString_CopyUTF8(method->fSignature, signature, sizeof signature);
        indent(stream, depth);
        stream->Printf("%s\n", kMethodRule);
        indent(stream, depth);
        stream->Printf("%s.%s%s\n", nameOfClass(method->fClass, name, sizeof name), methodName, signature);
        indent(stream, depth);
        stream->Printf("%s\n", kMethodRule);
      }
      d->fLastMethod = method;
      indent(stream, depth);
      // A stack index of -1 marks the slot as a local variable, and localIndex then gives its
      // number.
      if (stackIndex == -1) {
        stream->Printf("  LOCAL[%d] : 0x%08X <%s>\n", (int)localIndex, (unsigned)(uintptr_t)object,
                       nameOfObjectClass(object, name, sizeof name));
      } else {
        stream->Printf("  STACK[%d] : 0x%08X <%s>\n", (int)stackIndex, (unsigned)(uintptr_t)object,
                       nameOfObjectClass(object, name, sizeof name));
      }
      break;
    }
    case kDumpClassRoot:
      stream->Printf("Root Class 0x%08X <%s>\n", (unsigned)(uintptr_t)object,
                     isClassObject(d->fHeap, object) ? nameOfClass((ooClass*)object, name, sizeof name)
                                                     : nameOfObjectClass(object, name, sizeof name));
      break;
    case kDumpThread: {
      // Starts empty, so a thread with neither a String name nor a plain text name prints as "".
      char threadName[256] = "";
      ooThreadUnix* thread = (ooThreadUnix*)context;
      if (thread != 0 && thread->fName != 0) ooString_CopyUTF8(thread->fName, threadName, sizeof threadName);
      else if (thread != 0 && thread->fNameText != 0) ooFormat_snprintf(threadName, sizeof threadName, "%s", thread->fNameText);
      // The same method may be running in the next thread. Forgetting the last one makes its first
      // slot print a heading there too.
      d->fLastMethod = 0;
      stream->Printf("%s\n", kSeparator);
      stream->Printf("Thread 0x%08X <%s> \"%s\"\n", (unsigned)(uintptr_t)object, nameOfObjectClass(object, name, sizeof name),
                     threadName);
      stream->Printf("%s\n", kSeparator);
      break;
    }
    case kDumpOtherRoot:
      stream->Printf("Root ");
      describeObject(d, object);
      break;
    case kDumpObject:
    case kDumpArray:
      describeObject(d, object);
      break;
    default: break;
  }
}

struct ooReportMarked {
  ooMemory* fHeap;

  // Reports object blocks whose mark bit is set. The bit is taken as it stands here, while the
  // listing compares it with the heap's fMarkedValue. Blocks without a class are passed over.
  OO_NO_SANITIZE_ADDRESS bool Block(u32* header, bool inSubHeap) {
    if (ooHeapBlock_Type(header) != ooHeapBlockHeader::kObject || (*header & ooHeapBlockHeader::kMarked) == 0) return true;
    ooObject* object = (ooObject*)(header + 1);
    ooClass* klass = classOf(object);
    if (klass == 0) return true;
    // Only arrays of references are reported as kDumpArray. Arrays of primitives go out as
    // kDumpObject; dumpEvent describes both through the same function.
    bool references = klass->IsArray() && (klass->fInternal & ooClass::REFERENCES) != 0;
    ooHeapDump_Report(references ? kDumpArray : kDumpObject, object);
    return true;
  }
  bool SubHeapEnd(u32* closer) { return true; }
};

// ---------------------------------------------------------------------------------
// Free totals and footer checks shared by the statistics and the listing

struct ooFreeWalk {
  ooOutputStream* fStream;
  u32 fFree;

  // Adds up free blocks, including those inside sub-heaps, and compares the size kept at the end
  // of a block with the one in its header. The check covers only free and raw blocks over 52 bytes
  // outside sub-heaps. A mismatch is printed and the walk goes on.
  OO_NO_SANITIZE_ADDRESS bool Block(u32* header, bool inSubHeap) {
    u32 type = ooHeapBlock_Type(header);
    u32 size = ooHeapBlock_Size(header);
    if (type == ooHeapBlockHeader::kFree) fFree += size;
    if (size > 52 && !inSubHeap && (type == ooHeapBlockHeader::kFree || type == ooHeapBlockHeader::kRaw)) {
      u32 footer = *ooHeapBlock_Footer(header);
      if (footer != size) {
        fStream->Printf(type == ooHeapBlockHeader::kFree ? "0x%08X BLOCK CORRUPT1 [%d should be %d]\n"
                                                         : "0x%08X BLOCK CORRUPT2 [%d should be %d]\n",
                        (unsigned)(uintptr_t)header, (int)footer, (int)size);
      }
    }
    return true;
  }
  bool SubHeapEnd(u32* closer) { return true; }
};

void enterJavaLock() {
  // Does nothing before a Java heap exists. ooMemory_WriteMemoryProfile holds this lock while it
  // calls ooMemory_WriteStatistics, which takes it again, so the lock has to allow nested entry by
  // one thread.
  if (ooMemory::sJavaHeap != 0) ooCriticalSection_Enter(ooMemory::sJavaHeap->fLock);
}

void leaveJavaLock() {
  if (ooMemory::sJavaHeap != 0) ooCriticalSection_Leave(ooMemory::sJavaHeap->fLock);
}

// The detail passes: two marking-only collections with the callback installed.
void dumpDetail(ooMemory* heap, ooOutputStream* stream, int xml) {
  // Only the presence of the variable counts; an empty value also turns primitive fields on.
  const char* primitives = getenv("QUIRNDUMPPRIMITIVES");
  ooDumpState state = {heap, stream, false, false, 0, primitives != 0};
  if (xml) stream->Printf("<RootObjects>\n");
  else printHeader(stream, "                       ROOT OBJECTS\n", "");
  // The state is in place before the callback is installed, so no event can arrive without it. At
  // the end they are cleared in reverse order, because state dies with this function and a pointer
  // left behind would dangle.
  sDump = &state;
  ooMemory_sDumpCallback = dumpEvent;
  // The dump's collections only mark: they run even while collection is held off (at exit).
  u32 disabled = heap->fGCDisabled;
  heap->fGCDisabled = 0;
  ooMemory::RequestGC(heap, kGCMarkOnly);
  if (xml) stream->Printf("</RootObjects>\n");

  if (xml) stream->Printf("<DetailView>\n");
  else printHeader(stream, "                       ALL OBJECTS\n", "");
  // Switches dumpEvent and ooHeapDump_ReportMarked from roots to objects. It must be set before
  // the second collection starts.
  state.fAllObjects = true;
  state.fLastMethod = 0;
  ooMemory::RequestGC(heap, kGCMarkOnly);
  heap->fGCDisabled = disabled;
  if (xml) stream->Printf("</DetailView>\n");
  else stream->Printf("%s\n", kSeparator);
  ooMemory_sDumpCallback = 0;
  sDump = 0;
}

}  // namespace

void ooHeapDump_ReportMarked(ooMemory* heap) {
  // Spares the heap walk when nobody would use it. In the root pass fAllObjects is still false, so
  // without an active JVMPI dump the function returns at once; in the second pass, or for JVMPI,
  // it walks the heap.
  if (ooMemory_sDumpCallback == 0 || ((sDump == 0 || !sDump->fAllObjects) && !sJVMPIHeapDumpActive)) return;
  ooReportMarked visitor = {heap};
  walkHeap(heap, visitor);
}

void ooMemory_WriteStatistics(ooMemory* heap, ooOutputStream* stream, int detail, int xml) {
  enterJavaLock();
  // Collecting first keeps garbage that can be freed out of the figures.
  ooMemory::RequestGC(heap, kGCFull);

  ooFreeWalk walk = {stream, 0};
  walkHeap(heap, walk);
  // The heap may be the native one, whose lock is not the Java lock held already. The two counters
  // are read together under it so that their difference fits one moment.
  ooCriticalSection_Enter(heap->fLock);
  u32 reported = heap->fHeapSize - heap->fUsed;
  ooCriticalSection_Leave(heap->fLock);
  // Sets the sum of the free blocks actually found beside the figure from the heap's counters, so
  // that a drift between them can be seen.
  stream->Printf("actualFreeMem : %d (reported: %d)\n", (int)walk.fFree, (int)reported);

  // Read once, so the allocation, the clearing and the table's limit agree even if the global is
  // changed meanwhile.
  u32 capacity = ooMemory_sStatisticsCapacity;
  ooStatEntry* table = (ooStatEntry*)ooSysMem_AllocateChunk(capacity * sizeof(ooStatEntry));
  // Without a table only the statistics are dropped. The detail dump further down does not need it
  // and still runs.
  if (table == 0) {
    if (xml) {
      stream->Printf("<ClassView>\n");
      stream->Printf("/t<ErrorMsg>\n");
      stream->Printf("/tOut of memory, can't create memory statistics.\n");
      stream->Printf("/t</ErrorMsg>\n");
      stream->Printf("</ClassView>\n");
    } else {
      stream->Printf("Out of memory, can't create memory statistics.\n");
    }
  } else {
    memset(table, 0, capacity * sizeof(ooStatEntry));
    ooStatistics stats = {table, capacity, 0, 0, 0};
    ooCountBlocks counter = {heap, &stats};
    walkHeap(heap, counter);
    sortByBytes(&stats);
    char name[256];
    if (xml) {
      stream->Printf("<ClassView>\n");
      // The decrement sits in the condition because i is unsigned: the body sees fUsed - 1 down to
      // 0, and an empty table gives no rounds.
      for (u32 i = stats.fUsed; i-- > 0;) {
        // Class names reach an attribute escaped: "<native>"-style tags and odd names stay well-formed.
        stream->Printf("\t<instance name=\"");
        ooXML_WriteEscaped(stream, entryName(table[i], name, sizeof name));
        stream->Printf("\" count=\"%i\" size=\"%i\"/>\n", (int)table[i].fCount, (int)table[i].fBytes);
      }
      stream->Printf("</ClassView>\n");
    } else {
      printHeader(stream, "          SORTED BY AMOUNT OF MEMORY CURRENTLY USED\n", "Class, Memory Used (bytes), Object Count\n");
      for (u32 i = stats.fUsed; i-- > 0;) {
        stream->Printf("%s, %i, %i\n", entryName(table[i], name, sizeof name), (int)table[i].fBytes, (int)table[i].fCount);
      }
      // Reorders the same table in place, so the listing by size has to be finished by now.
      // printNativeTable looks only at keys and does not mind the new order.
      sortByNameDescending(&stats);
      printHeader(stream, "                    SORTED BY CLASS NAME\n", "Class, Memory Used (bytes), Object Count\n");
      // Collects the native entries as the loop passes them. With natives at indexes 5, 4 and 3,
      // the first two only add to the sum and the line is printed at index 3.
      ooStatEntry natives = {kRawTag, 0, 0};
      for (u32 i = stats.fUsed; i-- > 0;) {
        if (table[i].fKey <= kNativeTagLimit) {
          natives.fCount += table[i].fCount;
          natives.fBytes += table[i].fBytes;
          // The native entries sort together: their sum prints once, after the last of them.
          if (i > 0 && table[i - 1].fKey <= kNativeTagLimit) continue;
          stream->Printf("%s, %i, %i\n", "<native>", (int)natives.fBytes, (int)natives.fCount);
          continue;
        }
        stream->Printf("%s, %i, %i\n", entryName(table[i], name, sizeof name), (int)table[i].fBytes, (int)table[i].fCount);
      }
      printNativeTable(stream, &stats);
    }
    ooSysMem_DisposeChunk(table);
  }
  if (detail) dumpDetail(heap, stream, xml);
  leaveJavaLock();
}

// ---------------------------------------------------------------------------------
// Memory profile

namespace {

// The objectHeap flag changes only the labels of the first two figures. The caller should hold off
// changes to the heap, since the free lists are followed here.
OO_NO_SANITIZE_ADDRESS void writeHeapSummary(ooOutputStream* stream, ooMemory* heap, bool objectHeap) {
  stream->Printf("%s\n", kSeparator);
  if (objectHeap) {
    stream->Printf("Object Heap size                  : %d\n", (int)heap->fHeapSize);
    stream->Printf("Object Heap used                  : %d\n", (int)heap->fUsed);
  } else {
    stream->Printf("Heap size                         : %d\n", (int)heap->fHeapSize);
    stream->Printf("Heap used                         : %d\n", (int)heap->fUsed);
  }
  stream->Printf("Total free memory                 : %d\n", (int)(heap->fHeapSize - heap->fUsed));
  stream->Printf("Largest free chunk                : %d\n", (int)ooMemory::LargestFreeBlock(heap, heap->fFreeTree));
  u32 smallTotal = 0;
  for (u32 i = 0; i < kSmallClassCount; i++) {
    u32 blocks = 0;
    // A free small block keeps the address of the next one in the word after its header. The lists
    // have to be walked because no count is read from the heap.
    for (u32* block = heap->fSmallFree[i]; block != 0; block = (u32*)(uintptr_t)block[1]) blocks++;
    u32 blockSize = ooHeapBlock_SmallSize(i);
    if (blocks != 0) stream->Printf("Available %d byte blocks          : %d\n", (int)blockSize, (int)blocks);
    // Three free blocks of 16 bytes add 48. Sizes with no free block add 0 and print no line.
    smallTotal += blocks * blockSize;
  }
  stream->Printf("Total free memory in small blocks : %d\n", (int)smallTotal);
}

u64 nowMillis() {
  struct timeval now;
  gettimeofday(&now, 0);
  // Widened to 64 bits before multiplying, so that the seconds cannot overflow a 32-bit type. 12
  // seconds and 345678 microseconds give 12345.
  return (u64)now.tv_sec * 1000 + (u64)now.tv_usec / 1000;
}

}  // namespace

void ooMemory_WriteMemoryProfile(int detail, int xml, const char* base) {
  // The first name found wins: the argument, then the environment, then the option, then a fixed
  // default.
  if (base == 0) base = getenv("QUIRNMEMPROFILE");
  if (base == 0) base = ooOptions::sInstance.fMemProfileFile;
  if (base == 0) base = "quirnmem.prof";
  char name[1000];
  // The mask keeps the low 31 bits of the time, so the suffix is never negative as an int. It
  // starts over after about 24.8 days, and two calls within one millisecond produce the same name.
  ooFormat_snprintf(name, sizeof name, "%s-%d", base, (int)(nowMillis() & 0x7FFFFFFF));
  // A new file by design: made exclusively, never through a link.
  i32 fd = ooFileIO_OpenPrivate(name, "wx");
  if (fd >= 0) ooFormat_printf("Writing memory profile information to %s.\n", name);
  else ooFormat_printf("Error opening memory profile output file %s.\n", name);
  // If the file could not be opened, for instance because the name exists, the profile goes to
  // standard output instead.
  ooFDOutputStream stream(fd >= 0 ? fd : 1);

  enterJavaLock();
  ooMemory* native = ooMemory::sNativeHeap;
  ooMemory* java = ooMemory::sJavaHeap;
  if (!xml && native != 0) {
    // The summaries come before the statistics on purpose of order: ooMemory_WriteStatistics
    // collects first, so these figures show the heaps as they were before that.
    writeHeapSummary(&stream, native, false);
    // One heap may serve as both. Comparing the pointers keeps it from being reported twice, here
    // and for the statistics below.
    if (java != 0 && java != native) writeHeapSummary(&stream, java, true);
    stream.Printf("%s\n", kSeparator);
  }
  if (native != 0) ooMemory_WriteStatistics(native, &stream, detail, xml);
  if (java != 0 && java != native) ooMemory_WriteStatistics(java, &stream, detail, xml);
  if (!xml) stream.Printf("%s\n", kSeparator);
  leaveJavaLock();
}

// ---------------------------------------------------------------------------------
// Block listing

namespace {

struct ooListing {
  ooMemory* fHeap;
  ooOutputStream* fStream;
  // Counts footer mismatches only. A bad vtable or class pointer ends the walk instead of adding
  // to it.
  u32 fCorrupt;

  OO_NO_SANITIZE_ADDRESS bool Block(u32* header, bool inSubHeap) {
    ooOutputStream* stream = fStream;
    u32 type = ooHeapBlock_Type(header);
    u32 size = ooHeapBlock_Size(header);
    // The address after the header word, which for an object is the object's own address. The
    // corruption messages give the header's address, four bytes lower.
    unsigned address = (unsigned)(uintptr_t)(header + 1);
    switch (type) {
      case ooHeapBlockHeader::kFree:
        // Labelled by size alone, and only while the small-block heap is in use.
        if (size >= 8 && size <= kSmallLimit && !ooMemory::sNoSmallHeap) stream->Printf("0x%08X SFREE [%d]\n", address, (int)size);
        else stream->Printf("0x%08X FREE [%d]\n", address, (int)size);
        checkFooter(header, size, inSubHeap, "0x%08X BLOCK CORRUPT1 [%d should be %d]\n");
        return true;
      case ooHeapBlockHeader::kRaw:
        stream->Printf("0x%08X RAW [%d]\n", address, (int)size);
        checkFooter(header, size, inSubHeap, "0x%08X BLOCK CORRUPT2 [%d should be %d]\n");
        return true;
      case ooHeapBlockHeader::kSubHeap:
        stream->Printf("0x%08X SHEAP [%d]\n", address, (int)size);
        return true;
      default:
        break;
    }
    ooObject* object = (ooObject*)(header + 1);
    u32 vtable = object->fVTable & kVTableAddressMask;
    bool small = size <= kSmallLimit;
    // Space that has been set aside as an object but has no vtable yet. There is no class to
    // describe, so the walk moves on to the next block.
    if (vtable == 0) {
      stream->Printf("  PARTIAL%sOBJECT 0x%08X : %d\n", small ? "SMALL " : "", address, (int)size);
      return true;
    }
    // What counts as marked depends on the heap's current fMarkedValue, so the bit is compared
    // with it and not just tested.
    bool live = (*header & ooHeapBlockHeader::kMarked) == fHeap->fMarkedValue;
    // The line is left open here. describe or one of the *BAD* messages must finish it with a
    // newline.
    stream->Printf("0x%08X %sOBJ%s [%d]%s", address, small ? "S" : "", (*header & ooHeapBlockHeader::kYoung) != 0 ? "E" : "",
                   (int)size, live ? "" : " DEAD");
    // The vtable is about to be read through, so its address must lie in a segment of one of these
    // heaps. If not, the block is taken as unreadable and false ends the whole listing.
    if (!ooMemory::InSegment(fHeap, vtable) && !ooMemory::InSegment(ooMemory::sSystemHeap, vtable) &&
        !ooMemory::InSegment(ooMemory::sNativeHeap, vtable)) {
      stream->Printf(" fVTable = 0x%08X *BAD*\n", (unsigned)vtable);
      return false;
    }
    ooClass* klass = ((ooVTable*)(uintptr_t)vtable)->fClass;
    // A class record is itself an object, so the pointer can be checked like one before describe
    // reads its fields.
    if (!isHeapObject(fHeap, klass)) {
      stream->Printf(" fClass = 0x%08X *BAD*\n", (unsigned)(uintptr_t)klass);
      return false;
    }
    describe(object, klass);
    // A medium object in a sub-heap has its footer tagged.
    u32 footer = size > 52 ? *ooHeapBlock_Footer(header) : size;
    if (inSubHeap) footer &= ~kMediumTag;
    if (footer != size) {
      stream->Printf("0x%08X BLOCK CORRUPT3 [%d should be %d] [0x%08X]\n", (unsigned)(uintptr_t)header,
                     (int)footer, (int)size, (unsigned)(uintptr_t)ooHeapBlock_Footer(header));
      fCorrupt++;
    }
    return true;
  }

  bool SubHeapEnd(u32* closer) {
    fStream->Printf("0x%08X ++++++ HEAP MAGIC END ++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++\n",
                    (unsigned)(uintptr_t)closer);
    return true;
  }

  // The format must take the header address, the footer found and the expected size, in that
  // order.
  OO_NO_SANITIZE_ADDRESS void checkFooter(u32* header, u32 size, bool inSubHeap, const char* format) {
    if (inSubHeap || size <= 52) return;
    u32 footer = *ooHeapBlock_Footer(header);
    if (footer == size) return;
    fStream->Printf(format, (unsigned)(uintptr_t)header, (int)footer, (int)size);
    fCorrupt++;
  }

  // Completes the line begun in Block and may add further lines for what the object refers to.
  // Each kind returns from its own branch, and only ordinary objects reach the reference table at
  // the end.
  OO_NO_SANITIZE_ADDRESS void describe(ooObject* object, ooClass* klass) {
    ooOutputStream* stream = fStream;
    char name[256], other[256];
    stream->Printf(" %s", nameOfClass(klass, name, sizeof name));
    if (isString(fHeap, object)) {
      ooString* string = (ooString*)object;
      u32 flags = string->fUTFLengthFlags;
      stream->Printf(" [%s%s%s]", (flags & kStringConstant) != 0 ? "C" : "", (flags & kStringInline) != 0 ? "F" : "",
                     (flags & kStringWeakIntern) != 0 ? "G" : "");
      stream->Printf(" [%d:%d]", (int)string->fCharLength, (int)ooString_UTFLength(string));
      if (string->fUnicodeOffset != 0) stream->Printf(" [offs:%d]", (int)string->fUnicodeOffset);
      if (string->fUnicodeChars != 0) stream->Printf(" [chars:0x%08X]", (unsigned)(uintptr_t)string->fUnicodeChars);
      // The field can also hold 0xFFFFFFFF, which is not the address of a text, so both values are
      // ruled out before the text is copied.
      if (string->fUTFText != 0 && string->fUTFText != (u8*)0xFFFFFFFF) {
        ooString_CopyUTF8(string, other, sizeof other);
        stream->Printf(" UTF:0x%08X", (unsigned)(uintptr_t)string->fUTFText);
        stream->Printf(" \"%s\"", other);
      }
      stream->Printf("\n");
      return;
    }
    stream->Printf("\n");
    if ((klass->fMoreFlags & kReferenceKinds) != 0) {
      static const char* const kFields[] = {"target", "queue"};
      for (const char* field : kFields) {
        u32 offset = fieldOffset(klass, field);
        ooObject* value = offset != 0 ? *(ooObject**)((u8*)object + offset) : 0;
        stream->Printf(" [target:0x%08X] %s\n", (unsigned)(uintptr_t)value, nameOfObjectClass(value, other, sizeof other));
      }
      return;
    }
    if (klass->IsArray()) {
      // Elements of a primitive array are not references, so only the class name is shown for it.
      if ((klass->fInternal & ooClass::REFERENCES) == 0) return;
      ooArray* array = (ooArray*)object;
      stream->Printf(" ARRAY 0x%08X:%d\n", (unsigned)(uintptr_t)array, (int)array->fLength);
      for (i32 i = 0; i < array->fLength; i++) {
        ooObject* element = array->fObject[i];
        if (element != 0) {
          stream->Printf(" [%d:0x%08X] %s\n", (int)i, (unsigned)(uintptr_t)element, nameOfObjectClass(element, other, sizeof other));
        }
      }
      return;
    }
    if (isClassObject(fHeap, object)) {
      ooClass* described = (ooClass*)object;
      u32 entries = 0;
      ooJClass* jclass = 0;
      // The record must be large enough to be an ooJClass before it is cast; a shorter one would
      // be read past its end. Otherwise jclass stays null and entries stays 0, which keeps the
      // loop below from touching it.
      if (!described->IsArray() && !described->IsPrimitive() && described->fRecordSize >= sizeof(ooJClass)) {
        jclass = static_cast<ooJClass*>(described);
        // Element 0 of the constant array holds the number of entries, so the real entries start
        // at 1.
        entries = jclass->fConstants != 0 && jclass->fTags != 0 ? jclass->fConstants[0] : 0;
      }
      stream->Printf(" CLASS %s [%d]\n", nameOfClass(described, other, sizeof other), (int)entries);
      for (u32 i = 1; i < entries; i++) {
        u8 tag = jclass->fTags[i] & (u8)~ooJClass::kResolved;
        // A class entry qualifies only once resolved, while a string entry qualifies with or
        // without the resolved bit. The isHeapObject test then drops values that are not objects,
        // such as those not yet resolved.
        bool reference = tag == ooJClass::kString || jclass->fTags[i] == (ooJClass::kClass | ooJClass::kResolved);
        ooObject* value = (ooObject*)(uintptr_t)jclass->fConstants[i];
        if (!reference || value == 0 || !isHeapObject(fHeap, value)) continue;
        stream->Printf(" [%d] 0x%08X:%s\n", (int)i, (unsigned)(uintptr_t)value, nameOfObjectClass(value, other, sizeof other));
      }
      if (described->fReflectionCache != 0) {
        for (u32 i = 0; i < 8; i++) {
          ooObject* value = (ooObject*)(uintptr_t)described->fReflectionCache[i];
          if (value != 0) {
            stream->Printf(" [cache:%d] 0x%08X %s\n", (int)i, (unsigned)(uintptr_t)value, nameOfObjectClass(value, other, sizeof other));
          }
        }
      }
      return;
    }
    // The table gives the byte offsets of the object's reference fields, so no field records are
    // needed. The number printed is the position in this table, not the offset.
    for (u32 i = 0; i < klass->fGCTableSize && klass->fGCTable != 0; i++) {
      ooObject* value = *(ooObject**)((u8*)object + klass->fGCTable[i]);
      if (value != 0) stream->Printf(" [%d] 0x%08X:%s\n", (int)i, (unsigned)(uintptr_t)value, nameOfObjectClass(value, other, sizeof other));
    }
  }
};

}  // namespace

// Takes no lock itself, so the caller must keep the heap still; ooMemory_DumpConstantStrings holds
// the heap's lock around the call. If the walk stops at a bad block, the closing line and the
// count so far are still printed.
void ooMemory_PrintHeap(ooMemory* heap, ooOutputStream* stream) {
  stream->Printf("%s\n", kSeparator);
  ooListing listing = {heap, stream, 0};
  walkHeap(heap, listing);
  stream->Printf("%s\n", kSeparator);
  if (listing.fCorrupt != 0) stream->Printf("**************> CORRUPT BLOCKS : %d\n", (int)listing.fCorrupt);
}

// ---------------------------------------------------------------------------------
// Requests

void ooMemory_CollectGarbage(int compact) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0) return;
  ooCriticalSection_Enter(heap->fLock);
  ooMemory::RequestGC(heap, compact ? kGCFullCompact : kGCFull);
  ooCriticalSection_Leave(heap->fLock);
  // Done after this function has released the heap lock, so a finalizer thread woken here does not
  // run straight into it.
  ooMemory::WakeFinalizer(heap);
}

void ooMemory_DumpConstantStrings() {
  ooMemory* heap = ooMemory::sJavaHeap;
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  if (heap == 0) return;
  ooFDOutputStream out(1);
  // Held over both parts so that the table and the heap listing show the same state. The string
  // addresses printed first can be looked up in the listing, which prints the same object
  // addresses together with the text.
  ooCriticalSection_Enter(heap->fLock);
  out.Printf("%s\n", kSeparator);
  // The checks on nameSpace and its table sit in the loop condition, so with either missing the
  // table is skipped but the heap is still listed.
  for (u32 bucket = 0; nameSpace != 0 && nameSpace->fConstStrHT != 0 && bucket < nameSpace->fConstStrTabSize; bucket++) {
    ooString* string = nameSpace->fConstStrHT[bucket];
    if (string == 0) continue;
    out.Printf("fConstStrHT[%d]\n", (int)bucket);
    // Strings in one bucket are chained through fLink, which holds a 32-bit address; zero ends the
    // chain.
    for (; string != 0; string = (ooString*)(uintptr_t)string->fLink) {
      out.Printf("  str=0x%08X ", (unsigned)(uintptr_t)string);
      if (string->fLink != 0) out.Printf("  link=0x%08X ", (unsigned)string->fLink);
      out.Printf("\n");
    }
  }
  ooMemory_PrintHeap(heap, &out);
  out.Printf("%s\n", kSeparator);
  ooCriticalSection_Leave(heap->fLock);
}

void ooMemory_TraceCollection() {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0) return;
  ooFDOutputStream out(1);
  ooCriticalSection_Enter(heap->fLock);
  // An untraced collection clears out old garbage first, so the traced one that follows shows
  // mainly what is in use.
  ooMemory::RequestGC(heap, kGCFull);
  ooMemory::sTraceStream = &out;
  ooMemory::RequestGC(heap, kGCFull);
  // The stream is a local object. The pointer has to be cleared before returning, and before the
  // lock is released, or a later collection would write to a stream that no longer exists.
  ooMemory::sTraceStream = 0;
  ooCriticalSection_Leave(heap->fLock);
}

// ---------------------------------------------------------------------------------
// Out-of-memory report

void ooMemory_WriteOutOfMemoryTail(ooOutputStream* stream) {
  stream->Printf("%s\n", kSeparator);
  stream->Printf("Thread performing GC : %s\n", ooThread_GetCurrentName());
  ooThreadUnix* thread = ooThread_GetCurrent();
  // The stack trace is left out when the caller is not a thread known to the VM.
  if (thread != 0) {
    ooFrameIterator frames(thread);
    frames.PrintStackTrace(stream);
  }
  stream->Printf("%s\n", kSeparator);
  ooMemory* native = ooMemory::sNativeHeap;
  ooMemory* java = ooMemory::sJavaHeap;
  // Asks for the XML form without detail, so the two marking passes of dumpDetail are not run
  // here.
  if (native != 0) ooMemory_WriteStatistics(native, stream, 0, 1);
  if (java != 0 && java != native) ooMemory_WriteStatistics(java, stream, 0, 1);
}
