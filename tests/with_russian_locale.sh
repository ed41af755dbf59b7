#!/usr/bin/env bash
# Runs a command as a Russian school's computer would, under ru_RU.UTF-8 (a comma is then the C
# library's decimal separator). Where the system has no such locale it is made with localedef
# into a private folder (LOCPATH); where that cannot be done the test is skipped (exit 77) with a
# message saying why.
set -uo pipefail
locale_name=ru_RU.UTF-8
dir=""
if [ "$(LC_ALL=$locale_name locale decimal_point 2>/dev/null)" != "," ]; then
  dir=$(mktemp -d) || exit 77
  trap 'rm -rf "$dir"' EXIT
  if ! localedef -i ru_RU -f UTF-8 "$dir/$locale_name" >/dev/null 2>&1; then
    echo "skipped: no $locale_name locale, and localedef could not make one" >&2
    exit 77
  fi
  export LOCPATH="$dir"
fi
if [ "$(LC_ALL=$locale_name locale decimal_point 2>/dev/null)" != "," ]; then
  echo "skipped: $locale_name does not give a comma as the decimal separator" >&2
  exit 77
fi
export LANG=$locale_name LC_ALL=$locale_name
"$@"
