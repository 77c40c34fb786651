// Subtype and assignability tests, the no-argument constructor and package equality.
#include "link_support.h"

namespace {

// Classes shared by the assignability and interface tests, built once by TheWorld and then just
// read. The first three come from the name space, and the rest are made for these tests under
// names of their own, apart from java/lang/String.
struct World {
  ooClass* object;
  ooClass* cloneable;
  ooClass* serializable;
  ooClass* string;     // final, Serializable
  ooClass* base;       // implements Marker
  ooClass* derived;    // extends Base
  ooClass* marker;     // interface extends Serializable
  ooClass* unrelated;  // interface
  ooClass* intClass;
  ooClass* longClass;
};

// The second argument counts the dimensions over the element class, so Array(w.string, 2) stands
// for String[][]. The local record starts null and is dropped afterwards; callers use the returned
// class.
ooClass* Array(ooClass* element, u32 dimensions) {
  ooClass* record = nullptr;
  return ooClass::NewArrayClass(NS(), element, dimensions, &record, 0);
}

// Builds the classes on the first call and hands back the same ones later, so the tests can run
// alone or in any order without making a second sub/Base.
const World& TheWorld() {
  static World world;
  static bool made = false;
  if (made) return world;
  made = true;
  ooNameSpace* ns = NS();
  world.object = ns->fObjectClass;
  world.cloneable = ns->fCloneableClass;
  world.serializable = ns->fSerializableClass;
  ClassShape string;
  string.name = "java/lang/String";
  string.flags = ooClass::PUBLIC | ooClass::FINAL;
  string.interfaces = {"java/io/Serializable"};
  ClassShape marker;
  marker.name = "sub/Marker";
  marker.flags = ooClass::PUBLIC | ooClass::INTERFACE | ooClass::ABSTRACT;
  marker.interfaces = {"java/io/Serializable"};
  // Copying marker brings its interface flags along, but also its superinterface, which has to be
  // cleared below or Unrelated would be a Serializable too.
  ClassShape unrelated = marker;
  unrelated.name = "sub/Unrelated";
  unrelated.interfaces = {};
  ClassShape base;
  base.name = "sub/Base";
  base.interfaces = {"sub/Marker"};
  ClassShape derived;
  derived.name = "sub/Derived";
  derived.super = "sub/Base";
  world.string = MakeClass(string);
  world.marker = MakeClass(marker);
  world.unrelated = MakeClass(unrelated);
  world.base = MakeClass(base);
  world.derived = MakeClass(derived);
  // Base and Marker are missing from this list on purpose: linking Derived has to lay out its
  // superclass Base and, through it, the interface Marker. The tests below query both as linked
  // classes.
  for (ooClass* klass : {world.string, world.derived, world.unrelated}) ooClass::Prepare(klass, 1, 1);
  const char* names[] = {"int", "long"};
  ooClass** slots[] = {&world.intClass, &world.longClass};
  for (int i = 0; i < 2; i++) {
    *slots[i] = ooClass::NewPrimitiveClass(ns, names[i], i == 0 ? "I" : "J", i == 0 ? 4 : 8, i == 0 ? 4 : 8, 1);
  }
  return world;
}

// In each row the arrow points from source to target. Arrays are compared by taking off dimensions
// both sides have: Serializable[] <- int[][] comes down to Serializable <- int[], which holds,
// while Base[] <- Derived[][] comes down to Base <- Derived[], which does not. Object[] <- int[]
// leaves Object <- int, and a primitive is no Object.
TEST(Subtypes, AssignabilityOfClassesInterfacesAndArrays) {
  const World& w = TheWorld();
  struct {
    const char* what;
    ooClass* target;
    ooClass* source;
    int expected;
  } cases[] = {
      {"same class", w.base, w.base, 1},
      {"superclass <- subclass", w.base, w.derived, 1},
      {"Object <- class", w.object, w.derived, 1},
      {"subclass <- superclass", w.derived, w.base, 0},
      {"interface <- implementer's subclass", w.marker, w.derived, 1},
      {"superinterface <- implementer", w.serializable, w.derived, 1},
      {"unrelated interface <- class", w.unrelated, w.derived, 0},
      {"Object[] <- String[][]", Array(w.object, 1), Array(w.string, 2), 1},
      {"int[] <- Object[]", Array(w.intClass, 1), Array(w.object, 1), 0},
      {"Serializable <- int[]", w.serializable, Array(w.intClass, 1), 1},
      {"Cloneable <- Base[]", w.cloneable, Array(w.base, 1), 1},
      {"Object <- int[][]", w.object, Array(w.intClass, 2), 1},
      {"Base[] <- Derived[]", Array(w.base, 1), Array(w.derived, 1), 1},
      {"Derived[] <- Base[]", Array(w.derived, 1), Array(w.base, 1), 0},
      {"Marker[][] <- Derived[][]", Array(w.marker, 2), Array(w.derived, 2), 1},
      {"Serializable[] <- int[][]", Array(w.serializable, 1), Array(w.intClass, 2), 1},
      {"Cloneable[] <- String[][]", Array(w.cloneable, 1), Array(w.string, 2), 1},
      {"Base[] <- Derived[][]", Array(w.base, 1), Array(w.derived, 2), 0},
      {"Object[][] <- Object[]", Array(w.object, 2), Array(w.object, 1), 0},
      {"long[] <- int[]", Array(w.longClass, 1), Array(w.intClass, 1), 0},
      {"Object[] <- int[]", Array(w.object, 1), Array(w.intClass, 1), 0},
      {"String <- String[]", w.string, Array(w.string, 1), 0},
      {"String[] <- String", Array(w.string, 1), w.string, 0},
      {"int <- long", w.intClass, w.longClass, 0},
  };
  // The rows share this one check, so the printed text is what tells which of them failed.
  for (auto& c : cases) EXPECT_EQ(ooClass::IsAssignableFrom(c.target, c.source), c.expected) << c.what;
}

TEST(Subtypes, ImplementsInterfaceAndIsSubclassOf) {
  const World& w = TheWorld();
  EXPECT_EQ(ooClass::ImplementsInterface(w.base, w.marker), 1);
  EXPECT_EQ(ooClass::ImplementsInterface(w.derived, w.marker), 1);
  // Derived names no interface itself; the answer is found through Base, then Marker, then
  // Marker's superinterface Serializable.
  EXPECT_EQ(ooClass::ImplementsInterface(w.derived, w.serializable), 1);
  EXPECT_EQ(ooClass::ImplementsInterface(w.derived, w.unrelated), 0);
  EXPECT_EQ(ooClass::ImplementsInterface(w.marker, w.serializable), 1);
  EXPECT_EQ(ooClass::ImplementsInterface(w.object, w.serializable), 0);

  EXPECT_EQ(ooClass::IsSubclassOf(w.derived, w.base), 1);
  // A class counts as its own subclass.
  EXPECT_EQ(ooClass::IsSubclassOf(w.derived, w.derived), 1);
  EXPECT_EQ(ooClass::IsSubclassOf(w.derived, w.object), 1);
  EXPECT_EQ(ooClass::IsSubclassOf(w.base, w.derived), 0);
  EXPECT_EQ(ooClass::IsSubclassOf(w.derived, w.marker), 0);  // a class is tested by its superclasses
  // For two interfaces the superinterfaces are followed, unlike the class on the line above, which
  // gets 0 for an interface it does implement.
  EXPECT_EQ(ooClass::IsSubclassOf(w.marker, w.serializable), 1);
  EXPECT_EQ(ooClass::IsSubclassOf(w.marker, w.unrelated), 0);
}

// The new class names sub/Base and sub/Marker as its supertypes but is never linked. All three
// queries must then answer 0, although the same questions would get 1 after layout.
TEST(Subtypes, ANameIsNeverReadAsARecordBeforeLayout) {
  ClassShape shape;
  shape.name = "sub/NotLaidOut";
  shape.super = "sub/Base";
  shape.interfaces = {"sub/Marker"};
  ooClass* klass = MakeUnregisteredClass(shape);
  const World& w = TheWorld();
  EXPECT_EQ(ooClass::IsAssignableFrom(w.base, klass), 0);
  EXPECT_EQ(ooClass::ImplementsInterface(klass, w.marker), 0);
  EXPECT_EQ(ooClass::IsSubclassOf(klass, w.base), 0);
}

TEST(DefaultConstructor, TheClassesOwnNoArgumentConstructorOnly) {
  ClassShape shape;
  shape.name = "ctor/WithOne";
  shape.methods = {{"<init>", "(I)V", ooMethod::PUBLIC},
                  {"<clinit>", "()V", 0},
                  {"init", "()V", ooMethod::PUBLIC},
                  {"<init>", "()V", ooMethod::PRIVATE}};
  ooClass* klass = MakeClass(shape);
  ClassShape without;
  without.name = "ctor/Without";
  without.super = "ctor/WithOne";
  without.methods = {{"<init>", "(J)V", ooMethod::PUBLIC}};
  ooClass* withoutClass = MakeClass(without);
  // Name and descriptor must both match, which rules out the first three methods: (I)V is the
  // wrong descriptor, <clinit> and init are the wrong names. Being private does not rule out the
  // fourth.
  EXPECT_EQ(ooClass::FindDefaultConstructor(klass), &klass->fMethods[3]);
  // The superclass ctor/WithOne has a matching constructor, but constructors are not inherited, so
  // the search must not go up to it.
  EXPECT_EQ(ooClass::FindDefaultConstructor(withoutClass), nullptr);
}

// The runtime package: the interned package name and the defining loader.
TEST(Packages, SamePackageByInternedPackageNameAndLoader) {
  const char* names[] = {"pk/a/One", "pk/a/Two", "pk/b/One", "Unnamed1", "Unnamed2", "pk/a/sub/One", "pk/a/Three"};
  ooClass* classes[7];
  for (int i = 0; i < 7; i++) {
    ClassShape shape;
    shape.name = names[i];
    classes[i] = MakeUnregisteredClass(shape);
  }
  // Three has the same package name as One and Two, so the loader is the one thing that sets it
  // apart.
  classes[6]->fClassLoader = classes[5];  // any object stands for a loader
  EXPECT_EQ(ooClass::IsSamePackage(classes[0], classes[1]), 1);
  EXPECT_EQ(ooClass::IsSamePackage(classes[0], classes[2]), 0);
  // Names without a slash share the unnamed package.
  EXPECT_EQ(ooClass::IsSamePackage(classes[3], classes[4]), 1);
  EXPECT_EQ(ooClass::IsSamePackage(classes[0], classes[3]), 0);
  // pk/a/sub is a package of its own, not a part of pk/a, so matching a prefix of the name would
  // be wrong.
  EXPECT_EQ(ooClass::IsSamePackage(classes[0], classes[5]), 0);
  EXPECT_EQ(ooClass::IsSamePackage(classes[0], classes[6]), 0);
  // Asked with the other loader's class first, to show that the order of the arguments does not
  // matter.
  EXPECT_EQ(ooClass::IsSamePackage(classes[6], classes[1]), 0);
}

}  // namespace
