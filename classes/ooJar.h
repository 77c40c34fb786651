// Raw-deflate decompression shared by the class-archive and JAR readers, and the manifest
// attributes that -jar applies. One inflate stream serves the whole VM; it is touched only
// with the Java heap's "Memory::AllocLock" held.
#ifndef OO_JAR_H
#define OO_JAR_H

#include "platform/ooTypes.h"

// Inflates one complete raw deflate stream (no zlib or gzip wrapper) of sourceLength bytes
// into exactly targetLength bytes. False for a null buffer, no Java heap yet, a damaged or
// cut stream, trailing input after its end, or any other output size.
bool ooJar_Inflate(u32 sourceLength, const u8* source, u32 targetLength, u8* target);

// The value of the first header named name (case-insensitive) in a NUL-terminated manifest
// text, in a new[] block the caller frees; 0 when absent or empty. A header starts a line
// and has ':' right after its name, so a longer name or text inside a value never matches;
// blanks follow; the value runs to CR, LF or the end, and on through every following line
// that begins with a blank (the blank dropped: writers fold lines at 72 bytes that way).
// A manifest with a continuation line that continues no header (the first line, or one right
// after an empty line) is malformed: 0 for every name.
char* ooJar_FindAttribute(const char* manifest, const char* name);

// Splits a "Main-Class-Args" value in place and appends the pieces (at most 52) to the
// program arguments. Blanks and tabs separate; "..." keeps blanks; a quote inside an
// argument restarts it after the quote.
void ooJar_AddMainClassArgs(char* value);

// Splits a "System-Properties" value in place at ',' into key=value pairs (blanks and tabs
// before a key skipped; no '=' gives the empty value; empty keys dropped) and hands each
// to sink.
typedef void (*ooJarPropertySink)(void* context, const char* key, const char* value);
void ooJar_SplitSystemProperties(char* value, ooJarPropertySink sink, void* context);

// Applies the manifest of the archive at archivePath for -jar: nothing unless it names
// "Main-Class"; then "Main-Class-Args" go to the program arguments, "Class-Path" to the class
// path as non-boot entries (ooClassPath_AddManifestClassPath), and "System-Properties" to
// java/lang/System.properties. Returns the "Main-Class" value in a new[] block the caller
// frees, or 0.
char* ooJar_ApplyManifest(const char* manifest, const char* archivePath);

#endif
