# SPDX-License-Identifier: MIT
# The hardening Debian gives the programs it builds, on by default so that a plain build and a
# packager's build make the same programs: fortified library calls, stack protection, and a
# relocation table made read-only once the program has started (relro and bind-now).
#
# The flags Debian's dpkg-buildflags gives (tools/check-package passes them) say the same again,
# which does no harm. A fuzzing build leaves it off by default, and tools/soak turns it off, since
# the sanitizers check the same faults their own way.
if(VARDOLIN_FUZZ)
    set(vardolin_hardening_default OFF)
else()
    set(vardolin_hardening_default ON)
endif()
option(VARDOLIN_HARDENING "Build with the distribution's hardening flags"
       ${vardolin_hardening_default})

if(VARDOLIN_HARDENING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # Fortification needs the optimizer, and without it the C library warns on every file; a
    # Debug build goes without.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    add_compile_options(-fstack-protector-strong -fstack-clash-protection)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
        add_compile_options(-fcf-protection)
    endif()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
