// Character classification and case mapping over the generated tables of ooUnicodeTables.
// Latin-1 chars are answered from 256-entry tables or by arithmetic; everything else is a linear
// search of sorted range lists. tools/gen_unicode_tables.py replays the case-mapping rules below
// over every char: change them together.
#include "objects/ooCharacter.h"

#include "objects/ooUnicodeTables.h"
#include "options/ooOptions.h"

namespace {

// Built at compile time, so it needs no start-up code. It marks 09-0D and 1C-20; the no-break
// space A0 stays 0.
struct Latin1Whitespace {
  u8 fTable[256];
  constexpr Latin1Whitespace() : fTable() {
    for (int c = 0x09; c <= 0x0D; c++) fTable[c] = 1;
    for (int c = 0x1C; c <= 0x20; c++) fTable[c] = 1;
  }
};
constexpr Latin1Whitespace sLatin1Whitespace;

// The list ends at the entry whose fLast is 0, so no real range may end at char 0. The search
// doesn't stop early at a larger fFirst.
inline bool InRanges(const ooCharRange* list, u32 ch) {
  for (; list->fLast != 0; list++) {
    if (ch >= list->fFirst && ch <= list->fLast) return true;
  }
  return false;
}

inline bool IsStrict() { return ooOptions::sInstance.fStrict != 0; }

// Index of the decimal digit range holding ch, or -1.
int DigitRange(u32 ch) {
  // The index matters beyond a yes or no: ooCharacter_getNumericValue uses it for kDigitBase as
  // well, so the two tables must stay in step.
  for (int i = 0; ooUnicode::kDigitRanges[i].fLast != 0; i++) {
    if (ch >= ooUnicode::kDigitRanges[i].fFirst && ch <= ooUnicode::kDigitRanges[i].fLast) return i;
  }
  return -1;
}

// The first type whose list holds the char wins; a char above FF in no list is unassigned.
i32 TypeOf(u32 ch) {
  if (ch <= 0xFF) return ooUnicode::kLatin1Type[ch];
  for (const ooCharTypeEntry* e = ooUnicode::kTypeList; e->fRanges != 0; e++) {
    if (InRanges(e->fRanges, ch)) return e->fType;
  }
  return kCharUnassigned;
}

// The chars that may take their upper case from kCaseDeltas. LowerOf applies the same test to the
// result when it runs a delta backwards, so both directions agree on the set.
bool IsUpperSource(u32 ch) {
  return InRanges(ooUnicode::kLowerCaseRanges, ch) || InRanges(ooUnicode::kExtraUpperSources, ch);
}

// Declared early because UpperOf lowers title-case chars first; LowerOf never calls back, so there
// is no recursion.
u32 LowerOf(u32 ch);

u32 UpperOf(u32 ch) {
  if (ch <= 0xFE) {
    // The gap at F7, the division sign, is deliberate, as it has no case. E9 - 32 gives C9, while
    // DF fits no range and is returned unchanged.
    if ((ch >= 'a' && ch <= 'z') || (ch >= 0xE0 && ch <= 0xF6) || (ch >= 0xF8 && ch <= 0xFE)) return ch - 32;
    return ch == 0xB5 ? 0x039C : ch;
  }
  // Like B5 above, FF has its upper case outside Latin-1, so subtracting 32 would be wrong.
  if (ch == 0xFF) return 0x0178;
  if (ch == 0x0345) return 0x0399;
  if (InRanges(ooUnicode::kTitleCaseRanges, ch)) ch = LowerOf(ch);
  // A delta range may span chars that have no mapping; this test keeps them unchanged.
  if (IsUpperSource(ch)) {
    for (const ooCaseDelta* d = ooUnicode::kCaseDeltas; d->fFirst != 0; d++) {
      if ((i32)ch >= d->fFirst && (i32)ch <= d->fLast) return (u32)((i32)ch + d->fDelta) & 0xFFFF;
    }
  }
  return ch;
}

u32 LowerOf(u32 ch) {
  // Tested ahead of all other rules, so the strict option decides this char alone.
  if (ch == 0x10AC && IsStrict()) return 0x10DC;
  // FF is left to the rules below. D7, the multiplication sign, is skipped as F7 is in UpperOf.
  if (ch < 0xFF) {
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 0xC0 && ch <= 0xD6) || (ch >= 0xD8 && ch <= 0xDE)) return ch + 32;
    return ch;
  }
  // Fixed answers that must precede the reverse search, where several sources can share one upper
  // case. UpperOf maps B5 to 039C, for example, yet the lower case of 039C has to be 03BC.
  switch (ch) {
    case 0x03F4: return 0x03B8;
    case 0x212A: return 'k';
    case 0x039C: return 0x03BC;
    case 0x0130: return 'i';
    case 0x03A3: return 0x03C3;
    case 0x2126: return 0x03C9;
    case 0x212B: return 0x00E5;
  }
  if (InRanges(ooUnicode::kTitleCaseRanges, ch)) {
    for (const ooTitlePair* p = ooUnicode::kTitlePairs; p->fTitle != 0; p++) {
      if (p->fTitle == ch) return p->fLower;
    }
    return ch;
  }
  if (InRanges(ooUnicode::kUpperCaseRanges, ch) || InRanges(ooUnicode::kExtraLowerSources, ch)) {
    for (const ooCaseDelta* d = ooUnicode::kCaseDeltas; d->fFirst != 0; d++) {
      // Undoes the addition in UpperOf. Given a range 0430-044F with delta -32, 0410 yields source
      // 0430, which lies in the range and is accepted if it is an upper source. The first fitting
      // entry wins, so the order of kCaseDeltas matters.
      i32 source = (i32)ch - d->fDelta;
      if (source >= d->fFirst && source <= d->fLast && IsUpperSource((u32)source)) return (u32)source;
    }
  }
  return ch;
}

}  // namespace

