// Fields of every type through their quick forms, object and array creation, and the type
// tests.
#include "bytecode_exec_support.h"

namespace {

class ObjectsTest : public BytecodeTest {};

const char* const kFields = "bx/Fields";
const char* const kObjects = "bx/Objects";

TEST_F(ObjectsTest, FieldsOfEveryTypeKeepTheirValues) {
  for (const char* prefix : {"instance", "static"}) {
    auto name = [&](const char* type) { return std::string(prefix) + type; };
    SCOPED_TRACE(prefix);
    EXPECT_EQ(CallStatic(kFields, name("Boolean").c_str(), "(Z)I", 1).Int(), 1);
    EXPECT_EQ(CallStatic(kFields, name("Byte").c_str(), "(I)I", 0x1FF).Int(), -1);
    EXPECT_EQ(CallStatic(kFields, name("Char").c_str(), "(I)I", -1).Int(), 0xFFFF);
    EXPECT_EQ(CallStatic(kFields, name("Short").c_str(), "(I)I", 0x18000).Int(), -32768);
    EXPECT_EQ(CallStatic(kFields, name("Int").c_str(), "(I)I", (int)0x80000001).Int(), (i32)0x80000001);
    // The neighbours of the two-word stores keep their values (0 when they do not).
    EXPECT_EQ(CallStatic(kFields, name("Long").c_str(), "(J)J", (i64)0x123456789ABCDEF0LL).Long(),
              0x123456789ABCDEF0LL);
    EXPECT_EQ(CallStatic(kFields, name("Float").c_str(), "(F)F", -2.5).Float(), -2.5);
    EXPECT_EQ(CallStatic(kFields, name("Double").c_str(), "(D)D", 1e300).Double(), 1e300);
    ooObject* text = (ooObject*)JavaString("kept");
    EXPECT_EQ(CallStatic(kFields, name("Object").c_str(), "(Ljava/lang/Object;)Ljava/lang/Object;", text).Object(),
              text);
  }
}

TEST_F(ObjectsTest, FieldAccessOnNullThrows) {
  struct {
    const char* name;
    const char* descriptor;
  } methods[] = {
      {"readInt", "(Lbx/Fields;)I"},   {"readLong", "(Lbx/Fields;)J"},   {"readObject", "(Lbx/Fields;)Ljava/lang/Object;"},
      {"writeInt", "(Lbx/Fields;)V"}, {"writeLong", "(Lbx/Fields;)V"}, {"writeObject", "(Lbx/Fields;)V"},
  };
  for (auto& m : methods) {
    // Through the resolver, then through the quick form.
    for (int round = 0; round < 2; round++) {
      EXPECT_EQ(CallStatic(kFields, m.name, m.descriptor, (ooObject*)0).Thrown(), "java/lang/NullPointerException")
          << m.name << " round " << round;
    }
  }
}

TEST_F(ObjectsTest, NewInitialisesItsClassOnce) {
  EXPECT_EQ(CallStatic(kObjects, "newTwice", "()I").Int(), 12);
}

// A static read or call made while the class is being initialised (by the initialising thread
// itself) runs once in its quick form without writing it: other threads must still wait for the
// initialisation. Once the class is initialised the instruction is rewritten.
TEST_F(ObjectsTest, StaticUsesDuringTheirClassInitialisationStayUnquickened) {
  ooMethod* read = JavaMethod("bx/InitReader", "read", "()I");
  ooMethod* twice = JavaMethod("bx/InitReader", "twice", "()I");
  ASSERT_NE(read, nullptr);
  ASSERT_NE(twice, nullptr);
  i32 call = FirstInvoke(twice);
  EXPECT_EQ(CodeBytes(read, 0, 1), std::vector<int>{0xB2});
  EXPECT_EQ(CodeBytes(twice, call, 1), std::vector<int>{0xB8});
  EXPECT_EQ(CallStatic("bx/InitReader", "start", "()I").Int(), 12);
  EXPECT_EQ(CodeBytes(read, 0, 1), std::vector<int>{0xB2});
  EXPECT_EQ(CodeBytes(twice, call, 1), std::vector<int>{0xB8});
  EXPECT_EQ(CallStatic("bx/InitReader", "read", "()I").Int(), 2);
  EXPECT_EQ(CallStatic("bx/InitReader", "twice", "()I").Int(), 4);
  EXPECT_EQ(CodeBytes(read, 0, 1), std::vector<int>{0xEE});
  EXPECT_EQ(CodeBytes(twice, call, 1), std::vector<int>{0xE5});
}

TEST_F(ObjectsTest, TypeTests) {
  EXPECT_EQ(CallStatic(kObjects, "castWrong", "()I").Thrown(), "java/lang/ClassCastException");
  EXPECT_EQ(CallStatic(kObjects, "castNull", "()I").Int(), 7);
  EXPECT_EQ(CallStatic(kObjects, "castUp", "()I").Int(), 31);  // Puppy 11 as Animal, Cat 20 as Named
  // null, exact class, superclass, interface, unrelated interface.
  EXPECT_EQ(CallStatic(kObjects, "instanceOfs", "()I").Int(), 1110);
}

TEST_F(ObjectsTest, ArraysOfObjects) {
  EXPECT_EQ(CallStatic(kObjects, "objectArray", "(I)I", 0).Int(), 0);
  EXPECT_EQ(CallStatic(kObjects, "objectArray", "(I)I", 3).Int(), 3);
  EXPECT_EQ(CallStatic(kObjects, "objectArray", "(I)I", -1).Thrown(), "java/lang/NegativeArraySizeException");
  EXPECT_EQ(CallStatic(kObjects, "intArray", "(I)I", -1).Thrown(), "java/lang/NegativeArraySizeException");
  // 24 zeros but the one set: 2 x 3 x 4 with a[1][2][3] = 5.
  EXPECT_EQ(CallStatic(kObjects, "multi", "()I").Int(), 23 * 10000 + 2345);
  EXPECT_EQ(CallStatic(kObjects, "multiPartial", "()I").Int(), 31);
  EXPECT_EQ(CallStatic(kObjects, "multiNegative", "(I)I", 4).Int(), 2);
  EXPECT_EQ(CallStatic(kObjects, "multiNegative", "(I)I", -1).fClass, "java/lang/NegativeArraySizeException");
}

TEST_F(ObjectsTest, StoresIntoAnArrayOfASubclassAreChecked) {
  EXPECT_EQ(CallStatic(kObjects, "storeWrong", "()I").Thrown(), "java/lang/ArrayStoreException");
  EXPECT_EQ(CallStatic(kObjects, "storeRight", "()I").Int(), 11);
}

}  // namespace
