# Compile settings shared by every target the project owns.

option(DOSUBUNPU_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(DOSUBUNPU_FUZZ "Build the libFuzzer targets of tests/fuzz (needs clang)" OFF)
# The project's own checks turn warnings into errors; a user's build with
# another compiler or library should not stop at a warning.
option(DOSUBUNPU_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(dosubunpu_configure_target target)
    target_compile_features(${target} PRIVATE cxx_std_20)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${DOSUBUNPU_WARNINGS_AS_ERRORS})
    target_compile_definitions(${target} PRIVATE
        QT_NO_FOREACH
        QT_NO_CAST_FROM_BYTEARRAY
        QT_DISABLE_DEPRECATED_BEFORE=0x060400)
endfunction()

if(DOSUBUNPU_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Every library is instrumented for libFuzzer's coverage and runs under both
# sanitizers; only the fuzz targets link libFuzzer's own main.
if(DOSUBUNPU_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "DOSUBUNPU_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
