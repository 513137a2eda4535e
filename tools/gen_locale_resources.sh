#!/usr/bin/env bash
# Regenerates resources/timezones.txt and resources/countrycode.txt from ICU and
# libphonenumber, with zone names as the machine's time-zone database writes them
# (Debian packages libicu-dev, libphonenumber-dev and tzdata, needed only here:
# the build uses the checked-in files).
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O1 -Wall -Wextra tools/gen_locale_resources.cpp -o "$work/gen_locale_resources" \
    $(pkg-config --cflags --libs icu-uc icu-i18n) -lphonenumber
"$work/gen_locale_resources" resources /usr/share/zoneinfo/tzdata.zi
echo "wrote resources/timezones.txt and resources/countrycode.txt"
