// The exception creators: class and message of what each makes, the composite-message rules,
// the preallocated throwables, the code switch and the fatal path before start-up made them.
#include <stdio.h>
#include <unistd.h>

#include <string>

#include "engine/ooWellKnown.h"
#include "frames_support.h"

namespace {

// Drives the throwable creators on a test thread and reads back what they hand out through
// GetClassName, MessageOf and the ooThrowable accessors. Most creators run from a table of
// function pointers, while separate tests compare object identity, throw one through a catch
// handler and capture printed output. The tests share the thread record fRecord, whose result slot
// and link-frame chain the creators touch, and the flag sExceptionsReady, which must be set before
// a creator can return. The last test clears that flag, but only inside child processes, so the
// other tests still find it set.
class ExceptionTest : public FramesTest {};

ooString* S(const char* text) { return TestSymbol(text); }

// Built on first call and kept for the life of the process, so the address of fMethod that a table
// row passes on stays valid. Class, name and signature join to the expected message
// app/N.call(I)V.
FakeMethod* NativeMethod() {
  static FakeMethod* sMethod = new FakeMethod("app/N", "call", "(I)V", 1, 0);
  return sMethod;
}

struct Case {
  // A lambda without captures converts to this plain pointer, so the table stores calls, not
  // objects. The creators run inside the test body, after the fixture is set up, and not during
  // static initialisation.
  ooObject* (*fCreate)();
  const char* fClass;
  const char* fMessage;  // "<null>" for none
};

// Composite messages join class, a dot, the member name and the signature: "A", "m", "()V" gives
// A.m()V. A null class drops the dot and the signature as well, leaving just m, and a null member
// name leaves no message at all, even when a class is given. The casts on null arguments choose
// between the const char* and ooString* overloads.
const Case kCases[] = {
    {[] { return ooException::NullPointer(); }, "java/lang/NullPointerException", "<null>"},
    {[] { return ooException::IOException(); }, "java/io/IOException", "<null>"},
    {[] { return ooException::InterruptedIOException(); }, "java/io/InterruptedIOException", "<null>"},
    {[] { return ooException::DataFormatException(); }, "java/util/zip/DataFormatException", "<null>"},
    {[] { return ooException::UTFDataFormatException(); }, "java/io/UTFDataFormatException", "<null>"},
    {[] { return ooException::VirtualMachine(); }, "java/lang/VirtualMachineError", "<null>"},
    {[] { return ooException::ClassFormat("bad magic"); }, "java/lang/ClassFormatError", "bad magic"},
    {[] { return ooException::ClassFormat((const char*)nullptr); }, "java/lang/ClassFormatError", "<null>"},
    {[] { return ooException::IOException("disk full"); }, "java/io/IOException", "disk full"},
    {[] { return ooException::ProtocolException("no"); }, "java/net/ProtocolException", "no"},
    {[] { return ooException::IncompatibleClassChange("x"); }, "java/lang/IncompatibleClassChangeError", "x"},
    {[] { return ooException::IncompatibleClassChange(S("y")); }, "java/lang/IncompatibleClassChangeError", "y"},
    {[] { return ooException::NumberFormat(S("12a")); }, "java/lang/NumberFormatException", "12a"},
    {[] { return ooException::ClassCast((ooString*)nullptr); }, "java/lang/ClassCastException", "<null>"},
    {[] { return ooException::Instantiation(S("I")); }, "java/lang/InstantiationError", "I"},
    {[] { return ooException::FileNotFound(S("/x")); }, "java/io/FileNotFoundException", "/x"},
    {[] { return ooException::NoClassDef("a/B"); }, "java/lang/NoClassDefFoundError", "a/B"},
    {[] { return ooException::NoClassDef(S("a/C")); }, "java/lang/NoClassDefFoundError", "a/C"},
    {[] { return ooException::NoSuchMethod("A", "m", nullptr); }, "java/lang/NoSuchMethodError", "A.m"},
    {[] { return ooException::NoSuchMethod("A", "m", "()V"); }, "java/lang/NoSuchMethodError", "A.m()V"},
    {[] { return ooException::NoSuchMethod(nullptr, "m", "()V"); }, "java/lang/NoSuchMethodError", "m"},
    {[] { return ooException::NoSuchMethod("A", nullptr, "()V"); }, "java/lang/NoSuchMethodError", "<null>"},
    {[] { return ooException::NoSuchField("A", "f"); }, "java/lang/NoSuchFieldError", "A.f"},
    {[] { return ooException::NoSuchField(nullptr, "f"); }, "java/lang/NoSuchFieldError", "f"},
    {[] { return ooException::NoSuchFieldException("A", nullptr); }, "java/lang/NoSuchFieldException", "<null>"},
    {[] { return ooException::AbstractMethod("A", "m"); }, "java/lang/AbstractMethodError", "A.m"},
    {[] { return ooException::AbstractMethod("plain"); }, "java/lang/AbstractMethodError", "plain"},
    {[] { return ooException::NoSuchMethodException(nullptr, "m"); }, "java/lang/NoSuchMethodException", "m"},
    {[] { return ooException::NoSuchMethodException("A", "m"); }, "java/lang/NoSuchMethodException", "A.m"},
    {[] { return ooException::InvalidClass("A", S("bad")); }, "java/io/InvalidClassException", "A.bad"},
    {[] { return ooException::InvalidClass(nullptr, S("bad")); }, "java/io/InvalidClassException", "bad"},
    {[] { return ooException::InvalidClass("A", nullptr); }, "java/io/InvalidClassException", "<null>"},
    {[] { return ooException::UnsatisfiedLinkErrorNativeMethod(&NativeMethod()->fMethod); },
     "java/lang/UnsatisfiedLinkError", "app/N.call(I)V"},
    {[] { return ooException::UnsatisfiedLinkErrorNativeMethod(nullptr); }, "java/lang/UnsatisfiedLinkError", "<null>"},
    {[] { return ooException::Arithmetic(); }, "java/lang/ArithmeticException", "/ by zero"},
    {[] { return ooException::SocketTimeoutException("late"); }, "java/net/SocketTimeoutException", "late"},
    {[] { return ooException::SocketException(nullptr); }, "java/net/SocketException", "<null>"},
    {[] { return ooException::UTFDataFormatException(S("u")); }, "java/io/UTFDataFormatException", "u"},
    {[] { return ooException::TypeNotFoundException(S("x/Y")); }, "java/lang/TypeNotPresentException", "x/Y"},
    {[] { return ooException::AnnotationFormatError(S("a")); }, "java/lang/annotation/AnnotationFormatError", "a"},
    {[] { return ooException::EnumConstantNotPresentException(nullptr, S("RED")); },
     "java/lang/EnumConstantNotPresentException", "RED"},
    {[] { return ooException::OutOfMemory(); }, "java/lang/OutOfMemoryError", "<null>"},
    {[] { return ooException::StackOverflow(); }, "java/lang/StackOverflowError", "<null>"},
};

TEST_F(ExceptionTest, EachCreatorMakesItsClassWithItsMessage) {
  for (const Case& c : kCases) {
    // Clears the slot left by the previous row, so the check at the end of the loop can succeed
    // only if this creator stored its own object there.
    fRecord->fResultObject = nullptr;
    ooObject* made = c.fCreate();
    // ASSERT rather than EXPECT, because the lines below read the class and message of the object.
    ASSERT_NE(nullptr, made) << c.fClass;
    EXPECT_STREQ(c.fClass, ooObject::GetClassName(made));
    EXPECT_EQ(c.fMessage, MessageOf(made)) << c.fClass;
    // The creator's GC frame is gone and the new object is held as the thread's result.
    EXPECT_EQ(nullptr, fRecord->fLinkFrameQueue) << c.fClass;
    EXPECT_EQ(made, fRecord->fResultObject) << c.fClass;
  }
}

TEST_F(ExceptionTest, ObjectArgumentsAreStoredUnchanged) {
  ooString* message = S("why");
  // Compares pointers, not text: a creator that copied the string would still pass the table test
  // but fail here.
  EXPECT_EQ(message, ooThrowable_GetDetailMessage(ooException::NumberFormat(message)));
  ooObject* cause = ooException::NullPointer();
  ooObject* wrapped = ooException::ExceptionInInitializer(cause);
  EXPECT_STREQ("java/lang/ExceptionInInitializerError", ooObject::GetClassName(wrapped));
  EXPECT_EQ(cause, ooThrowable_GetCause(wrapped));
  // The wrapper takes only a cause, and no message is derived from it, so the detail message stays
  // null.
  EXPECT_EQ(nullptr, ooThrowable_GetDetailMessage(wrapped));
  // Takes both a cause and a message. ooThrowable_GetCause must find the cause although the check
  // further down shows Throwable's own cause field to be null, so the two reads are not
  // interchangeable for this class.
  ooObject* target = ooException::InvocationTarget(cause, message);
  EXPECT_STREQ("java/lang/reflect/InvocationTargetException", ooObject::GetClassName(target));
  EXPECT_EQ(cause, ooThrowable_GetCause(target));
  EXPECT_EQ(message, ooThrowable_GetDetailMessage(target));
  // Throwable's own cause field stays for the Java code.
  EXPECT_EQ(nullptr, ooWellKnown_GetObject(kWK_Throwable_cause, target));
  // Two separate calls must yield the very same message string, so "/ by zero" is shared between
  // the exceptions and not built anew for each.
  EXPECT_EQ(ooThrowable_GetDetailMessage(ooException::Arithmetic()),
            ooThrowable_GetDetailMessage(ooException::Arithmetic()));
}

TEST_F(ExceptionTest, PreallocatedThrowables) {
  // The fixture's set-up has already made the shared objects, and the pointers read below depend
  // on that.
  EXPECT_EQ(1, ooException::sExceptionsReady);
  EXPECT_STREQ("java/lang/InternalError", ooObject::GetClassName(ooException::sInternalError));
  EXPECT_STREQ("java/lang/OutOfMemoryError", ooObject::GetClassName(ooException::sOutOfMemoryError));
  EXPECT_STREQ("java/lang/StackOverflowError", ooObject::GetClassName(ooException::sStackOverflowError));
  EXPECT_STREQ("java/lang/ArrayIndexOutOfBoundsException",
               ooObject::GetClassName(ooException::sArrayIndexOutOfBoundsException));
  // PreallocatedOutOfMemory returns the shared object itself, while OutOfMemory on the next line
  // must return a different one of the same class. Callers that choose between them are choosing
  // whether a new object is made.
  EXPECT_EQ(ooException::sOutOfMemoryError, ooException::PreallocatedOutOfMemory());
  EXPECT_NE(ooException::sOutOfMemoryError, ooException::OutOfMemory());
  EXPECT_NE(ooException::sStackOverflowError, ooException::StackOverflow());
  ooObject* internal = ooException::InternalError("test", __LINE__);
  EXPECT_STREQ("java/lang/InternalError", ooObject::GetClassName(internal));
  // The ordinary creators must not hand out the shared instances, even though the class is the
  // same.
  EXPECT_NE(ooException::sInternalError, internal);
  EXPECT_NE(ooException::sArrayIndexOutOfBoundsException, ooException::ArrayIndexOutOfBounds());
}

TEST_F(ExceptionTest, CodeSwitch) {
  // The position in this list is the code: entry 4 is what QuirnNewException(4) must make. Codes 2
  // and 3 share a class and are told apart by identity at the end of the test.
  const char* const classes[] = {
      "java/lang/InternalError",          "java/lang/InterruptedException",
      "java/lang/OutOfMemoryError",       "java/lang/OutOfMemoryError",
      "java/lang/NullPointerException",   "java/lang/IndexOutOfBoundsException",
      "java/lang/StringIndexOutOfBoundsException", "java/lang/ArrayIndexOutOfBoundsException",
      "java/lang/NegativeArraySizeException", "java/lang/StackOverflowError",
      "java/io/IOException",              "java/io/InterruptedIOException",
      "java/lang/InternalError",
  };
  // The bound belongs to the 13 entries above, so a new code needs both a new entry and a higher
  // limit.
  for (int code = 0; code <= 12; code++) {
    EXPECT_STREQ(classes[code], ooObject::GetClassName(QuirnNewException(code))) << code;
  }
  // A negative code is accepted and ends up as InternalError, like code 12 in the loop.
  EXPECT_STREQ("java/lang/InternalError", ooObject::GetClassName(QuirnNewException(-5)));
  // Code 3 selects the preallocated object and code 2 a separate one, a difference the class names
  // cannot show.
  EXPECT_EQ(ooException::sOutOfMemoryError, QuirnNewException(3));
  EXPECT_NE(ooException::sOutOfMemoryError, QuirnNewException(2));
}

TEST_F(ExceptionTest, ThrownCreatorObjectIsCaughtWithItsMessage) {
  ooCatchHandler handler;
  // The handler must be on the thread's chain before anything is thrown. It lives in this
  // function's frame, so it also has to be popped before the test returns.
  ooCatchHandler_Push(&handler);
  // The direct call returns 0 and enters the block. The throw then resumes here with a non-zero
  // result, which skips the block and goes on to the pop.
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::NoSuchMethod("app/Main", "main", "([Ljava/lang/String;)V"));
  }
  ooCatchHandler_Pop(&handler);
  // Reads from the handler itself, which still holds the caught object after it has left the
  // chain.
  ooObject* caught = ooCatchHandler_GetException(&handler);
  ASSERT_NE(nullptr, caught);
  EXPECT_STREQ("java/lang/NoSuchMethodError", ooObject::GetClassName(caught));
  EXPECT_EQ("app/Main.main([Ljava/lang/String;)V", MessageOf(caught));
}

