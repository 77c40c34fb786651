#!/usr/bin/env bash
# Writes classlib/src/norq/security/provider/DSADefaults.java with the host's java running the
# provider's own DSA parameter generator (DsaDefaults.java beside this script).
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src="$top/classlib/src/norq/security"
javac -nowarn -d "$work" "$top/tools/reference/dsa/DsaDefaults.java" "$src/provider/DSAParameterGenerator.java" \
  "$src/provider/RSACore.java" "$src/provider/KeyEncoding.java" "$src"/der/*.java
java -cp "$work" norq.security.provider.DsaDefaults > "$src/provider/DSADefaults.java"
