#!/bin/sh
# Installs the Debian packages dotfont builds, runs and tests with, when any is
# missing: Qt 6 Widgets, fontconfig, the tool chain, GoogleTest, and the fonts the tests
# draw with (DejaVu for Latin, WenQuanYi Zen Hei for GB and BIG5).
set -e
packages="qt6-base-dev libfontconfig-dev cmake g++ make pkg-config libgtest-dev fonts-dejavu-core fonts-wqy-zenhei"
missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
fi
