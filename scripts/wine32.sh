#!/usr/bin/env bash
# Runs a command where Wine's 32-bit loader starts, for the 32-bit Windows build:
#
#   scripts/wine32.sh COMMAND [ARGUMENT...]
#
# Where the kernel runs 32-bit programs, or a handler already there runs the loader, the
# command just runs. Where the loader answers "Exec format error", every 32-bit program of
# the command runs under qemu's user-mode emulator for as long as it lasts: qemu-i386 is
# registered with the kernel's binfmt_misc (mounted first where it is not) for i386 ELF
# programs and shared objects, and both are taken down again when the command ends, fails
# or is interrupted. A run killed before it could do so is cleaned up by the next one.
#
# The emulator is the package qemu-user, 8.1 or later (older ones ignore MAP_FIXED_NOREPLACE,
# which Wine needs): the release's own where it is new enough, else the one of the release's
# backports suite, read through an apt state of this script's own (build/wine32-apt), so that
# the machine's apt configuration stays as it was. It stays installed; nothing else does.
#
# Where the emulation cannot be set up, the command is not run: the last line, "NOT RUN: ...",
# says why, and the exit status is 77. Otherwise it is the command's own.
#
# DTM_WINE32_LOADER names the loader (default /usr/lib/wine/wine); a missing file takes the
# NOT RUN path on any machine. DTM_WINE32_EMULATION=always sets up the emulation even where
# the loader starts without it, to take that path on any machine.
set -euo pipefail
loader=${DTM_WINE32_LOADER:-/usr/lib/wine/wine}
emulation=${DTM_WINE32_EMULATION:-auto}
binfmt=/proc/sys/fs/binfmt_misc
handler=dtm-qemu-i386
# Present while binfmt_misc is mounted by this script (under /run: gone with the mount at reboot).
mounted_mark=/run/dtm-wine32-binfmt-mounted
apt_state=$(cd "$(dirname "$0")/.." && pwd)/build/wine32-apt
# i386 ELF, type executable (2) or shared object (3), for the machine 3 (Intel 80386).
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'

[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
case $emulation in auto | always) ;; *) echo "$0: DTM_WINE32_EMULATION is auto or always" >&2; exit 2 ;; esac

# The command as given, for the NOT RUN line.
command_text="$*"
not_run() {
  echo "NOT RUN: $command_text, because $*." >&2
  exit 77
}

# Whether the loader starts; its answer, or the reason it does not, in `answer`.
loader_starts() {
  answer=$("$loader" --version 2>&1) && return 0
  answer=$(tail -n 1 <<<"$answer" | sed "s|^.*$loader: ||")
  return 1
}

# Takes down the handler, and binfmt_misc where this script mounted it.
take_down() {
  if [ -e "$binfmt/$handler" ]; then echo -1 >"$binfmt/$handler"; fi
  if [ -e "$mounted_mark" ]; then
    if mountpoint -q "$binfmt"; then umount "$binfmt"; fi
    rm -f "$mounted_mark"
  fi
}

version_ok() { [ -n "$1" ] && dpkg --compare-versions "$1" ge 1:8.1~; }
installed_qemu() { dpkg-query -W -f='${Status} ${Version}' qemu-user 2>/dev/null | sed -n 's/^install ok installed //p'; }

# The release's backports suite as an apt source of its own, made from the machine's entry
# for the release itself: the same archive, options and keys, only the suite changed.
write_backports_source() {
  local codename entry file line
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || return 1
  entry=$(apt-get indextargets --format '$(SOURCESENTRY)' "Release: $codename" "Identifier: Packages" | head -n 1)
  [ -n "$entry" ] || return 1
  file=${entry%:*} line=${entry##*:}
  rm -rf "$apt_state" && mkdir -p "$apt_state/sources" "$apt_state/lists/partial"
  case $file in
    *.sources) awk -v start="$line" -v suite="$codename-backports" \
                 'NR >= start && /^[ \t]*$/ { exit } NR >= start { if ($0 ~ /^Suites:/) $0 = "Suites: " suite; print }' \
                 "$file" >"$apt_state/sources/backports.sources" ;;
    *) sed -n "${line}p" "$file" | sed -E "s/^(deb[ \t]+(\[[^]]*\][ \t]+)?[^ \t]+[ \t]+)[^ \t]+/\1$codename-backports/" \
         >"$apt_state/sources/backports.list" ;;
  esac
  echo "$codename-backports"
}

# Installs qemu-user 8.1 or later where it is missing or older; false where it is not to be had.
install_qemu() {
  local version suite
  local private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_state/sources"
                 -o "Dir::State::Lists=$apt_state/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
  version_ok "$(installed_qemu)" && return 0
  version=$(apt-cache policy qemu-user 2>/dev/null | sed -n 's/^ *Candidate: //p')
  if [ -z "$version" ] || [ "$version" = "(none)" ]; then
    apt-get update -qq || true
    version=$(apt-cache policy qemu-user 2>/dev/null | sed -n 's/^ *Candidate: //p')
  fi
  if version_ok "$version"; then
    echo "wine32: installing qemu-user $version"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends qemu-user >/dev/null || return 1
  else
    suite=$(write_backports_source) || return 1
    apt-get "${private[@]}" update -qq || return 1
    echo "wine32: installing qemu-user from $suite"
    DEBIAN_FRONTEND=noninteractive apt-get "${private[@]}" install -y -qq --no-install-recommends "qemu-user/$suite" >/dev/null ||
      return 1
  fi
  version_ok "$(installed_qemu)"
}

if [ "$(id -u)" -eq 0 ]; then
  # One run at a time sets up and takes down; whatever a killed one left goes first.
  exec 9>/run/dtm-wine32.lock
  flock 9
  take_down
fi

if [ "$emulation" = auto ] && loader_starts; then
  exec 9>&-
  exec "$@"
fi
if [ "$emulation" = auto ] && [[ $answer != *"Exec format error"* ]]; then
  not_run "this machine cannot start Wine's 32-bit loader $loader ($answer)"
fi
why="Wine's 32-bit loader $loader needs a kernel that runs 32-bit programs or their emulation, and the emulation cannot be set up here"
[ "$(id -u)" -eq 0 ] || not_run "$why: this run is not root"
grep -qw binfmt_misc /proc/filesystems || not_run "$why: the kernel has no binfmt_misc"
install_qemu >&2 || not_run "$why: the package qemu-user, version 8.1 or later, is not to be had from apt (the release's own suite or its backports)"

trap take_down EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
if ! mountpoint -q "$binfmt"; then
  touch "$mounted_mark"
  mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null || { rm -f "$mounted_mark"; not_run "$why: binfmt_misc cannot be mounted"; }
fi
printf '%s' ":$handler:M::$magic:$mask:/usr/bin/qemu-i386:F" >"$binfmt/register" 2>/dev/null ||
  not_run "$why: binfmt_misc takes no handler here"
loader_starts || not_run "$why: under qemu-i386 the loader answers: $answer"
echo "wine32: Wine's 32-bit loader runs under $(/usr/bin/qemu-i386 --version | head -n 1) for this command, set up in $SECONDS s" >&2
# In the foreground, so that an interrupt reaches the command; the traps run once it ended.
"$@" 9>&-
