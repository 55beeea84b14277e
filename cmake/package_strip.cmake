# SPDX-License-Identifier: MIT
# Run by cpack on the files it is about to pack: the compiler's notes (the `.comment` section,
# which CPack's strip leaves) are removed from the programs and the sound module, as Debian's own
# packaging does.
find_program(vardolin_objcopy NAMES objcopy REQUIRED)
file(GLOB_RECURSE vardolin_staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS vardolin_staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")  # an ELF file
        execute_process(COMMAND ${vardolin_objcopy} --remove-section=.comment "${file}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
