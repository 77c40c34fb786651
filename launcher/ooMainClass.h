// The main class of a run: loaded through the NameSpace, its main method found, and called
// with the program arguments as a String[].
#ifndef OO_MAIN_CLASS_H
#define OO_MAIN_CLASS_H

struct ooClass;
struct ooMethod;
struct ooOptions;

// Loads, links and initialises the class (slash or dot form), first making the Java system
// class loader when there is a secure class path; a failure throws.
ooClass* ooVM_LoadMainClass(const char* name);
// The class's own or inherited "main" "([Ljava/lang/String;)V", static or not; 0 when none.
ooMethod* ooVM_FindMainMethod(ooClass* mainClass);
bool ooMethod_IsPublicStatic(ooMethod* method);
// Makes the argument array (kept in the record as a global reference; the collected texts
// are freed) and calls main with it; an exception of main is thrown on.
void ooVM_CallMain(ooMethod* method, ooOptions* record);

#endif
