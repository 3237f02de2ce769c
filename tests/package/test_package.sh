#!/usr/bin/env bash
# Builds the Debian package and checks it without installing it: unpacked into a temporary
# root, its tolvenas-db runs, its desktop entry and metainfo pass their validators, and
# lintian reports no errors. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
cd "$(dirname "$0")/../.."

for tool in dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/deps installs it)"
    exit 77
  fi
done

deb=$(scripts/package)
echo "package: $deb"
root=$(mktemp -d /tmp/tolvenas-package.XXXXXX)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/unpacked"
bin="$root/unpacked/usr/bin"

version=$("$bin/tolvenas-db" --version)
echo "$version"
[[ "$version" == "tolvenas-db $(dpkg-deb -f "$deb" Version)" ]]
[ -x "$bin/tolvenas" ]

printf '[INTERNOS]\nConnectionString=Provider=SQLite;Data Source=%s/internos.db;Attach DAVOVODEZOVIDA=%s/contable.db\n' \
  "$root" "$root" >"$root/parameters.ini"
chmod 600 "$root/parameters.ini"
DAM_PARAMETERS="$root/parameters.ini" "$bin/tolvenas-db" init
DAM_PARAMETERS="$root/parameters.ini" "$bin/tolvenas-db" init
DAM_PARAMETERS="$root/parameters.ini" "$bin/tolvenas-db" demo
DAM_PARAMETERS="$root/parameters.ini" "$bin/tolvenas-db" check

desktop-file-validate "$root/unpacked/usr/share/applications/tolvenas.desktop"
appstreamcli validate --no-net "$root"/unpacked/usr/share/metainfo/*.metainfo.xml
for size in 16x16 24x24 32x32 48x48 64x64 128x128 256x256 scalable; do
  ls "$root"/unpacked/usr/share/icons/hicolor/$size/apps/tolvenas.* >/dev/null
done
for page in tolvenas tolvenas-db; do
  [ -f "$root/unpacked/usr/share/man/man1/$page.1.gz" ]
done

depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
[[ "$depends" == *libqt6sql6-sqlite* && "$depends" == *libqt6widgets6* ]]
[[ "$recommends" == *libqt6sql6-psql* && "$recommends" == *libqt6sql6-odbc* ]]

lintian --fail-on error --allow-root "$deb"
echo "package test passed"
