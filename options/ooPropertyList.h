// The command-line property list: system properties known before java/lang/System
// exists. New names go to the head; setting an existing name replaces its value. Names
// are found through a hash index over the same nodes.
#ifndef OO_PROPERTY_LIST_H
#define OO_PROPERTY_LIST_H

struct ooPropertyPair {
  char* fName;
  char* fValue;
};

struct ooPropertyNode {
  ooPropertyNode* fNext;
  ooPropertyPair* fPair;
  ooPropertyNode* fBucketNext;  // next node of the same hash bucket
};

const char* ooPropertyList_Get(const char* name);
bool ooPropertyList_Set(const char* name, const char* value);
bool ooPropertyList_Append(const char* name, const char* value, const char* separator);
bool ooPropertyList_Has(const char* name);
void ooPropertyList_FreePair(ooPropertyPair* pair);
// Head of the list (walked when the properties are published); 0 when empty.
ooPropertyNode* ooPropertyList_Head();
// Frees every node; the list is empty afterwards.
void ooPropertyList_Clear();

// The file-separator character ('/' unless "-Dfile.separator=" says otherwise).
char ooPropertyList_FileSeparator();
void ooPropertyList_SetFileSeparator(char separator);

#endif
