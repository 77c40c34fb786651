// Fixed-width names and the internal assertion used by all VM code.
// The VM is a 32-bit program: pointers and `u32` have the same size everywhere.
#ifndef OO_TYPES_H
#define OO_TYPES_H

#include <stddef.h>
#include <stdint.h>

typedef uint8_t u8;
typedef uint16_t u16;
typedef uint32_t u32;
typedef uint64_t u64;
typedef int8_t i8;
typedef int16_t i16;
typedef int32_t i32;
typedef int64_t i64;

static_assert(sizeof(void*) == 4, "the VM is built for 32-bit x86");

// Internal invariants: checked in the checking build, free in the product build.
void ooAssert_Failed(const char* expr, const char* file, int line) __attribute__((noreturn));
#ifdef QUIRN_CHECKING
#define ooAssert(expr) ((expr) ? (void)0 : ooAssert_Failed(#expr, __FILE__, __LINE__))
#else
#define ooAssert(expr) ((void)0)
#endif

#endif
