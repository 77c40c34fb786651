#!/bin/sh
# Writes the CRL and certification-path fixtures of the tests/java/security programs Crl*,
# CertPath* and Pkix* into tests/java/security/certs/pkix: fresh keys each run, made by the
# host's openssl. The programs validate at a fixed date (2030-06-01), so every certificate here
# lasts far beyond it except expired.pem, which lasts one day from the day this runs.
#
#   root      self-signed CA                        crl: root.crl (revokes nothing)
#   inter     CA, pathlen 0, under root             crl: inter.crl / .pem (revokes leaf-revoked, critext,
#                                                   sub); inter-partial.crl covers two reasons only
#   (root-users.crl: root's CRL for end entities only)
#   leaf      end entity under inter                 (serial 0x1001)
#   leaf-revoked, expired, critext (unknown critical extension): end entities under inter
#   sub       CA under inter (too deep for pathlen 0), subleaf under it
#   noca      "intermediate" without CA:true under root, nocaleaf under it
#   other-root, other-inter (same name as inter, under other-root), other-leaf: the builder's distractors
#   polca     CA under root with policies P1 and P2; under it polleaf (P1 with a CPS and a user
#             notice), polany (anyPolicy) and polcrit (P2 with a CPS, critical)
#   ncca      CA under root with name constraints (DNS good.example.org but not bad.good.example.org,
#             directory names under O=Quirn Path Test); under it ncok, ncdns (DNS outside),
#             ncexcluded (DNS in the excluded subtree), ncdn (subject outside) and nccn (no
#             alternative names, a host name outside as common name)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OUT=$ROOT/tests/java/security/certs/pkix
mkdir -p "$OUT"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
cd "$TMP"

cat > ext.cnf <<'CNF'
[ca]
basicConstraints = critical, CA:true
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
[inter]
basicConstraints = critical, CA:true, pathlen:0
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
[leaf]
basicConstraints = CA:false
keyUsage = critical, digitalSignature, keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = DNS:leaf.example.org
authorityKeyIdentifier = keyid
[noca]
basicConstraints = CA:false
keyUsage = keyCertSign, cRLSign, digitalSignature
[critext]
basicConstraints = CA:false
1.2.3.4.5.6.7 = critical, ASN1:UTF8String:not understood
[crl]
authorityKeyIdentifier = keyid
[polca]
basicConstraints = critical, CA:true
keyUsage = critical, keyCertSign, cRLSign
certificatePolicies = 1.3.6.1.4.1.99999.1.1, 1.3.6.1.4.1.99999.1.2
[polleaf]
basicConstraints = CA:false
certificatePolicies = @p1
[polany]
basicConstraints = CA:false
certificatePolicies = 2.5.29.32.0
[polcrit]
basicConstraints = CA:false
certificatePolicies = critical, @p2
[p1]
policyIdentifier = 1.3.6.1.4.1.99999.1.1
CPS.1 = "https://example.org/cps"
userNotice.1 = @notice
[p2]
policyIdentifier = 1.3.6.1.4.1.99999.1.2
CPS.1 = "https://example.org/cps2"
[notice]
explicitText = "Test policy"
[ncca]
basicConstraints = critical, CA:true
keyUsage = critical, keyCertSign, cRLSign
nameConstraints = critical, permitted;DNS:good.example.org, excluded;DNS:bad.good.example.org, permitted;dirName:nc_dn
[nc_dn]
O = Quirn Path Test
[ncok]
subjectAltName = DNS:www.good.example.org
[ncdns]
subjectAltName = DNS:www.other.example.org
[ncexcluded]
subjectAltName = DNS:x.bad.good.example.org
[nccn]
basicConstraints = CA:false
CNF

key() { openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:1024 -out "$1.key" 2>/dev/null; }
# sign NAME SUBJECT ISSUER SECTION SERIAL DAYS
sign() {
    key "$1"
    openssl req -new -key "$1.key" -subj "$2" -out "$1.csr" 2>/dev/null
    openssl x509 -req -in "$1.csr" -CA "$3.pem" -CAkey "$3.key" -set_serial "$5" -days "$6" -sha256 \
        -extfile ext.cnf -extensions "$4" -out "$1.pem" 2>/dev/null
}
selfsigned() {
    key "$1"
    openssl req -new -x509 -key "$1.key" -subj "$2" -days 20000 -sha256 -set_serial "$3" -config ext.cnf \
        -extensions ca -out "$1.pem" 2>/dev/null
}

