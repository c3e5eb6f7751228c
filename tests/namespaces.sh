# SPDX-License-Identifier: MIT
# Sourced by the tests that keep to namespaces of their own.
namespaces_script=$(realpath "${BASH_SOURCE[0]}")

#   new_namespaces NAME:MODE... -- [UNSHARE OPTION...]
# sets `new_namespaces` to a command that runs what follows it in a new
# mount namespace (and those the options name) with empty folders of its own
# in /tmp, each NAME with MODE (private_folders_in_tmp), as the caller. Root
# keeps its own identity, so that a test may still drop a compositor to
# another user. A contributor who is not root is root of a user namespace
# while the folders are mounted (mount(8) serves root alone), then
# themselves again in one inside it (sway refuses to run as root).
new_namespaces() {
    local folders=()
    while [[ $1 != -- ]]; do folders+=("$1"); shift; done
    shift
    local setup
    printf -v setup 'source %q && private_folders_in_tmp %s && exec "$@"' "$namespaces_script" "${folders[*]@Q}"
    if [[ $(id -u) -eq 0 ]]; then
        new_namespaces=(unshare --mount "$@" -- "$BASH" -c "$setup" -)
    else
        new_namespaces=(unshare --map-root-user --mount "$@" -- "$BASH" -c "$setup" -
                        unshare --map-user="$(id -u)" --map-group="$(id -g)" --)
    fi
}

# Where the machine has all the folders in /tmp, each is a tmpfs over the
# machine's. Where one is missing, none is made on the machine: the
# namespace gets a /tmp of its own, which holds the new folders and, at the
# same names, every other entry of the machine's /tmp as it was then; what
# the namespace adds to it stays its own.
private_folders_in_tmp() {  # NAME:MODE...
    local folder entry missing=no start=$PWD
    for folder in "$@"; do
        [[ -d /tmp/${folder%%:*} ]] || missing=yes
    done
    if [[ $missing == no ]]; then
        for folder in "$@"; do
            mount -t tmpfs -o mode="${folder##*:}" tmpfs "/tmp/${folder%%:*}" || return
        done
        return
    fi
    # The shell's working folder stays the machine's /tmp once a new one
    # covers it: the entries are bound in from there.
    cd /tmp && mount -t tmpfs -o mode=1777 tmpfs /tmp || return
    shopt -s dotglob nullglob
    for entry in *; do
        [[ " ${*%%:*} " == *" $entry "* ]] && continue
        # An entry that goes while this runs needs no place here.
        if [[ -L $entry ]]; then
            ln -s "$(readlink "$entry")" "/tmp/$entry"
        elif [[ -d $entry ]]; then
            mkdir "/tmp/$entry" && mount --no-canonicalize --rbind "$entry" "/tmp/$entry"
        else
            touch "/tmp/$entry" && mount --no-canonicalize --bind "$entry" "/tmp/$entry"
        fi 2>/dev/null || true
    done
    shopt -u dotglob nullglob
    cd "$start" || return
    for folder in "$@"; do
        mkdir -m "${folder##*:}" "/tmp/${folder%%:*}" || return
    done
}