extern "C" {

i32 ooCharacter_isDigit(u32 ch) {
  // Only the low 16 bits count, here and in the other entry points, so a value above FFFF is
  // treated as the char in its low half.
  ch &= 0xFFFF;
  if (ch >= '0' && ch <= '9') return 1;
  // Superscript two, three and one have a numeric value but are not digits.
  if (ch == 0xB2 || ch == 0xB3 || ch == 0xB9) return 0;
  return DigitRange(ch) >= 0;
}

i32 ooCharacter_isLetter(u32 ch) {
  ch &= 0xFFFF;
  return InRanges(ooUnicode::kUpperCaseRanges, ch) || InRanges(ooUnicode::kLowerCaseRanges, ch) ||
         InRanges(ooUnicode::kModifierLetterRanges, ch) || InRanges(ooUnicode::kOtherLetterRanges, ch) ||
         InRanges(ooUnicode::kTitleCaseRanges, ch);
}

i32 ooCharacter_isLetterOrDigit(u32 ch) {
  ch &= 0xFFFF;
  if (ch == 0x2070 && IsStrict()) return 0;
  return ooCharacter_isLetter(ch) || ooCharacter_isDigit(ch);
}

i32 ooCharacter_isLowerCase(u32 ch) { return InRanges(ooUnicode::kLowerCaseRanges, ch & 0xFFFF); }
i32 ooCharacter_isUpperCase(u32 ch) { return InRanges(ooUnicode::kUpperCaseRanges, ch & 0xFFFF); }
i32 ooCharacter_isTitleCase(u32 ch) { return InRanges(ooUnicode::kTitleCaseRanges, ch & 0xFFFF); }

// Takes the types ooCharacter_isUnicodeIdentifierStart takes, plus 23 and 26.
i32 ooCharacter_isJavaIdentifierStart(u32 ch) {
  switch (TypeOf(ch & 0xFFFF)) {
    case 1: case 2: case 3: case 4: case 5: case 10: case 23: case 26: return 1;
    default: return 0;
  }
}

i32 ooCharacter_isJavaIdentifierPart(u32 ch) {
  ch &= 0xFFFF;
  // These control chars are parts whatever their type; 09-0D and 1C-1F are left out and go on to
  // the type rules.
  if (ch <= 0x08 || (ch >= 0x0E && ch <= 0x1B) || (ch >= 0x7F && ch <= 0x9F)) return 1;
  // Accepted before the type is looked up, so the tables cannot change the answer for them.
  if ((ch >= 0x09E6 && ch <= 0x09F3) || (ch >= 0x0BE7 && ch <= 0x0BEF) || (ch >= 0x0F20 && ch <= 0x0F29) ||
      ch == 0x3005) {
    return 1;
  }
  i32 type = TypeOf(ch);
  // The ranges below hold the other-number chars (superscripts, fractions, circled numbers) that
  // are no identifier part; letters and marks the newer tables put inside them stay parts.
  if (type == kCharOtherNumber) {
    if (ch == 0xB2 || ch == 0xB3 || ch == 0xB9 || (ch >= 0xBC && ch <= 0xBE)) return 0;
    if ((ch >= 0x09F4 && ch <= 0x09F9) || (ch >= 0x0BF0 && ch <= 0x0BF2) || (ch >= 0x0F2A && ch <= 0x0F33) ||
        (ch >= 0x2070 && ch <= 0x207E) || (ch >= 0x2080 && ch <= 0x2089) || (ch >= 0x2153 && ch <= 0x215F) ||
        (ch >= 0x2183 && ch <= 0x3004) || (ch >= 0x3192 && ch <= 0x3289)) {
      return 0;
    }
  }
  switch (type) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 8: case 9: case 10: case 11: case 16: case 23: case 26:
      return 1;
    default:
      return 0;
  }
}

