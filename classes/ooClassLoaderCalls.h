// The NameSpace's calls into Java class loaders and java/io/ByteArrayInputStream, gathered so
// that they can be routed through the table of well-known references. Each runs Java code:
// call them without "NameSpace::Lock" held; each throws what the Java code throws and may
// collect (the caller protects what it holds).
#ifndef OO_CLASS_LOADER_CALLS_H
#define OO_CLASS_LOADER_CALLS_H

struct ooArray;
struct ooClass;
struct ooNameSpace;
struct ooObject;
struct ooString;

// java/lang/ClassLoader "handleLoadClass" "(Ljava/lang/String;Z)Ljava/lang/Class;".
ooClass* ooClassLoaderCall_HandleLoadClass(ooNameSpace* nameSpace, ooObject* loader, ooString* name, int resolve);
// "handleLoadClassNoSystem" "(Ljava/lang/String;)Ljava/lang/Class;".
ooClass* ooClassLoaderCall_HandleLoadClassNoSystem(ooNameSpace* nameSpace, ooObject* loader, ooString* name);
// "findLoadedClass" "(Ljava/lang/String;)Ljava/lang/Class;", called virtually.
ooClass* ooClassLoaderCall_FindLoadedClass(ooNameSpace* nameSpace, ooObject* loader, ooString* name);
// "findArrayClass" "(Ljava/lang/String;)Ljava/lang/Class;".
ooClass* ooClassLoaderCall_FindArrayClass(ooNameSpace* nameSpace, ooObject* loader, ooString* name);
// "insertArrayClass" "(Ljava/lang/String;Ljava/lang/Class;)V".
void ooClassLoaderCall_InsertArrayClass(ooNameSpace* nameSpace, ooObject* loader, ooString* name, ooClass* klass);
// "getResourceAsStream" "(Ljava/lang/String;)Ljava/io/InputStream;".
ooObject* ooClassLoaderCall_GetResourceAsStream(ooNameSpace* nameSpace, ooObject* loader, ooString* name);
// A new java/io/ByteArrayInputStream over bytes ("<init>" "([B)V").
ooObject* ooClassLoaderCall_NewByteArrayInputStream(ooNameSpace* nameSpace, ooArray* bytes);

#endif
