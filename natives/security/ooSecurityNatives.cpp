// Natives of the security code: norq/security/SHA1 (a context per digest object, its address
// the Java handle), the RC4 keystream of RC4Engine and the SSL 3.0 / TLS 1.0 record MACs.
// Every (array, offset, length) argument is checked before anything changes; hashing reads
// the Java arrays in place and nothing collects while it does.
#include <string.h>

#include "classes/ooNameSpace.h"
#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "memory/ooNativeAlloc.h"
#include "natives/ooArrayRange.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "natives/security/ooMD5.h"
#include "natives/security/ooSHA1.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"

namespace {

// Being noreturn, it lets the natives go on after a null or length check without a return of their
// own.
__attribute__((noreturn)) void throwObject(ooObject* exception) { ooCatchHandler_Throw(kCatchTypeObject, exception); }

// The step through u32 zero-extends the handle, so one with its top bit set, which Java sees as a
// negative int, still gives the same address. The round trip with handleOf is exact only while
// contexts lie in the low 4 GB.
ooSHA1Context* contextOf(i32 handle) { return (ooSHA1Context*)(uintptr_t)(u32)handle; }
i32 handleOf(ooSHA1Context* context) { return (i32)(u32)(uintptr_t)context; }

const u8* bytesOf(ooObject* array) { return (const u8*)((ooArray*)array)->fByte; }

// The 11-byte SSL 3.0 header (sequence, type, length) or, with tls, the 13-byte TLS one
// (sequence, type, 3, minor, length); only the low 16 bits of the length enter it.
u32 recordHeader(u8* header, i64 sequence, i32 type, bool tls, i32 minor, i32 length) {
  u32 n = 0;
  // Big-endian, high byte first: sequence 0x0102 becomes six zero bytes, then 01 02. The cast to
  // u64 makes the shift a logical one.
  for (int shift = 56; shift >= 0; shift -= 8) header[n++] = (u8)((u64)sequence >> shift);
  header[n++] = (u8)type;
  if (tls) {
    header[n++] = 3;
    header[n++] = (u8)minor;
  }
  // A length of 0x1234 is written as 12 34. The count returned is 8 + 1 + 2 = 11, or 13 with the
  // two version bytes, so callers pass a buffer of 13.
  header[n++] = (u8)(length >> 8);
  header[n++] = (u8)length;
  return n;
}

// Checks the MAC arguments and allocates the result while data and secret stay reachable;
// both come back re-read.
ooArray* newMacResult(ooArray** data, i32 offset, i32 length, ooArray** secret, i32 size) {
  ooNative_CheckArrayRange(*data, offset, length);
  // The secret has no offset or length argument: all of it is used, so a null check is enough.
  if (*secret == 0) throwObject(ooException::NullPointer());
  // The allocation may collect and move both arrays. The frame keeps them reachable, and the
  // callers' own pointers are replaced from it, so any address taken inside the arrays before this
  // call must not be used after it.
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = *data;
  roots[1] = *secret;
  ooArray* result = ooArray_New(ooNameSpace::sInstance->fByteArrayClass, size);
  *data = (ooArray*)roots[0];
  *secret = (ooArray*)roots[1];
  return (ooArray*)roots.PopResult(result);
}

}  // namespace

// ---------------------------------------------------------------------------------
// norq/security/SHA1

extern "C" i32 ooSHA1_create() { return handleOf(new ooSHA1Context); }

// The handle is dead afterwards and must not reach any of these natives again; 0 stands for no
// context and is ignored.
extern "C" void ooSHA1_delete(i32 handle) {
  if (handle != 0) delete contextOf(handle);
}

// The copy holds the hash state reached so far but is an allocation of its own, so its handle
// needs its own SHA_delete. Handle 0 clones to 0.
extern "C" i32 ooSHA1_clone(i32 handle) {
  if (handle == 0) return 0;
  ooSHA1Context* copy = new ooSHA1Context;
  *copy = *contextOf(handle);
  return handleOf(copy);
}

extern "C" void ooSHA1_init(i32 handle) {
  if (handle != 0) ooSHA1_Init(contextOf(handle));
}

extern "C" void ooSHA1_update(i32 handle, ooArray* bytes, i32 offset, i32 length) {
  // A zero handle returns before the range check, so bad array arguments raise nothing in that
  // case.
  if (handle == 0) return;
  ooNative_CheckArrayRange(bytes, offset, length);
  ooSHA1_Update(contextOf(handle), (const u8*)bytes->fByte + offset, (u32)length);
}

extern "C" void ooSHA1_final(i32 handle, ooArray* digest) {
  if (handle == 0) return;
  if (digest == 0) throwObject(ooException::NullPointer());
  // Both checks come before ooSHA1_Final, so a call that throws leaves the context as it was and
  // can be repeated with a proper array. A longer array is accepted and the digest goes to its
  // start.
  if (digest->fLength < (i32)kSHA1DigestLength) throwObject(ooException::ArrayIndexOutOfBounds());
  ooSHA1Context* context = contextOf(handle);
  ooSHA1_Final(context);
  ooSHA1_Digest(context, (u8*)digest->fByte);
}

