// Formatted output engine. Keeps no global state (several threads may format at once) and
// allocates nothing but the work buffer of a long %S text, which every exit path frees.
// Floating conversions use their own digit generation: at most 17 integer and 16 significant
// digits, digits taken by truncation, halves rounded up.
#include "platform/ooFormat.h"

#include "platform/ooFileIO.h"

#include <errno.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "threads/ooThread.h"

namespace {

enum {
  kLeft = 0x01,     // '-'
  kPlus = 0x02,     // '+'
  kSpace = 0x04,    // ' '
  kAlt = 0x08,      // '#'
  kZero = 0x10,     // '0'
  kPointer = 0x20,  // %p
};

const i32 kWidthLimit = 3275;     // digits stop adding once a width reaches this
const i32 kPrecisionLimit = 1 << 24;  // keeps every length sum below the int limit
const u32 kLocalWorkSize = 1000;  // %S texts up to this size (with NUL) are encoded on the stack
const u32 kPadRun = 32;

const char kSpaces[] = "                                ";
const char kZeros[] = "00000000000000000000000000000000";
static_assert(sizeof(kSpaces) == kPadRun + 1 && sizeof(kZeros) == kPadRun + 1, "padding runs");

struct Directive {
  u32 fFlags;
  i32 fWidth;
  i32 fPrecision;  // -1 when absent
  char fLength;    // 'h', 'l', 'L' or 0
};

struct Engine {
  ooFormatSink fSink;
  void* fContext;
  i32 fCount;     // characters produced so far
  bool fFailed;
  char* fWork;    // heap work buffer of %S, kept for the rest of the call
  u32 fWorkSize;
  char fLocal[kLocalWorkSize];
};

// Work buffers come from the system chunk allocator once it exists; the C library until then.
char* AllocateWork(u32 size) { return (char*)malloc(size); }
void FreeWork(char* block) { free(block); }

bool Emit(Engine* e, const char* bytes, u32 count) {
  if (e->fFailed) return false;
  if (count == 0) return true;
  if (e->fSink(e->fContext, bytes, count) < 0) {
    e->fFailed = true;
    return false;
  }
  e->fCount += (i32)count;
  return true;
}

bool Pad(Engine* e, const char* run, i32 count) {
  while (count > 0) {
    u32 n = count < (i32)kPadRun ? (u32)count : kPadRun;
    if (!Emit(e, run, n)) return false;
    count -= (i32)n;
  }
  return true;
}

// The string path: prefix then text, cut to the precision when one is given, padded with spaces
// to the width.
void PutText(Engine* e, const Directive& s, const char* prefix, u32 prefixLength, const char* text, u32 textLength) {
  if (s.fPrecision >= 0) {
    u32 limit = (u32)s.fPrecision;
    if (prefixLength > limit) prefixLength = limit;
    if (textLength > limit - prefixLength) textLength = limit - prefixLength;
  }
  i32 pad = s.fWidth - (i32)(prefixLength + textLength);
  if (!(s.fFlags & kLeft)) Pad(e, kSpaces, pad);
  Emit(e, prefix, prefixLength);
  Emit(e, text, textLength);
  if (s.fFlags & kLeft) Pad(e, kSpaces, pad);
}

u32 BoundedLength(const char* text, i32 precision) {
  if (precision < 0) return (u32)strlen(text);
  u32 n = 0;
  while (n < (u32)precision && text[n] != 0) n++;
  return n;
}

void PutCString(Engine* e, const Directive& s, const char* text) { PutText(e, s, "", 0, text, BoundedLength(text, s.fPrecision)); }

// "0x%08X" into out (10 bytes, no terminator).
void Hex8(char* out, u32 value) {
  static const char kDigits[] = "0123456789ABCDEF";
  out[0] = '0';
  out[1] = 'x';
  for (int i = 0; i < 8; i++) out[2 + i] = kDigits[(value >> (28 - 4 * i)) & 0xF];
}

// A marker text: before, "0x%08X" of the pointer, after.
void PutMarker(Engine* e, const Directive& s, const char* before, const void* pointer, const char* after) {
  char text[48];
  u32 n = (u32)strlen(before);
  memcpy(text, before, n);
  Hex8(text + n, (u32)(uintptr_t)pointer);
  n += 10;
  u32 tail = (u32)strlen(after);
  memcpy(text + n, after, tail);
  PutText(e, s, "", 0, text, n + tail);
}

void PutString(Engine* e, const Directive& s, const void* string) {
  const ooFormatHooks& hooks = ooFormatHooks::sInstance;
  if (string == 0) {
    PutCString(e, s, "(null)");
    return;
  }
  if (!hooks.fIsObject(string)) {
    PutMarker(e, s, "(invalid:", string, ")");
    return;
  }
  u32 size = 0;
  const char* text = hooks.fStringUTF8(string, &size);
  if (text != 0) {
    PutCString(e, s, text);
    return;
  }
  // Only the UTF-16 chars exist: encode them without changing the String.
  char* buffer = e->fLocal;
  u32 bufferSize = kLocalWorkSize;
  if (size > kLocalWorkSize) {
    if (e->fWork == 0 || e->fWorkSize < size) {
      if (e->fWork != 0) FreeWork(e->fWork);
      e->fWork = AllocateWork(size);
      e->fWorkSize = e->fWork != 0 ? size : 0;
    }
    if (e->fWork != 0) {
      buffer = e->fWork;
      bufferSize = size;
    }
  }
  hooks.fStringCopyUTF8(string, buffer, bufferSize);
  PutCString(e, s, buffer);
}

void PutObject(Engine* e, const Directive& s, const void* object) {
  const ooFormatHooks& hooks = ooFormatHooks::sInstance;
  if (object == 0) {
    PutCString(e, s, "(null)");
    return;
  }
  if (!hooks.fIsObject(object)) {
    PutMarker(e, s, "", object, ":<INVALID>");
    return;
  }
  char prefix[11];
  Hex8(prefix, (u32)(uintptr_t)object);
  prefix[10] = ':';
  const char* name = hooks.fClassName(object);
  if (name == 0) name = "";
  PutText(e, s, prefix, 11, name, (u32)strlen(name));
}

void PutThread(Engine* e, const Directive& s, const void* thread) {
  if (thread == 0) {
    PutCString(e, s, "(null)");
    return;
  }
  const void* name = ooFormatHooks::sInstance.fThreadName(thread);
  if (name == 0) {
    PutMarker(e, s, "(unnamed:", thread, ")");
    return;
  }
  PutString(e, s, name);
}

void PutInteger(Engine* e, const Directive& s, char conversion, u32 raw) {
  u32 value = raw;
  const char* prefix = "";
  u32 prefixLength = 0;
  if (conversion == 'd' || conversion == 'i') {
    if ((i32)raw < 0) {
      prefix = "-";
      value = 0u - raw;  // as unsigned: the most negative int prints too
    } else if (s.fFlags & kPlus) {
      prefix = "+";
    } else if (s.fFlags & kSpace) {
      prefix = " ";
    }
    prefixLength = prefix[0] != 0;
  } else if (s.fLength == 'h') {
    value &= 0xFFFF;
  }
  if (s.fPrecision == 0 && value == 0) return;  // nothing at all, not even padding

  u32 base = 10;
  const char* digitSet = "0123456789abcdef";
  if (conversion == 'o') base = 8;
  if (conversion == 'x' || conversion == 'p') base = 16;
  if (conversion == 'X') {
    base = 16;
    digitSet = "0123456789ABCDEF";
  }
  char digits[12];
  i32 n = 0;
  char* end = digits + sizeof digits;
  do {
    *--end = digitSet[value % base];
    value /= base;
    n++;
  } while (value != 0);

  if ((s.fFlags & kAlt) && *end != '0') {
    // Octal needs its leading 0 only when the precision does not supply zeros already.
    if (conversion == 'o' && s.fPrecision <= n) {
      prefix = "0";
      prefixLength = 1;
    } else if (conversion == 'x' || conversion == 'p') {
      prefix = "0x";
      prefixLength = 2;
    } else if (conversion == 'X') {
      prefix = "0X";
      prefixLength = 2;
    }
  }
  i32 zeros = s.fPrecision > n ? s.fPrecision - n : 0;
  if ((s.fFlags & kZero) && !(s.fFlags & kLeft) && s.fPrecision < 0) {
    i32 used = (i32)prefixLength + n;
    if (s.fWidth > used) zeros = s.fWidth - used;
  }
  i64 used = (i64)prefixLength + zeros + n;
  i32 pad = s.fWidth > used ? s.fWidth - (i32)used : 0;
  if (!(s.fFlags & kLeft)) Pad(e, kSpaces, pad);
  Emit(e, prefix, prefixLength);
  Pad(e, kZeros, zeros);
  Emit(e, end, (u32)n);
  if (s.fFlags & kLeft) Pad(e, kSpaces, pad);
}

void PutFloat(Engine* e, const Directive& s, char conversion, double d) {
  if (isnan(d)) {
    PutCString(e, s, signbit(d) ? "-NaN" : "NaN");
    return;
  }
  if (isinf(d)) {
    PutCString(e, s, d < 0 ? "-Inf" : "Inf");
    return;
  }
  char sign = 0;
  if (d < 0) {
    sign = '-';
    d = -d;
  } else if (s.fFlags & kPlus) {
    sign = '+';
  } else if (s.fFlags & kSpace) {
    sign = ' ';
  }

  // Decimal exponent x and mantissa 1 <= m < 10 (0 keeps m = 0, x = 0).
  i32 x = 0;
  double m = d;
  if (m >= 10) {
    if (m >= 1e16) {
      while (m >= 1e64) { m /= 1e64; x += 64; }
      while (m >= 1e32) { m /= 1e32; x += 32; }
      while (m >= 1e16) { m /= 1e16; x += 16; }
    }
    while (m >= 1e8) { m /= 1e8; x += 8; }
    while (m >= 1e4) { m /= 1e4; x += 4; }
    while (m >= 10) { m /= 10; x += 1; }
  } else if (m > 0 && m < 1) {
    if (m < 1e-15) {
      while (m < 1e-63) { m *= 1e64; x -= 64; }
      while (m < 1e-31) { m *= 1e32; x -= 32; }
      while (m < 1e-15) { m *= 1e16; x -= 16; }
    }
    while (m < 1e-7) { m *= 1e8; x -= 8; }
    while (m < 0.001) { m *= 1e4; x -= 4; }
    while (m < 1) { m *= 10; x -= 1; }
    if (m >= 10) { m /= 10; x += 1; }
  }
  const i32 firstExponent = x;  // exponent of m's first digit

  i32 p = s.fPrecision < 0 ? 6 : s.fPrecision;
  const bool general = conversion == 'g' || conversion == 'G';
  char style = conversion;
  i32 generalPrecision = p;
  if (general) {
    if (p == 0) p = 1;
    generalPrecision = p;
    if (x < -4 || x >= p) {
      style = conversion == 'g' ? 'e' : 'E';
      p = p - 1;
    } else {
      style = 'f';
      p = p - x - 1;
      if (p < 0) p = 0;
    }
  }
  bool exponential = style == 'e' || style == 'E';

  // buf holds the leading digits (L), then the fraction digits (F).
  char buf[48];
  i32 L = 0, F = 0, Z = 0, LZ = 0;
  auto nextDigit = [&m]() -> char {
    i32 digit = (i32)m;
    if (digit > 9) digit = 9;
    if (digit < 0) digit = 0;
    m = (m - digit) * 10;
    return (char)('0' + digit);
  };
  if (exponential) {
    buf[L++] = nextDigit();
  } else if (x < 0) {
    buf[L++] = '0';
  } else {
    i32 n = x + 1;
    if (x > 16) {
      n = 17;
      Z = x - 16;
    }
    while (n-- > 0) buf[L++] = nextDigit();
  }
  if (!exponential) {
    while (LZ < p && x < -1) { LZ++; x++; }
  }
  if (Z == 0) {
    while (LZ + F < p && F + L < 16) {
      buf[L + F++] = nextDigit();
      if (!exponential) x--;
    }
    if (F == 0 && LZ > 0) {
      buf[L + F++] = '0';  // the last leading zero, m not consumed
      LZ--;
      x--;
    }
  }

  // Round up at the last generated digit when the next one is 5 or more. In 'f' style that
  // digit must lie right after the last one printed (m's first digit may lie further right).
  bool round = Z == 0 && m >= 5 && (F > 0 || p == 0);
  if (round && !exponential && firstExponent + p + 1 < 0) round = false;
  if (round) {
    i32 i = L + F - 1;
    while (i >= 0 && buf[i] == '9') buf[i--] = '0';
    if (i == 0 && L == 1 && buf[0] == '0' && LZ > 0 && F > 0) {
      // 0.0999 -> 0.100: the carry moves into the last leading zero. %g counts significant
      // digits, so there the carry's extra digit (a '0') is dropped.
      memmove(buf + 2, buf + 1, (size_t)F);
      buf[1] = '1';
      LZ--;
      if (general) p--;
      else F++;
    } else if (i < 0) {
      buf[0] = '1';
      if (exponential) {
        x++;
      } else if (general && L >= generalPrecision) {
        style = conversion == 'g' ? 'e' : 'E';
        exponential = true;
        x = L;
        L = 1;
        F = 0;
        LZ = 0;
        p = generalPrecision - 1;
      } else {
        buf[L + F] = '0';
        L++;
        if (general && F > 0) {  // one more integer digit, one fewer fraction digit
          F--;
          p--;
        }
      }
    } else {
      buf[i]++;
    }
  }

  i32 TZ = 0;
  bool point;
  if (general && !(s.fFlags & kAlt)) {
    while (F > 0 && buf[L + F - 1] == '0') F--;
    if (F == 0) LZ = 0;
    point = F > 0;
  } else {
    TZ = p - F - LZ;
    if (TZ < 0) TZ = 0;
    point = p != 0 || (s.fFlags & kAlt);
  }

  char exponent[6];
  u32 exponentLength = 0;
  if (exponential && !(general && x == 0)) {
    exponent[exponentLength++] = style;
    exponent[exponentLength++] = x < 0 ? '-' : '+';
    i32 ax = x < 0 ? -x : x;
    if (ax > 99) exponent[exponentLength++] = (char)('0' + ax / 100);
    exponent[exponentLength++] = (char)('0' + ax / 10 % 10);
    exponent[exponentLength++] = (char)('0' + ax % 10);
  }

  i64 total = (sign ? 1 : 0) + L + (i64)Z + (point ? 1 : 0) + LZ + F + (i64)TZ + exponentLength;
  i32 fill = 0, pad = 0;
  if (s.fWidth > total) {
    if ((s.fFlags & kZero) && !(s.fFlags & kLeft)) {
      fill = s.fWidth - (i32)total;
    } else {
      pad = s.fWidth - (i32)total;
    }
  }
  if (!(s.fFlags & kLeft)) Pad(e, kSpaces, pad);
  if (sign) Emit(e, &sign, 1);
  Pad(e, kZeros, fill);
  Emit(e, buf, (u32)L);
  Pad(e, kZeros, Z);
  if (point) Emit(e, ".", 1);
  Pad(e, kZeros, LZ);
  Emit(e, buf + L, (u32)F);
  Pad(e, kZeros, TZ);
  Emit(e, exponent, exponentLength);
  if (s.fFlags & kLeft) Pad(e, kSpaces, pad);
}

// Decimal digits of a width or precision; stops adding at the limit so that nothing overflows.
i32 ReadNumber(const char** cursor) {
  i32 value = 0;
  const char* p = *cursor;
  for (; *p >= '0' && *p <= '9'; p++) {
    if (value < kWidthLimit) value = value * 10 + (*p - '0');
  }
  *cursor = p;
  return value;
}

i32 Run(Engine* e, const char* format, va_list* args) {
  const char* p = format;
  while (!e->fFailed) {
    const char* start = p;
    while (*p != 0 && *p != '%') p++;
    if (!Emit(e, start, (u32)(p - start))) break;
    if (*p == 0) break;
    p++;  // '%'

    Directive s = {0, 0, -1, 0};
    for (;; p++) {
      if (*p == '-') s.fFlags |= kLeft;
      else if (*p == '+') s.fFlags |= kPlus;
      else if (*p == '0') s.fFlags |= kZero;
      else if (*p == '#') s.fFlags |= kAlt;
      else if (*p == ' ') s.fFlags |= kSpace;
      else break;
    }
    if (*p == '*') {
      i32 width = va_arg(*args, i32);
      if (width < 0) {
        s.fFlags |= kLeft;
        width = width == INT32_MIN ? INT32_MAX : -width;
      }
      s.fWidth = width;
      p++;
    } else {
      s.fWidth = ReadNumber(&p);
    }
    if (*p == '.') {
      p++;
      if (*p == '*') {
        i32 precision = va_arg(*args, i32);
        s.fPrecision = precision < 0 ? 0 : precision > kPrecisionLimit ? kPrecisionLimit : precision;
        p++;
      } else {
        s.fPrecision = ReadNumber(&p);
      }
    }
    if (*p == 'h' || *p == 'l' || *p == 'L') s.fLength = *p++;

    char conversion = *p;
    if (conversion == 0) break;
    p++;
    switch (conversion) {
      case 's': {
        const char* text = va_arg(*args, const char*);
        PutCString(e, s, text != 0 ? text : "(null)");
        break;
      }
      case 'c': {
        char c = (char)va_arg(*args, i32);
        Directive t = s;
        t.fPrecision = -1;
        PutText(e, t, "", 0, &c, 1);
        break;
      }
      case 'O':
        PutObject(e, s, va_arg(*args, const void*));
        break;
      case 'S':
        PutString(e, s, va_arg(*args, const void*));
        break;
      case 'T':
        PutThread(e, s, va_arg(*args, const void*));
        break;
      case 'p':
        s.fFlags |= kPointer;
        PutInteger(e, s, conversion, va_arg(*args, u32));
        break;
      case 'd': case 'i': case 'u': case 'o': case 'x': case 'X':
        PutInteger(e, s, conversion, va_arg(*args, u32));
        break;
      case 'n': {
        void* target = va_arg(*args, void*);
        if (target != 0) {
          if (s.fLength == 'h') *(i16*)target = (i16)e->fCount;
          else *(i32*)target = e->fCount;
        }
        break;
      }
      case 'e': case 'E': case 'f': case 'g': case 'G':
        PutFloat(e, s, conversion, va_arg(*args, double));
        break;
      default: {
        // '%' and any unknown conversion print the character itself, reading no argument.
        Directive t = s;
        t.fPrecision = -1;
        PutText(e, t, "", 0, &conversion, 1);
        break;
      }
    }
  }
  if (e->fWork != 0) {
    FreeWork(e->fWork);
    e->fWork = 0;
  }
  if (e->fFailed) return -1;
  if (e->fSink(e->fContext, 0, 0) < 0) return -1;
  return e->fCount;
}

// The file layer's single write (ooFileIO_Write with one element of count bytes) once it is
// merged; until then the same call made here, outside the MustComplete state.
bool WriteDescriptor(int fd, const char* bytes, u32 count) { return ooFileIO_Write(bytes, count, 1, fd) == 1; }

bool DefaultIsObject(const void*) { return false; }
const char* DefaultClassName(const void*) { return ""; }
const char* DefaultStringUTF8(const void*, u32* outSize) {
  *outSize = 1;
  return "";
}
void DefaultStringCopyUTF8(const void*, char* buffer, u32 size) {
  if (size > 0) buffer[0] = 0;
}
const void* DefaultThreadName(const void*) { return 0; }

}  // namespace

