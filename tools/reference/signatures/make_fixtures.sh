#!/usr/bin/env bash
# Writes the signature fixtures of tests/java/security (sigfixtures/) with the host's java:
# fresh RSA and DSA key pairs, a message and the host's signatures of it.
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out="$top/tests/java/security/sigfixtures"
mkdir -p "$out"
javac -d "$work" "$top/tools/reference/signatures/MakeSignatureFixtures.java"
java -cp "$work" MakeSignatureFixtures "$out"
