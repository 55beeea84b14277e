# SPDX-License-Identifier: MIT
# Run by the build (cmake -DFILES=a;b -DSTAMP=file -P check_includes.cmake): stops with the file,
# the line and the include when a source names a header by a path that climbs out of its folder
# ("../window/main_window.h") or by an absolute path. Such an include would be found beside the
# file, past the include roots that keep each folder to the folders below it.
set(faults)
foreach(file IN LISTS FILES)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
            set(path "${CMAKE_MATCH_1}")
            if(path MATCHES "(^|/)\\.\\.(/|$)" OR path MATCHES "^/")
                list(APPEND faults "${file}: #include \"${path}\" reaches past the include roots; "
                                   "name the header from its folder (folder/file.h)")
            endif()
        endif()
    endforeach()
endforeach()
if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
endif()
file(TOUCH ${STAMP})
