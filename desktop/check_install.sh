#!/usr/bin/env bash
# check_install.sh BUILD_DIR STAGE_DIR APP_ID
# Installs the build into STAGE_DIR and checks that it is a working, well-described
# desktop program: every file in its place, the desktop entry and the AppStream
# metadata accepted by their validators (when installed), and the staged program
# able to draw its main menu.
set -euo pipefail
build=$1 stage=$2 id=$3
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

fail() { echo "check_install: $*" >&2; exit 1; }
entry=$stage/share/applications/$id.desktop
metainfo=$stage/share/metainfo/$id.metainfo.xml
icon=$stage/share/icons/hicolor/48x48/apps/$id.png
for f in "$stage/bin/tintaro" "$entry" "$metainfo" "$icon"; do
  [[ -s $f ]] || fail "missing $f"
done
[[ -x $stage/bin/tintaro ]] || fail "bin/tintaro is not executable"
grep -qx "Exec=tintaro" "$entry" || fail "the desktop entry does not start tintaro"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry does not name the icon $id"
[[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "the icon is not a PNG"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
else
  echo "check_install: desktop-file-validate is not installed; entry not validated" >&2
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $metainfo"
else
  echo "check_install: appstreamcli is not installed; metadata not validated" >&2
fi

QT_QPA_PLATFORM=offscreen "$stage/bin/tintaro" --screenshot Form1 "$stage/menu.png" ||
  fail "the staged program cannot draw its main menu"
[[ -s $stage/menu.png ]] || fail "the staged program wrote no picture"
