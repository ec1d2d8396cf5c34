# One place for the language standard, warnings and Qt's strict defines, shared by every target.
add_library(zentaric_config INTERFACE)
target_compile_features(zentaric_config INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(zentaric_config INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion>
    $<$<CXX_COMPILER_ID:MSVC>:/W4 /utf-8>)
target_compile_definitions(zentaric_config INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_STRICT_ITERATORS
    QT_NO_FOREACH)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer: any finding ends the test.
option(ZENTARIC_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# The class document fuzz target (fuzz/): Clang with libFuzzer, sanitizers included.
option(ZENTARIC_FUZZ "Build the class document fuzz target (Clang, libFuzzer)" OFF)
if(ZENTARIC_SANITIZE OR ZENTARIC_FUZZ)
    target_compile_options(zentaric_config INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(zentaric_config INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined)
endif()
if(ZENTARIC_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "ZENTARIC_FUZZ needs Clang (CXX=clang++-14)")
    endif()
    target_compile_options(zentaric_config INTERFACE -fsanitize=fuzzer-no-link)
endif()
