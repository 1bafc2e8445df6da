#!/usr/bin/env bash
# Installs the game, moves the installation elsewhere, and plays it there in a real window: install.sh BUILD_FOLDER
set -euo pipefail
build=$1
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
prefix=$scratch/moved
for file in bin/featherfoot share/applications/featherfoot.desktop share/icons/hicolor/256x256/apps/featherfoot.png \
            share/doc/featherfoot/fonts-roboto-unhinted.copyright share/doc/featherfoot/fonts-play.copyright \
            share/featherfoot/assets/fonts.json share/featherfoot/generated/fonts/Body.ttf; do
    [[ -s $prefix/$file ]] || { echo "FAILED: the installation has no $file"; exit 1; }
done
[[ ! -L $prefix/share/featherfoot/assets ]] || { echo "FAILED: the assets are a link into the source"; exit 1; }
grep -q '^Exec=featherfoot$' "$prefix/share/applications/featherfoot.desktop"
exec "$here/window.sh" "$prefix/bin/featherfoot"
