# Shared by the cross toolchain files: Debian's g++ for the target triple in
# acnet_triple, with the target's libraries under /usr/<triple>.
set(CMAKE_CXX_COMPILER ${acnet_triple}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${acnet_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
