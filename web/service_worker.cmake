# SPDX-License-Identifier: MIT
# Writes the service worker with the list of the page's files and a digest of
# their contents, so that every new build is a new service worker:
#   cmake -DTEMPLATE=sw.js.in -DOUTPUT=sw.js -DFILES="FILE;FILE..." -P service_worker.cmake
set(digests "")
set(names "")
foreach(file IN LISTS FILES)
    file(SHA256 ${file} digest)
    get_filename_component(name ${file} NAME)
    string(APPEND digests "${name} ${digest}\n")
    # The page itself is kept once, as "./", the address it is opened by.
    if(NOT name STREQUAL "index.html")
        list(APPEND names "\"${name}\"")
    endif()
endforeach()
string(SHA256 PAGE_DIGEST "${digests}")
string(SUBSTRING ${PAGE_DIGEST} 0 16 PAGE_DIGEST)
list(JOIN names ", " PAGE_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
