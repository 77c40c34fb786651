// Class records read from a class file or a pre-parsed image: the common record plus the
// constant pool. Tag bytes and value words are one allocation released through fTags.
#ifndef OO_JCLASS_H
#define OO_JCLASS_H

#include "classes/ooClass.h"

struct ooClassReader;
struct ooImageTables;
struct ooClassAnnotations;
struct ooFieldAnnotations;
struct ooMethodAnnotations;
struct ooThrowsList;

// Layout (i386, 236 bytes): the ooClass record (0-219), 220 fConstants, 224 fTags,
// 228 fAnnotations, 232 fEnclosingClassIndex(16), 234 fEnclosingNameAndTypeIndex(16).
struct ooJClass : ooClass {
  // Constant-pool value words, word 0 = entry count. An unresolved kClass entry holds the
  // interned class name, a resolved one the class record; unresolved member references hold
  // two u16 indexes {class, name-and-type}, resolved ones the ooMethod or ooField record.
  u32* fConstants;
  u8* fTags;               // one tag byte per entry; bit 7 set once the entry is resolved
  ooClassAnnotations* fAnnotations;  // 0 until the first Signature or annotation is stored
  u16 fEnclosingClassIndex;
  u16 fEnclosingNameAndTypeIndex;  // 0 when absent

  // Constant-pool tags (class-file values).
  enum : u8 {
    kUtf8 = 1,
    kInteger = 3,
    kFloat = 4,
    kLong = 5,
    kDouble = 6,
    kClass = 7,
    kString = 8,
    kFieldref = 9,
    kMethodref = 10,
    kInterfaceMethodref = 11,
    kNameAndType = 12,
    kResolved = 0x80,
  };

  // Bytes booked for a pool of n entries: tag bytes rounded up to a word, plus one word each.
  static u32 ConstantPoolBytes(u32 entries) { return ((entries + 3) & ~3u) + 4 * entries; }

  // Parsing (ooJClassParse.cpp: class files and the dispatch; ooJClassPreparsed.cpp:
  // pre-parsed images). Each throws ClassFormatError (or what interning throws) on a fault;
  // the caller holds the record in a GC root and abandons it after a throw.
  // A new class record in the Java heap, stored in *outRecord (a GC root of the caller).
  static ooJClass* Allocate(ooNameSpace* nameSpace, ooObject* classLoader, ooObject* protectionDomain,
                            ooJClass** outRecord);
  // Parses the class bytes into the record; answers the bytes consumed. Without outConsumed
  // the bytes must be exactly one class; with it they may go on (bundles) and the count is
  // stored there too. bytes starting with 0xCAFEBABF are taken only when the archive reader
  // that issued them claims them.
  static u32 Parse(ooJClass* klass, const u8* bytes, u32 length, u32* outConsumed = 0);

  // Class files (ooJClassParse.cpp: header, constant pool, interfaces and class attributes;
  // ooJClassMembers.cpp: fields, static data, methods, code and exceptions). Each reads from
  // where the reader stands and throws ClassFormatError for bytes it cannot take; nested parts
  // (Code, Exceptions) get a reader bounded by their attribute.
  static u32 ParseClassFile(ooJClass* klass, ooClassReader* reader);  // answers this_class
  static void ParseConstantPool(ooJClass* klass, ooClassReader* reader);
  static void ParseInterfaces(ooJClass* klass, ooClassReader* reader);
  static void ParseClassAttributes(ooJClass* klass, ooClassReader* reader);
  static void ParseFields(ooJClass* klass, ooClassReader* reader);
  static void ParseMethods(ooJClass* klass, ooClassReader* reader);
  static void ParseCode(ooJClass* klass, ooClassReader* reader, ooMethod* method);
  static void ParseExceptions(ooJClass* klass, ooClassReader* reader, ooMethod* method);