i32 ooCharacter_isUnicodeIdentifierStart(u32 ch) {
  switch (TypeOf(ch & 0xFFFF)) {
    case 1: case 2: case 3: case 4: case 5: case 10: return 1;
    default: return 0;
  }
}

i32 ooCharacter_isUnicodeIdentifierPart(u32 ch) {
  ch &= 0xFFFF;
  // Ignorable chars are parts whatever their type, so they are tested before the lookup.
  if (InRanges(ooUnicode::kIgnorableRanges, ch)) return 1;
  switch (TypeOf(ch)) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 8: case 9: case 10: case 16: case 23: return 1;
    default: return 0;
  }
}

i32 ooCharacter_isIdentifierIgnorable(u32 ch) { return InRanges(ooUnicode::kIgnorableRanges, ch & 0xFFFF); }

i32 ooCharacter_isSpaceChar(u32 ch) {
  ch &= 0xFFFF;
  return ch == 0x20 || ch == 0xA0 || ch == 0x1680 || (ch >= 0x2000 && ch <= 0x200B) || ch == 0x2028 ||
         ch == 0x2029 || ch == 0x202F || ch == 0x3000;
}

i32 ooCharacter_isDefined(u32 ch) { return InRanges(ooUnicode::kDefinedRanges, ch & 0xFFFF); }

i32 ooCharacter_isISOControl(u32 ch) {
  ch &= 0xFFFF;
  return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F);
}

// Differs from ooCharacter_isSpaceChar both ways: it leaves out the non-breaking 00A0, 2007 and
// 202F, and adds 09-0D and 1C-1F.
i32 ooCharacter_isWhitespace(u32 ch) {
  ch &= 0xFFFF;
  if (ch <= 0xFF) return sLatin1Whitespace.fTable[ch];
  return ch == 0x1680 || (ch >= 0x2000 && ch <= 0x2006) || (ch >= 0x2008 && ch <= 0x200B) || ch == 0x2028 ||
         ch == 0x2029 || ch == 0x3000;
}

i32 ooCharacter_isMirrored(u32 ch) { return InRanges(ooUnicode::kMirroredRanges, ch & 0xFFFF); }

i32 ooCharacter_toUpperCase(u32 ch) { return (i32)UpperOf(ch & 0xFFFF); }
i32 ooCharacter_toLowerCase(u32 ch) { return (i32)LowerOf(ch & 0xFFFF); }

