# SPDX-License-Identifier: MIT
# Sourced by the tests that run Orca. Orca logs what it says before it hands
# it to speech-dispatcher; the configuration written here gives speech-
# dispatcher one module, which says nothing, with its audio going to ALSA's
# null device, which discards it: no sound reaches the contributor's speakers,
# and nothing waits for a sound device that is not there.
write_silent_speech_configuration() {  # CONFIG_HOME: the XDG_CONFIG_HOME of the Orca to silence
    mkdir -p "$1/speech-dispatcher/modules"
    cat >"$1/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
    cat >"$1/speech-dispatcher/modules/silent.conf" <<'CONF'
GenericExecuteSynth "true"
AddVoice "en" "MALE1" "silent"
AddVoice "de" "MALE1" "silent"
CONF
}
