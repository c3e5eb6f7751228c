# SPDX-License-Identifier: MIT
# Puts the licences that the Windows program and its installer carry into one
# text, for the installer's licence page and the installed folder:
#   cmake -DOUTPUT=FILE -DPARTS="FILE;FILE..." -P licences.cmake
# Lines that only name a licence for the source tree (SPDX) are left out.
string(ASCII 239 187 191 text)  # a UTF-8 mark, which the installer's licence page reads the text by
foreach(part IN LISTS PARTS)
    file(READ ${part} content)
    string(REGEX REPLACE "(^|\n)SPDX-License-Identifier: [^\n]*\n\n?" "\\1" content "${content}")
    string(APPEND text "${content}\n\n")
endforeach()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")
