# WebAssembly, a WASI command module, built with Debian's clang and lld
# against wasi-libc and libc++ for wasm32 (packages clang, lld, wasi-libc,
# libc++-14-dev-wasm32, libc++abi-14-dev-wasm32, libclang-rt-14-dev-wasm32);
# the page's copy is then shrunk by binaryen's wasm-opt.
# CMake 3.25 knows no WASI platform; Generic with the target triple serves.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_EXECUTABLE_SUFFIX_CXX .wasm)
set(ACNET_WASM ON)