const ooFormatHooks ooFormatHooks::kDefault = {DefaultIsObject, DefaultClassName, DefaultStringUTF8,
                                               DefaultStringCopyUTF8, DefaultThreadName};
ooFormatHooks ooFormatHooks::sInstance = ooFormatHooks::kDefault;

i32 ooFormat_BufferSink(void* context, const char* bytes, u32 count) {
  ooFormatBuffer* b = (ooFormatBuffer*)context;
  if (count == 0) {
    if (b->fRemaining == 0) return -1;
    *b->fPointer = 0;
    return 0;
  }
  u32 i = 0;
  for (; i < count && b->fRemaining >= 2; i++) {
    *b->fPointer++ = bytes[i];
    b->fRemaining--;
  }
  if (i == count) return 0;
  if (b->fRemaining > 0) *b->fPointer = 0;
  return -1;
}

i32 ooFormat_FDSink(void* context, const char* bytes, u32 count) {
  if (count == 0) return 0;
  return WriteDescriptor((int)(intptr_t)context, bytes, count) ? 0 : -1;
}

i32 ooFormat_vformat(ooFormatSink sink, void* context, const char* format, va_list args) {
  Engine e;
  e.fSink = sink;
  e.fContext = context;
  e.fCount = 0;
  e.fFailed = false;
  e.fWork = 0;
  e.fWorkSize = 0;
  va_list copy;
  va_copy(copy, args);
  i32 result = Run(&e, format, &copy);
  va_end(copy);
  return result;
}

