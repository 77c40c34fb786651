# i386 Linux target built with the host's multilib gcc. Test binaries run under
# qemu-i386 because these x86-64 kernels cannot execute 32-bit programs.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

set(QUIRN_TARGET_FLAGS "-m32 -D_FILE_OFFSET_BITS=64 -msse2 -mfpmath=sse -fwrapv -fno-strict-aliasing")
set(CMAKE_C_FLAGS_INIT "${QUIRN_TARGET_FLAGS}")
# The VM's global operator new hands out heap blocks aligned to 4 bytes: the compiler must
# not assume more (types that need more go through the aligned forms).
set(CMAKE_CXX_FLAGS_INIT "${QUIRN_TARGET_FLAGS} -faligned-new=4")
set(CMAKE_ASM_FLAGS_INIT "-m32")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")

# A reserved 3 GiB guest address space keeps the sanitizer's shadow and the heaps apart.
set(CMAKE_CROSSCOMPILING_EMULATOR "qemu-i386;-R;0xc0000000")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_LIBRARY_PATH /usr/lib32 /usr/lib/i386-linux-gnu)