// ---------------------------------------------------------------------------------
// RC4

extern "C" void ooRC4Engine_processBytes(ooArray* in, i32 inOffset, i32 length, ooArray* out, i32 outOffset,
                                         ooObject* engine) {
  ooNative_CheckArrayRange(in, inOffset, length);
  ooNative_CheckArrayRange(out, outOffset, length);
  if (engine == 0) throwObject(ooException::NullPointer());
  // Field resolution happens with all three objects in the frame; engine, in and out are read from
  // it again afterwards instead of being used from the arguments.
  ooNativeRoots<3> roots;
  roots.Push();
  roots[0] = in;
  roots[1] = out;
  roots[2] = engine;
  static const ooWellKnownIndex kFields[] = {kWK_RC4Engine_x, kWK_RC4Engine_y, kWK_RC4Engine_engineState};
  // All three fields are resolved before the first raw pointer into an array is taken, so nothing
  // between those pointers and the end of the loop has to resolve a field.
  for (ooWellKnownIndex field : kFields) ooWellKnown_Resolve(field, 0, 0);
  engine = roots[2];
  ooArray* state = (ooArray*)ooWellKnown_GetObject(kWK_RC4Engine_engineState, engine);
  if (state == 0) throwObject(ooException::NullPointer());
  // The indices below are masked to 0-255, so exactly 256 bytes keep every access to s inside the
  // array.
  if (state->fLength != 256) throwObject(ooException::ArrayIndexOutOfBounds());
  u8* s = (u8*)state->fByte;
  const u8* source = (const u8*)((ooArray*)roots[0])->fByte + inOffset;
  u8* target = (u8*)((ooArray*)roots[1])->fByte + outOffset;
  // The mask brings whatever int the Java fields hold into the range of the state table.
  u32 x = (u32)ooWellKnown_GetInt(kWK_RC4Engine_x, engine) & 255;
  u32 y = (u32)ooWellKnown_GetInt(kWK_RC4Engine_y, engine) & 255;
  // Each step swaps two state bytes and takes one keystream byte. From an untouched state with
  // s[i] = i and x = y = 0, the first step gives x = 1, y = 1 and key byte s[2] = 2; the second
  // gives x = 2, y = 3, swaps s[2] with s[3] and takes s[5] = 5. Since source[i] is read before
  // target[i] is written, the same array with equal offsets can be processed in place.
  for (i32 i = 0; i < length; i++) {
    x = (x + 1) & 255;
    u8 t = s[x];
    y = (y + t) & 255;
    s[x] = s[y];
    s[y] = t;
    target[i] = source[i] ^ s[(t + s[x]) & 255];
  }
  // The state bytes were changed in place in the Java array; storing x and y with them lets the
  // next call continue the keystream where this one stopped.
  ooWellKnown_SetInt(kWK_RC4Engine_x, engine, (i32)x);
  ooWellKnown_SetInt(kWK_RC4Engine_y, engine, (i32)y);
  roots.Pop();
}

// ---------------------------------------------------------------------------------
// Record MACs

extern "C" ooObject* ooSSL_computeSHAMAC(i32 type, ooArray* data, i32 offset, i32 length, ooArray* secret,
                                         i64 sequence) {
  // The MAC is hash(secret, 0x5c pad, hash(secret, 0x36 pad, header, data)). With SHA-1 each pad
  // is 40 bytes. The arguments data and secret are updated by this call, so everything below uses
  // their current addresses.
  ooArray* result = newMacResult(&data, offset, length, &secret, kSHA1DigestLength);
  u8 pad[40];
  u8 header[13];
  u32 headerLength = recordHeader(header, sequence, type, false, 0, length);
  u8* out = (u8*)result->fByte;
  ooSHA1Context* context = new ooSHA1Context;
  ooSHA1_Init(context);
  ooSHA1_Update(context, bytesOf(secret), (u32)secret->fLength);
  memset(pad, 0x36, sizeof(pad));
  ooSHA1_Update(context, pad, sizeof(pad));
  ooSHA1_Update(context, header, headerLength);
  ooSHA1_Update(context, bytesOf(data) + offset, (u32)length);
  ooSHA1_Final(context);
  // The result array doubles as scratch space: it holds the inner digest until the outer hash has
  // read it, and is then overwritten with the final MAC.
  ooSHA1_Digest(context, out);
  // The same context is started afresh for the outer hash, which is possible because the inner
  // digest has already been copied out.
  ooSHA1_Init(context);
  ooSHA1_Update(context, bytesOf(secret), (u32)secret->fLength);
  memset(pad, 0x5c, sizeof(pad));
  ooSHA1_Update(context, pad, sizeof(pad));
  ooSHA1_Update(context, out, kSHA1DigestLength);
  ooSHA1_Final(context);
  ooSHA1_Digest(context, out);
  delete context;
  return result;
}

