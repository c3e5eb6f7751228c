# SPDX-License-Identifier: MIT
# Sourced by the tests that make Unix sockets: session and accessibility
# buses, speech-dispatcher, compositors. A socket's path has room for 107
# bytes, and these services fail without a word past that; so their folders
# lie on a short path of their own, never under the build folder, however
# deep that is.
# The longest path that a test makes below such a folder:
longest_socket=runtime/speech-dispatcher/speechd.sock
make_socket_folder() {  # NAME: makes a new folder NAME.XXXXXX and prints its path
    local base=${TMPDIR:-/tmp}
    (( ${#base} + ${#1} + 8 + ${#longest_socket} <= 107 )) || base=/tmp
    local folder
    folder=$(mktemp -d "$base/$1.XXXXXX") || return 1
    if (( ${#folder} + 1 + ${#longest_socket} > 107 )); then
        echo "$folder is too long a path for the sockets that this test makes in it:" \
             "a Unix socket's path may be 107 bytes long at most" >&2
        rm -rf "$folder"
        return 1
    fi
    echo "$folder"
}
