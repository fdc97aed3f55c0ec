# Read by cpack. Says which of the publisher's names are still placeholders, and adds the libraries that the
# game's program and its server library link to the program's package's dependencies. CPack could find them
# itself, but only by running `file` once for each of the five thousand pictures, scenes and rooms, which takes
# minutes; those two are the packages' only binaries.

if(CPACK_NESTWELL_PLACEHOLDERS)
  list(JOIN CPACK_NESTWELL_PLACEHOLDERS ", " names)
  message(WARNING "The packages are made with placeholders for ${names}, which only stand in for the "
                  "publisher's own: set them with `cmake -D` before publishing the packages.")
endif()

set(work ${CPACK_PACKAGE_DIRECTORY}/_shlibdeps)
file(MAKE_DIRECTORY ${work}/debian)
file(TOUCH ${work}/debian/control)  # dpkg-shlibdeps reads it, and an empty one does
execute_process(COMMAND dpkg-shlibdeps --ignore-missing-info -O ${CPACK_NESTWELL_BINARIES}
                WORKING_DIRECTORY ${work}
                RESULT_VARIABLE failed
                OUTPUT_VARIABLE substitution
                ERROR_VARIABLE errors)
file(REMOVE_RECURSE ${work})
if(failed)
  message(FATAL_ERROR "dpkg-shlibdeps could not list the libraries of ${CPACK_NESTWELL_BINARIES}: ${errors}")
endif()

# The libraries that the game loads itself, such as curl and Pango, are named in scripts/packages.txt. Each gets
# the version that its package's shlibs file asks of whoever links to it, as dpkg-shlibdeps gives the others.
function(with_versions packages result)
  set(versioned)
  foreach(package IN LISTS packages)
    execute_process(COMMAND dpkg-query --control-show ${package} shlibs
                    OUTPUT_VARIABLE shlibs ERROR_QUIET RESULT_VARIABLE missing)
    # A line is "library soname package (>= version)"; udeb lines are for the installer.
    if(NOT missing AND shlibs MATCHES "(^|\n)[^ \n]+ [^ \n]+ (${package} \\([^)\n]+\\))")
      set(package "${CMAKE_MATCH_2}")
    endif()
    list(APPEND versioned "${package}")
  endforeach()
  list(JOIN versioned ", " joined)
  set(${result} "${joined}" PARENT_SCOPE)
endfunction()

string(REPLACE ", " ";" named "${CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS}")
with_versions("${named}" named)
string(REGEX REPLACE "^shlibs:Depends=([^\n]*).*" "\\1" libraries "${substitution}")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "${named}, ${libraries}")
