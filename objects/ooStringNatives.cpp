// java/lang/String natives. Each works on the UTF-16 form, made first when only the UTF-8
// form exists; char pointers are taken afresh after anything that may allocate.
#include <string.h>

#include "classes/ooNameSpace.h"
#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooCharacter.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"

namespace {

// Marked noreturn because callers test, throw and carry straight on with no return of their own;
// the pointer or index just checked is used on the next line.
__attribute__((noreturn)) void throwNull() { ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer()); }
__attribute__((noreturn)) void throwIndex() {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::StringIndexOutOfBounds());
}

// The chars of string, its UTF-16 form made when missing (which may allocate).
const u16* charsOf(ooString* string) {
  if (string->fUnicodeChars == 0) ooString_EnsureUnicode(string);
  // fUnicodeOffset must be added because a substring shares its parent's char[] and starts part
  // way into it. Once the form exists a further call allocates nothing, so callers make the form
  // first, re-read their objects and then call again for the pointer.
  return string->fUnicodeChars->fChar + string->fUnicodeOffset;
}

// Both Strings' UTF-16 forms made; a and b are re-read from roots afterwards.
void ensureBoth(ooNativeRoots<2>& roots, ooString* a, ooString* b) {
  // The roots are popped before returning, yet callers take both Strings from the slots at once,
  // before anything that could collect. From then on charsOf allocates for neither String, so two
  // char pointers can be held side by side.
  roots.Push();
  roots[0] = a;
  roots[1] = b;
  if (a->fUnicodeChars == 0) ooString_EnsureUnicode((ooString*)roots[0]);
  if (b->fUnicodeChars == 0) ooString_EnsureUnicode((ooString*)roots[1]);
  roots.Pop();
}

ooClass* stringClassOf(ooObject* object) { return ooObject_Class(object); }

// Returns an index relative to source, or -1. A negative from counts as 0, and an empty target
// matches where the search starts, or at sourceCount when from lies at or past the end.
i32 indexOfChars(const u16* source, i32 sourceCount, const u16* target, i32 targetCount, i32 from) {
  if (from >= sourceCount) return targetCount == 0 ? sourceCount : -1;
  if (from < 0) from = 0;
  if (targetCount == 0) return from;
  // The bound keeps the whole target inside source. For "abcab", target "ab" and from 1, i runs up
  // to 5 - 2 = 3 and matches there. A target longer than source makes the bound negative, so the
  // loop is skipped and the result is -1.
  for (i32 i = from; i <= sourceCount - targetCount; i++) {
    if (memcmp(source + i, target, (u32)targetCount * 2) == 0) return i;
  }
  return -1;
}

// Searches backwards for a match that starts at or before from. In "abcab" with target "ab", from
// 4 is cut to 5 - 2 = 3 and gives 3, while from 2 gives 0. A negative from gives -1 even for an
// empty target.
i32 lastIndexOfChars(const u16* source, i32 sourceCount, const u16* target, i32 targetCount, i32 from) {
  i32 right = sourceCount - targetCount;
  if (from < 0) return -1;
  if (right < 0) return -1;
  if (from > right) from = right;
  if (targetCount == 0) return from;
  for (i32 i = from; i >= 0; i--) {
    if (memcmp(source + i, target, (u32)targetCount * 2) == 0) return i;
  }
  return -1;
}

// A new String of the receiver's chars with map applied from position start on.
typedef u16 (*CharMap)(u16 c, bool turkish);

u16 toUpper(u16 c, bool turkish) { return turkish && c == 'i' ? 0x130 : (u16)ooCharacter_toUpperCase(c); }
u16 toLower(u16 c, bool turkish) { return turkish && c == 'I' ? 0x131 : (u16)ooCharacter_toLowerCase(c); }

