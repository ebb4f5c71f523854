# Hardening of the optimized builds (Release, and RelWithDebInfo and MinSizeRel, from which the
# Debian package may be made as well): checked buffer and format functions, stack protectors,
# position-independent programs, and relocations read-only and bound at start-up. A Debug
# build has none of them (fortified functions need the optimizer); neither has the fuzz build,
# whose sanitizers do the same checks.
if(BOREWISE_FUZZ OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()
set(optimized "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options("$<${optimized}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong>")
add_link_options("$<${optimized}:LINKER:-z,relro,-z,now>")
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