// The same two-pass construction as ooSSL_computeSHAMAC, with MD5 and therefore pads of 48 bytes.
// The digest object lives on the stack here, so there is nothing to delete.
extern "C" ooObject* ooSSL_computeMAC(i32 type, ooArray* data, i32 offset, i32 length, ooArray* secret,
                                      i64 sequence) {
  ooArray* result = newMacResult(&data, offset, length, &secret, kMD5DigestLength);
  u8 pad[48];
  u8 header[13];
  u32 headerLength = recordHeader(header, sequence, type, false, 0, length);
  u8* out = (u8*)result->fByte;
  ooMD5 md5;
  md5.Init();
  md5.Update(bytesOf(secret), (u32)secret->fLength);
  memset(pad, 0x36, sizeof(pad));
  md5.Update(pad, sizeof(pad));
  md5.Update(header, headerLength);
  md5.Update(bytesOf(data) + offset, (u32)length);
  md5.Final(out, 0);
  md5.Init();
  md5.Update(bytesOf(secret), (u32)secret->fLength);
  memset(pad, 0x5c, sizeof(pad));
  md5.Update(pad, sizeof(pad));
  md5.Update(out, kMD5DigestLength);
  md5.Final(out, 0);
  return result;
}

// TLS replaces the pad scheme with HMAC, here over MD5, and authenticates the protocol version
// too: a minor of 1 puts 3, 1 into the header.
extern "C" ooObject* ooSSL_computeTLSHMAC(i32 type, ooArray* data, i32 offset, i32 length, ooArray* secret,
                                          i64 sequence, i32 minor) {
  ooArray* result = newMacResult(&data, offset, length, &secret, kMD5DigestLength);
  u8 header[13];
  u32 headerLength = recordHeader(header, sequence, type, true, minor, length);
  // hmac is given the address of md5, so md5 is declared first and destroyed last.
  ooMD5 md5;
  ooHMAC hmac;
  hmac.Init(&md5);
  hmac.SetKey(bytesOf(secret), (u32)secret->fLength);
  hmac.Update(header, headerLength);
  hmac.Update(bytesOf(data) + offset, (u32)length);
  hmac.Final((u8*)result->fByte, 0);
  return result;
}

namespace {

// Each signature has to agree with the C parameters of its function, as the cast to void* removes
// any check by the compiler. The row of zeros ends the list.
ooNativeMethodEntry kSHA1Rows[] = {
    {"SHA_create", "()I", (void*)ooSHA1_create},
    {"SHA_delete", "(I)V", (void*)ooSHA1_delete},
    {"SHA_clone", "(I)I", (void*)ooSHA1_clone},
    {"SHA_init", "(I)V", (void*)ooSHA1_init},
    {"SHA_update", "(I[BII)V", (void*)ooSHA1_update},
    {"SHA_final", "(I[B)V", (void*)ooSHA1_final},
    {0, 0, 0},
};

ooNativeMethodEntry kRC4EngineRows[] = {
    {"nat_processBytes", "([BII[BILnorq/security/crypto/engines/RC4Engine;)V", (void*)ooRC4Engine_processBytes},
    {0, 0, 0},
};

// The record type is a Java byte but arrives as an i32; recordHeader keeps only its low 8 bits, so
// sign extension does no harm.
ooNativeMethodEntry kSSLSessionImplRows[] = {
    {"nat_computeSHAMAC", "(B[BII[BJ)[B", (void*)ooSSL_computeSHAMAC},
    {"nat_computeMAC", "(B[BII[BJ)[B", (void*)ooSSL_computeMAC},
    {"nat_computeTLSHMAC", "(B[BII[BJI)[B", (void*)ooSSL_computeTLSHMAC},
    {0, 0, 0},
};

// The same function serves both SSL classes, so a change to ooSSL_computeMAC affects each of them.
ooNativeMethodEntry kTinySSLRows[] = {
    {"nat_computeMAC", "(B[BII[BJ)[B", (void*)ooSSL_computeMAC},
    {0, 0, 0},
};

}  // namespace

// The row arrays are local to this unit; these tables have external linkage and are the names
// other code can refer to.
ooNativeTable ooNatives_norq_security_SHA1 = {"norq/security/SHA1", kSHA1Rows, 0, 0};
ooNativeTable ooNatives_norq_security_crypto_engines_RC4Engine = {"norq/security/crypto/engines/RC4Engine",
                                                                  kRC4EngineRows, 0, 0};
ooNativeTable ooNatives_norq_net_ssl_SSLSessionImpl = {"norq/net/ssl/SSLSessionImpl", kSSLSessionImplRows, 0, 0};
ooNativeTable ooNatives_norq_net_ssl_TinySSL = {"norq/net/ssl/TinySSL", kTinySSLRows, 0, 0};
