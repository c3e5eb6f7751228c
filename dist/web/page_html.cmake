# SPDX-License-Identifier: MIT
# The page's index.html for one program, with the size of its .wasm file, by
# which the page counts its progress:
#   cmake -DINPUT=index.html -DOUTPUT=FILE -DPROGRAM=NAME -DWASM=FILE [-DARGUMENTS=WORDS] -P page_html.cmake
file(SIZE ${WASM} PROGRAM_BYTES)
set(PROGRAM_ARGUMENTS "")
if(ARGUMENTS)
    set(PROGRAM_ARGUMENTS " data-arguments=\"${ARGUMENTS}\"")
endif()
configure_file(${INPUT} ${OUTPUT} @ONLY)