// Shared body of the two case conversions. It looks for the first char that map would change and
// returns the receiver itself when there is none, so text already in the wanted case, or empty,
// costs no new array or String.
ooObject* mapChars(ooString* string, ooString* language, CharMap map) {
  bool turkish = false;
  if (language != 0) {
    const char* text = ooString_EnsureUTF8(language);
    // Only the first two bytes count, so a longer text beginning with "tr" also selects the
    // Turkish rules. A null language selects the general ones.
    turkish = text != 0 && text[0] == 't' && text[1] == 'r';
  }
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = string;
  const u16* chars = charsOf(string);
  string = (ooString*)roots[0];
  u32 count = string->fCharLength;
  u32 first = 0;
  while (first < count && map(chars[first], turkish) == chars[first]) first++;
  if (first == count) {
    roots.Pop();
    return string;
  }
  // The new array goes into a root because creating the String below may collect. The allocation
  // here may collect too, so string and chars are fetched again before the copy loop.
  roots[1] = ooArray_New(ooNameSpace::sInstance->fCharArrayClass, (i32)count);
  string = (ooString*)roots[0];
  ooArray* copy = (ooArray*)roots[1];
  chars = charsOf(string);
  // Chars before first are known to map to themselves and are copied as they are. The finished
  // array is then shared with the result instead of copied again, since nothing else holds it.
  for (u32 i = 0; i < count; i++) copy->fChar[i] = i < first ? chars[i] : map(chars[i], turkish);
  ooString* result = ooString_NewFromCharArray((ooArray*)roots[1], 0, (i32)count, 1);
  return roots.PopResult(result);
}

// A run of chars inside its array, else ArrayIndexOutOfBoundsException.
void checkRun(ooArray* array, i32 offset, i32 count) {
  if (array == 0) throwNull();
  // Testing offset against length - count avoids the overflow that offset + count could have. With
  // length 10, offset 8 and count 3, 8 > 7 throws; offset 10 with count 0 passes as an empty run.
  if (offset < 0 || count < 0 || offset > array->fLength - count) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::ArrayIndexOutOfBounds());
  }
}

// Chars up to 0xFF as their value, every other as '?'.
void narrow(const u16* chars, u32 count, i8* bytes) {
  // One byte per char, so positions are kept: 0xE9 is stored with the bit pattern 0xE9, and 0x20AC
  // becomes '?'.
  for (u32 i = 0; i < count; i++) bytes[i] = (i8)(chars[i] <= 0xFF ? chars[i] : '?');
}

// The checks of getChars and getBytes: the destination first, then the source.
void checkRegions(ooString* string, i32 begin, i32 end, ooArray* destination, i32 destinationBegin) {
  if (destination == 0) throwNull();
  i32 n = end - begin;
  // A begin greater than end makes n negative and is reported here as an array index error, before
  // the String's own range is looked at.
  if (destinationBegin < 0 || n < 0 || n > destination->fLength - destinationBegin ||
      destinationBegin > destination->fLength - n) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::ArrayIndexOutOfBounds());
  }
  // With 5 chars, begin 2 and end 6, n is 4 and exceeds 5 - 2 = 3, so the String index exception
  // is thrown. fCharLength holds for either form, so no text needs converting before these checks.
  if (begin < 0 || n > (i32)string->fCharLength - begin || begin > (i32)string->fCharLength - n) throwIndex();
}

}  // namespace

