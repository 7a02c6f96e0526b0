# The warnings our own targets are built with; third-party headers come in as
# system headers and are not held to them. They are errors only where
# CASHVANE_WERROR asks, as the test command and CI do: a user's or a
# distribution's build, with another compiler or flags of its own, must not
# stop at a warning.
option(CASHVANE_WERROR "Treat warnings in the project's own targets as errors" OFF)

function(cashvane_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic
        -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wnon-virtual-dtor
        -Woverloaded-virtual)
    if(CASHVANE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
