# The release artifact of this build's platform, packed by CPack: a Debian
# package on Linux (and the tarball on x86-64), a zip of the two .exe on
# Windows, a zip of the site for the page. Each artifact is one component of
# the install and one CPack configuration file, CPackConfig-<artifact>.cmake
# in the build folder; cmake/release.cmake packs them all into dist/.
#
# Two builds of one commit give the same bytes: the archives take their
# times from SOURCE_DATE_EPOCH, gzip writes neither name nor time, and no
# build path reaches a program.

find_program(GZIP gzip REQUIRED)
set(pack_dir ${CMAKE_BINARY_DIR}/pack)
file(MAKE_DIRECTORY ${pack_dir})

# Compressed once, without the file's name and time, as Debian wants them.
function(acnet_gzip source target)
  add_custom_command(
    OUTPUT ${pack_dir}/${target}
    COMMAND ${GZIP} -9nc ${source} > ${pack_dir}/${target}
    DEPENDS ${source}
    COMMENT "Compressing ${target}")
  add_custom_target(${target}_gz ALL DEPENDS ${pack_dir}/${target})
endfunction()

# Text files with "\r\n" line ends, for Notepad, the version filled in.
function(acnet_crlf source target)
  file(READ ${source} text)
  string(CONFIGURE "${text}" text @ONLY)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${pack_dir}/${target} "${text}")
endfunction()

set(summary "calculator for one fixed alternating-current network")
# Lines under 80 characters, as Debian's control file wants them.
string(CONCAT description
    "acnet asks for the five impedances of one fixed network (a 220 V source\n"
    "feeding Z1 in series with Z4 parallel to Z5 in series with Z2 parallel\n"
    "Z3) and prints, in Croatian, the reduction to the equivalent impedance,\n"
    "every branch current and their effective values. acnet-fazori adds\n"
    "the voltage on each element, the polar forms, the powers and their\n"
    "balance. acnet-zadaci writes the answer keys of a whole class: CSV,\n"
    "a spreadsheet's CSV, a Moodle quiz or a printable sheet; acnet-provjera\n"
    "checks a student's own results step by step and names the first wrong\n"
    "one; acnet-mreza solves any series-parallel network written as one\n"
    "line. Every result is a single-precision number computed in the 80-bit\n"
    "extended format and rounded once, so every printed digit is fixed.")

# Writes CPackConfig-<artifact>.cmake: the common settings, then the lines
# given after the component.
function(acnet_cpack_config artifact generator component)
  string(CONCAT extra ${ARGN})
  file(WRITE ${CMAKE_BINARY_DIR}/CPackConfig-${artifact}.cmake
    "set(CPACK_GENERATOR \"${generator}\")\n"
    "set(CPACK_PACKAGE_NAME \"acnet\")\n"
    "set(CPACK_PACKAGE_VERSION \"${PROJECT_VERSION}\")\n"
    "set(CPACK_PACKAGE_VENDOR \"the acnet authors\")\n"
    "set(CPACK_PACKAGE_DESCRIPTION_SUMMARY \"${summary}\")\n"
    "set(CPACK_PACKAGE_DESCRIPTION \"${description}\")\n"
    "set(CPACK_INSTALL_CMAKE_PROJECTS \"${CMAKE_BINARY_DIR};acnet;${component};/\")\n"
    "set(CPACK_PACKAGE_DIRECTORY \"${CMAKE_BINARY_DIR}/packages\")\n"
    "set(CPACK_CMAKE_GENERATOR \"${CMAKE_GENERATOR}\")\n"
    "set(CPACK_STRIP_FILES TRUE)\n"
    "set(CMAKE_STRIP \"${CMAKE_STRIP}\")\n"
    "set(CPACK_THREADS 1)\n"
    "${extra}")
endfunction()

