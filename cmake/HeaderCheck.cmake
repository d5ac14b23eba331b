# brindle_header_check(<target> ROOT <folder> HEADERS <headers>... [LINK <targets>...])
#   An object library <target> with one generated translation unit per header (HEADERS, relative to ROOT), which
#   includes the header twice and nothing else: it compiles only if the header includes what it uses and guards
#   itself against a second inclusion. Nothing is linked; LINK gives the include folders and definitions of the
#   rooms and libraries the headers use. The objects are built without the build's sanitizers, since only whether
#   the header compiles is asked, and with the build's warnings as errors.
function(brindle_header_check target)
    cmake_parse_arguments(CHECK "" "ROOT" "HEADERS;LINK" ${ARGN})
    set(units "")
    foreach(header IN LISTS CHECK_HEADERS)
        set(unit ${CMAKE_CURRENT_BINARY_DIR}/${target}/${header}.cpp)
        # Written only when its text changes, so a reconfigure rebuilds nothing.
        file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n#include \"${header}\"\n" @ONLY)
        list(APPEND units ${unit})
    endforeach()
    add_library(${target} OBJECT ${units})
    set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "")
    target_include_directories(${target} PRIVATE ${CHECK_ROOT})
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(CHECK_LINK)
        target_link_libraries(${target} PRIVATE ${CHECK_LINK})
    endif()
endfunction()
