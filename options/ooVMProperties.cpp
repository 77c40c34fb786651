// System properties on the Java side: publishing the command-line list into java/lang/System's
// Properties, and reading properties from VM code. Every call into Java runs inside a try
// frame; the Properties object is held in a GC frame across anything that may allocate.
#include "options/ooVMProperties.h"

#include <string.h>
#include <strings.h>

#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooJavaCall.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "launcher/ooVM.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "options/ooPropertyList.h"
#include "platform/ooCString.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

// ASCII is interned as it is; other text is decoded first, since modified UTF-8 would take
// C0 80, encoded surrogates and overlong forms where the host's UTF-8 has none.
ooString* ooVM_InternHostText(const char* text) {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  u32 length = (u32)strlen(text);
  bool ascii = true;
  for (u32 i = 0; i < length && ascii; i++) ascii = (u8)text[i] < 0x80;
  if (ascii) return ooNameSpace::InternConstString(nameSpace, text, (i32)length);
  return ooNameSpace::InternStringObject(nameSpace, ooString_NewFromHostText((const u8*)text, length), 0);
}

// ---------------------------------------------------------------------------------
// Publishing

// properties.put(name, value); roots[0] holds the Properties object.
static void putProperty(ooObject** roots, const char* name, const char* value) {
  // Interned Strings are roots of the NameSpace: they stay put while the next one is made.
  ooString* key = ooVM_InternHostText(name);
  ooString* text = ooVM_InternHostText(value != 0 ? value : "");
  ooJValue result;
  ooJava_CallVirtualMethodByName(&result, ooObject_Class(roots[0]), "put",
                                 "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", roots[0], key, text);
}

// The list is emptied, and the class-path fields freed, only after every put succeeded: a
// throw leaves them as they were.
void ooOptions::PublishUserProperties(ooOptions* record, ooObject* properties) {
  if (properties == 0) return;
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  roots[0] = properties;
  for (ooPropertyNode* node = ooPropertyList_Head(); node != 0; node = node->fNext) {
    putProperty(roots, node->fPair->fName, node->fPair->fValue);
  }
  ooPropertyList_Clear();
  putProperty(roots, "java.class.path", record->fClassPath != 0 ? record->fClassPath : "");
  if (record->fBootClassPath != 0) putProperty(roots, "java.boot.class.path", record->fBootClassPath);
  if (record->fSecureClassPath != 0) putProperty(roots, "secure.class.path", record->fSecureClassPath);
  ooLinkFrame_Pop(&frame);
  delete[] record->fClassPath;
  delete[] record->fBootClassPath;
  delete[] record->fSecureClassPath;
  record->fClassPath = 0;
  record->fBootClassPath = 0;
  record->fSecureClassPath = 0;
}

// java/lang/System.properties, read from the field: the VM's own reads and writes are no
// business of a security manager the program installed.
static ooObject* javaPropertiesTable() {
  ooWellKnown_Resolve(kWK_System_properties, 0, 0);
  return ooWellKnown_GetStaticObject(kWK_System_properties);
}

// java/lang/System.properties.put(name, value); throws what the calls throw.
static void callPutProperty(const char* name, const char* value) {
  ooObject* table = javaPropertiesTable();
  if (table == 0) return;
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  roots[0] = table;
  putProperty(roots, name, value);
  ooLinkFrame_Pop(&frame);
}

static bool javaPropertiesReady();

bool ooVM_SetSystemProperty(const char* name, const char* value) {
  if (ooNameSpace::sInstance == 0 || !javaPropertiesReady()) return false;
  volatile bool stored = false;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    callPutProperty(name, value);
    stored = true;
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
  }
  return stored;
}

// ---------------------------------------------------------------------------------
// Reading

// java/lang/System.properties.getProperty(name); throws what the calls throw.
static ooString* callGetProperty(const char* name) {
  ooObject* table = javaPropertiesTable();
  if (table == 0) return 0;
  ooJValue value;
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  roots[0] = table;
  ooString* key = ooVM_InternHostText(name);
  ooJava_CallVirtualMethodByName(&value, ooObject_Class(roots[0]), "getProperty",
                                 "(Ljava/lang/String;)Ljava/lang/String;", roots[0], key);
  return (ooString*)ooGCFrame_PopResult(&frame, value.fValue.fObject);
}

// The property on a thread the VM knows; 0 for a null table, an absent property or any throw.
static ooString* readJavaProperty(const char* name) {
  if (ooNameSpace::sInstance == 0) return 0;
  ooString* volatile found = 0;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    found = callGetProperty(name);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    found = 0;
  }
  return found;
}

// The Java table exists once java/lang/System is initialised. Before that a read would load
// System, whose loading reads properties again.
static bool javaPropertiesReady() {
  ooClass* system = ooNameSpace::FindSystemClass(ooNameSpace::sInstance, "java/lang/System");
  return system != 0 && (system->fFlags & ooClass::CLASSINITIALIZED) != 0;
}

// The Java property after start-up; its text copied into *outText (when asked) before a
// foreign caller is detached again.
static ooString* lookUp(const char* name, char** outText) {
  if (outText != 0) *outText = 0;
  if (!ooVM::sStarted || name == 0 || ooNameSpace::sInstance == 0 || !javaPropertiesReady()) return 0;
  bool attached = false;
  if (ooThread_GetCurrent() == 0) {
    if (ooThreadUnix::AttachCurrent() == 0) return 0;
    attached = true;
  }
  ooString* found = readJavaProperty(name);
  if (found != 0 && outText != 0) *outText = ooCString_Copy(ooString_EnsureUTF8(found));
  if (attached) ooThreadUnix::DetachCurrent();
  return found;
}

ooString* ooVM_GetProperty(const char* name) { return lookUp(name, 0); }

char* ooVM_GetPropertyText(const char* name) {
  char* text;
  lookUp(name, &text);
  return text;
}

bool ooVM_HasProperty(const char* name) {
  if (!ooVM::sStarted) return ooPropertyList_Has(name);
  return lookUp(name, 0) != 0;
}

static bool isTrue(const char* text) { return text != 0 && strcasecmp(text, "true") == 0; }

bool ooVM_IsPropertyTrue(const char* name) {
  if (!ooVM::sStarted) return isTrue(ooPropertyList_Get(name));
  char* text = ooVM_GetPropertyText(name);
  bool result = isTrue(text);
  delete[] text;
  return result;
}

bool ooVM_GetPropertyNumber(const char* name, i32* outValue, int base) {
  *outValue = 0;
  char* text = ooVM_GetPropertyText(name);
  if (text == 0) return false;
  bool result = ooVM_ParsePropertyNumber(text, outValue, base);
  delete[] text;
  return result;
}

static int digitValue(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0';
  if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// More than 8 digits is refused rather than cut: a cut number would be a different number.
bool ooVM_ParsePropertyNumber(const char* text, i32* outValue, int base) {
  *outValue = 0;
  if (base != 10 && base != 16) return true;
  if (base == 16 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text += 2;
  u32 value = 0;
  int digits = 0;
  for (; *text != 0; text++) {
    int digit = digitValue(*text, base);
    if (digit < 0 || ++digits > 8) return false;
    value = value * (u32)base + (u32)digit;
  }
  *outValue = (i32)value;
  return true;
}
