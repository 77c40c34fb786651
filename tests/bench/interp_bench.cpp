// Interpreter throughput: Java kernels (recursive fib, nested loops, a sieve over an array,
// long and double arithmetic, virtual and interface calls, field loops, small objects, a
// handler in a loop, calls of a trivial static built-in native) timed through calls into Java, each next to the same code compiled as C++
// (the handler as a test before the division). Prints milliseconds per kernel and the ratio; a
// kernel that throws is reported and the others still run.
//   qemu-i386 -R 0xc0000000 build/product/bench_interp [scale]
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooJValue.h"
#include "engine/ooJavaCall.h"
#include "engine/ooNativeTable.h"
#include "engine/ooRegisters.h"
#include "launcher/ooVM.h"
#include "platform/ooTypes.h"

namespace {

u64 nowNanos() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (u64)now.tv_sec * 1000000000u + (u64)now.tv_nsec;
}

// The same kernels in C++ (a volatile argument keeps the compiler from folding them away).
int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

int loops(int n) {
  int sum = 0;
  for (int i = 0; i < n; i++) {
    for (int j = 0; j < n; j++) sum += i ^ j;
  }
  return sum;
}

int sieve(int n) {
  bool* composite = (bool*)calloc(n + 1, 1);
  int count = 0;
  for (int i = 2; i <= n; i++) {
    if (!composite[i]) {
      count++;
      for (int j = i + i; j <= n; j += i) composite[j] = true;
    }
  }
  free(composite);
  return count;
}

i64 longs(int n) {
  u64 x = 1;
  for (int i = 0; i < n; i++) {
    x = x * 6364136223846793005ull + 1442695040888963407ull;
    x ^= x >> 17;
  }
  return (i64)x;
}

double doubles(int n) {
  double sum = 0;
  for (int i = 1; i <= n; i++) sum += 1.0 / ((double)i * i);
  return sum;
}

// Calls through a table of two classes in turn; the interface kernel's C++ form is the same.
struct Shape {
  virtual ~Shape() {}
  virtual int area() = 0;
};
struct Square : Shape {
  int side;
  explicit Square(int s) : side(s) {}
  int area() override { return side * side; }
};
struct Rect : Shape {
  int width, height;
  Rect(int w, int h) : width(w), height(h) {}
  int area() override { return width * height; }
};

int virtualCalls(int n) {
  Square square(3);
  Rect rect(2, 5);
  Shape* volatile shapes[2] = {&square, &rect};
  int sum = 0;
  for (int i = 0; i < n; i++) sum += shapes[i & 1]->area();
  return sum;
}

struct Point {
  int x, y;
  i64 z;
};

i64 fields(int n) {
  Point* p = new Point();
  Point* volatile keep = p;
  for (int i = 0; i < n; i++) {
    keep->x += i;
    keep->y ^= keep->x;
    keep->z += keep->y;
  }
  i64 z = p->z;
  delete p;
  return z;
}

int allocation(int n) {
  int sum = 0;
  for (int i = 0; i < n; i++) {
    Point* volatile p = new Point();
    p->x = i;
    sum += p->x & 7;
    delete p;
  }
  return sum;
}

int catches(int n) {
  int sum = 0;
  for (int i = 0; i < n; i++) {
    int divisor = i & 3;
    if (divisor == 0) {
      sum++;
    } else {
      sum += 12 / divisor;
    }
  }
  return sum;
}

// The native bench/Kernels.identity and its table, registered before the VM starts.
extern "C" i32 bench_identity(i32 x) { return x; }
ooNativeMethodEntry kKernelRows[] = {{"identity", "(I)I", (void*)bench_identity}, {0, 0, 0}};
ooNativeTable sKernelTable = {"bench/Kernels", kKernelRows, 0, 0};

// The same loop calling the function through a pointer the compiler cannot see through.
i32 (*volatile sIdentity)(i32) = bench_identity;
int natives(int n) {
  int sum = 0;
  for (int i = 0; i < n; i++) sum += sIdentity(i);
  return sum;
}

// One Java call inside a try frame; false when it threw.
bool callJava(const char* name, const char* signature, int argument, ooJValue* out) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooJava_CallStaticMethodByName(out, ooNameSpace::sInstance, "bench/Kernels", name, signature, argument);
    ooCatchHandler_Pop(&handler);
    return true;
  }
  ooCatchHandler_Pop(&handler);
  return false;
}

struct Kernel {
  const char* name;
  const char* signature;
  int argument;
  double (*native)(int);
};

double fibNative(int n) { return fib(n); }
double loopsNative(int n) { return loops(n); }
double sieveNative(int n) { return sieve(n); }
double longsNative(int n) { return (double)longs(n); }
double doublesNative(int n) { return doubles(n); }
double virtualNative(int n) { return virtualCalls(n); }
double fieldsNative(int n) { return (double)fields(n); }
double allocationNative(int n) { return allocation(n); }
double catchesNative(int n) { return catches(n); }
double nativesNative(int n) { return natives(n); }

}  // namespace

int main(int argc, char** argv) {
  int scale = argc > 1 ? atoi(argv[1]) : 1;
  if (scale < 1) scale = 1;
  char archive[] = QUIRN_JAVA_FIXTURE;
  char* words[] = {(char*)"bench_interp", (char*)"-cp", archive, (char*)"NoMainClass", 0};
  ooNativeTable_Register(&sKernelTable);
  static ooVM vm;
  if (vm.Initialize(4, words) != 0) {
    fprintf(stderr, "the VM did not start\n");
    return 1;
  }
  const Kernel kernels[] = {
      {"fib", "(I)I", 24 + (scale > 1 ? 2 : 0), fibNative},
      {"loops", "(I)I", 1000 * scale, loopsNative},
      {"sieve", "(I)I", 1000000 * scale, sieveNative},
      {"longs", "(I)J", 1000000 * scale, longsNative},
      {"doubles", "(I)D", 1000000 * scale, doublesNative},
      {"virtualCalls", "(I)I", 1000000 * scale, virtualNative},
      {"interfaceCalls", "(I)I", 1000000 * scale, virtualNative},
      {"fields", "(I)J", 1000000 * scale, fieldsNative},
      {"allocation", "(I)I", 200000 * scale, allocationNative},
      {"catches", "(I)I", 100000 * scale, catchesNative},
      {"natives", "(I)I", 1000000 * scale, nativesNative},
  };
  bool failed = false;
  printf("%-14s %10s %10s %8s\n", "kernel", "java ms", "c++ ms", "ratio");
  for (const Kernel& kernel : kernels) {
    ooJValue result;
    u64 start = nowNanos();
    if (!callJava(kernel.name, kernel.signature, kernel.argument, &result)) {
      printf("%-14s threw\n", kernel.name);
      failed = true;
      continue;
    }
    u64 java = nowNanos() - start;
    volatile int argument = kernel.argument;
    start = nowNanos();
    volatile double native = kernel.native(argument);
    u64 cxx = nowNanos() - start;
    (void)native;
    printf("%-14s %10.1f %10.1f %8.1f\n", kernel.name, java / 1e6, cxx / 1e6, cxx ? (double)java / cxx : 0.0);
  }
  return failed ? 1 : 0;
}
