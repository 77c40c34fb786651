// Preparation: field offsets and instance sizes, the finalizer link word, inherited flags,
// reference tables, supertype loading and its failures.
#include "link_support.h"

#include "memory/ooMemory.h"

namespace {

// Preparing a class reaches its supertypes as well, so the tests below usually pass in just the
// most derived class and then check the whole chain.
void Prepare(ooClass* klass) { ooClass::Prepare(klass, 0, 0); }

TEST(FieldLayout, InstanceFieldsFollowTheSuperclassInDeclarationOrder) {
  ClassShape base;
  base.name = "lay/Base";
  // Traced from Object's 8 bytes: a takes 8 to 11, the static s is skipped, and b takes 12 to 19,
  // so the size is 20.
  base.fields = {{"a", "I", ooField::PUBLIC}, {"s", "J", ooField::STATIC}, {"b", "J", ooField::PRIVATE}};
  ooClass* super = MakeClass(base);
  ClassShape derived;
  derived.name = "lay/Derived";
  derived.super = "lay/Base";
  // These start where the superclass ends: c at 20 fills a 4-byte word, d takes 24 to 31, e is at
  // 32 and f at 36, which gives a size of 40. The static g adds nothing to the instance.
  derived.fields = {{"c", "B", 0},
                    {"d", "D", 0},
                    {"e", "Ljava/lang/String;", 0},
                    {"f", "[I", 0},
                    {"g", "Z", ooField::STATIC}};
  ooClass* klass = MakeClass(derived);
  Prepare(klass);

  EXPECT_NE(klass->fInternal & ooClass::RELATEDLOADED, 0);
  // The shape holds the superclass by name; preparation turned that name into this pointer, which
  // is why the base had to be registered first.
  EXPECT_EQ(klass->fSuperClass, super);
  EXPECT_EQ(super->fSuperClass, NS()->fObjectClass);
  EXPECT_EQ(NS()->fObjectClass->fInstanceSize, 8u);
  // Neither reordered nor aligned: the byte takes a word, the double follows at once.
  struct {
    // The owner is needed because FieldOf searches the fields a class declares itself, not the
    // inherited ones.
    ooClass* owner;
    const char* name;
    u32 offset;
  } cases[] = {{super, "a", 8}, {super, "b", 12}, {klass, "c", 20}, {klass, "d", 24}, {klass, "e", 32}, {klass, "f", 36}};
  for (auto& c : cases) EXPECT_EQ(FieldOf(c.owner, c.name)->fOffset, c.offset) << c.name;
  EXPECT_EQ(super->fInstanceSize, 20u);
  EXPECT_EQ(klass->fInstanceSize, 40u);
  // Static fields keep the addresses the parser gave them.
  EXPECT_EQ(FieldOf(klass, "g")->fAddress, klass->fStaticData);
  // The one static field of each class starts its own static block, so its address equals the
  // block's start even though s is declared second.
  EXPECT_EQ(FieldOf(super, "s")->fAddress, super->fStaticData);
}

// The flags show which kinds of reference a class holds, and the tables list where they are.
// Static and instance references go to separate tables, because one holds addresses and the other
// holds offsets into an object.
TEST(FieldLayout, ReferenceFieldsAreFlaggedAndTabled) {
  ClassShape base;
  base.name = "ref/Base";
  base.fields = {{"x", "I", 0}, {"name", "Ljava/lang/String;", 0}, {"cache", "Ljava/lang/Object;", ooField::STATIC}};
  ooClass* super = MakeClass(base);
  ClassShape derived;
  derived.name = "ref/Derived";
  derived.super = "ref/Base";
  // One instance reference, one static reference, and a long and a static int that must appear in
  // neither table.
  derived.fields = {{"items", "[Ljava/lang/Object;", 0},
                    {"count", "J", 0},
                    {"shared", "[B", ooField::STATIC},
                    {"limit", "I", ooField::STATIC}};
  ooClass* klass = MakeClass(derived);
  ClassShape plain;
  plain.name = "ref/Plain";
  plain.fields = {{"n", "I", 0}};
  ooClass* plainClass = MakeClass(plain);
  ooClass::Prepare(klass, 1, 0);
  ooClass::Prepare(plainClass, 1, 0);

  EXPECT_NE(FieldOf(super, "name")->fFlags & ooField::OBJECTREF, 0);
  EXPECT_NE(FieldOf(klass, "items")->fFlags & ooField::ARRAYREF, 0);
  // An array field carries ARRAYREF instead of OBJECTREF, so a check for references of both kinds
  // has to test both bits.
  EXPECT_EQ(FieldOf(klass, "items")->fFlags & ooField::OBJECTREF, 0);
  EXPECT_EQ(FieldOf(klass, "count")->fFlags & (ooField::OBJECTREF | ooField::ARRAYREF), 0);
  EXPECT_EQ(super->fInternal & (ooClass::REFERENCES | ooClass::STATIC_REFERENCES),
            ooClass::REFERENCES | ooClass::STATIC_REFERENCES);
  // Set because the superclass has the instance reference "name"; REFERENCES on the next line
  // comes from the class's own "items".
  EXPECT_NE(klass->fInternal & ooClass::SUPER_REFERENCES, 0);
  EXPECT_NE(klass->fInternal & ooClass::REFERENCES, 0);
  EXPECT_EQ(plainClass->fInternal & (ooClass::REFERENCES | ooClass::SUPER_REFERENCES | ooClass::STATIC_REFERENCES), 0);

  // Instance offsets, the superclass's first; static addresses of the class's own fields.
  ASSERT_EQ(super->fGCTableSize, 1u);
  EXPECT_EQ(super->fGCTable[0], FieldOf(super, "name")->fOffset);
  // The table covers the whole object: "name" at 12, after x at 8, then "items" at 16, where the
  // superclass part ends. Were the inherited entry left out, a walk of this table alone would miss
  // it.
  ASSERT_EQ(klass->fGCTableSize, 2u);
  EXPECT_EQ(klass->fGCTable[0], FieldOf(super, "name")->fOffset);
  EXPECT_EQ(klass->fGCTable[1], FieldOf(klass, "items")->fOffset);
  // Unlike the instance table, this one does not repeat the superclass's entry: "cache" exists
  // once and is listed by its declaring class alone.
  ASSERT_EQ(klass->fGCStaticTableSize, 1u);
  EXPECT_EQ((u8*)klass->fGCStaticTable[0], FieldOf(klass, "shared")->fAddress);
  ASSERT_EQ(super->fGCStaticTableSize, 1u);
  EXPECT_EQ((u8*)super->fGCStaticTable[0], FieldOf(super, "cache")->fAddress);
  // With nothing to list, the table pointers stay null and both counts are zero.
  EXPECT_EQ(plainClass->fGCTable, nullptr);
  EXPECT_EQ(plainClass->fGCStaticTable, nullptr);
  EXPECT_EQ(plainClass->fGCTableSize + plainClass->fGCStaticTableSize, 0u);
}

// The finalizer bit is set by hand on the middle class of three. The class below must inherit both
// the bit and the position of the link word, while the class above must stay unchanged.
TEST(FieldLayout, AnOwnFinalizerAddsOneLinkWordThatSubclassesShare) {
  ClassShape base;
  base.name = "fin/Base";
  base.fields = {{"a", "I", 0}};
  ClassShape finalizable;
  finalizable.name = "fin/Finalizable";
  finalizable.super = "fin/Base";
  finalizable.internal = ooClass::FINALIZATION;  // as the parser marks a finalizer that does work
  finalizable.fields = {{"b", "I", 0}};
  // No internal flag is given here, so a FINALIZATION bit found on this class later must have come
  // from its superclass.
  ClassShape sub;
  sub.name = "fin/Sub";
  sub.super = "fin/Finalizable";
  sub.fields = {{"c", "I", 0}};
  ooClass* baseClass = MakeClass(base);
  ooClass* klass = MakeClass(finalizable);
  ooClass* subClass = MakeClass(sub);
  Prepare(subClass);

  EXPECT_EQ(baseClass->fInternal & ooClass::FINALIZATION, 0);
  EXPECT_EQ(baseClass->fInstanceSize, 12u);
  // The link word sits right after the inherited part: 4 bytes more than the fields need.
  EXPECT_EQ(klass->fFinalizerLinkOffset, 12u);
  // The inherited part ends at 12, the link word takes 12 to 15, and b follows at 16, so the size
  // is 20 where the fields alone would need 16.
  EXPECT_EQ(FieldOf(klass, "b")->fOffset, 16u);
  EXPECT_EQ(klass->fInstanceSize, 20u);
  EXPECT_NE(subClass->fInternal & ooClass::FINALIZATION, 0);
  EXPECT_EQ(subClass->fFinalizerLinkOffset, 12u);
  // c starts right at the superclass's size of 20. A second link word would have pushed it to 24
  // and the size to 28.
  EXPECT_EQ(FieldOf(subClass, "c")->fOffset, 20u);
  EXPECT_EQ(subClass->fInstanceSize, 24u);
}

TEST(FieldLayout, ReferenceKindAndInterfaceFlagsAreInherited) {
  ClassShape weak;
  weak.name = "flags/Weak";
  weak.interfaces = {"java/lang/Cloneable"};
  ooJClass* weakClass = MakeClass(weak);
  // Set after the record is made, since the shape has no member for these flags, but before the
  // subclass is prepared and takes them over. The enum bit is there to prove that it is not passed
  // on.
  weakClass->fMoreFlags = ooClass::MORE_WEAKREF | ooClass::MORE_ENUM;
  ClassShape sub;
  sub.name = "flags/Sub";
  sub.super = "flags/Weak";
  sub.interfaces = {"java/io/Serializable"};
  ooClass* subClass = MakeClass(sub);
  ClassShape marker;
  marker.name = "flags/Marker";
  marker.flags = ooClass::PUBLIC | ooClass::INTERFACE | ooClass::ABSTRACT;
  marker.interfaces = {"java/lang/Cloneable"};
  ooClass* markerInterface = MakeClass(marker);
  ClassShape viaMarker;
  viaMarker.name = "flags/ViaMarker";
  // This class names just the marker, so Cloneable is reached one step further away.
  viaMarker.interfaces = {"flags/Marker"};
  ooClass* viaMarkerClass = MakeClass(viaMarker);
  Prepare(subClass);
  Prepare(viaMarkerClass);

  // An exact comparison: the weak bit arrives and the enum bit does not.
  EXPECT_EQ(subClass->fMoreFlags, ooClass::MORE_WEAKREF);
  // CLONEABLE comes from the superclass and SERIALIZABLE from the class's own interface;
  // EXTERNALIZABLE is in the mask to show that it stays clear.
  EXPECT_EQ(subClass->fInternal & (ooClass::CLONEABLE | ooClass::SERIALIZABLE | ooClass::EXTERNALIZABLE),
            ooClass::CLONEABLE | ooClass::SERIALIZABLE);
  // What the subclass implements must not leak upwards into its superclass.
  EXPECT_EQ(weakClass->fInternal & (ooClass::CLONEABLE | ooClass::SERIALIZABLE), ooClass::CLONEABLE);
  EXPECT_NE(viaMarkerClass->fInternal & ooClass::CLONEABLE, 0);
  // An interface gets none of these.
  EXPECT_EQ(markerInterface->fInternal & ooClass::CLONEABLE, 0);
  EXPECT_EQ(subClass->fInterfaceClasses[0], NS()->fSerializableClass);
}

// The first failure marks the class invalid. A later attempt still throws the same error type but
// names the class itself instead of the supertype that was not found.
TEST(Preparation, AMissingSupertypeFailsTheClassForGood) {
  ClassShape orphan;
  orphan.name = "miss/Orphan";
  orphan.super = "miss/Nowhere";
  ooClass* klass = MakeClass(orphan);
  ClassShape lacking;
  lacking.name = "miss/LacksInterface";
  lacking.interfaces = {"miss/NoInterface"};
  ooClass* lackingClass = MakeClass(lacking);

  Outcome first = Catch([&] { Prepare(klass); });
  EXPECT_EQ(first.className, "java/lang/NoClassDefFoundError");
  EXPECT_EQ(first.message, "miss/Nowhere");
  EXPECT_NE(klass->fInternal & ooClass::INVALIDCLASS, 0);
  EXPECT_EQ(klass->fInternal & ooClass::RELATEDLOADED, 0);
  // Different arguments make no difference to a class already marked invalid.
  Outcome later = Catch([&] { ooClass::Prepare(klass, 1, 1); });
  EXPECT_EQ(later.className, "java/lang/NoClassDefFoundError");
  EXPECT_EQ(later.message, "miss/Orphan");

  Outcome missingInterface = Catch([&] { Prepare(lackingClass); });
  EXPECT_EQ(missingInterface.message, "miss/NoInterface");
  EXPECT_NE(lackingClass->fInternal & ooClass::INVALIDCLASS, 0);
}

// Preparing A needs B, whose superclass is A again, so the chain closes at the class it started
// from and the message names that one.
TEST(Preparation, ACycleOfSuperclassesIsAClassCircularityError) {
  ClassShape a;
  a.name = "cyc/A";
  a.super = "cyc/B";
  ClassShape b;
  b.name = "cyc/B";
  b.super = "cyc/A";
  ooClass* classA = MakeClass(a);
  ooClass* classB = MakeClass(b);
  ClassShape self;
  self.name = "cyc/SelfInterface";
  self.flags = ooClass::PUBLIC | ooClass::INTERFACE | ooClass::ABSTRACT;
  self.interfaces = {"cyc/SelfInterface"};
  ooClass* selfInterface = MakeClass(self);

  Outcome outcome = Catch([&] { Prepare(classA); });
  EXPECT_EQ(outcome.className, "java/lang/ClassCircularityError");
  EXPECT_EQ(outcome.message, "cyc/A");
  // Both members of the ring are marked invalid, although preparation was asked for A alone.
  for (ooClass* klass : {classA, classB}) {
    EXPECT_NE(klass->fInternal & ooClass::INVALIDCLASS, 0) << Text(klass->fName);
    EXPECT_EQ(klass->fInternal & ooClass::RELATEDLOADED, 0) << Text(klass->fName);
  }
  // B was already marked by the attempt on A, so it reports the error of an invalid class and not
  // the cycle a second time.
  EXPECT_EQ(Catch([&] { Prepare(classB); }).className, "java/lang/NoClassDefFoundError");
  // An interface that lists itself is a cycle of one step; this is the first attempt on it, so the
  // circularity error itself appears.
  EXPECT_EQ(Catch([&] { Prepare(selfInterface); }).className, "java/lang/ClassCircularityError");
}

TEST(Preparation, PreparedClassesAreLeftAlone) {
  ClassShape shape;
  shape.name = "again/Once";
  shape.fields = {{"a", "I", 0}};
  ooClass* klass = MakeClass(shape);
  Prepare(klass);
  Prepare(klass);
  ooClass::Link(klass, 0);
  // Kept to compare identity: a second link must leave the same table in place, not build an equal
  // one.
  u32* table = klass->fMVTable;
  ooClass::Link(klass, 0);
  // Still 8 + 4 after two preparations and two links; laying the fields out again must not add to
  // the size.
  EXPECT_EQ(klass->fInstanceSize, 12u);
  EXPECT_EQ(FieldOf(klass, "a")->fOffset, 8u);
  EXPECT_EQ(klass->fMVTable, table);
  EXPECT_EQ(klass->fInternal & ooClass::BUSY, 0);
}

// The static fields of an array class point into its own record. If two array classes shared one
// field table, reading the dimensions of one would give the value of the other.
TEST(ArrayClasses, EachArrayClassHasItsOwnStaticFieldsAndTables) {
  ooClass* record = nullptr;
  ooClass* oneLevel = ooClass::NewArrayClass(NS(), NS()->fObjectClass, 1, &record, 0);
  ooClass* deeper = ooClass::NewArrayClass(NS(), NS()->fObjectClass, 3, &record, 0);
  for (ooClass* klass : {oneLevel, deeper}) {
    ooArrayClass* array = ooArrayClass::From(klass);
    EXPECT_EQ(klass->fFields[0].fAddress, (u8*)&array->fDimensions);
    EXPECT_EQ(klass->fFields[1].fAddress, (u8*)&array->fElementClass);
    EXPECT_EQ(klass->fFields[0].fClass, klass);
    EXPECT_EQ(klass->fInstanceSize, 16u);
    EXPECT_EQ(klass->fSuperClass, NS()->fObjectClass);
    EXPECT_EQ(klass->fInterfaceClasses[0], NS()->fCloneableClass);
    EXPECT_EQ(klass->fInterfaceClasses[1], NS()->fSerializableClass);
    // Array classes come back from NewArrayClass with these flags set; the test makes no Prepare
    // or Link call for them.
    EXPECT_NE(klass->fFlags & ooClass::RESOLVED, 0);
    EXPECT_NE(klass->fFlags & ooClass::CLASSINITIALIZED, 0);
    EXPECT_NE(klass->fInternal & ooClass::STATIC_REFERENCES, 0);
    // The collector's root for "componentType" is the class's own element word.
    ASSERT_EQ(klass->fGCStaticTableSize, 1u);
    EXPECT_EQ((void*)klass->fGCStaticTable[0], (void*)&array->fElementClass);
    EXPECT_EQ(klass->fITable, nullptr);
    // The same size as Object's table, so array classes add no virtual methods of their own.
    EXPECT_EQ(klass->fVTableSize, NS()->fObjectClass->fVTableSize);
  }
  EXPECT_NE(oneLevel->fFields, deeper->fFields);
  // Reading through the field's address gives each class its own depth, 1 and 3.
  EXPECT_EQ(*(u32*)oneLevel->fFields[0].fAddress, 1u);
  EXPECT_EQ(*(u32*)deeper->fFields[0].fAddress, 3u);
}

}  // namespace
