# SPDX-License-Identifier: MIT
# Sourced by the Windows toolchain's build (dist/windows/build-toolchain):
# where its cache lies, how it is keyed, and which Debian mirror this
# machine's own apt sources name.

# The cache folder of one toolchain: NAME, then a key of everything that goes
# into it (the lines on standard input), so that a change of any of it builds
# anew beside the old one.
toolchain_folder() {  # NAME < INPUTS
    local key
    key=$(sha256sum | cut -c1-10)
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/ovinta/$1-$key"
}

# Every `deb` source of this machine, one "URI SUITE COMPONENTS" line each,
# from deb822 files and one-line lists alike.
apt_source_lines() {
    local sources list
    for sources in /etc/apt/sources.list.d/*.sources; do
        [[ -e $sources ]] || continue
        awk 'BEGIN { RS = "" }
             /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/ && !/(^|\n)Enabled: *no/ {
                 uris = suites = comps = ""
                 n = split($0, lines, "\n")
                 for (i = 1; i <= n; i++) {
                     if (lines[i] ~ /^URIs:/) uris = substr(lines[i], 6)
                     if (lines[i] ~ /^Suites:/) suites = substr(lines[i], 8)
                     if (lines[i] ~ /^Components:/) comps = substr(lines[i], 12)
                 }
                 split(uris, u, " "); split(suites, s, " ")
                 for (a in u) for (b in s) print u[a], s[b], comps
             }' "$sources"
    done
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -e $list ]] || continue
        sed -nE 's/^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+)[[:space:]]+(.*)$/\2 \3/p' "$list"
    done
}

# The URI of this machine's Debian archive: the source that carries the
# release it runs (its codename as a suite of its own, not -security or
# -updates).
debian_mirror() {
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    apt_source_lines | awk -v codename="$codename" '$2 == codename { print $1; exit }' | sed 's|/*$||'
}
