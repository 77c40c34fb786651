// Services linking needs from the NameSpace before its loader is on the main line, each under
// the name of the call it stands for: loading a supertype by name and the verification step.
// This pair is deleted when ooNameSpace::LoadClass and ooNameSpace::VerifyClass exist.
#ifndef OO_LINK_PENDING_H
#define OO_LINK_PENDING_H

struct ooClass;
struct ooNameSpace;
struct ooObject;

// ooNameSpace::LoadClass(nameSpace, name, loader, link 0, prepare 1, initialize 1,
// throwClassNotFound 0, bootOnly 0): a class already in the class table, prepared; anything
// else throws NoClassDefFoundError with the name.
ooClass* ooLinkPending_LoadClass(ooNameSpace* nameSpace, const char* name, ooObject* classLoader);
// ooNameSpace::VerifyClass: no verifier exists yet, so nothing is checked.
void ooLinkPending_VerifyClass(ooNameSpace* nameSpace, ooClass* klass);

#endif