extern "C" {

ooObject* ooStringNative_substring(ooString* string, i32 begin, i32 end);

i32 ooStringNative_equalsIgnoreCase(ooString* string, ooString* other) {
  // Null is just unequal here, whereas compareToIgnoreCase throws for it.
  if (other == 0) return 0;
  return ooString_RegionCompare(string, other, 0, 0, 0, -1) == 0 ? 1 : 0;
}

i32 ooStringNative_compareToIgnoreCase(ooString* string, ooString* other) {
  if (other == 0) throwNull();
  ooNativeRoots<2> roots;
  ensureBoth(roots, string, other);
  string = (ooString*)roots[0];
  other = (ooString*)roots[1];
  const u16* a = charsOf(string);
  const u16* b = charsOf(other);
  u32 n = string->fCharLength < other->fCharLength ? string->fCharLength : other->fCharLength;
  for (u32 i = 0; i < n; i++) {
    // Going to upper case and then to lower makes two chars equal when their upper case forms
    // agree, even if their direct lower case forms differ. The result is the difference of the
    // folded chars: "ABC" against "abd" gives 'c' - 'd' = -1.
    i32 x = ooCharacter_toLowerCase((u32)ooCharacter_toUpperCase(a[i]));
    i32 y = ooCharacter_toLowerCase((u32)ooCharacter_toUpperCase(b[i]));
    if (x != y) return x - y;
  }
  return (i32)string->fCharLength - (i32)other->fCharLength;
}

i32 ooStringNative_regionMatchesCase(ooString* string, i32 ignoreCase, i32 offset, ooString* other, i32 otherOffset,
                                     i32 length) {
  if (other == 0) throwNull();
  // The offsets are checked even for an empty region (a negative length widens the range).
  if (offset < 0 || otherOffset < 0) return 0;
  // The sums are made in 64 bits so that a large offset plus length cannot wrap and slip under the
  // limit. Offset 10 with length -8 passes for a 3-char String, since 2 is not above 3.
  if ((i64)offset + length > string->fCharLength || (i64)otherOffset + length > other->fCharLength) return 0;
  // Empty and negative regions match without comparing, which also keeps a negative length from
  // reaching ooString_RegionCompare.
  if (length < 1) return 1;
  // The flag is turned round, because ooString_RegionCompare takes exactCase where this method
  // takes ignoreCase.
  return ooString_RegionCompare(string, other, ignoreCase ? 0 : 1, offset, otherOffset, length) == 0 ? 1 : 0;
}

i32 ooStringNative_regionMatches(ooString* string, i32 offset, ooString* other, i32 otherOffset, i32 length) {
  return ooStringNative_regionMatchesCase(string, 0, offset, other, otherOffset, length);
}

i32 ooStringNative_indexOfArrays(ooArray* source, i32 sourceOffset, i32 sourceCount, ooArray* target,
                                 i32 targetOffset, i32 targetCount, i32 from) {
  if (source == 0 || target == 0) throwNull();
  checkRun(source, sourceOffset, sourceCount);
  checkRun(target, targetOffset, targetCount);
  // The result counts from sourceOffset, not from the start of the array, because the search is
  // handed a pointer to the run.
  return indexOfChars(source->fChar + sourceOffset, sourceCount, target->fChar + targetOffset, targetCount, from);
}

i32 ooStringNative_lastIndexOfArrays(ooArray* source, i32 sourceOffset, i32 sourceCount, ooArray* target,
                                     i32 targetOffset, i32 targetCount, i32 from) {
  if (source == 0 || target == 0) throwNull();
  checkRun(source, sourceOffset, sourceCount);
  checkRun(target, targetOffset, targetCount);
  return lastIndexOfChars(source->fChar + sourceOffset, sourceCount, target->fChar + targetOffset, targetCount,
                          from);
}

// Returns the receiver when oldChar does not occur, so an array is made only for a real match. The
// Java chars arrive as i32 and are cut to u16 before they are compared or stored.
ooObject* ooStringNative_replace(ooString* string, i32 oldChar, i32 newChar) {
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = string;
  const u16* chars = charsOf(string);
  string = (ooString*)roots[0];
  u32 count = string->fCharLength;
  u32 first = 0;
  while (first < count && chars[first] != (u16)oldChar) first++;
  if (first == count) {
    roots.Pop();
    return string;
  }
  roots[1] = ooArray_New(ooNameSpace::sInstance->fCharArrayClass, (i32)count);
  string = (ooString*)roots[0];
  ooArray* copy = (ooArray*)roots[1];
  chars = charsOf(string);
  for (u32 i = 0; i < count; i++) copy->fChar[i] = chars[i] == (u16)oldChar ? (u16)newChar : chars[i];
  ooString* result = ooString_NewFromCharArray((ooArray*)roots[1], 0, (i32)count, 1);
  return roots.PopResult(result);
}

ooObject* ooStringNative_trim(ooString* string) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = string;
  const u16* chars = charsOf(string);
  string = (ooString*)roots[0];
  i32 begin = 0;
  i32 end = (i32)string->fCharLength;
  while (begin < end && chars[begin] <= 0x20) begin++;
  while (end > begin && chars[end - 1] <= 0x20) end--;
  // Nothing from here to the substring call allocates, so string stays usable without its root.
  // For "  a b " begin is 2 and end is 5; a text of blanks alone leaves begin equal to end, and
  // substring returns the interned empty String.
  roots.Pop();
  if (begin == 0 && end == (i32)string->fCharLength) return string;
  return ooStringNative_substring(string, begin, end);
}