  // Shared by both parsers (ooJClassMembers.cpp). LayoutStatics allocates fStaticSize zeroed
  // bytes and gives each static field its address in declaration order (4 bytes, 8 for long and
  // double); a CONSTANT field's offset word holds its constant's index until then.
  static void LayoutStatics(ooJClass* klass);
  // Whether the constant at index may initialise a static field of that descriptor.
  static bool ConstantFitsField(ooJClass* klass, u32 index, ooString* descriptor);
  // The marks of instance methods that finalization and serialization look for.
  static void MarkSpecialMethod(ooJClass* klass, ooMethod* method);
  // The throws block of a method with room for count names, pushed on fThrows.
  static ooThrowsList* NewThrowsList(ooJClass* klass, ooMethod* method, u32 count);

  // Pre-parsed images (ooJClassPreparsed.cpp). The reader stands after the magic; the tables
  // are those of the archive reader that issued the image.
  static void ParsePreparsed(ooJClass* klass, ooClassReader* reader, const ooImageTables* tables);
  static void ParsePreparsedConstants(ooJClass* klass, ooClassReader* reader, const ooImageTables* tables);
  static void ParsePreparsedFields(ooJClass* klass, ooClassReader* reader, const ooImageTables* tables);
  static void ParsePreparsedMethods(ooJClass* klass, ooClassReader* reader, const ooImageTables* tables);
  static void ParsePreparsedCode(ooJClass* klass, ooClassReader* reader, ooMethod* method);
  // The symbol of an image text (modified UTF-8, length bytes); checked when the class is
  // verified. Clears the symbol's weak mark. May collect.
  static ooString* InternSymbol(ooJClass* klass, const u8* text, u32 length, ooNameSpace* nameSpace);
  // True when the class's kind of loader has verification on (-verify, -noverify).
  static bool IsVerified(ooJClass* klass);

  // Annotation records (ooJClassAnnotations.cpp): found or made on first use (operator new).
  static ooClassAnnotations* GetAnnotationBlock(ooJClass* klass);
  static ooFieldAnnotations* GetFieldAnnotations(ooJClass* klass, ooField* field);
  static ooMethodAnnotations* GetMethodAnnotations(ooJClass* klass, ooMethod* method);
  // The record or 0; always 0 for primitive and array classes.
  static ooFieldAnnotations* FindFieldAnnotations(ooField* field);
  static ooMethodAnnotations* FindMethodAnnotations(ooMethod* method);

  // Constant-pool resolution (ooResolve.cpp). Each may load classes (and so collect) and
  // throws what loading throws, the lookup errors, IllegalAccessError for a class or member the
  // referring class may not use, and VerifyError for an index that names the wrong kind of entry.
  // kind: 1 invokestatic, 2 invokespecial, other virtual or interface.
  static void ResolveClassRef(ooJClass* klass, u32 index, int initialize);
  static ooString* GetClassRefName(ooJClass* klass, u32 index);
  static ooMethod* ResolveMethodRef(ooJClass* klass, u32 index, int kind, int resolve);
  static ooField* ResolveFieldRef(ooJClass* klass, u32 index, int isStatic, int resolve, int isWrite);
  static ooClass* GetEnclosingClass(ooJClass* klass);
  static ooMethod* GetEnclosingMethod(ooJClass* klass);
};

// One block of the class's fThrows chain (booked as Class Meta): the declared exceptions of
// one method, as interned class names.
struct ooThrowsList {
  ooThrowsList* fNext;
  ooMethod* fMethod;
  u16 fUnused;  // 0
  u16 fCount;
  ooString* fNames[];
};
static_assert(offsetof(ooThrowsList, fCount) == 10 && sizeof(ooThrowsList) == 12, "throws block layout");

OO_ASSERT_OFFSET(ooJClass, fConstants, 220)
OO_ASSERT_OFFSET(ooJClass, fTags, 224)
OO_ASSERT_OFFSET(ooJClass, fAnnotations, 228)
OO_ASSERT_OFFSET(ooJClass, fEnclosingClassIndex, 232)
OO_ASSERT_OFFSET(ooJClass, fEnclosingNameAndTypeIndex, 234)
static_assert(sizeof(ooJClass) == 236, "class record layout");

#endif