if(ACNET_WASM)
  # The site, ready for any static host.
  install(DIRECTORY ${CMAKE_BINARY_DIR}/site/ DESTINATION acnet-${PROJECT_VERSION}-web
          COMPONENT web FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
          DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
  acnet_cpack_config(web ZIP web
    "set(CPACK_PACKAGE_FILE_NAME \"acnet-${PROJECT_VERSION}-web\")\n"
    "set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)\n"
    "set(CPACK_STRIP_FILES FALSE)\n")
elseif(MINGW)
  acnet_crlf(${PROJECT_SOURCE_DIR}/doc/README-windows.txt README.txt)
  acnet_crlf(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
  set(folder acnet-${PROJECT_VERSION}-windows-x64)
  install(TARGETS acnet acnet-fazori acnet-zadaci acnet-provjera acnet-mreza RUNTIME DESTINATION ${folder}
          COMPONENT windows)
  install(FILES ${pack_dir}/README.txt ${pack_dir}/LICENSE.txt DESTINATION ${folder}
          COMPONENT windows)
  acnet_cpack_config(windows ZIP windows
    "set(CPACK_PACKAGE_FILE_NAME \"${folder}\")\n"
    "set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)\n")
else()
  # Debian's names for the processor.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
    set(deb_arch amd64)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    set(deb_arch arm64)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^arm")
    set(deb_arch armhf)
  else()
    message(FATAL_ERROR "no Debian package for processor ${CMAKE_SYSTEM_PROCESSOR}")
  endif()

  acnet_gzip(${PROJECT_SOURCE_DIR}/doc/acnet.1 acnet.1.gz)
  acnet_gzip(${PROJECT_SOURCE_DIR}/doc/acnet-fazori.1 acnet-fazori.1.gz)
  acnet_gzip(${PROJECT_SOURCE_DIR}/doc/acnet-zadaci.1 acnet-zadaci.1.gz)
  acnet_gzip(${PROJECT_SOURCE_DIR}/doc/acnet-provjera.1 acnet-provjera.1.gz)
  acnet_gzip(${PROJECT_SOURCE_DIR}/doc/acnet-mreza.1 acnet-mreza.1.gz)
  # A native Debian package's changelog is in Debian's own format.
  acnet_gzip(${PROJECT_SOURCE_DIR}/doc/changelog.Debian changelog.gz)
  install(TARGETS acnet acnet-fazori acnet-zadaci acnet-provjera acnet-mreza RUNTIME DESTINATION bin COMPONENT deb)
  install(FILES ${pack_dir}/acnet.1.gz ${pack_dir}/acnet-fazori.1.gz ${pack_dir}/acnet-zadaci.1.gz
                ${pack_dir}/acnet-provjera.1.gz ${pack_dir}/acnet-mreza.1.gz DESTINATION share/man/man1 COMPONENT deb)
  install(FILES ${PROJECT_SOURCE_DIR}/doc/copyright ${pack_dir}/changelog.gz
          DESTINATION share/doc/acnet COMPONENT deb)
  acnet_cpack_config(deb DEB deb
    "set(CPACK_PACKAGING_INSTALL_PREFIX \"/usr\")\n"
    "set(CPACK_PACKAGE_FILE_NAME \"acnet_${PROJECT_VERSION}_${deb_arch}\")\n"
    "set(CPACK_DEBIAN_FILE_NAME \"acnet_${PROJECT_VERSION}_${deb_arch}.deb\")\n"
    "set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE \"${deb_arch}\")\n"
    "set(CPACK_DEBIAN_PACKAGE_MAINTAINER \"acnet authors <acnet@example.org>\")\n"
    "set(CPACK_DEBIAN_PACKAGE_SECTION \"math\")\n"
    "set(CPACK_DEBIAN_PACKAGE_PRIORITY \"optional\")\n"
    "set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)\n")

  if(deb_arch STREQUAL "amd64")
    set(folder acnet-${PROJECT_VERSION}-linux-x86_64)
    install(TARGETS acnet acnet-fazori acnet-zadaci acnet-provjera acnet-mreza RUNTIME DESTINATION ${folder}
            COMPONENT tarball)
    install(FILES doc/acnet.1 doc/acnet-fazori.1 doc/acnet-zadaci.1 doc/acnet-provjera.1 doc/acnet-mreza.1
                  README.md LICENSE
            DESTINATION ${folder}
            COMPONENT tarball)
    acnet_cpack_config(tarball TGZ tarball
      "set(CPACK_PACKAGE_FILE_NAME \"${folder}\")\n"
      "set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)\n")
  endif()
endif()
