// Class sources: one per QAR archive, JAR (or ZIP) file or directory on the class path. Each
// finds a class's or resource's bytes, may say where a resource lies on disk, loads its
// archive's preloaded-class bundle once, and names itself by an interned String. A source owns
// its handle; it is fully built before it is linked into a class path and never unlinked
// until the class path is destroyed.
#ifndef OO_CLASS_SOURCE_H
#define OO_CLASS_SOURCE_H

#include "objects/ooObject.h"
#include "platform/ooTypes.h"

struct ooDirectoryEntry;
struct ooJarFile;
struct ooNameSpace;
struct ooQARFile;
struct ooString;

// Layout (i386): 0 vtable  4 fIsBoot  8 fNext. Virtual slots in this order: destructor,
// deleting destructor, LoadPreloadedClasses, FindClass, FindResource, GetResourcePath,
// GetPath. The data/length pairs follow the class path's buffer convention (ooClassPath.h).
struct ooClassSource {
  u8 fIsBoot;              // the source belongs to the boot class path
  ooClassSource* fNext;    // next source in search order; 0 at the end

  explicit ooClassSource(bool isBoot) : fIsBoot(isBoot ? 1 : 0), fNext(0) {}
  virtual ~ooClassSource() {}

  // Hands the archive's preloaded-class bundle to the namespace, at most once; skip: nothing.
  virtual void LoadPreloadedClasses(ooNameSpace* nameSpace, int skip) = 0;
  // Never throw: an absent, unreadable or unusable entry answers false.
  virtual bool FindClass(const char* className, u8** data, u32* length) = 0;
  virtual bool FindResource(const char* resourceName, u8** data, u32* length) = 0;
  // The resource's file path into *buffer (capacity *size; out: the path's length).
  virtual bool GetResourcePath(const char* resourceName, char** buffer, u32* size) = 0;
  // The interned name of the source; 0 when it has none.
  virtual ooString* GetPath() = 0;
};

OO_ASSERT_OFFSET(ooClassSource, fIsBoot, 4)
OO_ASSERT_OFFSET(ooClassSource, fNext, 8)

struct ooQARClassSource : ooClassSource {
  ooQARFile* fHandle;      // owned: closed and freed by the destructor
  u8 fBundleLoaded;

  ooQARClassSource(ooQARFile* handle, bool isBoot);
  ~ooQARClassSource() override;
  void LoadPreloadedClasses(ooNameSpace* nameSpace, int skip) override;
  bool FindClass(const char* className, u8** data, u32* length) override;
  bool FindResource(const char* resourceName, u8** data, u32* length) override;
  bool GetResourcePath(const char* resourceName, char** buffer, u32* size) override;
  ooString* GetPath() override;
};

struct ooJarClassSource : ooClassSource {
  ooJarFile* fHandle;      // owned: closed and freed by the destructor
  u8 fBundleLoaded;
  u8* fOwnedBytes;         // the file read whole for a memory handle (-Xfastloadjars); 0 else

  ooJarClassSource(ooJarFile* handle, bool isBoot);
  ~ooJarClassSource() override;
  void LoadPreloadedClasses(ooNameSpace* nameSpace, int skip) override;
  bool FindClass(const char* className, u8** data, u32* length) override;
  bool FindResource(const char* resourceName, u8** data, u32* length) override;
  bool GetResourcePath(const char* resourceName, char** buffer, u32* size) override;
  ooString* GetPath() override;
};

struct ooDirectoryClassSource : ooClassSource {
  ooDirectoryEntry* fEntry;  // owned: freed by the destructor

  ooDirectoryClassSource(ooDirectoryEntry* entry, bool isBoot);
  ~ooDirectoryClassSource() override;
  void LoadPreloadedClasses(ooNameSpace* nameSpace, int skip) override;
  bool FindClass(const char* className, u8** data, u32* length) override;
  bool FindResource(const char* resourceName, u8** data, u32* length) override;
  bool GetResourcePath(const char* resourceName, char** buffer, u32* size) override;
  ooString* GetPath() override;
};

// Whether a file of that name exists, and whether it is a regular file (names are taken
// under the -Xjail mapping; MustComplete is released around the call).
bool ooClassSource_Exists(const char* path);
bool ooClassSource_IsRegularFile(const char* path);

// Interns a path text of length bytes: as modified UTF-8 when it is well formed, else byte by
// byte, so that no file name makes interning fail. May allocate and throw OutOfMemoryError.
ooString* ooClassSource_InternPath(ooNameSpace* nameSpace, const char* text, u32 length);

#endif
