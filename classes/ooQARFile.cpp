// QAR archive handles: open with their messages, class and resource lookups, the bundle and
// the manifest, counts and names under the namespace's lock.
#include "classes/ooQARFile.h"

#include "classes/ooClassSource.h"
#include "classes/ooJar.h"
#include "classes/ooNameSpace.h"
#include "engine/ooLinkFrame.h"
#include "launcher/ooPendingStages.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"

#include <string.h>

// A handle wraps one reader: opening creates it, and a failed open prints the reason, frees it and
// leaves fReader null, which the later calls test before they touch the archive. Class and
// resource lookups share the reader's entry loader and differ in the class flag they ask for.
// Close must come before a second open, because opening overwrites fReader.
void ooQARFile::Open(const char* path, ooNameSpace* nameSpace) {
  fNameSpace = nameSpace;
  fName = nameSpace != 0 && path != 0 ? ooClassSource_InternPath(nameSpace, path, (u32)strlen(path)) : 0;
  fReader = new ooQARReader;
  fReader->OpenFile(path);
  if (!fReader->fOk) {
    ooFormat_printf("[QAR] Failed read qar file \"%s\": %s\n", path, ooQARReader_FailureText(fReader->fFailure));
    // A reader that failed can still hold its file stream, which Close deletes.
    fReader->Close();
    delete fReader;
    fReader = 0;
  }
}

void ooQARFile::OpenMemory(const u8* data, u32 size, ooNameSpace* nameSpace, const char* name) {
  if (name == 0) name = "memsrc";
  fNameSpace = nameSpace;
  fName = nameSpace != 0 ? ooClassSource_InternPath(nameSpace, name, (u32)strlen(name)) : 0;
  fReader = new ooQARReader;
  fReader->OpenMemory(data, size);
  if (!fReader->fOk) {
    ooFormat_printf("[QAR] Failed read memory based qar file \"%s\": %s\n", name,
                    ooQARReader_FailureText(fReader->fFailure));
    fReader->Close();
    delete fReader;
    fReader = 0;
  }
}

void ooQARFile::Close() {
  if (fReader != 0) {
    fReader->Close();
    delete fReader;
    fReader = 0;
  }
  fName = 0;  // interned names live as long as the namespace
}

i32 ooQARFile::LoadClass(const char* className, u32* inOutLength, u8** inOutData) {
  // LoadEntry returns only a bool, so a damaged entry or exhausted memory also ends as
  // kLoadNotFound.
  if (fReader == 0 || !fReader->LoadEntry(className, inOutData, inOutLength, true)) return kLoadNotFound;
  if (ooOptions::sInstance.fVerbose) {
    ooFormat_printf("[loaded %s from %s]\n", className, fName != 0 ? ooString_EnsureUTF8(fName) : "<internal>");
  }
  return kLoadFound;
}

i32 ooQARFile::LoadResource(const char* resourceName, u32* inOutLength, u8** inOutData) {
  if (fReader == 0 || !fReader->LoadEntry(resourceName, inOutData, inOutLength, false)) return kLoadNotFound;
  return kLoadFound;
}

u8* ooQARFile::ReadClassBundle(u32* outLength) {
  // Starting from a null pointer makes LoadEntry allocate the block, which then belongs to the
  // caller.
  u8* data = 0;
  u32 length = 0;
  if (fReader == 0 || !fReader->LoadEntry("!$*01", &data, &length, false)) {
    *outLength = 0;
    return 0;
  }
  *outLength = length;
  return data;
}

char* ooQARFile::ReadManifest() {
  u8* data = 0;
  u32 length = 0;
  if (fReader == 0 || !fReader->LoadEntry("META-INF/MANIFEST.MF", &data, &length, false)) return 0;
  // LoadEntry's block has one byte beyond the length.
  data[length] = 0;
  // The manifest text has to stay allocated until this call returns; it is freed right after.
  char* mainClass = ooJar_ApplyManifest((const char*)data, fName != 0 ? ooString_EnsureUTF8(fName) : 0);
  delete[] data;
  return mainClass;
}

// With a null visitor the reader counts matching entries without building their names.
i32 ooQARFile::GetClassCount() { return VisitNames(kQARClasses, 0, 0); }

i32 ooQARFile::GetResourceCount() { return VisitNames(kQARResources, 0, 0); }

i32 ooQARFile::VisitNames(int mode, ooQARNameVisitor visitor, void* context) {
  if (fReader == 0) return 0;
  // A visitor may throw: the frame leaves the lock.
  ooILinkFrame frame;
  // The visit seeks and reads through the reader's single position, so overlapping visits would
  // disturb each other. Without a namespace no lock is taken here.
  if (fNameSpace != 0) ooCSectionFrame_Push(&frame, fNameSpace->fLock);
  i32 count = fReader->VisitNames(mode, visitor, context);
  if (fNameSpace != 0) ooCSectionFrame_Pop(&frame);
  return count;
}

bool ooOptions_ReadQARMainClass(ooOptions* record, const char* path, char** outName) {
  *outName = 0;
  ooQARFile file;
  memset(&file, 0, sizeof file);
  file.Open(path, ooNameSpace::sInstance);
  // Taken before Close, which clears fReader. An archive that opens but has no manifest still
  // gives true.
  bool opened = file.fReader != 0;
  if (opened) *outName = file.ReadManifest();
  file.Close();
  return opened;
}
