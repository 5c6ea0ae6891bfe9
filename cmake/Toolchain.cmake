# Warnings, sanitizers, and the tools that make rebuilds quick.

set(JUBOLARK_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")

add_compile_options(-Wall -Wextra)
if(JUBOLARK_SANITIZE)
    add_compile_options(-fsanitize=${JUBOLARK_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${JUBOLARK_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache work with precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
