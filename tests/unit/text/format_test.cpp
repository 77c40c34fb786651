// Formatted output engine: conversions, padding, rounding, buffer cuts, the descriptor sink and
// the marker texts of %O, %S and %T over a small fake heap installed through the hooks.
#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "platform/ooFormat.h"

namespace {

// Runs a printf-style engine and compares exact output texts and returned counts. Most cases go
// through this helper, which renders into a large buffer and checks the count, while a second
// helper renders the same format with the C library. Tables pin down the results where the engine
// has rules of its own, and sweeps compare the two helpers where the rules match. Later tests call
// the engine with small buffers or a pipe. The object conversions need hooks installed over fake
// records, and fatal output runs in child processes because it touches the standard descriptors.
std::string Format(const char* format, ...) {
  // The non-zero fill means that the text can only end at a NUL the engine wrote, not at a cleared
  // byte.
  std::vector<char> buffer(40000, 'Z');
  va_list args;
  va_start(args, format);
  i32 n = ooFormat_vsnprintf(buffer.data(), (u32)buffer.size(), format, args);
  va_end(args);
  std::string text(buffer.data());
  // The count leaves out the terminator. EXPECT is needed here because the ASSERT macros return
  // without a value and so work only in void functions.
  EXPECT_EQ((i32)text.size(), n) << format;
  return text;
}

// The library's count is ignored, so a result beyond 511 characters would be cut silently; the
// sweeps stay far below that.
std::string HostFormat(const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

TEST(Format, IntegerConversions) {
  // The value travels as an i32 for every conversion, %ld and %p included, so the expected texts
  // are those of a 32-bit argument.
  struct Case { const char* format; i32 value; const char* expected; };
  // Some entries worked through: 74565 is 0x12345, so %hx keeps the low 16 bits, 2345. In %#010x
  // the prefix counts toward the width: 2 + 4 zeros + 4 digits = 10. A precision counts digits
  // only, so %.10d of -42 has eleven characters with its sign. In %#.4o the padding already
  // supplies the leading zero, so '#' adds none.
  const Case cases[] = {
      {"%d", INT_MIN, "-2147483648"},
      {"%i", INT_MAX, "2147483647"},
      {"%u", -1, "4294967295"},
      {"%.0d", 0, ""},
      {"[%5.0d]", 0, "[]"},
      {"[%-5.0x]", 0, "[]"},
      {"%#x", 0, "0"},
      {"%#o", 8, "010"},
      {"%#o", 0, "0"},
      {"%#.4o", 8, "0010"},
      {"%hx", 74565, "2345"},
      {"%hu", -1, "65535"},
      {"%hd", 74565, "74565"},  // 'h' narrows only the unsigned conversions
      {"%ld", -5, "-5"},
      {"%p", 0x1234abcd, "1234abcd"},
      {"%#X", 255, "0XFF"},
      {"%#x", 255, "0xff"},
      {"[%08.3d]", 5, "[     005]"},  // '0' is ignored with a precision
      {"[%-08d]", -5, "[-5      ]"},
      {"[%08d]", -5, "[-0000005]"},
      {"[%+d]", 0, "[+0]"},
      {"[% d]", 42, "[ 42]"},
      {"[%+ d]", 42, "[+42]"},
      {"[%--4d]", 7, "[7   ]"},
      {"[%#010x]", 0xbeef, "[0x0000beef]"},
      {"[%.10d]", -42, "[-0000000042]"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, Format(c.format, c.value)) << c.format;
}

TEST(Format, IntegersAgreeWithTheCLibraryWhereTheRulesMatch) {
  const char convs[] = "diouxX";
  const char flagSet[] = "-+ #0";
  // The extremes matter: INT_MIN has no positive counterpart in 32 bits, and -1 prints as the
  // largest value under the unsigned conversions.
  const i32 values[] = {0, 1, -1, 7, 8, 255, 4660, 1000000, INT_MAX, INT_MIN};
  const int widths[] = {-1, 1, 6, 13};
  // In both lists -1 stands for leaving the part out of the format; it is never printed into it.
  const int precisions[] = {-1, 0, 1, 5, 12};
  int checked = 0;
  for (const char* conv = convs; *conv; conv++) {
    // Each of the five bits switches one flag on, so 32 masks cover every subset. Mask 17 has bits
    // 0 and 4 set and gives "-0", a pair in which '-' must win.
    for (int mask = 0; mask < 32; mask++) {
      std::string flags;
      for (int b = 0; b < 5; b++) if (mask & (1 << b)) flags += flagSet[b];
      for (int w : widths) {
        for (int p : precisions) {
          std::string f = "%" + flags;
          if (w >= 0) f += std::to_string(w);
          if (p >= 0) f += "." + std::to_string(p);
          f += *conv;
          for (i32 v : values) {
            if (p == 0 && v == 0) continue;  // the C library pads an empty field; the engine prints nothing
            // ASSERT stops at the first mismatch; one wrong rule could otherwise report thousands
            // of lines.
            ASSERT_EQ(HostFormat(f.c_str(), v), Format(f.c_str(), v)) << f << " " << v;
            checked++;
          }
        }
      }
    }
  }
  // Guards against a sweep that skips too much: 6 conversions * 32 masks * 4 widths * 5 precisions
  // * 10 values = 38400, less 768 skipped zeros, leaves 37632.
  EXPECT_GT(checked, 30000);
}

TEST(Format, FloatingConversions) {
  struct Case { const char* format; double value; const char* expected; };
  // The infinities and NaN are handled like text, so a precision of 2 cuts "NaN" to "Na" and a
  // width pads with blanks. 0.5 and 2.25 are exact in binary and hence true ties. A carry can also
  // change the style of %g: 999999.5 rounds to 1000000 at six digits, its exponent becomes 6, no
  // longer below the precision, and the exponent form is used.
  const Case cases[] = {
      {"%e", 0.0, "0.000000e+00"},
      {"%g", 100000.0, "100000"},
      {"%g", 1000000.0, "1e+06"},
      {"%.0f", 0.5, "1"},  // halves round up
      {"%.1f", 2.25, "2.3"},
      {"%.0f", 0.4, "0"},
      {"%.0f", 0.05, "0"},
      {"%f", -0.0, "0.000000"},
      {"%+f", -0.0, "+0.000000"},
      {"%e", 1e-123, "1.000000e-123"},
      {"%E", 1e100, "1.000000E+100"},
      {"%e", 1e5, "1.000000e+05"},
      {"%e", 1.5e308, "1.500000e+308"},
      {"%e", 5e-324, "4.940656e-324"},
      {"%.2f", NAN, "Na"},
      {"%f", -NAN, "-NaN"},
      {"[%6f]", INFINITY, "[   Inf]"},
      {"%e", -INFINITY, "-Inf"},
      // carries
      {"%.2f", 0.999, "1.00"},
      {"%.3f", 0.0999, "0.100"},
      {"%.0f", 9.5, "10"},
      {"%.1f", 99.96, "100.0"},
      {"%e", 9.9999999, "1.000000e+01"},
      {"%.1e", 9.96e-10, "1.0e-09"},
      {"%g", 999999.5, "1e+06"},
      {"%.0g", 9.5, "1e+01"},
      {"%g", 9.9999999, "10"},
      {"%#g", 9.9999999, "10.0000"},
      {"%#.0g", 0.00097, "0.001"},
      // a next digit that lies beyond the rounding position does not round
      {"%.2f", 0.0006, "0.00"},
      {"%.2f", 0.006, "0.01"},
      {"%.3f", 0.00049, "0.000"},
      // %g style choice and trailing zeros
      {"%g", 0.0001, "0.0001"},
      {"%g", 0.00001, "1e-05"},
      {"%G", 1e-10, "1E-10"},
      {"%g", 0.0, "0"},
      {"%#g", 1.0, "1.00000"},
      {"%#.0f", 1.0, "1."},
      {"%#.0e", 3.0, "3.e+00"},
      {"%.3g", 0.0001234, "0.000123"},
      {"%g", 123456789.0, "1.23457e+08"},
      // beyond 17 integer digits the rest prints as zeros
      {"%f", 1e20, "100000000000000000000.000000"},
      // signs, padding and widths
      {"[%010.2f]", -3.14159, "[-000003.14]"},
      {"[%-9.1f]", 2.5, "[2.5      ]"},
      {"[% f]", 1.0, "[ 1.000000]"},
      {"[%+.1e]", 12345.0, "[+1.2e+04]"},
      {"[%12.3E]", -0.000123456, "[  -1.235E-04]"},
      {"%Lf", 1.5, "1.500000"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, Format(c.format, c.value)) << c.format;
}

TEST(Format, FloatingAgreesWithTheCLibraryAwayFromTies) {
  // Random doubles (full mantissas, so no decimal ties) at magnitudes where at most twelve
  // significant digits are printed: there the engine's digits equal the exact ones.
  std::mt19937 random(12345);
  // The fixed seed repeats the same values on each run, so a failure can be reproduced.
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::vector<double> values = {1.0, 100000.0, 1e6, 123456789.0, 0.1, 3e-7};
  // Gives 14 magnitudes * 8 = 112 random values besides the 6 fixed ones. Their range crosses the
  // points where %g changes between fixed and exponent form.
  for (int k = -8; k <= 5; k++) {
    for (int i = 0; i < 8; i++) {
      double v = mantissa(random) * pow(10.0, k);
      // Odd entries are negated so that the sign flags meet both signs at each magnitude.
      values.push_back(i % 2 ? -v : v);
    }
  }
  const char* flagSets[] = {"", "-", "+", " ", "#", "0", "+0", "-#", " #0"};
  const char convs[] = "eEfgG";
  const int precisions[] = {-1, 0, 1, 3, 6};
  for (const char* conv = convs; *conv; conv++) {
    for (const char* flags : flagSets) {
      // A width of 14 pads 1.000000e+00 (12 characters) but is exceeded by 123456789.000000 (16),
      // so padded and overlong fields both occur.
      for (int width : {-1, 14}) {
        for (int p : precisions) {
          std::string f = std::string("%") + flags;
          if (width >= 0) f += std::to_string(width);
          if (p >= 0) f += "." + std::to_string(p);
          f += *conv;
          for (double v : values) {
            ASSERT_EQ(HostFormat(f.c_str(), v), Format(f.c_str(), v)) << f << " " << v;
          }
        }
      }
    }
  }
}

TEST(Format, TextAndSpecialConversions) {
  EXPECT_EQ("    %", Format("%5%"));
  EXPECT_EQ("q", Format("%q"));
  EXPECT_EQ("F", Format("%F"));
  // An unknown conversion takes no argument: the 7 is still there for the %d that follows.
  EXPECT_EQ("ld|7", Format("%lld|%d", 7));  // "ll" is not known: the second 'l' prints itself
  EXPECT_EQ("(null)", Format("%s", (const char*)0));
  // The substitute for a null pointer is ordinary text: precision 3 cuts it to "(nu" and width 6
  // pads that.
  EXPECT_EQ("[   (nu]", Format("[%6.3s]", (const char*)0));
  EXPECT_EQ("[ab   ]", Format("[%-5s]", "ab"));
  EXPECT_EQ("abc", Format("%.3s", "abcdef"));
  EXPECT_EQ("[    x]", Format("[%5.0c]", 'x'));
  // A negative width argument means left alignment in a field of its absolute value.
  EXPECT_EQ("[42   ]", Format("[%*d]", -5, 42));
  EXPECT_EQ("[   42]", Format("[%*d]", 5, 42));
  EXPECT_EQ("[]", Format("[%.*d]", -3, 0));  // a negative precision becomes 0
  EXPECT_EQ("1.50", Format("%.*f", 2, 1.5));
  EXPECT_EQ("end", Format("end%"));
  // A format that ends before its conversion letter prints nothing for the unfinished part.
  EXPECT_EQ("end", Format("end%-08.3l"));
  // Traced by digit: 9, 99 and 999 are below the limit, so a fourth 9 is added; 9999 is past it,
  // and the fifth 9 is consumed without effect.
  EXPECT_EQ(9999u, Format("%99999d", 1).size());  // width digits stop adding at 3275
}

TEST(Format, CountConversion) {
  i32 n = -1;
  short h = -1;
  // Each count covers what was printed before it and adds no text. The 'h' form stores through a
  // pointer to short, so both variables start at -1 to show that they were written.
  EXPECT_EQ("abcdef", Format("abc%ndef%hn", &n, &h));
  EXPECT_EQ(3, n);
  EXPECT_EQ(6, h);
}

TEST(Format, BufferCutsAndReturnedCounts) {
  char buffer[16];
  memset(buffer, 'Z', sizeof buffer);
  // Unlike the C library, which would return the full length 10, the result is the number of
  // characters stored, 8 - 1 = 7.
  EXPECT_EQ(7, ooFormat_snprintf(buffer, 8, "%s", "abcdefghij"));
  EXPECT_STREQ("abcdefg", buffer);
  // The byte just past the given size must stay as it was filled.
  EXPECT_EQ('Z', buffer[8]);

  memset(buffer, 'Z', sizeof buffer);
  // With size 0 there is no room even for the terminator, so nothing is written and -1 sets this
  // apart from an empty result.
  EXPECT_EQ(-1, ooFormat_snprintf(buffer, 0, "abc"));
  EXPECT_EQ('Z', buffer[0]);
  EXPECT_EQ(0, ooFormat_snprintf(buffer, 1, "abc"));
  EXPECT_STREQ("", buffer);
  EXPECT_EQ(3, ooFormat_snprintf(buffer, 4, "%10d", 5));  // cut inside the padding
  EXPECT_STREQ("   ", buffer);
  EXPECT_EQ(5, ooFormat_snprintf(buffer, 6, "x%dy", 12345));
  EXPECT_STREQ("x1234", buffer);
  EXPECT_EQ(7, ooFormat_snprintf(buffer, 8, "1234567"));  // exactly fits
  EXPECT_STREQ("1234567", buffer);

  // The engine reports -1 when the buffer cut the text, the count otherwise.
  ooFormatBuffer small = {buffer, 4};
  va_list none;
  // The engine takes a va_list, so this variadic lambda makes one for each call; every va_start is
  // paired with a va_end before the list is used again.
  auto run = [&](ooFormatBuffer* b, const char* f, ...) {
    va_start(none, f);
    i32 r = ooFormat_vformat(ooFormat_BufferSink, b, f, none);
    va_end(none);
    return r;
  };
  EXPECT_EQ(-1, run(&small, "%s", "abcdef"));
  ooFormatBuffer large = {buffer, 16};
  EXPECT_EQ(6, run(&large, "%s%d", "abc", 123));
  // The buffer still held '7' at index 6 from "1234567", so this match also proves that the call
  // wrote its own terminator.
  EXPECT_STREQ("abc123", buffer);
}

TEST(Format, DescriptorSink) {
  int fds[2];
  ASSERT_EQ(0, pipe(fds));
  va_list none;
  auto run = [&](int fd, const char* f, ...) {
    va_start(none, f);
    // The sink's context is the descriptor number itself carried in the pointer, not the address
    // of a variable.
    i32 r = ooFormat_vformat(ooFormat_FDSink, (void*)(intptr_t)fd, f, none);
    va_end(none);
    return r;
  };
  EXPECT_EQ(9, run(fds[1], "%s=%5d", "abc", -42));
  close(fds[1]);
  char text[32] = {0};
  // Four characters of "abc=" and a field of five make 9; a terminator sent along would make it
  // 10. The zeroed array supplies the NUL for the text comparison.
  ASSERT_EQ(9, read(fds[0], text, sizeof text));
  EXPECT_STREQ("abc=  -42", text);
  close(fds[0]);
  // Nothing has been opened since the close, so the old number still refers to no descriptor.
  EXPECT_EQ(-1, run(fds[1], "x"));  // closed descriptor: the sink fails
}

// A small fake heap: records that %O/%S/%T accept only at their exact addresses.
struct FakeObject {
  const char* fClassName;
  const char* fUTF8;           // 0: only UTF-16 chars
  // Used only when fUTF8 is 0; the hooks then encode these on demand.
  std::vector<u16> fChars;
};
struct FakeThread {
  // Tests point this at a fake string, at nothing, or at something that is not an object.
  const void* fName;
};

// Identity is the address in this array, so its elements are reassigned in place for each test.
FakeObject sObjects[4];

// Compares addresses without reading through the pointer, so it can be asked about any pointer;
// the other hooks read the record and need a valid one.
bool FakeIsObject(const void* p) {
  for (const FakeObject& o : sObjects) if (p == &o) return true;
  return false;
}
const char* FakeClassName(const void* p) { return ((const FakeObject*)p)->fClassName; }
// Encodes each 16-bit unit by itself: 0 takes the two-byte form C0 80, so no NUL appears inside
// the text, and surrogates are not paired. For example, 0xE9 gives C3 (0xC0 | 3) and A9 (0x80 |
// 0x29).
std::string Encode(const std::vector<u16>& chars) {
  std::string out;
  for (u16 c : chars) {
    if (c >= 1 && c < 0x80) {
      out += (char)c;
    } else if (c < 0x800) {
      out += (char)(0xC0 | (c >> 6));
      out += (char)(0x80 | (c & 0x3F));
    } else {
      out += (char)(0xE0 | (c >> 12));
      out += (char)(0x80 | ((c >> 6) & 0x3F));
      out += (char)(0x80 | (c & 0x3F));
    }
  }
  return out;
}
// Returns ready text when there is some and then leaves outSize alone. Otherwise the result is 0
// and outSize holds the bytes to provide, terminator included: 5 for "main".
const char* FakeStringUTF8(const void* p, u32* outSize) {
  const FakeObject* o = (const FakeObject*)p;
  if (o->fUTF8 != 0) return o->fUTF8;
  *outSize = (u32)Encode(o->fChars).size() + 1;
  return 0;
}
void FakeCopyUTF8(const void* p, char* buffer, u32 size) {
  std::string text = Encode(((const FakeObject*)p)->fChars);
  // The size includes the terminator and must be at least 1, as size - 1 would wrap around at 0. A
  // cut may fall inside a multi-byte character.
  u32 n = text.size() < size - 1 ? (u32)text.size() : size - 1;
  memcpy(buffer, text.data(), n);
  buffer[n] = 0;
}
const void* FakeThreadName(const void* p) { return ((const FakeThread*)p)->fName; }

class FormatHeap : public ::testing::Test {
 protected:
  void SetUp() override {
    ooFormatHooks::sInstance = {FakeIsObject, FakeClassName, FakeStringUTF8, FakeCopyUTF8, FakeThreadName};
    sObjects[0] = {"java/lang/Object", 0, {}};
    sObjects[1] = {"java/lang/String", "hello", {}};
    std::vector<u16> longChars;
    for (int i = 0; i < 700; i++) longChars.push_back(i % 2 ? 'a' : 0x00E9);  // 1050 bytes encoded
    sObjects[2] = {"java/lang/String", 0, longChars};
    sObjects[3] = {"java/lang/String", 0, {'m', 'a', 'i', 'n'}};
  }
  // The hooks are shared by the whole process; without this reset the test that expects no heap
  // would depend on the order of the tests.
  void TearDown() override { ooFormatHooks::sInstance = ooFormatHooks::kDefault; }

  static std::string Hex(const void* p) {
    char text[16];
    // Keeps only the low 32 bits of the address, as eight upper-case digits.
    snprintf(text, sizeof text, "0x%08X", (unsigned)(uintptr_t)p);
    return text;
  }
};

TEST_F(FormatHeap, ObjectConversion) {
  // Four bytes into the record is a readable address but not the start of an object, so the hook
  // rejects it.
  const char* inside = (const char*)&sObjects[0] + 4;
  EXPECT_EQ(Hex(&sObjects[0]) + ":java/lang/Object", Format("%O", &sObjects[0]));
  EXPECT_EQ(Hex(inside) + ":<INVALID>", Format("%O", inside));
  EXPECT_EQ("(null)", Format("%O", (void*)0));
  // The precision cuts the finished text, address included: five characters are "0x" and three
  // digits.
  EXPECT_EQ("[" + Hex(&sObjects[0]).substr(0, 5) + "]", Format("[%.5O]", &sObjects[0]));
  // The text is 27 long: 10 for the address, 1 for the colon and 16 for the class name.
  EXPECT_EQ(std::string(30 - 27, ' ') + Hex(&sObjects[0]) + ":java/lang/Object", Format("%30O", &sObjects[0]));
}

TEST_F(FormatHeap, StringConversion) {
  EXPECT_EQ("hello", Format("%S", &sObjects[1]));
  EXPECT_EQ("[  hel]", Format("[%5.3S]", &sObjects[1]));
  EXPECT_EQ("main", Format("%S", &sObjects[3]));
  EXPECT_EQ(Encode(sObjects[2].fChars), Format("%S", &sObjects[2]));  // longer than the local buffer
  // The work buffer of a long text serves later conversions of the same call.
  EXPECT_EQ(Encode(sObjects[2].fChars) + "|main|" + Encode(sObjects[2].fChars),
            Format("%S|%S|%S", &sObjects[2], &sObjects[3], &sObjects[2]));
  EXPECT_EQ("(null)", Format("%S", (void*)0));
  int notAnObject = 0;
  EXPECT_EQ("(invalid:" + Hex(&notAnObject) + ")", Format("%S", &notAnObject));
}

TEST_F(FormatHeap, ThreadConversion) {
  FakeThread named = {&sObjects[3]};
  FakeThread unnamed = {0};
  int junk = 0;
  FakeThread badName = {&junk};
  EXPECT_EQ("main", Format("%T", &named));
  EXPECT_EQ("(unnamed:" + Hex(&unnamed) + ")", Format("%T", &unnamed));
  // The address shown is that of the bad name, whereas an unnamed thread shows its own.
  EXPECT_EQ("(invalid:" + Hex(&junk) + ")", Format("%T", &badName));
  EXPECT_EQ("(null)", Format("%T", (void*)0));
}

TEST(Format, WithoutAHeapEveryObjectPointerIsInvalid) {
  int x = 0;
  char hex[16];
  snprintf(hex, sizeof hex, "0x%08X", (unsigned)(uintptr_t)&x);
  EXPECT_EQ(std::string(hex) + ":<INVALID>", Format("%O", &x));
  EXPECT_EQ(std::string("(invalid:") + hex + ")", Format("%S", &x));
  EXPECT_EQ(std::string("(unnamed:") + hex + ")", Format("%T", &x));
}

// A fatal line goes to standard output, or to standard error when standard output is closed.
TEST(FormatDeathTest, AFatalLineNeverGetsLost) {
  // _exit does not flush stdio buffers, so the line must have reached the descriptor before the
  // call returned.
  EXPECT_EXIT(
      {
        dup2(2, 1);  // the death test reads what the process wrote to stderr
        ooFormat_fatalf("fatal %d on %s\n", 7, "stdout");
        _exit(0);
      },
      testing::ExitedWithCode(0), "^fatal 7 on stdout\n$");
  EXPECT_EXIT(
      {
        close(1);
        ooFormat_fatalf("fatal %d on %s\n", 8, "stderr");
        _exit(0);
      },
      testing::ExitedWithCode(0), "^fatal 8 on stderr\n$");
}

// A fuzz world sends fatal lines to standard error although standard output takes them; every
// other line stays on standard output.
TEST(FormatDeathTest, AFuzzWorldSendsFatalLinesToStderr) {
  // The pattern is anchored at both ends, so the plain line would break the match if it reached
  // standard error too.
  EXPECT_EXIT(
      {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        ooFormat_SendFatalToStderr();
        ooFormat_printf("plain line\n");
        ooFormat_fatalf("fatal %d\n", 9);
        _exit(0);
      },
      testing::ExitedWithCode(0), "^fatal 9\n$");
}

}  // namespace
