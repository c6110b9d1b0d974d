# 32-bit Arm Linux with hardware floating point (Raspberry Pi OS, many school
# boards), cross-built with Debian's g++-arm-linux-gnueabihf.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(acnet_triple arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
# GCC notes that passing a struct of doubles changed in GCC 7.1's ABI; every
# part of acnet is built by one compiler, so the note tells nothing.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