void ooStringNative_getBytesRegion(ooString* string, i32 begin, i32 end, ooArray* destination, i32 destinationBegin) {
  checkRegions(string, begin, end, destination, destinationBegin);
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = string;
  roots[1] = destination;
  // Called for its effect: the form is made while both objects are rooted, so the charsOf in the
  // copy below allocates nothing and destination cannot go stale.
  charsOf(string);
  roots.Pop();
  string = (ooString*)roots[0];
  destination = (ooArray*)roots[1];
  narrow(charsOf(string) + begin, (u32)(end - begin), destination->fByte + destinationBegin);
}

ooObject* ooStringNative_toUpperCaseNative(ooString* string, ooString* language) {
  return mapChars(string, language, toUpper);
}

ooObject* ooStringNative_toLowerCaseNative(ooString* string, ooString* language) {
  return mapChars(string, language, toLower);
}

void ooStringNative_ensureUnicode(ooString* string) { charsOf(string); }

i32 ooStringNative_charAtNative(ooString* string, i32 index) {
  // The index is checked before charsOf, so a bad one throws without making the UTF-16 form.
  if (index < 0 || (u32)index >= string->fCharLength) throwIndex();
  return charsOf(string)[index];
}

i32 ooStringNative_hashCode(ooString* string) {
  // 0 doubles as "not computed", so an empty String, or one whose hash happens to be 0, goes
  // through the loop on each call.
  if (string->fHashCode != 0) return string->fHashCode;
  const u16* chars = charsOf(string);
  u32 hash = 0;
  // Unsigned arithmetic makes overflow wrap, as Java's int does. For "ab" the steps are 97 and
  // then 97 * 31 + 98 = 3105.
  for (u32 i = 0; i < string->fCharLength; i++) hash = hash * 31 + chars[i];
  string->fHashCode = (i32)hash;
  return (i32)hash;
}

i32 ooStringNative_equals(ooString* string, ooObject* other) {
  if ((ooObject*)string == other) return 1;
  // The class must be confirmed before the cast below. These tests and the length test come first
  // because they need no text, so most of the cheap answers cost no conversion.
  if (other == 0 || stringClassOf(other) != ooWellKnown_Class(kWK_String)) return 0;
  ooString* that = (ooString*)other;
  if (that->fCharLength != string->fCharLength) return 0;
  ooNativeRoots<2> roots;
  ensureBoth(roots, string, that);
  string = (ooString*)roots[0];
  that = (ooString*)roots[1];
  return memcmp(charsOf(string), charsOf(that), string->fCharLength * 2) == 0 ? 1 : 0;
}

i32 ooStringNative_compareTo(ooString* string, ooString* other) {
  if (other == 0) throwNull();
  ooNativeRoots<2> roots;
  ensureBoth(roots, string, other);
  string = (ooString*)roots[0];
  other = (ooString*)roots[1];
  const u16* a = charsOf(string);
  const u16* b = charsOf(other);
  u32 n = string->fCharLength < other->fCharLength ? string->fCharLength : other->fCharLength;
  for (u32 i = 0; i < n; i++) {
    // Compares UTF-16 units, not code points, so a surrogate pair sorts below chars from 0xE000
    // up. When one text is a prefix of the other the lengths decide: "ab" against "abcd" gives -2.
    if (a[i] != b[i]) return (i32)a[i] - (i32)b[i];
  }
  return (i32)string->fCharLength - (i32)other->fCharLength;
}

i32 ooStringNative_startsWith(ooString* string, ooString* prefix, i32 offset) {
  if (prefix == 0) throwNull();
  // The lengths are widened to signed 64 bits so that a prefix longer than the String gives a
  // negative limit instead of a huge unsigned one. For "hello", "lo" and offset 3, the limit is 5
  // - 2 = 3 and the compare goes ahead.
  if (offset < 0 || (i64)offset > (i64)string->fCharLength - (i64)prefix->fCharLength) return 0;
  ooNativeRoots<2> roots;
  ensureBoth(roots, string, prefix);
  string = (ooString*)roots[0];
  prefix = (ooString*)roots[1];
  return memcmp(charsOf(string) + offset, charsOf(prefix), prefix->fCharLength * 2) == 0 ? 1 : 0;
}

