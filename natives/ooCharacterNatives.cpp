// java/lang/Character: classification and case mapping, answered by objects/ooCharacter.
#include "natives/ooNativeTables.h"
#include "objects/ooCharacter.h"

namespace {

ooNativeMethodEntry kRows[] = {
    {"isDigit", "(C)Z", (void*)ooCharacter_isDigit},
    {"isLetter", "(C)Z", (void*)ooCharacter_isLetter},
    {"isLetterOrDigit", "(C)Z", (void*)ooCharacter_isLetterOrDigit},
    {"isLowerCase", "(C)Z", (void*)ooCharacter_isLowerCase},
    {"isUpperCase", "(C)Z", (void*)ooCharacter_isUpperCase},
    {"isTitleCase", "(C)Z", (void*)ooCharacter_isTitleCase},
    {"isJavaIdentifierStart", "(C)Z", (void*)ooCharacter_isJavaIdentifierStart},
    {"isJavaIdentifierPart", "(C)Z", (void*)ooCharacter_isJavaIdentifierPart},
    {"isUnicodeIdentifierStart", "(C)Z", (void*)ooCharacter_isUnicodeIdentifierStart},
    {"isUnicodeIdentifierPart", "(C)Z", (void*)ooCharacter_isUnicodeIdentifierPart},
    {"isIdentifierIgnorable", "(C)Z", (void*)ooCharacter_isIdentifierIgnorable},
    {"isSpaceChar", "(C)Z", (void*)ooCharacter_isSpaceChar},
    {"isDefined", "(C)Z", (void*)ooCharacter_isDefined},
    {"isISOControl", "(C)Z", (void*)ooCharacter_isISOControl},
    {"isWhitespace", "(C)Z", (void*)ooCharacter_isWhitespace},
    {"toTitleCase", "(C)C", (void*)ooCharacter_toTitleCase},
    {"toUpperCase", "(C)C", (void*)ooCharacter_toUpperCase},
    {"toLowerCase", "(C)C", (void*)ooCharacter_toLowerCase},
    {"digit", "(CI)I", (void*)ooCharacter_digit},
    {"getType", "(C)I", (void*)ooCharacter_getType},
    {"forDigit", "(II)C", (void*)ooCharacter_forDigit},
    {"getNumericValue", "(C)I", (void*)ooCharacter_getNumericValue},
    {"isMirrored", "(C)Z", (void*)ooCharacter_isMirrored},
    {"getDirectionality", "(C)B", (void*)ooCharacter_getDirectionality},
    {0, 0, 0},
};

}  // namespace

// Pairs the class name, in its slashed form, with the rows above. The rows have internal linkage,
// so this object is the way other sources reach them.
ooNativeTable ooNatives_java_lang_Character = {"java/lang/Character", kRows, 0, 0};
