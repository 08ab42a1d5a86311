# The kinds of target that the project has. PORTABLE sources are built by every preset, WINDOWS sources by win32 alone,
# and NATIVE sources, which stand in for WINDOWS ones, by the other presets.

# velkin_library(<name> [PORTABLE <source>...] [WINDOWS <source>...] [NATIVE <source>...] [USES <library>...]
#                [WINDOWS_USES <library>...])
function(velkin_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PORTABLE;WINDOWS;NATIVE;USES;WINDOWS_USES")
    if(WIN32 OR arg_PORTABLE)
        add_library(${name} STATIC ${arg_PORTABLE})
        target_link_libraries(${name} PUBLIC ${arg_USES})
    endif()
    if(WIN32)
        target_sources(${name} PRIVATE ${arg_WINDOWS})
        target_link_libraries(${name} PUBLIC ${arg_WINDOWS_USES})
    elseif(arg_PORTABLE)
        target_sources(${name} PRIVATE ${arg_NATIVE})
    endif()
endfunction()

# velkin_resources(<library> <script> <file>...) puts a resource script of resources/, which names the given files, into
# whatever links the library. The linker would drop it from the archive itself, as nothing refers to it.
function(velkin_resources library script)
    if(WIN32)
        set(folder ${PROJECT_SOURCE_DIR}/resources)
        list(TRANSFORM ARGN PREPEND ${folder}/)
        add_library(${library}_resources OBJECT ${folder}/${script})
        set_source_files_properties(${folder}/${script} PROPERTIES INCLUDE_DIRECTORIES ${folder} OBJECT_DEPENDS "${ARGN}")
        target_sources(${library} INTERFACE $<TARGET_OBJECTS:${library}_resources>)
    endif()
endfunction()

# velkin_test(<name> ...), with the arguments of velkin_library, makes <name>_test. CTest runs it as a whole, since
# starting a Windows process is slow.
function(velkin_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PORTABLE;WINDOWS;USES;WINDOWS_USES")
    if(WIN32 OR arg_PORTABLE)
        add_executable(${name}_test ${arg_PORTABLE})
        target_link_libraries(${name}_test PRIVATE harness ${arg_USES})
        add_test(NAME ${name} COMMAND ${name}_test)
        # Wine takes its code page, and the file names that it can store, from the locale.
        set_tests_properties(${name} PROPERTIES ENVIRONMENT LC_ALL=C.UTF-8)
    endif()
    if(WIN32)
        target_sources(${name}_test PRIVATE ${arg_WINDOWS})
        target_link_libraries(${name}_test PRIVATE ${arg_WINDOWS_USES})
    endif()
endfunction()

# velkin_benchmark(<name> SOURCES <source>... USES <library>...) makes <name>_bench.
function(velkin_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name}_bench ${arg_SOURCES})
    target_link_libraries(${name}_bench PRIVATE benchmark::benchmark ${arg_USES})
endfunction()

# velkin_fuzzer(<name> SOURCES <source>... USES <library>...) makes <name>_fuzz.
function(velkin_fuzzer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name}_fuzz ${arg_SOURCES})
    target_link_libraries(${name}_fuzz PRIVATE ${arg_USES})
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
endfunction()
