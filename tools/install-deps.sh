#!/usr/bin/env bash
# Installs every Debian package the build and the tests need; with the argument "fuzz" also
# clang and its sanitizer runtimes for the libFuzzer build (tools/fuzz.sh). Idempotent.
set -euo pipefail
packages=(g++-multilib lib32z1-dev qemu-user ecj cmake python3 googletest unicode-data openjdk-17-jdk-headless curl tzdata locales)
if [ "${1:-}" = "fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
