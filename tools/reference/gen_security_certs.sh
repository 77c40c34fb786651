#!/bin/sh
# Writes the certificate and key-store fixtures of the tests/java/security programs Cert*/Jks*
# into tests/java/security/certs: fresh keys each run, made by the host's openssl and keytool.
#
#   tools/reference/gen_security_certs.sh            host-made files
#   tools/reference/gen_security_certs.sh vm <build>  vm.jks, written by the VM (needs a build) with the
#                                                      keys of host.jks; rerun after host.jks changes
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OUT=$ROOT/tests/java/security/certs
mkdir -p "$OUT"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

if [ "${1:-}" = vm ]; then
    BUILD=$(cd "$2" && pwd)
    ecj -1.6 -proc:none -nowarn -bootclasspath "$BUILD/classlib/classes" -d "$TMP" "$ROOT/tools/reference/JksWriteFixture.java"
    (cd "$OUT" && QUIRNNOGDB=1 qemu-i386 -R 0xc0000000 "$BUILD/quirn" -cp "$TMP" JksWriteFixture vm.jks)
    # the host's keytool must open it with its store password
    keytool -list -v -storetype JKS -keystore "$OUT/vm.jks" -storepass vmstore52 >/dev/null
    exit 0
fi

cat > "$TMP/rsa.cnf" <<'CNF'
[req]
distinguished_name = dn
prompt = no
x509_extensions = ext
[dn]
C = GB
ST = Test State
L = Test City
O = Quirn Test CA
OU = Certificates
CN = Quirn RSA Root
emailAddress = root@example.org
[ext]
basicConstraints = critical, CA:true, pathlen:2
keyUsage = critical, digitalSignature, keyEncipherment, keyCertSign, cRLSign
extendedKeyUsage = serverAuth, clientAuth, 1.3.6.1.4.1.99999.1
subjectAltName = DNS:www.example.org, DNS:*.example.net, email:admin@example.org, IP:192.0.2.7, IP:2001:db8::1, URI:https://example.org/ca, RID:1.2.3.4, dirName:alt_dn
issuerAltName = DNS:issuer.example.org
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
nsComment = "a non-critical extension the parser does not know"
[alt_dn]
CN = Alternative Name
O = Quirn
CNF
openssl req -x509 -newkey rsa:1024 -nodes -keyout "$TMP/rsa.key" -sha256 -days 20000 -set_serial 0x0123456789abcdef01 \
    -config "$TMP/rsa.cnf" -out "$OUT/rsa-ca.pem" 2>/dev/null
openssl x509 -in "$OUT/rsa-ca.pem" -outform DER -out "$OUT/rsa-ca.der"

cat > "$TMP/dsa.cnf" <<'CNF'
[req]
distinguished_name = dn
prompt = no
x509_extensions = ext
[dn]
CN = Quirn DSA Leaf
O = Quirn, Inc.
C = US
[ext]
basicConstraints = CA:false
keyUsage = digitalSignature, nonRepudiation
subjectAltName = email:dsa@example.com, DNS:dsa.example.com
CNF
openssl genpkey -genparam -algorithm DSA -pkeyopt dsa_paramgen_bits:1024 -pkeyopt dsa_paramgen_q_bits:160 \
    -out "$TMP/dsa.param" 2>/dev/null
openssl req -x509 -newkey "dsa:$TMP/dsa.param" -nodes -keyout "$TMP/dsa.key" -sha1 -days 3650 -set_serial 7 \
    -config "$TMP/dsa.cnf" -out "$OUT/dsa.pem" 2>/dev/null

# a leaf signed by the RSA root, without extensions, and a bundle of three in PEM
openssl req -new -newkey rsa:1024 -nodes -keyout "$TMP/leaf.key" -subj "/CN=leaf.example.org/O=Quirn" \
    -out "$TMP/leaf.csr" 2>/dev/null
openssl x509 -req -in "$TMP/leaf.csr" -CA "$OUT/rsa-ca.pem" -CAkey "$TMP/rsa.key" -set_serial 1000 -days 365 -sha1 \
    -out "$OUT/leaf.pem" 2>/dev/null
{ echo "some text before the first certificate"; cat "$OUT/leaf.pem" "$OUT/rsa-ca.pem" "$OUT/dsa.pem"; } > "$OUT/bundle.pem"

# a JKS store from keytool: an RSA key entry with its own key password, a DSA key entry and a
# trusted certificate entry
rm -f "$OUT/host.jks"
keytool -genkeypair -storetype JKS -keystore "$OUT/host.jks" -storepass hoststore52 -keypass hostkey52 -alias mykey \
    -keyalg RSA -keysize 1024 -sigalg SHA256withRSA -validity 3650 \
    -dname "CN=Key Tool, OU=Quirn, O=Test, L=Somewhere, ST=None, C=DE" \
    -ext "SAN=dns:keytool.example.org,ip:10.0.0.1" 2>/dev/null
keytool -genkeypair -storetype JKS -keystore "$OUT/host.jks" -storepass hoststore52 -keypass hoststore52 -alias dsakey \
    -keyalg DSA -keysize 1024 -sigalg SHA1withDSA -validity 3650 -dname "CN=DSA Key" 2>/dev/null
keytool -importcert -noprompt -storetype JKS -keystore "$OUT/host.jks" -storepass hoststore52 -alias root \
    -file "$OUT/rsa-ca.der" 2>/dev/null
keytool -exportcert -storetype JKS -keystore "$OUT/host.jks" -storepass hoststore52 -alias mykey \
    -file "$OUT/keytool.der" 2>/dev/null
# the RSA key as PKCS#8, for checking what the VM reads from the store
openssl pkcs8 -topk8 -nocrypt -in "$TMP/rsa.key" -outform DER -out "$OUT/rsa-ca.pk8"
