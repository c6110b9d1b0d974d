# Builds every release artifact into dist/ and writes SHA256SUMS over them:
#   cmake -D ACNET_SOURCE=<source> -D ACNET_BUILD=<folder> -P cmake/release.cmake
# The workflow preset "release" runs it (cmake --workflow --preset release).
#
# One build a platform, each with its toolchain file and ACNET_PACKAGE=ON,
# packed by CPack with the configurations cmake/packaging.cmake wrote. All
# times come from SOURCE_DATE_EPOCH, the time of the last commit, so two
# builds of one commit give the same bytes wherever and whenever they run.

cmake_minimum_required(VERSION 3.25)

set(source ${ACNET_SOURCE})
set(dist ${source}/dist)

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${source} log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR epoch STREQUAL "")
    message(FATAL_ERROR "no commit time for SOURCE_DATE_EPOCH: is ${source} a git clone?")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
# The same sort order and time zone for every tool that asks.
set(ENV{LC_ALL} C)
set(ENV{TZ} UTC)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(REPLACE ";" " " shown "${ARGN}")
    message(FATAL_ERROR "failed: ${shown}")
  endif()
endfunction()

file(REMOVE_RECURSE ${dist})
file(MAKE_DIRECTORY ${dist})

# platform name, then its toolchain file ("" for the native x86-64 build)
set(platforms
  linux-x86_64 ""
  linux-arm64 aarch64-linux-gnu.cmake
  linux-armhf arm-linux-gnueabihf.cmake
  windows-x64 x86_64-w64-mingw32.cmake
  web wasm32-wasi.cmake)

set(artifacts)
while(platforms)
  list(POP_FRONT platforms platform toolchain)
  set(build ${ACNET_BUILD}/${platform})
  message(STATUS "release: ${platform}")
  file(REMOVE_RECURSE ${build})
  set(options -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DACNET_PACKAGE=ON)
  if(toolchain)
    list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${source}/cmake/${toolchain})
  endif()
  run(${CMAKE_COMMAND} -S ${source} -B ${build} ${options})
  run(${CMAKE_COMMAND} --build ${build} --parallel 2)
  file(GLOB configs ${build}/CPackConfig-*.cmake)
  foreach(config IN LISTS configs)
    run(${CMAKE_CPACK_COMMAND} --config ${config})
  endforeach()
  file(GLOB packed LIST_DIRECTORIES false ${build}/packages/*)
  foreach(file IN LISTS packed)
    file(COPY ${file} DESTINATION ${dist})
    get_filename_component(name ${file} NAME)
    list(APPEND artifacts ${name})
  endforeach()
endwhile()

# SHA256SUMS in the form sha256sum -c reads.
list(SORT artifacts)
set(sums "")
foreach(name IN LISTS artifacts)
  file(SHA256 ${dist}/${name} hash)
  string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE ${dist}/SHA256SUMS "${sums}")
message(STATUS "release: ${dist}\n${sums}")