i32 ooFormat_vsnprintf(char* buffer, u32 size, const char* format, va_list args) {
  if (size == 0) return -1;
  ooFormatBuffer b = {buffer, size};
  ooFormat_vformat(ooFormat_BufferSink, &b, format, args);
  return (i32)(b.fPointer - buffer);
}

i32 ooFormat_snprintf(char* buffer, u32 size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  i32 result = ooFormat_vsnprintf(buffer, size, format, args);
  va_end(args);
  return result;
}

i32 ooFormat_vprintf(const char* format, va_list args) {
  return ooFormat_vformat(ooFormat_FDSink, (void*)(intptr_t)STDOUT_FILENO, format, args);
}

i32 ooFormat_fdprintf(i32 fd, const char* format, ...) {
  va_list args;
  va_start(args, format);
  i32 result = ooFormat_vformat(ooFormat_FDSink, (void*)(intptr_t)fd, format, args);
  va_end(args);
  return result;
}

static bool sFatalToStderr;

void ooFormat_SendFatalToStderr() { sFatalToStderr = true; }

void ooFormat_fatalf(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  i32 length = ooFormat_vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  if (length < 0) return;
  if (sFatalToStderr || ooFormat_FDSink((void*)(intptr_t)1, text, (u32)length) < 0) {
    ooFormat_FDSink((void*)(intptr_t)2, text, (u32)length);
  }
}

i32 ooFormat_printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  i32 result = ooFormat_vprintf(format, args);
  va_end(args);
  return result;
}