TEST_F(ExceptionTest, VerboseStackOverflowReportsTheStack) {
  // The stack report is printed only on request, so the option is switched on before the creator
  // runs.
  ooOptions::sInstance.fVerbose = 1;
  // The real limit and size are kept because the test puts made-up values in the live thread
  // record. They go back before the expectations, so a failed check cannot leave the false ones
  // behind.
  u32 savedLimit = fRecord->fOutOfStackLimit;
  u32 savedSize = fRecord->fStackSize;
  // Chosen to show the number format: 0x1000 must appear as 1000, in hex without a prefix, whereas
  // the size 65536 must appear in decimal.
  fRecord->fOutOfStackLimit = 0x1000;
  fRecord->fStackSize = 65536;
  testing::internal::CaptureStdout();
  // The returned object is ignored, since only the text printed on the way matters here.
  ooException::StackOverflow();
  std::string text = testing::internal::GetCapturedStdout();
  fRecord->fOutOfStackLimit = savedLimit;
  fRecord->fStackSize = savedSize;
  // Position 0 means the report opens the output. The current stack value differs from run to run,
  // so the two checks cover the text before and after it.
  EXPECT_EQ(0u, text.find("STACK OVERFLOW: [limit: 1000 current: ")) << text;
  // No link frames are pushed in this test, so the stack walk that follows the header prints its
  // line for an empty chain.
  EXPECT_NE(std::string::npos, text.find(" size: 65536]\n\tThread is not running (no stack).\n")) << text;
}

