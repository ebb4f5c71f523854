# The compiler warnings of every target of the project, linked PRIVATE to each. CI builds with
# BOREWISE_WERROR=ON (.ci/run), so a warning stops a landing; a build of one's own may leave it
# off and see the warnings without stopping.
option(BOREWISE_WERROR "Treat compiler warnings as errors (ON in CI)" OFF)
add_library(borewise_warnings INTERFACE)
target_compile_options(borewise_warnings INTERFACE -Wall -Wextra $<$<BOOL:${BOREWISE_WERROR}>:-Werror>)
