# SPDX-License-Identifier: MIT
# The page, loading the benchmark's floor program instead of Ovinta:
#   cmake -DINPUT=index.html -DOUTPUT=FILE -P floor_page.cmake
file(READ ${INPUT} page)
string(REPLACE "\"ovinta.js\"" "\"floor_window.js\"" page "${page}")
string(REPLACE "data-program=\"ovinta\"" "data-program=\"floor_window\" data-arguments=\"label\"" page "${page}")
file(WRITE ${OUTPUT} "${page}")
