// Compile-time switches of the VM, each with its default and what it changes.
#ifndef OO_CONFIG_H
#define OO_CONFIG_H

// Version texts shown by -version and the system properties.
#define OO_VERSION_STRING "4.4.022 (BUILD:0003)"
#define OO_BUILD_OPTIONS "assembly-loop, jni, jdwp, jvmpi, standardembedded, little-endian Jul  7 2015 14:07:13"
// The vendor's web address shown as "java.vendor.url".
#define OO_VENDOR_URL "http://www.tarquel.com/"
#define OO_BUILD_NAME "NORQ-Embedded-i686-pc-linux-gnu3-keytool-version-4.4.022-build0003-1e53e8f"

// Entries of the launcher's VM argument vector.
#define OO_LAUNCHER_MAX_ARGS 256

// Exit procedures registered at start-up and run at exit.
#define OO_EXIT_PROC_MAX 20

// Critical sections record the return address of their outermost enter (read by lock dumps).
#define __ooCRITICALSECTION_RETADDR_key 1

// Smallest machine stack of a thread that runs Java code: the 51,200-byte out-of-stack
// reserve, the 4,096-byte guard page and 34,816 bytes of working room.
#define OO_JAVA_STACK_MINIMUM 90112

#endif
