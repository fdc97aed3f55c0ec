# Read by cpack. Adds the libraries that the game's program and its server library link to its package's
# dependencies. CPack could find them itself, but only by running `file` once for each of the five thousand
# pictures, scenes and rooms, which takes minutes; those two are the package's only binaries.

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

string(REGEX REPLACE "^shlibs:Depends=([^\n]*).*" "\\1" libraries "${substitution}")
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${CPACK_DEBIAN_PACKAGE_DEPENDS} "${libraries}")
