# Assembles the page's static site at build time:
#   cmake -D SOURCE=<source> -D SITE=<folder> -D MODULES=<a.wasm|b.wasm>
#         -D WASM_OPT=<wasm-opt> -P cmake/site.cmake
#
# Each module is size-optimised and stripped by wasm-opt. The service
# worker keeps the calculator's files from its first visit, and names its
# cache after every file's contents, so a new build replaces the old cache
# and an unchanged one keeps it. The teacher's page and its module are not
# fetched with the calculator; the worker keeps them once they are used.

set(page index.html app.js wasi.js diagram.js style.css manifest.webmanifest icon.svg icon-192.png
    icon-512.png)
set(check provjera.js)
set(network mreza.html mreza.js mreza-cvorovi.js)
set(teacher zadaci.html zadaci.js)

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
foreach(file IN LISTS page check network teacher)
  file(COPY ${SOURCE}/web/${file} DESTINATION ${SITE})
endforeach()
file(COPY_FILE ${SOURCE}/LICENSE ${SITE}/LICENSE.txt)
string(REPLACE "|" ";" MODULES "${MODULES}")
foreach(module IN LISTS MODULES)
  get_filename_component(name ${module} NAME)
  execute_process(COMMAND ${WASM_OPT} -Oz --converge --strip-debug --strip-producers
                          ${module} -o ${SITE}/${name}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "wasm-opt failed on ${module}")
  endif()
endforeach()

# The calculator's files, kept from the first visit; the checking of
# one's own work, fetched once the calculator has been set up; the page of
# any network, both its forms' modules, kept when it is first opened; the
# cache's name covers the teacher's files too.
set(files ${page} LICENSE.txt acnet-fazori.wasm)
set(later ${check} acnet-provjera.wasm)
set(network_files ${network} acnet-mreza-redak.wasm acnet-mreza-cvorovi.wasm ${check} acnet-provjera.wasm)
set(contents "")
foreach(file IN LISTS files later network teacher ITEMS acnet-mreza-redak.wasm acnet-mreza-cvorovi.wasm
                                                          acnet-zadaci.wasm)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND contents "${hash} ${file}\n")
endforeach()
set(listed "\"./\"")
foreach(file IN LISTS files)
  string(APPEND listed ", \"${file}\"")
endforeach()
set(listed_later "")
foreach(file IN LISTS later)
  if(listed_later)
    string(APPEND listed_later ", ")
  endif()
  string(APPEND listed_later "\"${file}\"")
endforeach()
set(listed_network "")
foreach(file IN LISTS network_files)
  if(listed_network)
    string(APPEND listed_network ", ")
  endif()
  string(APPEND listed_network "\"${file}\"")
endforeach()
file(READ ${SOURCE}/web/sw.js worker)
string(SHA256 build "${contents}${worker}")
string(SUBSTRING ${build} 0 16 build)
string(REPLACE "@ACNET_CACHE@" "acnet-${build}" worker "${worker}")
string(REPLACE "@ACNET_FILES@" "${listed}" worker "${worker}")
string(REPLACE "@ACNET_LATER@" "${listed_later}" worker "${worker}")
string(REPLACE "@ACNET_NETWORK@" "${listed_network}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