i32 ooStringNative_indexOfChar(ooString* string, i32 ch, i32 from) {
  const u16* chars = charsOf(string);
  i32 count = (i32)string->fCharLength;
  if (from < 0) from = 0;
  // A value above 0xFFFF finds nothing, as it is not split into a surrogate pair for the search.
  if (ch < 0 || ch > 0xFFFF) return -1;
  for (i32 i = from; i < count; i++) {
    if (chars[i] == ch) return i;
  }
  return -1;
}

i32 ooStringNative_lastIndexOfCharFrom(ooString* string, i32 ch, i32 from) {
  const u16* chars = charsOf(string);
  i32 count = (i32)string->fCharLength;
  // An empty String turns from into -1 here, and a from that was negative stays so; either way the
  // loop is skipped and -1 returned.
  if (from >= count) from = count - 1;
  if (ch < 0 || ch > 0xFFFF) return -1;
  for (i32 i = from; i >= 0; i--) {
    if (chars[i] == ch) return i;
  }
  return -1;
}

i32 ooStringNative_lastIndexOfChar(ooString* string, i32 ch) {
  return ooStringNative_lastIndexOfCharFrom(string, ch, (i32)string->fCharLength - 1);
}

i32 ooStringNative_indexOfString(ooString* string, ooString* target, i32 from) {
  if (target == 0) throwNull();
  ooNativeRoots<2> roots;
  ensureBoth(roots, string, target);
  string = (ooString*)roots[0];
  target = (ooString*)roots[1];
  // The two charsOf calls may run in either order, which is harmless because ensureBoth has
  // already made both forms.
  return indexOfChars(charsOf(string), (i32)string->fCharLength, charsOf(target), (i32)target->fCharLength, from);
}

i32 ooStringNative_lastIndexOfStringFrom(ooString* string, ooString* target, i32 from) {
  if (target == 0) throwNull();
  // An empty target: -1 before the start, the length beyond the end, else the start itself.
  if (target->fCharLength == 0) {
    // lastIndexOfChars would give the same answers for an empty target; settling them here spares
    // making the UTF-16 forms.
    if (from < 0) return -1;
    return (u32)from <= string->fCharLength ? from : (i32)string->fCharLength;
  }
  ooNativeRoots<2> roots;
  ensureBoth(roots, string, target);
  string = (ooString*)roots[0];
  target = (ooString*)roots[1];
  return lastIndexOfChars(charsOf(string), (i32)string->fCharLength, charsOf(target), (i32)target->fCharLength,
                          from);
}

i32 ooStringNative_lastIndexOfString(ooString* string, ooString* target) {
  if (target == 0) throwNull();
  return ooStringNative_lastIndexOfStringFrom(string, target, (i32)string->fCharLength);
}

ooObject* ooStringNative_substring(ooString* string, i32 begin, i32 end) {
  if (begin < 0 || end > (i32)string->fCharLength || begin > end) throwIndex();
  // The whole range returns the receiver and an empty one the interned "", so a new String is made
  // only for a proper, non-empty part.
  if (begin == 0 && end == (i32)string->fCharLength) return string;
  if (begin == end) return ooNameSpace::InternConstString(ooNameSpace::sInstance, "", 0);
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = string;
  charsOf(string);
  string = (ooString*)roots[0];
  // The part shares the receiver's char[], so even a short one keeps the whole array alive.
  // Offsets add up: with fUnicodeOffset 4, substring(2, 5) starts at index 6 and has 3 chars.
  ooString* result = ooString_NewFromCharArray(string->fUnicodeChars, string->fUnicodeOffset + begin, end - begin, 1);
  return roots.PopResult(result);
}

ooObject* ooStringNative_concat(ooString* string, ooString* other) {
  if (other == 0) throwNull();
  if (other->fCharLength == 0) return string;
  return ooString_Concat(string, other);
}

ooObject* ooStringNative_intern(ooString* string) {
  return ooNameSpace::InternStringObject(ooNameSpace::sInstance, string, 1);
}

