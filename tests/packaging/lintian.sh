#!/usr/bin/env bash
# Runs lintian, Debian's own package checker, on the built package: no error and no warning may
# remain. The changelog it looks for must also begin with this version.
#
# Usage: lintian.sh WORK_DIR VERSION
set -euo pipefail
work=$1 version=$2

source "$(dirname "$0")/common.sh"

command -v lintian >/dev/null || fail "lintian is missing; scripts/install-deps installs it"
deb=$work/inkharbor-writer_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package at $deb"

# Lintian warns on stderr that it runs as root, which the tests do; that line is not a finding.
if ! report=$(lintian --fail-on error,warning "$deb" 2>&1); then
  fail "lintian found errors or warnings:
$(grep -v 'running with root privileges' <<<"$report")"
fi

newest=$(dpkg-deb --fsys-tarfile "$deb" |
  tar -xOf - ./usr/share/doc/inkharbor-writer/changelog.gz | gzip -dc | head -n 1)
[[ $newest == "inkharbor-writer ($version) "* ]] ||
  fail "the changelog's newest entry is '$newest', the package is $version"
echo "lintian passes the package without errors or warnings"
