// Character classification and case mapping of the 16-bit chars, answered from the tables of
// ooUnicodeTables. These are the built-in natives of java/lang/Character (built-in convention:
// one argument word per Java slot, a char zero-extended in its word; results are full ints) and
// the VM's own entry points for case folding and name checks. They never throw or allocate.
#ifndef OO_CHARACTER_H
#define OO_CHARACTER_H

#include "platform/ooTypes.h"

// Type values (java/lang/Character constants).
enum {
  kCharUnassigned = 0, kCharUpperCaseLetter = 1, kCharLowerCaseLetter = 2,
  kCharTitleCaseLetter = 3, kCharModifierLetter = 4, kCharOtherLetter = 5,
  kCharNonSpacingMark = 6, kCharEnclosingMark = 7, kCharCombiningSpacingMark = 8,
  kCharDecimalDigitNumber = 9, kCharLetterNumber = 10, kCharOtherNumber = 11,
  kCharSpaceSeparator = 12, kCharLineSeparator = 13, kCharParagraphSeparator = 14,
  kCharControl = 15, kCharFormat = 16, kCharPrivateUse = 18, kCharSurrogate = 19,
  kCharDashPunctuation = 20, kCharStartPunctuation = 21, kCharEndPunctuation = 22,
  kCharConnectorPunctuation = 23, kCharOtherPunctuation = 24, kCharMathSymbol = 25,
  kCharCurrencySymbol = 26, kCharModifierSymbol = 27, kCharOtherSymbol = 28
};

extern "C" {
// "(C)Z": 1 or 0.
i32 ooCharacter_isDigit(u32 ch);
i32 ooCharacter_isLetter(u32 ch);
i32 ooCharacter_isLetterOrDigit(u32 ch);
i32 ooCharacter_isLowerCase(u32 ch);
i32 ooCharacter_isUpperCase(u32 ch);
i32 ooCharacter_isTitleCase(u32 ch);
i32 ooCharacter_isJavaIdentifierStart(u32 ch);
i32 ooCharacter_isJavaIdentifierPart(u32 ch);
i32 ooCharacter_isUnicodeIdentifierStart(u32 ch);
i32 ooCharacter_isUnicodeIdentifierPart(u32 ch);
i32 ooCharacter_isIdentifierIgnorable(u32 ch);
i32 ooCharacter_isSpaceChar(u32 ch);
i32 ooCharacter_isDefined(u32 ch);
i32 ooCharacter_isISOControl(u32 ch);
i32 ooCharacter_isWhitespace(u32 ch);
i32 ooCharacter_isMirrored(u32 ch);
// "(C)C": the mapped char.
i32 ooCharacter_toTitleCase(u32 ch);
i32 ooCharacter_toUpperCase(u32 ch);
i32 ooCharacter_toLowerCase(u32 ch);
// "(CI)I": the digit's value in the radix, or -1.
i32 ooCharacter_digit(u32 ch, i32 radix);
// "(C)I": the type value.
i32 ooCharacter_getType(u32 ch);
// "(II)C": the char of the digit, or 0 for a bad digit or radix.
i32 ooCharacter_forDigit(i32 digit, i32 radix);
// "(C)I": the numeric value, -1 for none, -2 for a fraction.
i32 ooCharacter_getNumericValue(u32 ch);
// "(C)B": the directionality value 0-18, or -1.
i32 ooCharacter_getDirectionality(u32 ch);
}

#endif