i32 ooCharacter_toTitleCase(u32 ch) {
  ch &= 0xFFFF;
  if (InRanges(ooUnicode::kTitleCaseRanges, ch)) return (i32)ch;
  // Without this return the strict rule in LowerOf would turn the char into 10DC below.
  if (ch == 0x10AC && IsStrict()) return (i32)ch;
  if (InRanges(ooUnicode::kTitleKeepRanges, ch)) return (i32)ch;
  // Title pairs are searched by their lower-case member, so an upper-case char is lowered first.
  // One without a pair is raised again at the end: 'A' becomes 'a' and comes back as 'A'.
  if (InRanges(ooUnicode::kUpperCaseRanges, ch)) ch = LowerOf(ch);
  if (InRanges(ooUnicode::kLowerCaseRanges, ch)) {
    for (const ooTitlePair* p = ooUnicode::kTitlePairs; p->fTitle != 0; p++) {
      if (p->fLower == ch) return p->fTitle;
    }
  }
  return (i32)UpperOf(ch);
}

i32 ooCharacter_getNumericValue(u32 ch) {
  ch &= 0xFFFF;
  int range = DigitRange(ch);
  // The base is the value of the range's first char, so a range need not start at zero: with base
  // 1, its third char gives 1 + 2 = 3.
  if (range >= 0) return (i32)(ch - ooUnicode::kDigitRanges[range].fFirst) + ooUnicode::kDigitBase[range];
  if (ch >= 'A' && ch <= 'Z') return (i32)(ch - 'A' + 10);
  if (ch >= 'a' && ch <= 'z') return (i32)(ch - 'a' + 10);
  if (ch >= 0xFF21 && ch <= 0xFF3A) return (i32)(ch - 0xFF21 + 10);
  if (ch >= 0xFF41 && ch <= 0xFF5A) return (i32)(ch - 0xFF41 + 10);
  // Letters that got no value above end here, before the table of numeric values is consulted.
  if (InRanges(ooUnicode::kUpperCaseRanges, ch) || InRanges(ooUnicode::kLowerCaseRanges, ch) ||
      InRanges(ooUnicode::kOtherLetterRanges, ch) || InRanges(ooUnicode::kTitleCaseRanges, ch)) {
    return -1;
  }
  if (ch == 0xB2) return 2;
  if (ch == 0xB3) return 3;
  if (ch == 0xB9) return 1;
  for (const ooNumericValue* v = ooUnicode::kNumericValues; v->fChar != 0; v++) {
    if ((u32)v->fChar == ch) return v->fValue;
  }
  return -1;
}

i32 ooCharacter_digit(u32 ch, i32 radix) {
  ch &= 0xFFFF;
  if (radix < 2 || radix > 36) return -1;
  // Only digits and plain or full-width Latin letters qualify; other chars with a numeric value
  // are refused even if it is below the radix.
  bool candidate = DigitRange(ch) >= 0 || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                   (ch >= 0xFF21 && ch <= 0xFF3A) || (ch >= 0xFF41 && ch <= 0xFF5A);
  if (!candidate) return -1;
  i32 value = ooCharacter_getNumericValue(ch);
  // In radix 16, 'f' gives 15, while 'g' gives 16 and so -1.
  return value < radix ? value : -1;
}

i32 ooCharacter_getType(u32 ch) { return TypeOf(ch & 0xFFFF); }

i32 ooCharacter_forDigit(i32 digit, i32 radix) {
  // Failure is the NUL char 0, not the digit '0' (0x30). In radix 16, digit 11 gives 'a' + 1 =
  // 'b'.
  if (radix < 2 || radix > 36 || digit < 0 || digit >= radix) return 0;
  return digit < 10 ? '0' + digit : 'a' + digit - 10;
}

i32 ooCharacter_getDirectionality(u32 ch) {
  ch &= 0xFFFF;
  // The position of the list is the value returned, so the 14 lists of kBidiList must keep their
  // order.
  for (int i = 0; i < 14; i++) {
    if (InRanges(ooUnicode::kBidiList[i], ch)) return i;
  }
  // The five embedding controls follow with 14 to 18, which are not in code point order: 202D
  // gives 15 and 202B gives 16.
  switch (ch) {
    case 0x202A: return 14;
    case 0x202B: return 16;
    case 0x202C: return 18;
    case 0x202D: return 15;
    case 0x202E: return 17;
    default: return -1;
  }
}

}  // extern "C"