void ooStringNative_getChars(ooString* string, i32 begin, i32 end, ooArray* destination, i32 destinationBegin) {
  checkRegions(string, begin, end, destination, destinationBegin);
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = string;
  roots[1] = destination;
  charsOf(string);
  roots.Pop();
  string = (ooString*)roots[0];
  destination = (ooArray*)roots[1];
  // memmove stays correct even when the two ranges overlap in one array.
  memmove(destination->fChar + destinationBegin, charsOf(string) + begin, (u32)(end - begin) * 2);
}

ooObject* ooStringNative_toCharArray(ooString* string) {
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = string;
  // The copy is a fresh array, so writes by the caller cannot reach the String. It is rooted
  // because making the UTF-16 form afterwards may collect.
  roots[1] = ooArray_New(ooNameSpace::sInstance->fCharArrayClass, (i32)string->fCharLength);
  charsOf((ooString*)roots[0]);
  string = (ooString*)roots[0];
  ooArray* result = (ooArray*)roots[1];
  memcpy(result->fChar, charsOf(string), string->fCharLength * 2);
  return roots.PopResult(result);
}

}  // extern "C"

namespace {

// The descriptor tells overloads of one name apart. The casts to void* hide the C signatures from
// the compiler, so each must be kept in step by hand: receiver first, chars and booleans as i32.
// The two rows taking char[] pairs have no receiver. The zero row ends the list.
ooNativeMethodEntry kRows[] = {
    {"ensureUnicode", "()V", (void*)ooStringNative_ensureUnicode},
    {"charAtNative", "(I)C", (void*)ooStringNative_charAtNative},
    {"hashCode", "()I", (void*)ooStringNative_hashCode},
    {"equals", "(Ljava/lang/Object;)Z", (void*)ooStringNative_equals},
    {"compareTo", "(Ljava/lang/String;)I", (void*)ooStringNative_compareTo},
    {"startsWith", "(Ljava/lang/String;I)Z", (void*)ooStringNative_startsWith},
    {"indexOf", "(II)I", (void*)ooStringNative_indexOfChar},
    {"lastIndexOf", "(I)I", (void*)ooStringNative_lastIndexOfChar},
    {"lastIndexOf", "(II)I", (void*)ooStringNative_lastIndexOfCharFrom},
    {"indexOf", "(Ljava/lang/String;I)I", (void*)ooStringNative_indexOfString},
    {"lastIndexOf", "(Ljava/lang/String;)I", (void*)ooStringNative_lastIndexOfString},
    {"lastIndexOf", "(Ljava/lang/String;I)I", (void*)ooStringNative_lastIndexOfStringFrom},
    {"substring", "(II)Ljava/lang/String;", (void*)ooStringNative_substring},
    {"concat", "(Ljava/lang/String;)Ljava/lang/String;", (void*)ooStringNative_concat},
    {"intern", "()Ljava/lang/String;", (void*)ooStringNative_intern},
    {"getChars", "(II[CI)V", (void*)ooStringNative_getChars},
    {"toCharArray", "()[C", (void*)ooStringNative_toCharArray},
    {"equalsIgnoreCase", "(Ljava/lang/String;)Z", (void*)ooStringNative_equalsIgnoreCase},
    {"compareToIgnoreCase", "(Ljava/lang/String;)I", (void*)ooStringNative_compareToIgnoreCase},
    {"regionMatches", "(ZILjava/lang/String;II)Z", (void*)ooStringNative_regionMatchesCase},
    {"regionMatches", "(ILjava/lang/String;II)Z", (void*)ooStringNative_regionMatches},
    {"indexOf", "([CII[CIII)I", (void*)ooStringNative_indexOfArrays},
    {"lastIndexOf", "([CII[CIII)I", (void*)ooStringNative_lastIndexOfArrays},
    {"replace", "(CC)Ljava/lang/String;", (void*)ooStringNative_replace},
    {"trim", "()Ljava/lang/String;", (void*)ooStringNative_trim},
    {"getBytes", "(II[BI)V", (void*)ooStringNative_getBytesRegion},
    {"toUpperCaseNative", "(Ljava/lang/String;)Ljava/lang/String;", (void*)ooStringNative_toUpperCaseNative},
    {"toLowerCaseNative", "(Ljava/lang/String;)Ljava/lang/String;", (void*)ooStringNative_toLowerCaseNative},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_String = {"java/lang/String", kRows, 0, 0};
