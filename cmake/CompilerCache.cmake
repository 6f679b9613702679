# Repeated builds on one machine (a developer's, or CI's after a session) reuse objects
# through ccache. Paths are made relative to the source folder and the working folder is left
# out of the hash, so two checkouts of the tree share one cache; the sloppiness settings let
# precompiled headers be cached.
if(KOVANTA_USE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(KOVANTA_CCACHE ccache)
    if(KOVANTA_CCACHE)
        set(CMAKE_CXX_COMPILER_LAUNCHER
            ${CMAKE_COMMAND} -E env
            CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
            CCACHE_NOHASHDIR=1
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            ${KOVANTA_CCACHE})
    endif()
endif()

# The cache does not rewrite -D values: a definition holding an absolute path (a fixture
# folder, a tool's binary) makes the key of every file it reaches differ between checkouts,
# so a second clone would compile them all again. kovanta_path_definitions(source NAME=VALUE
# ...) gives such definitions to the one file that reads them; call it in the folder of the
# target that compiles that file.
function(kovanta_path_definitions source)
    set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS ${ARGN})
endfunction()
