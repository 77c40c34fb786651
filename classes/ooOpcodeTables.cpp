// The opcode length and flag tables, one row of 16 opcodes per line. A length of 0 means the
// length is computed from the operands (the two switches); every other opcode has its length
// here, so a walk by this table never stalls.
#include "classes/ooByteCode.h"

// Lengths in bytes, including the opcode. 202-255 are the VM's own forms: the quick opcodes,
// the combined wide forms (209, 216-226) and the breakpoint (255). The reserved 208, 215, 235 and
// 250 and the unused 231 keep their entries: as pairs in quickened code they are read as their first
// instruction (ooByteCode::FirstOfPair), whose length walks on.
const u8 ooByteCode::kOpcodeLength[256] = {
    // 0-15: nop, aconst_null, iconst_m1..iconst_5, lconst_0/1, fconst_0..2, dconst_0/1
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    // 16-31: bipush, sipush, ldc, ldc_w, ldc2_w, iload..aload, iload_0..3, lload_0/1
    2, 3, 2, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1,
    // 32-47: lload_2/3, fload_0..3, dload_0..3, aload_0..3, iaload, laload
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    // 48-63: faload..saload, istore..astore, istore_0..3, lstore_0
    1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1,
    // 64-79: lstore_1..3, fstore_0..3, dstore_0..3, astore_0..3, iastore
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    // 80-95: lastore..sastore, pop..swap
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    // 96-111: arithmetic
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    // 112-127: arithmetic, shifts, logic
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    // 128-143: ior, lor, ixor, lxor, iinc, conversions
    1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    // 144-159: conversions, lcmp..dcmpg, ifeq..if_icmpeq
    1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3,
    // 160-175: if_icmpne..if_acmpne, goto, jsr, ret, tableswitch, lookupswitch, ireturn..dreturn
    3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 0, 0, 1, 1, 1, 1,
    // 176-191: areturn, return, getstatic..invokestatic, invokeinterface, invokedynamic, new,
    // newarray, anewarray, arraylength, athrow
    1, 1, 3, 3, 3, 3, 3, 3, 3, 5, 5, 3, 2, 3, 1, 1,
    // 192-207: checkcast, instanceof, monitorenter, monitorexit, wide, multianewarray, ifnull,
    // ifnonnull, goto_w, jsr_w, quick forms 202-207
    3, 3, 1, 1, 1, 4, 3, 3, 5, 5, 3, 3, 8, 8, 3, 2,
    // 208-223: 208, wide ret 209 (its trailing zero byte runs as nop), 210-215 (214,
    // multianewarray_q, keeps its dimension byte: 4), wide loads 216-220, wide stores 221-223
    1, 3, 3, 3, 3, 3, 4, 3, 4, 4, 4, 4, 4, 4, 4, 4,
    // 224-239: wide stores 224-225, wide iinc 226, quick forms 227-239
    4, 4, 6, 3, 3, 3, 5, 5, 2, 3, 3, 1, 3, 3, 3, 3,
    // 240-255: quick forms 240-253, lookupswitch without pairs 254, breakpoint 255
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 8, 2, 2, 1, 1,
};

// 1 for instructions that may touch other threads' data or the constant pool (array access,
// field access and invocation, monitors, and their quick forms); a code record with any of them
// carries kFlaggedInstruction.
const u8 ooByteCode::kOpcodeFlags[256] = {
    // 0-15
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 16-31
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 32-47: array loads from 46
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1,
    // 48-63: array loads to 53
    1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 64-79: array stores from 79
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
    // 80-95: array stores to 86
    1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 96-111
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 112-127
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 128-143
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 144-159
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 160-175
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 176-191: getstatic..invokeinterface 178-185
    0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0,
    // 192-207: monitorenter 194, monitorexit 195, quick 202, 203
    0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0,
    // 208-223
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 224-239: quick 227-231, 236-239
    0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1,
    // 240-255: quick 240-249
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0,
};
