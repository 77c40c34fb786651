// Character tables of the 16-bit chars, generated into ooUnicodeTables.cpp by
// tools/gen_unicode_tables.py. All read-only; every range list is sorted, inclusive and ended by a
// pair whose fLast is 0, and is searched front to back. Regenerate, never edit the data by hand.
#ifndef OO_UNICODE_TABLES_H
#define OO_UNICODE_TABLES_H

#include "platform/ooTypes.h"

struct ooCharRange {
  u16 fFirst;
  u16 fLast;  // inclusive; 0 ends the list
};

struct ooCharTypeEntry {
  const ooCharRange* fRanges;  // 0 ends the list
  i32 fType;                   // java/lang/Character type value
};

// Lower case -> upper case by adding fDelta to a char in [fFirst, fLast].
struct ooCaseDelta {
  i32 fFirst;  // 0 ends the table
  i32 fLast;
  i32 fDelta;
};

struct ooTitlePair {
  u16 fTitle;  // 0 ends the table
  u16 fLower;
};

struct ooNumericValue {
  i32 fChar;   // 0 ends the table
  i32 fValue;  // -2 a fraction, -1 no integer value
};

struct ooUnicode {
  // One list per java/lang/Character type value.
  static const ooCharRange kUpperCaseRanges[];             // 1
  static const ooCharRange kLowerCaseRanges[];             // 2
  static const ooCharRange kTitleCaseRanges[];             // 3
  static const ooCharRange kModifierLetterRanges[];        // 4
  static const ooCharRange kOtherLetterRanges[];           // 5
  static const ooCharRange kNonSpacingMarkRanges[];        // 6
  static const ooCharRange kEnclosingMarkRanges[];         // 7
  static const ooCharRange kCombiningSpacingMarkRanges[];  // 8
  // 9: kDigitRanges below
  static const ooCharRange kLetterNumberRanges[];          // 10
  static const ooCharRange kOtherNumberRanges[];           // 11
  static const ooCharRange kSpaceSeparatorRanges[];        // 12
  static const ooCharRange kLineSeparatorRanges[];         // 13
  static const ooCharRange kParagraphSeparatorRanges[];    // 14
  static const ooCharRange kControlRanges[];               // 15
  static const ooCharRange kFormatRanges[];                // 16
  static const ooCharRange kPrivateUseRanges[];            // 18
  static const ooCharRange kSurrogateRanges[];             // 19
  static const ooCharRange kDashPunctuationRanges[];       // 20
  static const ooCharRange kStartPunctuationRanges[];      // 21 (initial quotes too)
  static const ooCharRange kEndPunctuationRanges[];        // 22 (final quotes too)
  static const ooCharRange kConnectorPunctuationRanges[];  // 23
  static const ooCharRange kOtherPunctuationRanges[];      // 24
  static const ooCharRange kMathSymbolRanges[];            // 25
  static const ooCharRange kCurrencySymbolRanges[];        // 26
  static const ooCharRange kModifierSymbolRanges[];        // 27
  static const ooCharRange kOtherSymbolRanges[];           // 28

  static const ooCharRange kDefinedRanges[];
  static const ooCharRange kMirroredRanges[];
  static const ooCharRange kIgnorableRanges[];
  // Extra case-mapping sources: chars outside the lower-case (upper-case) letters that have an
  // upper-case (lower-case) mapping.
  static const ooCharRange kExtraUpperSources[];
  static const ooCharRange kExtraLowerSources[];
  // Upper-case chars that toTitleCase returns unchanged (their lower case maps back elsewhere).
  static const ooCharRange kTitleKeepRanges[];

  // Decimal digit ranges, split wherever the values stop rising by one; kDigitBase holds the
  // value of each range's first char, in the same order.
  static const ooCharRange kDigitRanges[];
  static const u8 kDigitBase[];

  static const ooCharTypeEntry kTypeList[];      // in search order
  static const ooCharRange* const kBidiList[14];  // directionality values 0-13
  static const u8 kLatin1Type[256];
  static const ooCaseDelta kCaseDeltas[];
  static const ooTitlePair kTitlePairs[];
  static const ooNumericValue kNumericValues[];
};

#endif
