# Compiler settings shared by every target: warnings as errors, ccache and mold when present.
find_program(PP_CCACHE ccache)
if(PP_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${PP_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${PP_CCACHE})
endif()
find_program(PP_MOLD mold)
if(PP_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Line tables are debug information enough for profiles and the sanitizers' stack traces, and build much faster
# than full variable information. The sanitizer build is optimised a little so that its test run stays short.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
if(PP_SANITIZE)
    set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1")
    set(CMAKE_C_FLAGS_DEBUG "-O1 -g1")
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 warns about valid coroutine and optional code in its own headers.
    add_compile_options(-Wno-maybe-uninitialized -Wno-dangling-reference)
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-interference-size>)
endif()

if(PP_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
if(PP_THREAD_SANITIZE)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
