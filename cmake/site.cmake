# Assembles the page's static site at build time:
#   cmake -D SOURCE=<source> -D SITE=<folder> -D MODULE=<acnet-fazori.wasm>
#         -D WASM_OPT=<wasm-opt> -P cmake/site.cmake
#
# The module is size-optimised and stripped by wasm-opt. The service worker
# lists every file and names its cache after their contents, so a new build
# replaces the old cache and an unchanged one keeps it.

set(page index.html app.js wasi.js style.css manifest.webmanifest icon.svg icon-192.png
    icon-512.png)

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
foreach(file IN LISTS page)
  file(COPY ${SOURCE}/web/${file} DESTINATION ${SITE})
endforeach()
file(COPY_FILE ${SOURCE}/LICENSE ${SITE}/LICENSE.txt)
execute_process(COMMAND ${WASM_OPT} -Oz --converge --strip-debug --strip-producers
                        ${MODULE} -o ${SITE}/acnet-fazori.wasm
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wasm-opt failed on ${MODULE}")
endif()

set(files ${page} LICENSE.txt acnet-fazori.wasm)
set(contents "")
set(listed "\"./\"")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND contents "${hash} ${file}\n")
  string(APPEND listed ", \"${file}\"")
endforeach()
file(READ ${SOURCE}/web/sw.js worker)
string(SHA256 build "${contents}${worker}")
string(SUBSTRING ${build} 0 16 build)
string(REPLACE "@ACNET_CACHE@" "acnet-${build}" worker "${worker}")
string(REPLACE "@ACNET_FILES@" "${listed}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