// Before start-up has made the preallocated throwables a creator has nothing to hand out: the VM
// ends naming the class, or, out of memory, as a start-up failure.
TEST_F(ExceptionTest, CreatorBeforeInitializeEndsTheVMNamingTheClass) {
  struct Fatal {
    ooObject* (*fCreate)();
    int fStatus;
    // A regular expression matched against the child's stderr, which is why the child first points
    // stdout at stderr with dup2. The ^ requires the message to come first in that output.
    const char* fPattern;
  } cases[] = {
      {[] { return ooException::NullPointer(); }, 255,
       "^NOR-Q INTERNAL ERROR: java/lang/NullPointerException raised"},
      {[] { return ooException::PreallocatedOutOfMemory(); }, 3, "^NORQ initialization failed: not enough memory\\."},
      {[] { return QuirnNewException(99); }, 255, "^NOR-Q INTERNAL ERROR: java/lang/InternalError raised"},
  };
  for (const Fatal& c : cases) {
    // EXPECT_EXIT runs the block in a child process, so clearing sExceptionsReady and ending the
    // VM leave this process untouched. A creator that returned normally would fail the test, as no
    // exit status would be produced.
    EXPECT_EXIT(
        {
          dup2(2, 1);
          ooException::sExceptionsReady = 0;
          c.fCreate();
        },
        testing::ExitedWithCode(c.fStatus), c.fPattern)
        << c.fPattern;
  }
}

}  // namespace
