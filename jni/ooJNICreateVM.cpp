// JNI_CreateJavaVM: a host program starts the process's one VM on its own thread. The
// initialisation arguments become a VM command line ("quirn" "-nocmdlineerror" and options);
// the option record keeps pointers into that line, so it lives as long as the process.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "jni/include/jni.h"
#include "jni/ooJNIInvoke.h"
#include "launcher/ooVM.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

static_assert(offsetof(JDK1_1InitArgs, classpath) == 32, "JDK1_1InitArgs layout");
static_assert(offsetof(JDK1_1InitArgs, enableClassGC) == 48, "JDK1_1InitArgs layout");
static_assert(offsetof(JDK1_1InitArgs, debugging) == 64, "JDK1_1InitArgs layout");
static_assert(sizeof(JDK1_1InitArgs) == 72, "JDK1_1InitArgs layout");
static_assert(sizeof(JavaVMInitArgs) == 16, "JavaVMInitArgs layout");

namespace {

int sCreated;  // set by the first call, never cleared: one VM per process

// The command line under construction. Made with the C library before the VM's heaps exist
// and never freed: the options stay referenced for the life of the process.
struct CommandLine {
  char** fVector;
  int fCount;
  int fCapacity;
  bool fFailed;

  void Add(const char* text) {
    char* copy = text != 0 ? strdup(text) : 0;
    if (copy == 0 || (fCount + 1 >= fCapacity && !Grow())) {
      free(copy);
      fFailed = true;
      return;
    }
    fVector[fCount++] = copy;
    fVector[fCount] = 0;
  }
  void AddFormat(const char* format, long value) {
    char text[64];
    snprintf(text, sizeof(text), format, value);
    Add(text);
  }
  bool Grow() {
    int capacity = fCapacity * 2 + 8;
    char** vector = (char**)realloc(fVector, (size_t)capacity * sizeof(char*));
    if (vector == 0) return false;
    fVector = vector;
    fCapacity = capacity;
    return true;
  }
};

// Versions 0x10002 and 0x10004: each option's text as it stands.
void addOptions(CommandLine* line, const JavaVMInitArgs* args) {
  for (jint i = 0; i < args->nOptions; i++) {
    if (args->options[i].optionString != 0) line->Add(args->options[i].optionString);
  }
}

// Version 0x10001: the fields the VM has options for (heap sizes, class path, class
// collection, verbosity, debugging and properties).
void addOptions(CommandLine* line, const JDK1_1InitArgs* args) {
  if (args->properties != 0) {
    for (char** property = args->properties; *property != 0; property++) {
      char* text = (char*)malloc(strlen(*property) + 3);
      if (text == 0) {
        line->fFailed = true;
        return;
      }
      strcpy(text, "-D");
      strcat(text, *property);
      line->Add(text);
      free(text);
    }
  }
  if (args->minHeapSize > 0) line->AddFormat("-Xms%ld", args->minHeapSize);
  if (args->maxHeapSize > 0) line->AddFormat("-Xmx%ld", args->maxHeapSize);
  if (args->classpath != 0 && args->classpath[0] != 0) {
    line->Add("-cp");
    line->Add(args->classpath);
  }
  if (!args->enableClassGC) line->Add("-Xnoclassgc");
  if (args->enableVerboseGC) line->Add("-verbose:gc");
  if (args->verbose) line->Add("-verbose");
  if (args->debugging) {
    if (args->debugPort > 0) line->AddFormat("-debug:%ld", args->debugPort);
    else line->Add("-debug");
  }
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_CreateJavaVM(JavaVM** pvm, void** penv, void* args) {
  if (pvm == 0 || penv == 0 || args == 0) return JNI_ERR;
  *pvm = 0;
  *penv = 0;
  if (__atomic_exchange_n(&sCreated, 1, __ATOMIC_ACQ_REL) != 0 || ooVM::sCurrent != 0) return JNI_ERR;
  jint version = *(const jint*)args;
  if (version != JNI_VERSION_1_1 && version != JNI_VERSION_1_2 && version != JNI_VERSION_1_4) return JNI_ERR;

  CommandLine line = {0, 0, 0, false};
  line.Add("quirn");
  line.Add("-nocmdlineerror");
  if (version == JNI_VERSION_1_1) addOptions(&line, (const JDK1_1InitArgs*)args);
  else addOptions(&line, (const JavaVMInitArgs*)args);
  if (line.fFailed) return JNI_ERR;

  ooVMArgs vmArgs = {line.fCount, line.fVector};
  if (ooVM_CreateForJNI(&vmArgs, ooVM::sHost) != 0) return JNI_ERR;
  // Start-up leaves the new main thread inside MustComplete; its native caller runs outside.
  ooThreadUnix* thread = ooThread_GetCurrent();
  ooThread_ReleaseMustComplete();
  *pvm = ooJNI_JavaVM;
  *penv = thread;
  return JNI_OK;
}
