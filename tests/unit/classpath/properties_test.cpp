// Reading system properties from VM code before and after start-up, publishing the
// command-line list, and the home directory's own copy of its text.
#include <string.h>

#include "classes/ooClass.h"
#include "classpath_support.h"
#include "memory/ooMemory.h"
#include "engine/ooCatchHandler.h"
#include "launcher/ooVM.h"
#include "options/ooOptions.h"
#include "options/ooPropertyList.h"
#include "options/ooVMProperties.h"
#include "platform/ooCString.h"

namespace {

// An instance of a hand-made class that stands for java/util/Properties.
ooObject* NewTable() {
  // Only the fields assigned here are set by hand. They are the part of a class this file relies
  // on, and no method table is among them.
  ooClass* klass = (ooClass*)ooMemory::AllocClass(ooMemory::sJavaHeap, sizeof(ooClass), 0);
  ooVTable* vtable = new ooVTable();
  vtable->fClass = klass;
  klass->fCVTable = vtable;
  klass->fRecordSize = sizeof(ooClass);
  klass->fName = ooNameSpace::InternConstString(TestNameSpace(), "java/util/Properties", -1);
  klass->fNameSpace = TestNameSpace();
  // The header word handed over is the vtable's address cast to 32 bits, which keeps the whole
  // pointer only in a 32-bit process.
  return ooMemory::AllocObject(ooMemory::sJavaHeap, 8, 0, (u32)(uintptr_t)vtable);
}

class PropertiesTest : public testing::Test {
 protected:
  // The list is global to the process, so each test starts and ends with it empty.
  void SetUp() override { ooPropertyList_Clear(); }
  void TearDown() override {
    ooPropertyList_Clear();
    // A test below sets this flag without starting a VM. Left at 1, it would send later tests in
    // the process to Java instead of the list.
    ooVM::sStarted = 0;
  }
};

TEST_F(PropertiesTest, NumbersInBase10And16) {
  // The rows mark the limits: eight digits are read and nine refused, even 123456789, which would
  // fit an i32. Eight hex digits fill all 32 bits, so FFFFFFFF reads as -1. Empty text counts as
  // read with value 0, and so does "12" in base 8.
  struct Case {
    const char* text;
    int base;
    bool read;
    i32 value;
  } cases[] = {
      {"0x1F", 16, true, 31},       {"0X1f", 16, true, 31},        {"ff", 16, true, 255},
      {"12g", 16, false, 0},        {"FFFFFFFF", 16, true, -1},    {"0x123456789", 16, false, 0},
      {"42", 10, true, 42},         {"99999999", 10, true, 99999999}, {"123456789", 10, false, 0},
      {"-1", 10, false, 0},         {" 7", 10, false, 0},          {"0x10", 10, false, 0},
      {"", 10, true, 0},            {"", 16, true, 0},             {"12", 8, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " base " + std::to_string(c.base));
    // 77 is no row's expected value, so a refused text passes only if the parser itself wrote 0.
    i32 value = 77;
    EXPECT_EQ(c.read, ooVM_ParsePropertyNumber(c.text, &value, c.base));
    EXPECT_EQ(c.value, value);
  }
}

TEST_F(PropertiesTest, BeforeStartUpTheCommandLineListAnswers) {
  ooPropertyList_Set("flag.upper", "TRUE");
  ooPropertyList_Set("flag.mixed", "tRuE");
  ooPropertyList_Set("flag.long", "truely");
  ooPropertyList_Set("flag.empty", "");
  ooPropertyList_Set("number", "12");
  // Presence is what counts here: an entry with empty text exists, though further down it is not
  // true.
  EXPECT_TRUE(ooVM_HasProperty("flag.empty"));
  EXPECT_FALSE(ooVM_HasProperty("absent"));
  EXPECT_TRUE(ooVM_IsPropertyTrue("flag.upper"));
  EXPECT_TRUE(ooVM_IsPropertyTrue("flag.mixed"));
  // "truely" begins with "true", so this fails if only a prefix is compared.
  EXPECT_FALSE(ooVM_IsPropertyTrue("flag.long"));
  EXPECT_FALSE(ooVM_IsPropertyTrue("flag.empty"));
  EXPECT_FALSE(ooVM_IsPropertyTrue("absent"));
  // The Java properties do not exist yet.
  EXPECT_EQ(nullptr, ooVM_GetProperty("number"));
  EXPECT_EQ(nullptr, ooVM_GetPropertyText("number"));
  i32 value = 5;
  EXPECT_FALSE(ooVM_GetPropertyNumber("number", &value, 10));
  EXPECT_EQ(0, value);
}

// Until Java code can run, every call into Java throws: the readers answer "absent" and
// never let the throw through.
TEST_F(PropertiesTest, AfterStartUpAnUnreadablePropertyIsAbsent) {
  // The list does hold "true", so the answers below show that it is no longer asked once the flag
  // is set.
  ooPropertyList_Set("flag", "true");
  ooVM::sStarted = 1;
  EXPECT_EQ(nullptr, ooVM_GetProperty("flag"));
  EXPECT_FALSE(ooVM_HasProperty("flag"));
  EXPECT_FALSE(ooVM_IsPropertyTrue("flag"));
  i32 value = 5;
  EXPECT_FALSE(ooVM_GetPropertyNumber("flag", &value, 10));
}

// A put that throws leaves the list and the class-path fields as they were.
TEST_F(PropertiesTest, PublishingThatThrowsLosesNothing) {
  ooPropertyList_Set("a", "1");
  ooPropertyList_Set("b", "2");
  ooOptions saved = ooOptions::sInstance;
  // The copy in saved still holds the earlier pointer, so this field can take a text that the test
  // owns and frees itself.
  ooOptions::sInstance.fClassPath = ooCString_Copy("cp");
  ooObject* properties = NewTable();
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  bool threw = false;
  // The first pass answers 0 and runs the body; a throw comes back here with another value and
  // takes the else branch. Both branches pop the handler, which is a local of this test.
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooOptions::PublishUserProperties(&ooOptions::sInstance, properties);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    threw = true;
  }
  EXPECT_TRUE(threw);
  EXPECT_STREQ("1", ooPropertyList_Get("a"));
  EXPECT_STREQ("2", ooPropertyList_Get("b"));
  EXPECT_STREQ("cp", ooOptions::sInstance.fClassPath);
  // Freed before saved is put back, since the assignment overwrites the only pointer to this copy.
  delete[] ooOptions::sInstance.fClassPath;
  ooOptions::sInstance = saved;
}

TEST_F(PropertiesTest, HomeKeepsItsOwnCopy) {
  ooOptions saved = ooOptions::sInstance;
  // Starting from null keeps the pointer held in saved out of the definitions below, so it can be
  // restored at the end.
  ooOptions::sInstance.fHome = nullptr;
  char definition[] = "-Djava.home=/opt/first";
  ASSERT_TRUE(ooOptions::DefineProperty(definition));
  // The value starts at offset 12, after "-Djava.home=". Had fHome pointed into this buffer, it
  // would now read as ten x's.
  memset(definition, 'x', sizeof definition - 1);
  EXPECT_STREQ("/opt/first", ooOptions::sInstance.fHome);
  EXPECT_STREQ("/opt/first", ooOptions::GetHome(&ooOptions::sInstance));
  // This time the text has no "-D": both spellings are accepted, and the later one replaces the
  // home and the list entry.
  ASSERT_TRUE(ooOptions::DefineProperty("java.home=/opt/second"));
  EXPECT_STREQ("/opt/second", ooOptions::sInstance.fHome);
  EXPECT_STREQ("/opt/second", ooPropertyList_Get("java.home"));
  delete[] ooOptions::sInstance.fHome;
  ooOptions::sInstance = saved;
}

}  // namespace
