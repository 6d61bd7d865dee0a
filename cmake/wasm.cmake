# The toolchain of the web host: Debian's clang and its WebAssembly libraries.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# Left to itself the compiler would also search the headers of the machine that it runs on.
set(headers /usr/include/wasm32-wasi)
set(CMAKE_CXX_FLAGS_INIT
    "-fno-exceptions -mbulk-memory -mnontrapping-fptoint -nostdlibinc -isystem ${headers}/c++/v1 -isystem ${headers}")