selfsigned root "/C=GB/O=Quirn Path Test/CN=Path Root CA" 1
sign inter "/C=GB/O=Quirn Path Test/CN=Path Intermediate CA" root inter 0x100 20000
sign leaf "/O=Quirn Path Test/CN=leaf.example.org" inter leaf 0x1001 20000
sign leaf-revoked "/O=Quirn Path Test/CN=revoked.example.org" inter leaf 0x1002 20000
sign expired "/O=Quirn Path Test/CN=expired.example.org" inter leaf 0x1003 1
sign critext "/O=Quirn Path Test/CN=critext.example.org" inter critext 0x1004 20000
sign sub "/C=GB/O=Quirn Path Test/CN=Path Sub CA" inter ca 0x1005 20000
sign subleaf "/O=Quirn Path Test/CN=subleaf.example.org" sub leaf 0x3001 20000
sign noca "/C=GB/O=Quirn Path Test/CN=Not A CA" root noca 0x101 20000
sign nocaleaf "/O=Quirn Path Test/CN=nocaleaf.example.org" noca leaf 0x4001 20000
selfsigned other-root "/C=GB/O=Quirn Path Test/CN=Other Root CA" 2
sign other-inter "/C=GB/O=Quirn Path Test/CN=Path Intermediate CA" other-root inter 0x200 20000
sign other-leaf "/O=Quirn Path Test/CN=other.example.org" other-inter leaf 0x5001 20000
sign polca "/C=GB/O=Quirn Path Test/CN=Policy CA" root polca 0x102 20000
sign polleaf "/O=Quirn Path Test/CN=polleaf.example.org" polca polleaf 0x6001 20000
sign polany "/O=Quirn Path Test/CN=polany.example.org" polca polany 0x6002 20000
sign polcrit "/O=Quirn Path Test/CN=polcrit.example.org" polca polcrit 0x6003 20000
sign ncca "/O=Quirn Path Test/CN=Constrained CA" root ncca 0x103 20000
sign ncok "/O=Quirn Path Test/CN=ncok" ncca ncok 0x7001 20000
sign ncdns "/O=Quirn Path Test/CN=ncdns" ncca ncdns 0x7002 20000
sign ncexcluded "/O=Quirn Path Test/CN=ncexcluded" ncca ncexcluded 0x7003 20000
sign ncdn "/O=Elsewhere/CN=ncdn" ncca ncok 0x7004 20000
sign nccn "/O=Quirn Path Test/CN=www.other.example.org" ncca nccn 0x7005 20000

# CRLs through openssl ca: an index of revoked serials per issuer
crl() {
    name=$1; shift
    mkdir -p "ca-$name"
    : > "ca-$name/index.txt"
    cat > "ca-$name.cnf" <<CNF
[ca]
default_ca = this
[this]
database = $TMP/ca-$name/index.txt
crlnumber = $TMP/ca-$name/crlnumber
default_md = sha256
default_crl_days = 20000
crl_extensions = crl
[crl]
authorityKeyIdentifier = keyid
${CRLIDP:+issuingDistributionPoint = critical, @idp}
[idp]
fullname = URI:http://example.org/$name.crl
${CRLIDP:-}
CNF
    echo "$CRLNUMBER" > "ca-$name/crlnumber"
    for spec in "$@"; do
        cert=${spec%%:*}
        rest=${spec#*:}
        openssl ca -config "ca-$name.cnf" -cert "$name.pem" -keyfile "$name.key" -revoke "$cert.pem" $rest 2>/dev/null
    done
    openssl ca -config "ca-$name.cnf" -cert "$name.pem" -keyfile "$name.key" -gencrl -out "$name$CRLSUFFIX.crl.pem" \
        2>/dev/null
}
CRLSUFFIX= CRLIDP= CRLNUMBER=07 crl root
CRLSUFFIX= CRLIDP= CRLNUMBER=2A crl inter "leaf-revoked:-crl_reason keyCompromise" \
    "sub:-crl_reason cessationOfOperation" "critext:-crl_compromise 20260102030405Z"
# CRLs that cannot settle a status alone: root's for end entities only, inter's for two reasons only
CRLSUFFIX=-users CRLIDP="onlyuser = TRUE" CRLNUMBER=08 crl root
CRLSUFFIX=-partial CRLIDP="onlysomereasons = keyCompromise, CACompromise" CRLNUMBER=2B crl inter

for c in root inter leaf leaf-revoked expired critext sub subleaf noca nocaleaf other-root other-inter other-leaf \
        polca polleaf polany polcrit ncca ncok ncdns ncexcluded ncdn nccn; do
    cp "$c.pem" "$OUT/$c.pem"
done
cp inter.crl.pem "$OUT/inter.crl.pem"
openssl crl -in inter.crl.pem -outform DER -out "$OUT/inter.crl"
openssl crl -in root.crl.pem -outform DER -out "$OUT/root.crl"
openssl crl -in root-users.crl.pem -outform DER -out "$OUT/root-users.crl"
openssl crl -in inter-partial.crl.pem -outform DER -out "$OUT/inter-partial.crl"
# PKCS #7 bundles: the chain leaf, inter, root (DER, certificates only) and with both CRLs (PEM)
cat leaf.pem inter.pem root.pem > chain.pem
openssl crl2pkcs7 -nocrl -certfile chain.pem -outform DER -out "$OUT/chain.p7b"
openssl crl2pkcs7 -in inter.crl.pem -certfile chain.pem -out "$OUT/chain-crl.p7b.pem"
